/*
 * Each call builds its board anew from the level's table entry: the scramble starts from the
 * solved board and the replay from the scrambled one.
 */
#include "model/levels/LevelBoards.h"

#include <utility>

namespace tapboard {

TapBoard SolvedBoard(const model::Level& level) { return TapBoard::Solved(level.table.board); }

TapBoard ScrambledBoard(const model::Level& level) {
    TapBoard b = SolvedBoard(level);
    b.Scramble(level.table.taps, level.table.moves);
    return b;
}

bool ReplayPlayerTaps(const model::Level& level, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    return ReplayTaps(ScrambledBoard(level), level.table.moves, taps, out, slides);
}

}  // namespace tapboard
