/*
 * Tests size, cells, columns, budget and scramble taps in that order and returns the first fault
 * met, so a level with several reports just one.
 */
#include "model/levels/LevelFaults.h"

namespace model {

std::optional<std::string> BoardFault(const TableLevel& level) {
    const int lines = level.board.Lines(), columns = level.board.Columns();
    if (lines < 2 || columns < 2 || lines > 8 || columns > 8) return "the board is not 2 to 8 cells a side";
    int empties = 0;
    for (int l = 0; l < lines; ++l)
        for (int c = 0; c < columns; ++c) {
            const Cell& cell = level.board.at(l, c);
            if (cell.kind != SPACE) continue;
            // Counting goes on past the first empty cell, so that after the loop none and several
            // both differ from one.
            ++empties;
            if (cell.fixed) return "a fixed empty cell";
        }
    if (empties != 1) return "not exactly one empty cell";
    if (level.donut < 0 || level.donut >= columns || level.basket < 0 || level.basket >= columns)
        return "the donut or the basket is outside the board's columns";
    if (level.moves < 0) return "a negative slide budget";
    for (auto [l, c] : level.taps)
        if (l < 0 || l >= lines || c < 0 || c >= columns) return "a tap off the board";
    return std::nullopt;
}

}  // namespace model
