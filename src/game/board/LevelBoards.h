#pragma once
// The board model of a level in the level table (which must have been built), by its index:
// its solved board, its scrambled start, a wanted layout, the player's taps replayed. Each
// throws std::out_of_range for a level outside the table.
#include <vector>

#include "model/board/TapBoard.h"

namespace tapboard {

TapBoard SolvedLevel(int level);
// The level's scramble replayed on its solved board.
TapBoard ScrambledLevel(int level);
// The solved board with the turning tiles set as `turns` says (others as on the solved board).
TapBoard WantedLayout(int level, const std::vector<TurnSetting>& turns);
// Replays player taps on the scrambled start within the level's budget, as the game would take
// them; false when a tap names a cell off the board.
bool ReplayPlayerTaps(int level, const std::vector<Tap>& taps, TapBoard* out = nullptr, int* slides = nullptr);

}  // namespace tapboard
