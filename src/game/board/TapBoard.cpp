/*
 * Models a level's grid without scene objects, so taps can be replayed and compared as plain data.
 * SolvedLevel builds the finished grid, ScrambledLevel applies the level's scramble taps to it,
 * and PlayerTap then plays on from there. Both kinds of tap share CanSlide and Slide, which rely
 * on empty_ matching the empty tile's cell. Looks reduces a board to one byte a cell for
 * comparison.
 */
#include "game/board/TapBoard.h"

#include <cmath>

#include "game/levels/SceneMakeScript.h"

namespace tapboard {
namespace {

using SMS = SceneMakeScript;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Kinds whose template carries "Board" parts that the board turns and mirrors.
bool HasBoardParts(int kind) {
    switch (kind) {
        case SMS::SPACE:
        case SMS::NONE:
        case SMS::WARP_IN:
        case SMS::WARP_OUT:
        case SMS::BLACK_HOLE:
            return false;
        default:
            return true;
    }
}

// The % operator keeps the sign of a negative left side, so m is added back: Mod(-90, 360) is 270.
int Mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

// Each quarter turn takes 90 degrees off the table angle: angle 0 with one turn gives 270.
int TapTile::ScreenAngle() const {
    int table = static_cast<int>(std::lround(tableAngle));
    return Mod(table - 90 * quarterTurns, 360);
}

// The kind sits above three bits for quarter and mirror, so only kinds 0 to 31 stay distinct in
// the byte. With a board, kind 5, angle 270 and no mirror give 40 | 6 | 0 = 46.
std::uint8_t TapTile::LookCode() const {
    if (!hasBoard) return static_cast<std::uint8_t>(kind << 3);
    int quarter = ScreenAngle() / 90;
    return static_cast<std::uint8_t>((kind << 3) | (quarter << 1) | (mirrored ? 1 : 0));
}

TapBoard TapBoard::SolvedLevel(int level) {
    const auto& grid = SMS::sSceneArray.at(level).blockArray;
    TapBoard b;
    b.lines_ = grid.Lines();
    b.columns_ = grid.Columns();
    b.cells_.resize(static_cast<std::size_t>(b.lines_) * b.columns_);
    for (int l = 0; l < b.lines_; ++l) {
        for (int c = 0; c < b.columns_; ++c) {
            const auto& cell = grid.at(l, c);
            const std::string name = SMS::GetBlockName(cell.kind);
            TapTile& t = b.At(l, c);
            t.kind = cell.kind;
            t.tableAngle = cell.angle;
            t.fixed = cell.fixed;
            t.turns = Contains(name, "Rotate");
            t.mirrors = Contains(name, "Flip");
            t.empty = cell.kind == SMS::SPACE;
            t.hasBoard = HasBoardParts(cell.kind);
            t.home = {l, c};
            if (t.empty) b.empty_ = {l, c};
        }
    }
    return b;
}

bool TapBoard::CanSlide(int line, int column, int movesLeft) const {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_ || movesLeft <= 0) return false;
    auto [el, ec] = empty_;
    if (line == el && column == ec) return false;
    if (line != el && column != ec) return false;
    const int dl = line == el ? 0 : (el > line ? 1 : -1);
    const int dc = column == ec ? 0 : (ec > column ? 1 : -1);
    // The walk starts on the tapped cell and stops before the empty one, so a single fixed tile
    // anywhere in the run refuses the slide.
    for (int l = line, c = column; !(l == el && c == ec); l += dl, c += dc)
        if (At(l, c).fixed) return false;
    return true;
}

// Call it only after CanSlide has accepted the cell: nothing here checks the line-up or the
// bounds. Copying starts at the empty end, so each tile is read before it is overwritten. With the
// hole in column 0 and a tap on column 3, tiles 1, 2 and 3 move to 0, 1 and 2, and the hole lands
// in 3.
void TapBoard::Slide(int line, int column) {
    auto [el, ec] = empty_;
    const int dl = line == el ? 0 : (line > el ? 1 : -1);
    const int dc = column == ec ? 0 : (column > ec ? 1 : -1);
    TapTile hole = At(el, ec);
    for (int l = el, c = ec; !(l == line && c == column); l += dl, c += dc) At(l, c) = At(l + dl, c + dc);
    At(line, column) = hole;
    empty_ = {line, column};
}

bool TapBoard::PlayerTap(int line, int column, int& movesLeft) {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
    bool slid = CanSlide(line, column, movesLeft);
    // The tapped tile is turned wherever the tap leaves it: one cell nearer the old empty cell.
    int tl = line, tc = column;
    if (slid) {
        // The step must be worked out before Slide, which moves empty_ to the tapped cell.
        auto [el, ec] = empty_;
        tl += line == el ? 0 : (el > line ? 1 : -1);
        tc += column == ec ? 0 : (ec > column ? 1 : -1);
        Slide(line, column);
        --movesLeft;
    }
    TapTile& t = At(tl, tc);
    if (t.turns) t.quarterTurns = Mod(t.quarterTurns + 1, 4);
    if (t.mirrors) t.mirrored = !t.mirrored;
    return slid;
}

// Unlike PlayerTap, a tap that slides turns nothing here, and the allowance is not used up, so
// ScrambledLevel passes the same count for each tap.
bool TapBoard::ScrambleTap(int line, int column, int movesLeft) {
    if (CanSlide(line, column, movesLeft)) {
        Slide(line, column);
        return true;
    }
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
    TapTile& t = At(line, column);
    if (t.turns) t.quarterTurns = Mod(t.quarterTurns + 1, 4);
    if (t.mirrors) t.mirrored = !t.mirrored;
    return false;
}

TapBoard TapBoard::ScrambledLevel(int level) {
    TapBoard b = SolvedLevel(level);
    const int moves = SMS::sMoveCounter.at(level);
    for (auto [line, column] : SMS::sPuzzleClickPosition.at(level).puzzleArray) b.ScrambleTap(line, column, moves);
    return b;
}

std::string TapBoard::Looks() const {
    std::string s;
    s.reserve(cells_.size());
    for (const TapTile& t : cells_) s.push_back(static_cast<char>(t.LookCode()));
    return s;
}

TapBoard WantedLayout(int level, const std::vector<TurnSetting>& turns) {
    TapBoard b = TapBoard::SolvedLevel(level);
    for (const TurnSetting& t : turns) {
        // On the solved board each tile still stands on its home cell, so home works as a
        // position.
        TapTile& tile = b.At(t.home.first, t.home.second);
        if (tile.turns) tile.quarterTurns = Mod(t.quarterTurns, 4);
        if (tile.mirrors) tile.mirrored = t.mirrored;
    }
    return b;
}


bool ReplayPlayerTaps(int level, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    TapBoard b = TapBoard::ScrambledLevel(level);
    int moves = SMS::sMoveCounter.at(level);
    int count = 0;
    for (auto [l, c] : taps) {
        // A tap off the board ends the replay with out and slides left unwritten.
        if (l < 0 || l >= b.Lines() || c < 0 || c >= b.Columns()) return false;
        if (b.PlayerTap(l, c, moves)) ++count;
    }
    if (out) *out = b;
    if (slides) *slides = count;
    return true;
}

}  // namespace tapboard
