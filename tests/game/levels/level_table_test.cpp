// The level table: its shape, its invariants and the tile counts the levels were designed with.
#include <array>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/support/GameSceneKit.h"
#include "game/levels/SceneMakeScript.h"

namespace {

using SMS = SceneMakeScript;

// Each case gets a freshly built table. The table lives in static vectors shared by the whole
// process, so SetUp clears what an earlier test left and TearDown empties it again for the next
// one.
class LevelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        flowtest::ResetGameStatics();
        platform::Log::SetStderr(false);
        // Needs no scene: it fills the static tables and sets the status. It comes after the
        // reset, which would otherwise empty the tables again.
        maker.MakeSceneData();
    }
    void TearDown() override { flowtest::ResetGameStatics(); }
    SceneMakeScript maker;
};

int CountKind(const Grid<SMS::BlockCell>& grid, SMS::BN kind) {
    int n = 0;
    for (int l = 0; l < grid.Lines(); ++l)
        for (int c = 0; c < grid.Columns(); ++c) n += grid.at(l, c).kind == kind;
    return n;
}

TEST_F(LevelTableTest, HasTwentyNineLevelsOfTheDesignedSizes) {
    ASSERT_EQ(maker.GetFinalSceneNumber(), 29);
    // The five tables are parallel, with one entry per level index. The sizes are asserted, not
    // just expected, so that a short table ends the test before the loop reads past its end.
    ASSERT_EQ(SMS::sSceneArray.size(), 29u);
    ASSERT_EQ(SMS::sDonutsPosion.size(), 29u);
    ASSERT_EQ(SMS::sBusketPosion.size(), 29u);
    ASSERT_EQ(SMS::sMoveCounter.size(), 29u);
    ASSERT_EQ(SMS::sPuzzleClickPosition.size(), 29u);
    for (int n = 0; n < 29; ++n) {
        const auto& grid = SMS::sSceneArray[n].blockArray;
        int lines = n < 15 ? 3 : n < 23 ? 4 : 5;
        // Boards are square except at indices 21 and 22. Index 20 is 4 x 4, index 21 is 4 lines by
        // 5 columns, and index 23 is 5 x 5.
        int columns = n < 21 ? lines : 5;
        EXPECT_EQ(grid.Lines(), lines) << "level index " << n;
        EXPECT_EQ(grid.Columns(), columns) << "level index " << n;
    }
    EXPECT_EQ(StatusControlScript::sGameStatus, StatusControlScript::SCENE_META_DATA_MADE);
}

TEST_F(LevelTableTest, EveryLevelKeepsTheTableInvariants) {
    for (int n = 0; n < 29; ++n) {
        SCOPED_TRACE("level index " + std::to_string(n));
        const auto& grid = SMS::sSceneArray[n].blockArray;
        int spaces = 0, warpsIn = 0, warpsOut = 0;
        for (int l = 0; l < grid.Lines(); ++l)
            for (int c = 0; c < grid.Columns(); ++c) {
                const auto& cell = grid.at(l, c);
                // The table holds only the design; a cell gets its object when the builder lays
                // the level out.
                EXPECT_FALSE(cell.sceneObject);
                EXPECT_GE(cell.kind, SMS::SPACE);
                EXPECT_LE(cell.kind, SMS::ROTATE_TRIANGLE);
                // The three nail kinds are used for the frame around the board, not for its cells,
                // and ROTATE_MID_LEFT has no template name to build from.
                for (auto banned : {SMS::NAIL, SMS::NAIL2, SMS::NAIL3, SMS::ROTATE_MID_RIGHT, SMS::ROTATE_MID_LEFT})
                    EXPECT_NE(cell.kind, banned);
                // Angles are stored as written in the level, so a quarter turn back is -90 and not
                // 270.
                EXPECT_TRUE(cell.angle == 0 || cell.angle == 90 || cell.angle == -90 || cell.angle == 180);
                if (cell.kind == SMS::SPACE) {
                    ++spaces;
                    EXPECT_FALSE(cell.fixed);
                }
                warpsIn += cell.kind == SMS::WARP_IN;
                warpsOut += cell.kind == SMS::WARP_OUT;
            }
        // Exactly one empty cell per board: it is the place a tapped tile slides into.
        EXPECT_EQ(spaces, 1);
        // Together with the next check this allows no warp at all or one complete pair, so an
        // entrance always has its exit.
        EXPECT_EQ(warpsIn, warpsOut);
        EXPECT_LE(warpsIn, 1);
        // Column 0 is ruled out for the donut but not for the basket. The roll button hangs one
        // column left of the donut and the counter board two, so a donut over column 1 already
        // puts the board over the left frame.
        EXPECT_GE(SMS::sDonutsPosion[n], 1);
        EXPECT_LT(SMS::sDonutsPosion[n], grid.Columns());
        EXPECT_GE(SMS::sBusketPosion[n], 0);
        EXPECT_LT(SMS::sBusketPosion[n], grid.Columns());
        EXPECT_GE(SMS::sMoveCounter[n], 1);
        EXPECT_FALSE(SMS::sPuzzleClickPosition[n].puzzleArray.empty());
        // Taps are zero-based pairs of line and column, and each has to land on the board.
        for (auto [line, column] : SMS::sPuzzleClickPosition[n].puzzleArray) EXPECT_TRUE(grid.Contains(line, column));
    }
}

