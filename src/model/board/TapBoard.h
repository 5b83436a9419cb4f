#pragma once
// The board of one level as a player's taps change it: which tile stands in each cell and how
// it is turned and mirrored. Built from a level's solved board, it follows the game's own rules: a
// tap slides the run between the tile and the empty cell when nothing fixed is in the way and
// moves are left, and a tapped turning tile turns whether it slid or not. The level checker
// searches on it, and so do the hints.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/levels/Grid.h"
#include "model/levels/TileKinds.h"

namespace tapboard {

using Tap = std::pair<int, int>;  // (line, column)

struct TapTile {
    int kind = 0;          // the level table's tile kind
    float tableAngle = 0;  // the angle the level table gives the tile's home cell
    bool fixed = false;
    bool turns = false;    // a "Rotate" template: a quarter turn clockwise per tap
    bool mirrors = false;  // a "Flip" template: a left-right mirror per tap
    bool empty = false;
    bool hasBoard = false;  // carries sloped "Board" parts, so its turn matters
    int quarterTurns = 0;   // clockwise quarter turns since the layout, 0 to 3
    bool mirrored = false;
    Tap home{-1, -1};

    // Tiles with the same look: same template, same turn on screen, same mirror.
    std::uint8_t LookCode() const;
    int ScreenAngle() const;  // 0, 90, 180 or 270, counter-clockwise
};

class TapBoard {
public:
    TapBoard() = default;
    // A level's solved board, from its cells (the level table's, or any grid of cells).
    template <class CellT>
    static TapBoard Solved(const Grid<CellT>& grid) {
        TapBoard b(grid.Lines(), grid.Columns());
        for (int l = 0; l < b.lines_; ++l)
            for (int c = 0; c < b.columns_; ++c) b.PlaceSolved(l, c, grid.at(l, c));
        return b;
    }

    int Lines() const { return lines_; }
    int Columns() const { return columns_; }
    TapTile& At(int line, int column) { return cells_[line * columns_ + column]; }
    const TapTile& At(int line, int column) const { return cells_[line * columns_ + column]; }
    Tap Empty() const { return empty_; }
    // Puts a tile in a cell; the empty cell follows the empty tile.
    void Place(int line, int column, const TapTile& tile) {
        At(line, column) = tile;
        if (tile.empty) empty_ = {line, column};
    }

    bool CanSlide(int line, int column, int movesLeft) const;
    // A player's tap; returns true when it slid.
    bool PlayerTap(int line, int column, int& movesLeft);
    // A scramble tap: slides when it may (without using a move), else turns the tile there.
    bool ScrambleTap(int line, int column, int movesLeft);
    // A level's scramble replayed on its solved board, with the level's move budget.
    void Scramble(const std::vector<Tap>& taps, int moves) {
        for (auto [line, column] : taps) ScrambleTap(line, column, moves);
    }

    // The look of every cell, one byte each: what the donut meets.
    std::string Looks() const;

private:
    TapBoard(int lines, int columns);
    // The tile of a solved board's cell, untouched by taps.
    void PlaceSolved(int line, int column, const model::Cell& cell);
    void Slide(int line, int column);
    int lines_ = 0, columns_ = 0;
    Tap empty_{-1, -1};
    std::vector<TapTile> cells_;
};

// Wanted turns of the turning tiles, by home cell: clockwise quarter turns and mirroring,
// counted from the solved board.
struct TurnSetting {
    Tap home;
    int quarterTurns = 0;
    bool mirrored = false;
};

// The solved board with the turning tiles set as `turns` says (others as on the solved board).
TapBoard WithTurns(TapBoard solved, const std::vector<TurnSetting>& turns);

// Replays player taps on `start` with `moves` slides allowed, as the game would take them (a
// refused slide changes nothing, a tapped turning tile turns); false when a tap names a cell
// off the board.
bool ReplayTaps(TapBoard start, int moves, const std::vector<Tap>& taps, TapBoard* out = nullptr,
                int* slides = nullptr);

}  // namespace tapboard
