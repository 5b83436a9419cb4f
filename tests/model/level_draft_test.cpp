// The editor's board: every change keeps one empty cell and at most one gate of each warp, a
// turn is a quarter turn clockwise, a mirror gives the tile's mirror image, and a new size
// keeps what still fits.
#include <gtest/gtest.h>

#include <string>

#include "model/editor/LevelDraft.h"
#include "model/levels/CellCode.h"
#include "model/levels/LevelFaults.h"

namespace {

using model::LevelDraft;

// Writes the board as one text: a space between cells, " / " before each later line and nothing
// before the first cell. A two by two board of plain tiles with the empty cell at the lower left
// reads "NO NO / SP NO".
std::string Board(const LevelDraft& d) {
    std::string out;
    for (int l = 0; l < d.Shape().lines; ++l)
        for (int c = 0; c < d.Shape().columns; ++c) out += (l || c ? (c ? " " : " / ") : "") + CellCode(d.At(l, c));
    return out;
}

TEST(LevelDraft, StartsAsAPlayableBoardOfPlainTiles) {
    // The shape is given columns first: {4, 3} makes three lines of four cells.
    const LevelDraft d({4, 3});
    EXPECT_EQ(Board(d), "NO NO NO NO / NO NO NO NO / SP NO NO NO");
    EXPECT_EQ(d.Donut(), 3);
    EXPECT_EQ(d.Basket(), 0);
    EXPECT_FALSE(model::BoardFault(d.Level()));
}

TEST(LevelDraft, PlacingKeepsOneEmptyCellAndOneGateOfEachWarp) {
    LevelDraft d({3, 3});
    // Covering the only empty cell would leave none, so the call is refused; the empty cell moves
    // only by placing SPACE elsewhere, which turns its old cell into a plain tile.
    EXPECT_FALSE(d.Place(2, 0, model::NONE)) << "the empty cell is not covered";
    EXPECT_TRUE(d.Place(0, 0, model::SPACE));
    EXPECT_TRUE(d.Place(0, 1, model::WARP_IN));
    // The second entry gate is accepted and the first, at (0, 1), becomes a plain tile, as the
    // text below shows.
    EXPECT_TRUE(d.Place(1, 1, model::WARP_IN));
    EXPECT_TRUE(d.Place(1, 2, model::WARP_OUT));
    EXPECT_EQ(Board(d), "SP NO NO / NO WI WO / NO NO NO");
    EXPECT_FALSE(d.Place(7, 0, model::NONE));
}

TEST(LevelDraft, TurnsMirrorsAndFixesTilesAsTheLevelTableWritesThem) {
    struct Case {
        const char* placed;
        int turns, mirrors;
        bool fix;
        const char* after;
    };
    // A turn takes 90 off the angle, and three make -270, written as 90. A mirror negates the
    // angle for MR and swaps it to ML, so -90 becomes 90; MF keeps its kind and goes from a to 180
    // - a, so 0 becomes 180 but -90 gives 270, which is -90 again.
    const Case cases[] = {
        {"MF", 1, 0, false, "MF:-90"},   {"MF", 3, 0, false, "MF:90"},   {"MF", 4, 0, false, "MF"},
        {"MR", 1, 1, false, "ML:90"},    {"TR", 0, 1, true, "[TL]"},     {"MF", 1, 1, false, "MF:-90"},
        {"MF", 0, 1, false, "MF:180"},   {"LF", 1, 1, false, "LF:90"},   {"RT", 0, 1, false, "RT:-90"},
        {"FT", 0, 1, false, "FT:90"},    {"NO", 0, 1, true, "[NO]"},     {"BH", 2, 0, false, "BH"},
    };
    for (const Case& c : cases) {
        LevelDraft d({3, 3});
        const model::Cell cell = *ParseCellCode(c.placed);
        // Only the kind is taken from the parsed code. The corner (0, 0) is free for this because
        // a new draft has its empty cell at (2, 0).
        d.Place(0, 0, cell.kind);
        // Turns come before mirrors, and the expected texts hold for that order.
        for (int t = 0; t < c.turns; ++t) d.Turn(0, 0);
        for (int m = 0; m < c.mirrors; ++m) d.Mirror(0, 0);
        if (c.fix) d.ToggleFixed(0, 0);
        EXPECT_EQ(CellCode(d.At(0, 0)), c.after) << c.placed << " " << c.turns << " " << c.mirrors;
    }
    LevelDraft d({3, 3});
    EXPECT_FALSE(d.ToggleFixed(2, 0)) << "the empty cell is never fixed";
    EXPECT_FALSE(d.Turn(2, 0));
}

TEST(LevelDraft, ANewSizeKeepsWhatFitsAndTheColumnsOnTheBoard) {
    LevelDraft d({5, 5});
    d.Place(0, 0, model::BLACK_HOLE);
    d.Place(0, 4, model::SPACE);
    d.MoveBasket(+3);
    // The empty cell at column 4 is cut off and reappears at the lower left. The donut at column 4
    // and the basket at column 3 are both pulled back to 2, the last column left.
    d.Resize({3, 3});
    EXPECT_EQ(Board(d), "BH NO NO / NO NO NO / SP NO NO") << "the empty cell is put back where it no longer fits";
    EXPECT_EQ(d.Donut(), 2);
    EXPECT_EQ(d.Basket(), 2);
    // A move past the edge stops at the edge: 2 - 9 gives column 0.
    d.MoveDonut(-9);
    EXPECT_EQ(d.Donut(), 0);
    d.Resize({4, 4});
    // Growing adds plain tiles to the right and below, while the empty cell stays at (2, 0) and
    // does not follow the new lowest line.
    EXPECT_EQ(Board(d), "BH NO NO NO / NO NO NO NO / SP NO NO NO / NO NO NO NO");
}

TEST(LevelDraft, ThePaletteHoldsEveryKindTheGameLaysOut) {
    const auto& palette = LevelDraft::Palette();
    EXPECT_EQ(palette.size(), 17u);
    for (model::BN kind : palette) {
        EXPECT_FALSE(model::TileTemplateName(kind).empty()) << kind;
        EXPECT_NE(kind, model::NAIL);
    }
}

TEST(LevelDraft, AProvedLevelsBoardCanBeEditedAgainWithoutTouchingIt) {
    LevelDraft d({3, 3});
    d.Place(0, 0, model::TRIANGLE_LEFT);
    const TableLevel level = d.Level();
    LevelDraft again = LevelDraft::FromLevel(level);
    // If the draft shared its grid with the level, this turn would alter the level too.
    again.Turn(0, 0);
    EXPECT_EQ(CellCode(level.board.at(0, 0)), "TL") << "the level keeps its own cells";
    EXPECT_EQ(CellCode(again.At(0, 0)), "TL:-90");
}

}  // namespace
