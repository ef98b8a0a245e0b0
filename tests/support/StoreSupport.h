// Temporary data folders for tests that touch saves, preferences or the log file.
#pragma once

#include <signal.h>
#include <stdlib.h>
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

// Ways a write into the data folder can fail. A read-only folder stops everyone but root, who
// ignores folder permissions (as CI runs); the others work for root too. Applied for the
// object's lifetime or until Heal().
enum class WriteFault { TempNameTaken, TargetIsAFolder, FolderGone, FileSizeLimit, ReadOnlyFolder };
inline std::vector<WriteFault> WriteFaults() {
  std::vector<WriteFault> all = {WriteFault::TempNameTaken, WriteFault::TargetIsAFolder,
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
      case WriteFault::TempNameTaken:
        fs::create_directory(target_ + ".tmp");
        break;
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
      case WriteFault::TempNameTaken:
        fs::remove_all(target_ + ".tmp", ec);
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
    return f_ == WriteFault::TempNameTaken || f_ == WriteFault::FileSizeLimit ||
           f_ == WriteFault::ReadOnlyFolder;
  }

 private:
  WriteFault f_;
  std::string folder_, target_;
  bool healed_ = false;
};

}  // namespace bs::test
