#pragma once
// The tap sequence that wins each level, kept as data ("solutions.json" in the assets): the
// level checker proves every one in the real game, autoplay plays them, and the hints steer
// toward the layout they make.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/board/TapBoard.h"
#include "model/levels/KnownWins.h"

namespace tapboard {

struct Solution {
    int level = 0;                  // index, 0 to 28
    std::vector<Tap> taps;          // from the scrambled start, in order
    std::vector<TurnSetting> turns;  // the layout the taps make, as turns from the solved board
    // The fewest slides from the scrambled start to that layout (the three-star mark); -1 when
    // the file does not say, and the game searches it.
    int fewestSlides = -1;
    // Every winning layout the search found, and how far it searched.
    KnownWins known;
};

using Solutions = std::map<int, Solution>;

// Empty when the file is missing; throws std::runtime_error when it is malformed.
Solutions ReadSolutions(const std::string& path);
// One level's entry of the file at `path` (named in errors); throws std::runtime_error or a
// JSON error when it is malformed.
Solution ReadSolution(const nlohmann::json& entry, const std::string& path);
bool WriteSolutions(const std::string& path, const Solutions& solutions);
std::string SolutionsPath(const std::string& assetsRoot);

}  // namespace tapboard
