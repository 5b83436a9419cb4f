#pragma once
// Moves a damaged settings file out of the way, keeping it for a look later.
#include <optional>
#include <string>

namespace platform {

// Renames `path` to the first free "<path>.corrupt-<n>" (n from 1), together with any
// SQLite side files (-wal, -shm, -journal) so they cannot be replayed into a new file.
// Returns the new name, or nothing when the file could not be moved.
std::optional<std::string> SetAside(const std::string& path);

// True when something (file, directory, dangling link) exists at the path.
bool PathExists(const std::string& path);

}  // namespace platform
