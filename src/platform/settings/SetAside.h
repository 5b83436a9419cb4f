#pragma once
// Moves settings files out of the way, keeping them for a look later, and the few facts
// about the files beside a settings file that decide what may be opened.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Renames `path` to the first free "<path>.corrupt-<n>" (n from 1), together with any
// SQLite side files (-wal, -shm, -journal) so they cannot be replayed into a new file.
// Returns the new name, or nothing when the file could not be moved.
std::optional<std::string> SetAside(const std::string& path);

// As SetAside, to "<path>.<label>-<n>" with its side files.
std::optional<std::string> MoveWithSideFiles(const std::string& path, const std::string& label);

// Renames `path` to the first free "<path>.<label>-<n>"; the new name, or nothing.
std::optional<std::string> MoveToFreeName(const std::string& path, const std::string& label);

// True when something (file, directory, dangling link) exists at the path.
bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
// True for a regular file holding at least one byte.
bool HoldsBytes(const std::string& path);

// Whether the file's header says it keeps a write-ahead log (SQLite's WAL mode).
bool InWriteAheadMode(const std::string& path);
// How long ago the file was last written; zero when it cannot be told.
std::chrono::seconds AgeOf(const std::string& path);

// The number a settings file carries in its header to tell its own write-ahead log from
// another file's (SQLite's user version, read from the file's own bytes, without the log);
// 0 when the file has none or is not a database.
std::uint32_t StoreMarkInFile(const std::string& path);

}  // namespace platform
