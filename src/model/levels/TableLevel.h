#pragma once
// One level as the level table takes it: the solved board, the donut and basket columns, the
// slide budget and the scramble taps. A level pack's level becomes one, and so does a
// generated board.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/levels/Grid.h"
#include "model/levels/TileKinds.h"

struct TableLevel {
    Grid<model::Cell> board;  // the solved board; never shared with the table
    std::int32_t donut = 0;
    std::int32_t basket = 0;
    std::int32_t moves = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> taps;  // the scramble
};
