/*
 * Holds one level's grid of tiles and applies taps to it. The board remembers where its empty tile
 * stands, and CanSlide and Slide both work from that cell, so whatever moves the empty tile must
 * update it too. PlayerTap and ScrambleTap ask CanSlide first, because Slide checks nothing
 * itself. LookCode packs a tile's visible state into a byte, and Looks joins those bytes into one
 * string for the whole board.
 */
#include "model/board/TapBoard.h"

#include <cmath>

namespace tapboard {
namespace {


bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Kinds whose template carries "Board" parts that the board turns and mirrors.
bool HasBoardParts(int kind) {
    switch (kind) {
        case model::SPACE:
        case model::NONE:
        case model::WARP_IN:
        case model::WARP_OUT:
        case model::BLACK_HOLE:
            return false;
        default:
            return true;
    }
}

int Mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

int TapTile::ScreenAngle() const {
    int table = static_cast<int>(std::lround(tableAngle));
    // Table angles run counter-clockwise and taps turn clockwise, so turns are subtracted: table
    // angle 0 after one turn gives -90, which wraps to 270.
    return Mod(table - 90 * quarterTurns, 360);
}

// The low bit is the mirror, the next two the quarter, the rest the kind, which must stay below 32
// to fit the byte. Kind 5 at 270 degrees, mirrored, gives 40 + 6 + 1 = 47.
std::uint8_t TapTile::LookCode() const {
    if (!hasBoard) return static_cast<std::uint8_t>(kind << 3);
    int quarter = ScreenAngle() / 90;
    return static_cast<std::uint8_t>((kind << 3) | (quarter << 1) | (mirrored ? 1 : 0));
}

TapBoard::TapBoard(int lines, int columns)
    : lines_(lines), columns_(columns), cells_(static_cast<std::size_t>(lines) * columns) {}

void TapBoard::PlaceSolved(int l, int c, const model::Cell& cell) {
    const std::string name = model::TileTemplateName(cell.kind);
    TapTile& t = At(l, c);
    t.kind = cell.kind;
    t.tableAngle = cell.angle;
    t.fixed = cell.fixed;
    t.turns = Contains(name, "Rotate");
    t.mirrors = Contains(name, "Flip");
    t.empty = cell.kind == model::SPACE;
    t.hasBoard = HasBoardParts(cell.kind);
    t.home = {l, c};
    if (t.empty) empty_ = {l, c};
}

bool TapBoard::CanSlide(int line, int column, int movesLeft) const {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_ || movesLeft <= 0) return false;
    auto [el, ec] = empty_;
    if (line == el && column == ec) return false;
    if (line != el && column != ec) return false;
    const int dl = line == el ? 0 : (el > line ? 1 : -1);
    const int dc = column == ec ? 0 : (ec > column ? 1 : -1);
    for (int l = line, c = column; !(l == el && c == ec); l += dl, c += dc)
        if (At(l, c).fixed) return false;
    return true;
}

void TapBoard::Slide(int line, int column) {
    auto [el, ec] = empty_;
    const int dl = line == el ? 0 : (line > el ? 1 : -1);
    const int dc = column == ec ? 0 : (column > ec ? 1 : -1);
    TapTile hole = At(el, ec);
    // Starts at the empty cell and pulls each neighbour in, so a tile is copied before its own
    // cell is overwritten. With the hole in column 0 and a tap on column 2, column 1 goes to 0,
    // then 2 to 1, and the hole lands in 2.
    for (int l = el, c = ec; !(l == line && c == column); l += dl, c += dc) At(l, c) = At(l + dl, c + dc);
    At(line, column) = hole;
    empty_ = {line, column};
}

bool TapBoard::PlayerTap(int line, int column, int& movesLeft) {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
    bool slid = CanSlide(line, column, movesLeft);
    // The tapped tile is turned wherever the tap leaves it: one cell nearer the old empty cell.
    int tl = line, tc = column;
    // The landing cell is worked out before Slide, which changes the empty cell it depends on.
    if (slid) {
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

// Unlike in PlayerTap, a tile that slides here is not turned as well.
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

std::string TapBoard::Looks() const {
    std::string s;
    s.reserve(cells_.size());
    for (const TapTile& t : cells_) s.push_back(static_cast<char>(t.LookCode()));
    return s;
}

// Tiles are found by home cell, so the board passed in must still have them there. Turns are set,
// not added, so a repeated home keeps its last setting.
TapBoard WithTurns(TapBoard b, const std::vector<TurnSetting>& turns) {
    for (const TurnSetting& t : turns) {
        TapTile& tile = b.At(t.home.first, t.home.second);
        if (tile.turns) tile.quarterTurns = Mod(t.quarterTurns, 4);
        if (tile.mirrors) tile.mirrored = t.mirrored;
    }
    return b;
}

// The board and the budget are copies, so the caller's stay as they were. An off-board tap returns
// before out or slides is written.
bool ReplayTaps(TapBoard b, int moves, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    int count = 0;
    for (auto [l, c] : taps) {
        if (l < 0 || l >= b.Lines() || c < 0 || c >= b.Columns()) return false;
        if (b.PlayerTap(l, c, moves)) ++count;
    }
    if (out) *out = b;
    if (slides) *slides = count;
    return true;
}

}  // namespace tapboard
