#pragma once
// The board model of a level: its solved board, its scrambled start, and the player's taps
// replayed on that start as the game would take them.
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/Level.h"

namespace tapboard {

TapBoard SolvedBoard(const model::Level& level);
// The level's scramble replayed on its solved board.
TapBoard ScrambledBoard(const model::Level& level);
// Replays player taps on the scrambled start within the level's budget; false when a tap
// names a cell off the board.
bool ReplayPlayerTaps(const model::Level& level, const std::vector<Tap>& taps, TapBoard* out = nullptr,
                      int* slides = nullptr);

}  // namespace tapboard
