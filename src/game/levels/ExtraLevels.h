#pragma once
// Levels appended after the built-in table for this process, such as a level pack's levels
// loaded to be proved or played: each time the table is built, they follow the last built-in
// level with the indexes after it, and the game has that many more levels.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/levels/SceneMakeScript.h"

struct ExtraLevel {
    Grid<SceneMakeScript::BlockCell> board;  // the solved board; never shared with the table
    std::int32_t donut = 0;
    std::int32_t basket = 0;
    std::int32_t moves = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> taps;  // the scramble
};

inline std::vector<ExtraLevel> gExtraLevels;

// Writes `level` into the level table at `index`, growing the arrays when needed. The board
// is copied, so laying the level out never writes into `level`.
void PutLevelInTable(std::size_t index, const ExtraLevel& level);
