#pragma once
// The developer's tools on the game's command line: the settings command, the level checker,
// generator, solver and pack merge, the level code printer, the daily order, the pack autoplay.
// A desktop build has them (src/app/tools/); a browser page has none (src/app/web/), so none of
// their code is in what a visit downloads.
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

// `donutdrop settings ...`: its exit code, or nothing when `args` is not that command.
std::optional<int> RunSettingsTool(const std::vector<std::string>& args);
// The tool the command line asks for, run instead of the game: its exit code; or nothing, and
// the game runs (with what a tool prepared for it in `overrides`). Throws what the tools throw
// for content they cannot read.
std::optional<int> RunLevelTool(const CommandLine& cl, const std::string& assets, RunnerOverrides& overrides);
