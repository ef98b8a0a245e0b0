/*
 * Reads, replaces, appends to and sets aside files with POSIX calls, and keeps no state between
 * calls. Functions that can fail with a reason return false or -1 and put a readable line in
 * error. WriteAtomically creates temporary names that IsTempName recognises and
 * RemoveLeftoverTemps clears, so the three must agree on the pattern. KeepAside moves a file to a
 * numbered name, or writes a copy through WriteAtomically, and then thins out the older copies
 * that CopiesOf finds.
 */
#include "engine/store/Files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace bs::files {

namespace {

std::string Reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

// Sorts errno by what the caller can conclude. Missing includes ENOTDIR, where a parent is not a
// folder; Passing means the trouble may go away and says nothing about the content. Codes not
// listed, EIO among them, count as Broken.
ReadFailure FailureOf(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return ReadFailure::Missing;
    case ENXIO:  // a pipe with nobody at the other end
    case EISDIR:
      return ReadFailure::NotRegular;
    case EACCES:
    case EPERM:
    case EAGAIN:
    case EBUSY:
    case EINTR:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ETXTBSY:
      return ReadFailure::Passing;
    default:
      return ReadFailure::Broken;
  }
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// write may take only part of the data, so the loop goes on from done. Empty data succeeds without
// a write, and err is set only when the result is false.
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

std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view s) {
  // Nine digits at most: 999999999 fits a long even where that has 32 bits, so strtol cannot
  // overflow.
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every entry of `folder` named "<name>.damaged" (number 0) or "<name>.damaged.N", with its
// number and whether it is a regular file.
struct Copy {
  long number;
  std::string path;
  bool regular;
};
// The result is sorted by number, lowest first, which DropOldCopies relies on. For "save", the
// name "save.damaged.3" gives 3, while "save.damaged.x" and "save.damagedold" are skipped. A
// folder that cannot be opened gives an empty list.
std::vector<Copy> CopiesOf(const std::string& path) {
  std::vector<Copy> out;
  std::string folder = FolderOf(path);
  std::string stem = NameOf(path) + ".damaged";
  DIR* d = ::opendir(folder.c_str());
  if (!d) return out;
  while (const dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name.substr(0, stem.size()) != stem) continue;
    std::string_view rest = name.substr(stem.size());
    long number = 0;
    if (rest.empty()) {
      number = 0;
    } else if (rest[0] == '.' && AllDigits(rest.substr(1))) {
      number = std::strtol(std::string(rest.substr(1)).c_str(), nullptr, 10);
    } else {
      continue;
    }
    std::string full = folder + "/" + std::string(name);
    struct stat st;
    bool regular = ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    out.push_back({number, std::move(full), regular});
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(),
            [](const Copy& a, const Copy& b) { return a.number < b.number; });
  return out;
}

// Drops the oldest regular copies beyond the bound; folders and the like are not ours to drop.
void DropOldCopies(const std::string& path) {
  std::vector<Copy> copies = CopiesOf(path);
  long regular =
      std::count_if(copies.begin(), copies.end(), [](const Copy& c) { return c.regular; });
  for (const Copy& c : copies) {
    if (regular <= kKeptDamagedCopies) break;
    if (!c.regular) continue;
    ::unlink(c.path.c_str());
    // Counted down even if unlink failed, so a copy that cannot be deleted does not cost a newer
    // one.
    --regular;
  }
}

}  // namespace

