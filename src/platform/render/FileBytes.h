#pragma once

#include <string>
#include <vector>

namespace platform::render {

// A file's whole contents, or nothing when it cannot be opened: the loaders that take bytes
// from memory report a missing file the same way as an empty one.
std::vector<char> ReadFileBytes(const std::string& path);

}  // namespace platform::render
