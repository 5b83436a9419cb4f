#pragma once
// Clip names come from templates and game code and end up in a file path: only names that
// stay inside the sounds folder are used.
#include <string>

namespace platform {

// Relative, forward slashes, no "." or ".." parts, no empty parts: "BGM/rotateSound".
bool IsSafeClipName(const std::string& clip);

}  // namespace platform
