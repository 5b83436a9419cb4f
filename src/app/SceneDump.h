#pragma once
// Writes every live scene object as JSON, for tests and bug reports:
// {"frame": N, "camera": {...}, "objects": [{"name", "path", "position", "rotation", "scale",
//  "active", "behaviours", "text"?}, ...]}
#include <string>

#include <nlohmann/json.hpp>

namespace platform { class Engine; }

nlohmann::json DumpScene(platform::Engine& engine);
// False, with the reason logged, when the file cannot be written whole.
bool WriteSceneDump(platform::Engine& engine, const std::string& path);
