#include "model/editor/LevelDraft.h"

#include <algorithm>

namespace model {

namespace {

Grid<Cell> Copy(const Grid<Cell>& from) {
    Grid<Cell> to(from.Lines(), from.Columns());
    for (int l = 0; l < from.Lines(); ++l)
        for (int c = 0; c < from.Columns(); ++c) to.at(l, c) = from.at(l, c);
    return to;
}

// Quarter turns only, as the level code keeps them: 0, 90, 180 or -90.
float Quarter(float degrees) {
    int q = static_cast<int>(degrees >= 0 ? degrees / 90.0f + 0.5f : degrees / 90.0f - 0.5f);
    q = ((q % 4) + 4) % 4;
    return q == 3 ? -90.0f : static_cast<float>(q * 90);
}

Cell Plain() { return Cell{NONE, 0, false}; }

}  // namespace

const std::vector<BoardShape>& LevelDraft::Shapes() {
    // Never taller than wide: a board four units wide with cells of 4 / columns must leave
    // room above and below it for the donut, the basket and the editor's buttons.
    static const std::vector<BoardShape> shapes{{3, 3}, {4, 3}, {4, 4}, {5, 3}, {5, 4}, {5, 5}};
    return shapes;
}

const std::vector<BN>& LevelDraft::Palette() {
    static const std::vector<BN> kinds = [] {
        std::vector<BN> out;
        for (int k = SPACE; k <= ROTATE_TRIANGLE; ++k) {
            const BN kind = static_cast<BN>(k);
            if (kind == NAIL || kind == NAIL2 || kind == NAIL3 || TileTemplateName(kind).empty()) continue;
            out.push_back(kind);
        }
        return out;
    }();
    return kinds;
}

LevelDraft::LevelDraft(BoardShape shape) : board_(shape.lines, shape.columns) {
    for (int l = 0; l < shape.lines; ++l)
        for (int c = 0; c < shape.columns; ++c) Fill(l, c);
    board_.at(shape.lines - 1, 0) = Cell{};
    donut_ = shape.columns - 1;
    basket_ = 0;
}

LevelDraft LevelDraft::FromLevel(const TableLevel& level) {
    LevelDraft d({level.board.Columns(), level.board.Lines()});
    d.board_ = Copy(level.board);
    d.donut_ = std::clamp(level.donut, 0, level.board.Columns() - 1);
    d.basket_ = std::clamp(level.basket, 0, level.board.Columns() - 1);
    return d;
}

bool LevelDraft::OnBoard(int line, int column) const { return board_.Contains(line, column); }

void LevelDraft::Fill(int line, int column) { board_.at(line, column) = Plain(); }

void LevelDraft::Resize(BoardShape shape) {
    Grid<Cell> next(shape.lines, shape.columns);
    bool empty = false;
    for (int l = 0; l < shape.lines; ++l)
        for (int c = 0; c < shape.columns; ++c) {
            next.at(l, c) = OnBoard(l, c) ? board_.at(l, c) : Plain();
            empty = empty || next.at(l, c).kind == SPACE;
        }
    if (!empty) next.at(shape.lines - 1, 0) = Cell{};
    board_ = next;
    donut_ = std::min(donut_, shape.columns - 1);
    basket_ = std::min(basket_, shape.columns - 1);
}

bool LevelDraft::Place(int line, int column, BN kind) {
    if (!OnBoard(line, column)) return false;
    const Cell was = board_.at(line, column);
    if (was.kind == SPACE) return false;  // the empty cell moves only where an empty one is put
    if (was.kind == kind && was.angle == 0 && !was.fixed) return false;
    if (kind == SPACE || kind == WARP_IN || kind == WARP_OUT)
        for (int l = 0; l < board_.Lines(); ++l)
            for (int c = 0; c < board_.Columns(); ++c)
                if (board_.at(l, c).kind == kind) Fill(l, c);
    board_.at(line, column) = Cell{kind, 0, false};
    return true;
}

bool LevelDraft::Turn(int line, int column) {
    if (!OnBoard(line, column)) return false;
    // Plain tiles, holes and gates have no slope to turn.
    const BN kind = board_.at(line, column).kind;
    if (kind == SPACE || kind == NONE || kind == BLACK_HOLE || kind == WARP_IN || kind == WARP_OUT) return false;
    Cell& cell = board_.at(line, column);
    cell.angle = Quarter(cell.angle - 90.0f);
    return true;
}

bool LevelDraft::Mirror(int line, int column) {
    if (!OnBoard(line, column)) return false;
    Cell& cell = board_.at(line, column);
    // Mirroring a turned tile is turning its mirror image the other way. A plank across the
    // middle is its own mirror turned half round (the gap moves to the other end); the low
    // plank, nearly the cell's width, is its own mirror; a triangle's mirror is itself turned
    // a quarter; the mid slope's is the other-handed slope.
    switch (cell.kind) {
        case SLOPE_MID_RIGHT: cell = Cell{SLOPE_MID_LEFT, Quarter(-cell.angle), cell.fixed}; return true;
        case SLOPE_MID_LEFT: cell = Cell{SLOPE_MID_RIGHT, Quarter(-cell.angle), cell.fixed}; return true;
        case TRIANGLE_RIGHT: cell = Cell{TRIANGLE_LEFT, Quarter(-cell.angle), cell.fixed}; return true;
        case TRIANGLE_LEFT: cell = Cell{TRIANGLE_RIGHT, Quarter(-cell.angle), cell.fixed}; return true;
        case SLOPE_MID_FLAT:
        case ROTATE_MID_FLAT: cell.angle = Quarter(180.0f - cell.angle); return true;
        case SLOPE_LOW_FLAT:
        case ROTATE_LOW_FLAT: cell.angle = Quarter(-cell.angle); return cell.angle != 0 && cell.angle != 180;
        case ROTATE_TRIANGLE: cell.angle = Quarter(-cell.angle - 90.0f); return true;  // right-handed
        case FLIP_TRIANGLE: cell.angle = Quarter(90.0f - cell.angle); return true;     // left-handed
        default: return false;  // plain, holes and gates look the same mirrored
    }
}

bool LevelDraft::ToggleFixed(int line, int column) {
    if (!OnBoard(line, column) || board_.at(line, column).kind == SPACE) return false;
    board_.at(line, column).fixed = !board_.at(line, column).fixed;
    return true;
}

void LevelDraft::MoveDonut(int step) { donut_ = std::clamp(donut_ + step, 0, board_.Columns() - 1); }

void LevelDraft::MoveBasket(int step) { basket_ = std::clamp(basket_ + step, 0, board_.Columns() - 1); }

TableLevel LevelDraft::Level() const {
    TableLevel level;
    level.board = Copy(board_);
    level.donut = donut_;
    level.basket = basket_;
    level.moves = 0;
    return level;
}

}  // namespace model
