#pragma once
// A plain model of the board: cells in a grid, one of them empty, taps replayed by the
// sliding rules alone. It keeps no scene objects, so a test can replay a level's tap list
// here and compare the result with what the game's own board did.
#include <string>
#include <utility>
#include <vector>

namespace board_model {

struct Cell {
    int kind = 0;
    bool fixed = false;
    bool empty = false;
    bool turns = false;    // a quarter turn clockwise per tap that slides nothing
    bool mirrors = false;  // a left-right mirror per tap that slides nothing
    int quarterTurns = 0;  // clockwise quarter turns so far, 0 to 3
    bool mirrored = false;
    std::pair<int, int> home{-1, -1};  // the cell on the solved board
};

class PlainBoard {
public:
    PlainBoard(int lines, int columns) : lines_(lines), columns_(columns), cells_(lines * columns) {}

    int Lines() const { return lines_; }
    int Columns() const { return columns_; }
    Cell& At(int line, int column) { return cells_[line * columns_ + column]; }
    const Cell& At(int line, int column) const { return cells_[line * columns_ + column]; }

    std::pair<int, int> Empty() const {
        for (int l = 0; l < lines_; ++l)
            for (int c = 0; c < columns_; ++c)
                if (At(l, c).empty) return {l, c};
        return {-1, -1};
    }

    // True when a tap on (line, column) slides: on the board, in the empty cell's line or
    // column, not the empty cell, with nothing fixed from the tapped cell to the empty one.
    bool CanSlide(int line, int column, int movesLeft) const {
        if (line < 0 || line >= lines_ || column < 0 || column >= columns_ || movesLeft <= 0) return false;
        const auto [el, ec] = Empty();
        if (line == el && column == ec) return false;
        if (line != el && column != ec) return false;
        const int dl = line == el ? 0 : (el > line ? 1 : -1);
        const int dc = column == ec ? 0 : (ec > column ? 1 : -1);
        for (int l = line, c = column; !(l == el && c == ec); l += dl, c += dc)
            if (At(l, c).fixed) return false;
        return true;
    }

    // One tap as the scrambler replays it: a slide, or else a turn or mirror of the tapped
    // tile. Returns true when it slid.
    bool Tap(int line, int column, int movesLeft) {
        if (CanSlide(line, column, movesLeft)) {
            const auto [el, ec] = Empty();
            const int dl = line == el ? 0 : (line > el ? 1 : -1);
            const int dc = column == ec ? 0 : (column > ec ? 1 : -1);
            Cell hole = At(el, ec);
            for (int l = el, c = ec; !(l == line && c == column); l += dl, c += dc) At(l, c) = At(l + dl, c + dc);
            At(line, column) = hole;
            return true;
        }
        if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
        Cell& cell = At(line, column);
        if (cell.turns) cell.quarterTurns = (cell.quarterTurns + 1) % 4;
        if (cell.mirrors) cell.mirrored = !cell.mirrored;
        return false;
    }

private:
    int lines_;
    int columns_;
    std::vector<Cell> cells_;
};

}  // namespace board_model
