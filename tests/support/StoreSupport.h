// Temporary data folders for tests that touch saves, preferences or the log file.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/DataDir.h"

namespace bs::test {

// Points the data folder at a new empty folder under /tmp for its lifetime.
class TempDataDir {
 public:
  TempDataDir() {
    char tmpl[] = "/tmp/buildsite-test-XXXXXX";
    if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    DataDir::Set(path_);
  }
  ~TempDataDir() {
    DataDir::Clear();
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The temporary files of writes (finished or cut short) in a folder.
inline std::vector<std::string> TempFilesIn(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = e.path().filename().string();
    if (name.find(".tmp") != std::string::npos) out.push_back(name);
  }
  return out;
}

// Takes every name a damaged copy of `path` could be kept under with a folder, so that nothing
// can keep the file's bytes aside.
inline void BlockDamagedNames(const std::string& path) {
  for (int n = 1; n <= 10; ++n)
    std::filesystem::create_directories(path + ".damaged." + std::to_string(n) + "/full");
}

// Runs the test's checks as an ordinary user when the tests run as root, who may read any
// file: the data folder is handed to that user for the time.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::string& folder) {
    if (::geteuid() != 0) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
      (void)::lchown(e.path().c_str(), kNobody, kNobody);
    (void)::chown(folder.c_str(), kNobody, kNobody);
    dropped_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    if (!dropped_) throw std::runtime_error("cannot act as an ordinary user");
  }
  ~AsOrdinaryUser() {
    if (!dropped_) return;
    (void)::seteuid(0);
    (void)::setegid(0);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_ = false;
};

// Holds the data folder's lock as another copy of the game would.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
      throw std::runtime_error("cannot lock " + folder);
  }
  ~OtherCopy() { ::close(fd_); }
  OtherCopy(const OtherCopy&) = delete;

 private:
  int fd_;
};

// Ways a write into the data folder can fail. A read-only folder stops everyone but root, who
// ignores folder permissions (as CI runs); the others work for root too. Applied for the
// object's lifetime or until Heal(). NoFileHandles leaves the process no descriptor to open
// the temporary file with (every write has a name of its own, so no name can be taken from it).
enum class WriteFault { NoFileHandles, TargetIsAFolder, FolderGone, FileSizeLimit, ReadOnlyFolder };
inline std::vector<WriteFault> WriteFaults() {
  std::vector<WriteFault> all = {WriteFault::NoFileHandles, WriteFault::TargetIsAFolder,
                                 WriteFault::FolderGone, WriteFault::FileSizeLimit};
  if (::geteuid() != 0) all.push_back(WriteFault::ReadOnlyFolder);
  return all;
}

class InjectedWriteFault {
 public:
  InjectedWriteFault(WriteFault f, std::string folder, std::string target)
      : f_(f), folder_(std::move(folder)), target_(std::move(target)) {
    namespace fs = std::filesystem;
    switch (f_) {
      case WriteFault::NoFileHandles: {
        // The lowest free descriptor becomes the limit, so the next open fails.
        ::getrlimit(RLIMIT_NOFILE, &oldFiles_);
        int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowest);
        rlimit lim{static_cast<rlim_t>(lowest), oldFiles_.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &lim);
        break;
      }
      case WriteFault::TargetIsAFolder:
        fs::remove(target_);
        fs::create_directories(target_ + "/inside");
        break;
      case WriteFault::FolderGone:
        fs::remove_all(folder_);
        break;
      case WriteFault::FileSizeLimit: {
        // The kernel's answer to a full disk, from a 16-byte file size limit.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{16, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        break;
      }
      case WriteFault::ReadOnlyFolder:
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        break;
    }
  }
  ~InjectedWriteFault() { Heal(); }
  InjectedWriteFault(const InjectedWriteFault&) = delete;

  void Heal() {
    if (healed_) return;
    healed_ = true;
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (f_) {
      case WriteFault::NoFileHandles:
        ::setrlimit(RLIMIT_NOFILE, &oldFiles_);
        break;
      case WriteFault::TargetIsAFolder:
        fs::remove_all(target_, ec);
        break;
      case WriteFault::FolderGone:
        fs::create_directories(folder_, ec);
        break;
      case WriteFault::FileSizeLimit: {
        rlimit lim{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        ::signal(SIGXFSZ, SIG_DFL);
        break;
      }
      case WriteFault::ReadOnlyFolder:
        fs::permissions(folder_, fs::perms::owner_all, ec);
        break;
    }
  }
  // True when the fault leaves the old file where it was.
  bool keepsOldFile() const {
    return f_ == WriteFault::NoFileHandles || f_ == WriteFault::FileSizeLimit ||
           f_ == WriteFault::ReadOnlyFolder;
  }

 private:
  WriteFault f_;
  std::string folder_, target_;
  rlimit oldFiles_{};
  bool healed_ = false;
};

}  // namespace bs::test