// lstat does not follow links, so a link that points nowhere still counts as taken. KeepAside
// needs that, because a rename would replace the link.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error,
             ReadFailure* failure) {
  ReadFailure none = ReadFailure::None;
  ReadFailure& why = failure ? *failure : none;
  why = ReadFailure::None;
  out.clear();
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the check below then
  // refuses the pipe. fstat asks about the opened file, not the path, so what is checked is what
  // is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int err = errno;
    why = FailureOf(err);
    error = Reason("cannot open", path, err);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = ReadFailure::NotRegular;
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
      int err = errno;
      why = err == EIO ? ReadFailure::Broken : FailureOf(err);
      error = Reason("cannot read", path, err);
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    // A file of exactly maxBytes passes: with a limit of 5000, pieces of 4096 and 904 bytes fit,
    // and 905 would fail. Emptying out keeps the caller from using half a file.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      why = ReadFailure::TooLarge;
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

// Until the rename, path keeps its old content; the rename then puts the complete new file in
// place in one step. A failure up to that point removes the temporary file, while a killed process
// leaves it for RemoveLeftoverTemps.
bool WriteAtomically(const std::string& path, std::string_view data, std::string& error) {
  // A name of its own for every write: two copies of the game, or two saves in one, never
  // write into each other's half-finished file.
  std::string tmp = path + ".tmp.XXXXXX";
  // mkostemp fills in the X's in tmp itself. The file lies in the same folder as path because
  // rename cannot cross file systems.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = Reason("cannot create", tmp, errno);
    return false;
  }
  int err = 0;
  bool ok = WriteFully(fd, data, err);
  // The data is flushed before the rename, or a crash could leave the final name on a file whose
  // bytes had not reached the disk.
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

// Accepts "save.tmp", or ".tmp." and six letters or digits as mkostemp makes them, with at least
// one character in front. "a.tmp.Ab12Cd" has 12 characters and just passes the length test, which
// also keeps the offsets below from wrapping under zero.
bool IsTempName(std::string_view name) {
  constexpr std::string_view kOld = ".tmp";
  if (name.size() > kOld.size() && name.substr(name.size() - kOld.size()) == kOld) return true;
  constexpr std::string_view kOwn = ".tmp.";
  if (name.size() < kOwn.size() + 6 + 1) return false;
  std::string_view tail = name.substr(name.size() - 6);
  if (name.substr(name.size() - 6 - kOwn.size(), kOwn.size()) != kOwn) return false;
  return std::all_of(tail.begin(), tail.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// Call it only while holding the folder's lock, as DataDir::Path does, since it would also delete
// the temporary file of a write in progress. Names are collected first, so nothing is deleted
// while readdir walks the folder.
int RemoveLeftoverTemps(const std::string& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return 0;
  std::vector<std::string> doomed;
  while (const dirent* e = ::readdir(d)) {
    if (!IsTempName(e->d_name)) continue;
    std::string full = folder + "/" + e->d_name;
    struct stat st;
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) doomed.push_back(full);
  }
  ::closedir(d);
  int removed = 0;
  for (const std::string& p : doomed)
    if (::unlink(p.c_str()) == 0) ++removed;
  return removed;
}

int OpenForAppend(const std::string& path, std::string& error) {
  // Without O_NONBLOCK, opening a pipe for writing waits for a reader: the game would hang.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    int err = errno;
    error = err == ENXIO ? "not a regular file: " + path : Reason("cannot open", path, err);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "not a regular file: " + path;
    return -1;
  }
  return fd;
}

// With a limit of 1000, a file of 900 bytes takes 100 more, but 200 more first moves it to path.1,
// replacing an earlier path.1. An empty file is not rotated, so a record larger than the limit is
// still written.
bool AppendRotating(int& fd, const std::string& path, std::string_view data, size_t maxBytes,
                    std::string& error) {
  if (fd < 0) {
    error = "not open: " + path;
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && st.st_size > 0 &&
      static_cast<size_t>(st.st_size) + data.size() > maxBytes) {
    ::close(fd);
    // Cleared before the rename and the open, which can fail: fd then stays -1, and later calls
    // answer "not open" instead of writing to a closed descriptor.
    fd = -1;
    std::string renameError;
    if (!Rename(path, path + ".1", renameError)) {
      error = renameError;
      return false;
    }
    fd = OpenForAppend(path, error);
    if (fd < 0) return false;
  }
  int err = 0;
  if (!WriteFully(fd, data, err)) {
    error = Reason("cannot write", path, err);
    return false;
  }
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
  // For "/a/b/c" this makes "/a", "/a/b" and then the whole path. EEXIST also comes back for a
  // plain file, which is why stat checks the result afterwards.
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

std::vector<std::string> DamagedCopies(const std::string& path) {
  std::vector<std::string> out;
  for (const Copy& c : CopiesOf(path))
    if (c.regular) out.push_back(c.path);
  return out;
}

bool KeepAside(const std::string& path, const std::string* bytes, std::string& error,
               std::string* keptAs) {
  // A few names past the newest copy: one taken by a folder (or anything not a file) is
  // passed over, and no kept copy is ever written over.
  constexpr int kNamesTried = 10;
  long next = 1;
  // With regular copies 0 and 4 and a folder at number 5, next is 5, the names 5 to 14 are looked
  // at, and 6 is the first candidate.
  for (const Copy& c : CopiesOf(path))
    if (c.regular) next = std::max(next, c.number + 1);
  std::vector<std::string> candidates;
  for (long n = next; n < next + kNamesTried; ++n) {
    std::string name = path + ".damaged." + std::to_string(n);
    if (!Exists(name)) candidates.push_back(std::move(name));
  }
  if (candidates.empty()) {
    error = "no free name to keep it under (" + path + ".damaged." + std::to_string(next) +
            " and the " + std::to_string(kNamesTried - 1) + " names after it are taken)";
    return false;
  }
  std::string renameError;
  for (const std::string& aside : candidates) {
    if (!Rename(path, aside, renameError)) continue;
    if (keptAs) *keptAs = aside;
    // Done after the move, so the new copy counts towards the bound; it has the highest number of
    // the regular copies and would be the last to go.
    DropOldCopies(path);
    return true;
  }
  // The file will not move (a folder that forbids it, say): a copy of its bytes keeps them.
  if (bytes) {
    std::string copyError;
    // On this path the original stays where it is, and only its bytes are kept under the new name.
    for (const std::string& aside : candidates) {
      if (!WriteAtomically(aside, *bytes, copyError)) continue;
      if (keptAs) *keptAs = aside;
      DropOldCopies(path);
      return true;
    }
    error = renameError + "; " + copyError;
    return false;
  }
  error = renameError;
  return false;
}

}  // namespace bs::files
