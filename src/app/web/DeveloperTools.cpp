// A page takes no tool's options from its address (PageOptions), so it runs the game always.
#include "app/DeveloperTools.h"

std::optional<int> RunSettingsTool(const std::vector<std::string>&) { return std::nullopt; }

std::optional<int> RunLevelTool(const CommandLine&, const std::string&, RunnerOverrides&) { return std::nullopt; }
