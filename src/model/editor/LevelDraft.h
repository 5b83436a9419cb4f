#pragma once
// A level as the player builds it in the editor: a solved board with exactly one empty cell,
// the donut's column and the basket's. Every change keeps it a board the game can lay out;
// the scramble, the slide budget and the three-star mark come from the proof, not from here.
#include <vector>

#include "model/levels/TableLevel.h"
#include "model/levels/TileKinds.h"

namespace model {

struct BoardShape {
    int columns = 3;
    int lines = 3;
};

class LevelDraft {
public:
    // The sizes the editor offers, in the order its size button steps through them.
    static const std::vector<BoardShape>& Shapes();
    // The kinds a player may place: every tile kind the game can lay out (not the frame's).
    static const std::vector<BN>& Palette();

    // A board of plain tiles, the empty cell at the bottom left, the donut over the last
    // column and the basket under the first.
    explicit LevelDraft(BoardShape shape = {});
    // A proved level's solved board, to be edited again.
    static LevelDraft FromLevel(const TableLevel& level);

    // Another size: the cells that still fit stay, new ones are plain; the empty cell stays
    // where it was when it fits, else takes the bottom-left cell; the columns stay on the board.
    void Resize(BoardShape shape);
    // Puts a tile of `kind`, unturned and loose, in a cell. The empty cell moves where an empty
    // one is put (a plain tile fills its old place), and cannot itself be covered; a second
    // warp entrance or exit moves the first (a plain tile fills its old place). False when
    // nothing changed.
    bool Place(int line, int column, BN kind);
    // A quarter turn clockwise of the tile's slope; a tile without one does not turn.
    bool Turn(int line, int column);
    // The tile's mirror image left to right, where a tile kind has one: a right-hand slope or
    // triangle becomes the left-hand one, a flat plank shows its gap on the other side.
    bool Mirror(int line, int column);
    // Fixes a tile to its cell or frees it; the empty cell is never fixed.
    bool ToggleFixed(int line, int column);
    void MoveDonut(int step);
    void MoveBasket(int step);

    BoardShape Shape() const { return {board_.Columns(), board_.Lines()}; }
    const Cell& At(int line, int column) const { return board_.at(line, column); }
    int Donut() const { return donut_; }
    int Basket() const { return basket_; }
    // The draft as the level table takes it: the solved board, no scramble, no budget.
    TableLevel Level() const;

private:
    bool OnBoard(int line, int column) const;
    void Fill(int line, int column);  // a plain loose tile
    Grid<Cell> board_;
    int donut_ = 0;
    int basket_ = 0;
};

}  // namespace model
