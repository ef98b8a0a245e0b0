#include "engine/store/Files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace bs::files {

namespace {

std::string Reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteFully(int fd, std::string_view data, int& err) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {
      err = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename itself lives in the folder's entry; flushing the folder makes it durable. Some
// file systems cannot flush a folder, which is no reason to fail the save.
void SyncFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = Reason("cannot open", path, errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file: " + path;
    ::close(fd);
    return false;
  }
  // The size is checked while reading too: the file may grow under us.
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason("cannot read", path, errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      error = "file too large (over " + std::to_string(maxBytes) + " bytes): " + path;
      ::close(fd);
      out.clear();
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteAtomically(const std::string& path, std::string_view data, std::string& error) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = Reason("cannot create", tmp, errno);
    return false;
  }
  int err = 0;
  bool ok = WriteFully(fd, data, err);
  if (!ok) {
    error = Reason("cannot write", tmp, err);
  } else if (::fsync(fd) != 0) {
    ok = false;
    error = Reason("cannot flush", tmp, errno);
  }
  // close() reports delayed write errors on some file systems (NFS, full quota).
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = Reason("cannot close", tmp, errno);
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = Reason("cannot replace", path, errno);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

bool Remove(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  error = Reason("cannot delete", path, errno);
  return false;
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) {
    SyncFolder(to);
    return true;
  }
  error = Reason("cannot rename " + from + " to", to, errno);
  return false;
}

bool MakeDirs(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "empty folder name";
    return false;
  }
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    std::string part = path.substr(0, pos);
    if (part.empty()) continue;
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = Reason("cannot create folder", part, errno);
      return false;
    }
  }
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "not a folder: " + path;
    return false;
  }
  return true;
}

bool KeepAside(const std::string& path, const std::string* bytes, std::string& error) {
  std::string aside = path + ".damaged";
  std::string renameError;
  if (Rename(path, aside, renameError)) return true;
  if (bytes) {
    std::string copyError;
    if (WriteAtomically(aside, *bytes, copyError)) return true;
    error = renameError + "; " + copyError;
    return false;
  }
  error = renameError;
  return false;
}

}  // namespace bs::files
