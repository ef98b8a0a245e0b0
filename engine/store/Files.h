// Whole-file reads and crash-safe whole-file writes for the data folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bs::files {

// True when something (a file, a folder, ...) exists at `path`.
bool Exists(const std::string& path);
bool IsRegularFile(const std::string& path);

// Reads a regular file whole; fails (with the reason in `error`) when it cannot be opened,
// is not a regular file, or holds more than `maxBytes`.
bool ReadAll(const std::string& path, size_t maxBytes, std::string& out, std::string& error);

// Writes `data` to "<path>.tmp" in the same folder, flushes it to storage and renames it over
// `path`, then flushes the folder. A crash at any moment leaves the old file or the new one,
// never a mix; on failure the old file is untouched and the temporary file is removed.
bool WriteAtomically(const std::string& path, std::string_view data, std::string& error);

// Removes a file; a missing file is not an error.
bool Remove(const std::string& path, std::string& error);
bool Rename(const std::string& from, const std::string& to, std::string& error);

// Creates a folder and its parents (mode 0700 for the ones it creates).
bool MakeDirs(const std::string& path, std::string& error);

// Moves a file that could not be read out of the way as "<path>.damaged", so that a fresh file
// can take its place without destroying the player's bytes. `bytes` (when the file could be
// read at all) is written as the copy if the rename fails. False when the bytes could not be
// kept: the caller must then leave `path` alone.
bool KeepAside(const std::string& path, const std::string* bytes, std::string& error);

}  // namespace bs::files
