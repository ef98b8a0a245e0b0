// Whole-file reads and crash-safe whole-file writes for the data folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bs::files {

// True when something (a file, a folder, ...) exists at `path`.
bool Exists(const std::string& path);
bool IsRegularFile(const std::string& path);

// Why a read failed, so callers can tell a damaged file from one that is only out of reach
// for now.
enum class ReadFailure {
  None,
  Missing,     // nothing at the path
  NotRegular,  // a folder, a pipe, a device: never ours, and never waited on
  Passing,     // permission denied, no file handles left, ...: the file may be fine
  TooLarge,    // bigger than any file of ours
  Broken,      // the bytes could not be read back (an input/output error)
};

// Reads a regular file whole; fails (with the reason in `error`) when it cannot be opened,
// is not a regular file, or holds more than `maxBytes`. The file is opened without blocking,
// so a pipe in its place is refused instead of hanging the game.
bool ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error,
             ReadFailure* failure = nullptr);

// Writes `data` to a temporary file of its own beside `path` ("<path>.tmp.XXXXXX"), flushes it
// to storage and renames it over `path`, then flushes the folder. A crash at any moment leaves
// the old file or the new one, never a mix; two writers never share a temporary file. On
// failure the old file is untouched and the temporary file is removed.
bool WriteAtomically(const std::string& path, std::string_view data, std::string& error);

// True for the names WriteAtomically gives its temporary files (and the older fixed
// "<name>.tmp").
bool IsTempName(std::string_view fileName);
// Removes the temporary files that writes cut short (a crash, a kill) left in `folder`; only
// regular files are touched. Returns how many were removed.
int RemoveLeftoverTemps(const std::string& folder);

// Opens `path` for appending (created 0600 when missing) without blocking; refuses anything
// but a regular file. Returns the descriptor, or -1 with the reason in `error`.
int OpenForAppend(const std::string& path, std::string& error);
// Appends to a file opened by OpenForAppend, first moving it to "<path>.1" (dropping the one
// before) when the line would take it past `maxBytes`. `fd` is replaced by the new file's
// descriptor; -1 when that could not be opened (reason in `error`).
bool AppendRotating(int& fd, const std::string& path, std::string_view data, size_t maxBytes,
                    std::string& error);

// Removes a file; a missing file is not an error.
bool Remove(const std::string& path, std::string& error);
bool Rename(const std::string& from, const std::string& to, std::string& error);

// Creates a folder and its parents (mode 0700 for the ones it creates).
bool MakeDirs(const std::string& path, std::string& error);

// How many damaged copies of one file are kept; the oldest goes first.
constexpr int kKeptDamagedCopies = 5;

// Moves a file that could not be read out of the way as "<path>.damaged.N" (N one more than
// the newest copy kept so far), so a fresh file can take its place without destroying the
// player's bytes, and drops the oldest copies beyond kKeptDamagedCopies. A name taken by
// something that is not a file is skipped. `bytes` (when the file could be read at all) is
// written as the copy if the rename fails. False when the bytes could not be kept: the caller
// must then leave `path` alone. `keptAs` receives the copy's path.
bool KeepAside(const std::string& path, const std::string* bytes, std::string& error,
               std::string* keptAs = nullptr);
// The damaged copies of `path` kept so far, oldest first ("<path>.damaged" of older versions
// counts as the oldest).
std::vector<std::string> DamagedCopies(const std::string& path);

}  // namespace bs::files
