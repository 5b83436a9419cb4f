#pragma once
// Writing a file the user asked for (a screenshot, a scene dump, a generated content file) so that a
// failure is never silent: every write and the close are checked, and a regular file left
// part-written (a full disk) is removed rather than left looking like a result.
#include <string>
#include <string_view>

namespace platform {

// True when all of `bytes` are in the file. Otherwise false, with `why` saying what failed
// and the system's reason ("cannot create it: No such file or directory").
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace platform