TEST_F(LevelTableTest, TileCountsOverAllLevelsMatchTheDesign) {
    // Cells of each kind in the whole table, SPACE (0) to ROTATE_TRIANGLE (20).
    const std::array<int, 21> expected = {29, 80, 0, 0, 0, 76, 35, 17, 36, 8, 8, 43, 20, 0, 0, 10, 9, 23, 15, 10, 2};
    // The expected counts add up to 421, which is every cell of the table: 15 x 9 + 6 x 16 + 2 x
    // 20 + 6 x 25. Swapping one tile for another kind therefore fails two entries, one too low and
    // one too high.
    std::array<int, 21> counted{};
    for (const auto& level : SMS::sSceneArray)
        for (int kind = 0; kind < 21; ++kind) counted[kind] += CountKind(level.blockArray, static_cast<SMS::BN>(kind));
    for (int kind = 0; kind < 21; ++kind) EXPECT_EQ(counted[kind], expected[kind]) << SMS::GetBlockName(static_cast<SMS::BN>(kind));
}

TEST_F(LevelTableTest, WarpsComeInPairsOnTheWarpLevelsOnly) {
    const std::set<int> warpLevels = {20, 21, 22, 23, 24, 25, 28, 29};  // level numbers
    for (int n = 0; n < 29; ++n) {
        const auto& grid = SMS::sSceneArray[n].blockArray;
        // The set holds level numbers, which run one ahead of the index: index 19 is level 20, the
        // first with warps.
        int pairs = warpLevels.count(n + 1) ? 1 : 0;
        EXPECT_EQ(CountKind(grid, SMS::WARP_IN), pairs) << "level " << n + 1;
        EXPECT_EQ(CountKind(grid, SMS::WARP_OUT), pairs) << "level " << n + 1;
    }
}

TEST_F(LevelTableTest, SampleCellsAndValuesReadAsDesigned) {
    const auto& first = SMS::sSceneArray[0].blockArray;
    EXPECT_EQ(first.at(0, 0).kind, SMS::SLOPE_MID_FLAT);
    EXPECT_EQ(first.at(0, 0).angle, 90.0f);
    EXPECT_FALSE(first.at(0, 0).fixed);
    EXPECT_EQ(first.at(0, 2).kind, SMS::SLOPE_MID_RIGHT);
    EXPECT_TRUE(first.at(0, 2).fixed);
    EXPECT_EQ(first.at(2, 0).kind, SMS::SPACE);
    // The only tap hits the tile right of the empty cell (2, 0), so the scramble of this level is
    // a single slide to the left.
    EXPECT_EQ(SMS::sPuzzleClickPosition[0].puzzleArray, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(SMS::sMoveCounter[0], 1);

    const auto& fourth = SMS::sSceneArray[3].blockArray;
    // The sign is kept in the table; the builder's rotation turns it into the matching positive
    // angle.
    EXPECT_EQ(fourth.at(0, 1).angle, -90.0f);
    EXPECT_EQ(fourth.at(2, 0).kind, SMS::NONE);
    EXPECT_EQ(fourth.at(2, 0).angle, 180.0f);
    EXPECT_TRUE(fourth.at(2, 0).fixed);

    // Level 26: many black holes, a long scramble and a large allowance.
    EXPECT_EQ(SMS::sMoveCounter[25], 50);
    EXPECT_EQ(SMS::sDonutsPosion[25], 4);
    EXPECT_EQ(SMS::sBusketPosion[25], 4);
    EXPECT_EQ(SMS::sPuzzleClickPosition[25].puzzleArray.size(), 23u);
    EXPECT_EQ(SMS::sPuzzleClickPosition[25].puzzleArray.back(), (std::pair<int, int>{4, 0}));

    // Level 27: every tile but the empty cell is fixed.
    const auto& locked = SMS::sSceneArray[26].blockArray;
    // Comparing the two conditions checks both directions: each tile is fixed, and the empty cell
    // is not.
    for (int l = 0; l < 5; ++l)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(locked.at(l, c).fixed, locked.at(l, c).kind != SMS::SPACE);
    EXPECT_EQ(SMS::sPuzzleClickPosition[26].puzzleArray.size(), 14u);
    EXPECT_EQ(SMS::sMoveCounter[26], 1);

    // Levels 18 and 21 drop the donut over column 1.
    EXPECT_EQ(SMS::sDonutsPosion[17], 1);
    EXPECT_EQ(SMS::sDonutsPosion[20], 1);
}

TEST_F(LevelTableTest, ASecondBuildReplacesEveryBoardWithAFreshOne) {
    auto firstGrid = SMS::sSceneArray[0].blockArray;
    // Copying a grid copies a handle to the same cells, so this write also changes the table. The
    // rebuilt table showing the slope again proves that its cells were made anew.
    firstGrid.at(0, 0).kind = SMS::NONE;
    maker.MakeSceneData();
    EXPECT_FALSE(SMS::sSceneArray[0].blockArray.SharesCellsWith(firstGrid));
    EXPECT_EQ(SMS::sSceneArray[0].blockArray.at(0, 0).kind, SMS::SLOPE_MID_FLAT);
}

TEST(BlockNames, EveryKindNamesItsTemplate) {
    const std::map<int, std::string> expected = {
        {0, "SpaceBlock_0_2_4"},         {1, "BaseWoodTile_0_2"},        {2, "Nail_0_2_3"},
        {3, "Nail2_0_2_3_1"},            {4, "Nail3_0_2_3_2"},           {5, "SlopeMidFlat_0_2_1_1"},
        {6, "SlopeMidRight_0_2_1_4"},    {7, "SlopeMidLeft_0_2_1_5"},    {8, "SlopeLowFlat_0_2_1_3"},
        {9, "WarpIn_0_2_7"},             {10, "Warpout_0_2_7_1"},        {11, "BlackHole_0_2_6"},
        {12, "RotateMidFlat_0_2_1_1_1"}, {13, "RotateMidRight_0_2_1_4_1"}, {14, ""},
        {15, "RotateLowFlat_0_2_1_3_1"}, {16, "FlipMidRight_0_2_1_4_2"}, {17, "TriangleRight_0_2_1_5"},
        {18, "TriangleLeft_0_2_1_5_1"},  {19, "FlipTriangle_0_2_1_5_2"}, {20, "RotateTriangle_0_2_1_5_3"},
        {21, ""},                        {-1, ""},
    };
    // Kind 14 and the values outside the enumeration, 21 and -1, give an empty name. The builder
    // relies on that: it logs such a cell and leaves it without an object.
    for (const auto& [kind, path] : expected)
        EXPECT_EQ(SceneMakeScript::GetBlockName(static_cast<SceneMakeScript::BN>(kind)), path) << kind;
}

}  // namespace
