// The board grid: building it, the legality of taps, slides of whole runs, turns and
// mirrors, the click history, and the scrambler's programmatic clicks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/support/board_fixture.h"

namespace board_test {
namespace {

using SCS = StatusControlScript;

// Builds boards from small text layouts, taps cells and compares the grid, the empty cell,
// counters, sounds and history with what the tap should have done. CallOnClickBlock stands for the
// player's tap and DummyOnClickBlcok for the scrambler's. The fixture's home table keeps the tile
// objects by the cell they were built in, while At looks up who stands in a cell now, so comparing
// the two shows what travelled. Build leaves the status at ORIGINAL_ALLOCATED, so tests that tap
// set the playing or scrambling status after it.
class BoardMovesTest : public BoardFixture {};

const std::vector<std::string> k3x3 = {"NO MF NO", "MF NO MF", "SP MF NO"};

TEST_F(BoardMovesTest, BuildingRecordsEveryTileAndFindsTheEmptyCell) {
    platform::LogCapture log;
    Build({"NO [MF] NO", "SP NO MF"});
    EXPECT_EQ(bms->mSdLine, 2);
    EXPECT_EQ(bms->mSdColumn, 3);
    EXPECT_EQ(bms->mSpaceLine, 1);
    EXPECT_EQ(bms->mSpaceColumn, 0);
    for (int l = 0; l < 2; ++l) {
        for (int c = 0; c < 3; ++c) {
            const auto& entry = *bms->allocateDatas[l][c];
            EXPECT_EQ(entry.line, l);
            EXPECT_EQ(entry.column, c);
            EXPECT_EQ(entry.blockObject.get(), home[l][c]);
            EXPECT_EQ(entry.fixedObject, l == 0 && c == 1);
        }
    }
    EXPECT_EQ(SCS::sGameStatus, SCS::ORIGINAL_ALLOCATED);
    EXPECT_TRUE(log.Contains("status:ORIGINAL_ALLOCATED"));
    EXPECT_EQ(bms->GetBlockPosition(home[0][2]), std::make_pair(0, 2));
    EXPECT_EQ(bms->GetBlockPosition(&Scene().CreateObject("Stranger")), std::make_pair(-1, -1));
}

TEST_F(BoardMovesTest, RebuildReplacesTheGridAndKeepsTheEmptyCellWhenNoneIsFound) {
    Build(k3x3);
    // A record without an empty tile: the grid is new, the empty cell stays where it was.
    Build({"NO NO", "NO NO"});
    EXPECT_EQ(bms->allocateDatas.size(), 2u);
    EXPECT_EQ(bms->allocateDatas[0].size(), 2u);
    EXPECT_EQ(bms->mSpaceLine, 2);
    EXPECT_EQ(bms->mSpaceColumn, 0);
}

// A tap slides the tapped tile and every tile between it and the empty cell one cell toward
// the empty cell; the tile next to the empty cell is told first.
struct SlideCase {
    const char* name;
    std::vector<std::string> layout;
    int line, column;  // tapped
    // Expected MoveTo calls in the order they are made, as tile name and direction.
    std::vector<std::pair<std::string, Direction>> order;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> landsFrom;  // new cell <- solved cell
};
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class SlideTest : public BoardFixture, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, RunMovesTowardTheEmptyCell) {
    const SlideCase& tc = GetParam();
    platform::LogCapture log;
    Build(tc.layout, 5, /*recordOrder=*/true);
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    platform::GameObject* tapped = home[tc.line][tc.column];
    platform::GameObject* space = At(bms->mSpaceLine, bms->mSpaceColumn);
    const auto spaceCell = std::make_pair(bms->mSpaceLine, bms->mSpaceColumn);
    const platform::Vec3 tappedStart = tapped->WorldPosition();
    // Read before the tap, while a tile still stands in each cell; afterwards these same objects
    // are under way and no longer mark the cells.
    std::vector<platform::Vec3> targets;
    for (const auto& landing : tc.landsFrom)
        targets.push_back(home[landing.first.first][landing.first.second]->WorldPosition());

    bms->CallOnClickBlock(tapped);

    EXPECT_EQ(order.calls, tc.order);
    EXPECT_TRUE(log.Contains("clicked position:(" + std::to_string(tc.line) + ", " + std::to_string(tc.column) + ")"));
    // The grid is complete at once; the empty tile jumps to where the tapped tile stands.
    EXPECT_EQ(bms->mSpaceLine, tc.line);
    EXPECT_EQ(bms->mSpaceColumn, tc.column);
    EXPECT_EQ(At(tc.line, tc.column), space);
    EXPECT_EQ(space->WorldPosition(), tappedStart);
    // In TwoTilesLeft the tap on (2, 2) with the empty cell at (2, 0) puts the tile from (2, 1)
    // into (2, 0) and the one from (2, 2) into (2, 1).
    for (auto [to, from] : tc.landsFrom) EXPECT_EQ(At(to.first, to.second), home[from.first][from.second]);
    EXPECT_EQ(SCS::sMovingBlockCount, static_cast<int>(tc.order.size()));
    // A slide costs one move of the 5 however many tiles travel, so the four-tile run also leaves
    // 4.
    EXPECT_EQ(SCS::sMoveCounter, 4);
    EXPECT_EQ(SCS::sTouchCount, 1);
    const std::string entry = ",(" + std::to_string(tc.line) + "," + std::to_string(tc.column) + ")";
    EXPECT_EQ(bms->history, entry);
    EXPECT_TRUE(log.Contains("history:" + entry));
    // One sound per slide, chosen by the tapped cell, not one for each tile that moves.
    EXPECT_EQ(played, std::vector<std::string>{CellClip(tc.line, tc.column)});

    // Entries keep their solved cell when they travel.
    EXPECT_EQ(bms->allocateDatas[tc.line][tc.column]->line, spaceCell.first);
    EXPECT_EQ(bms->allocateDatas[tc.line][tc.column]->column, spaceCell.second);

    // The grid changed inside the tap, but the objects need the full 20 frames to catch up with
    // it.
    Frames(20);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
    for (std::size_t i = 0; i < tc.landsFrom.size(); ++i) {
        auto [to, from] = tc.landsFrom[i];
        const platform::Vec3 at = home[from.first][from.second]->WorldPosition();
        EXPECT_NEAR(at.x, targets[i].x, 1e-5f) << "tile from " << from.first << "," << from.second;
        EXPECT_NEAR(at.y, targets[i].y, 1e-5f) << "tile from " << from.first << "," << from.second;
        (void)to;
    }
}

// Covers the four directions and runs of one, two and four tiles. The order lists start at the
// empty cell: with it at (0, 4), the tile at (0, 3) is told first and the tapped (0, 0) last.
INSTANTIATE_TEST_SUITE_P(
    Board, SlideTest,
    ::testing::Values(
        SlideCase{"TwoTilesLeft", k3x3, 2, 2,
                  {{"tile_2_1", Direction::LEFT}, {"tile_2_2", Direction::LEFT}},
                  {{{2, 0}, {2, 1}}, {{2, 1}, {2, 2}}}},
        SlideCase{"TwoTilesDown", k3x3, 0, 0,
                  {{"tile_1_0", Direction::DOWN}, {"tile_0_0", Direction::DOWN}},
                  {{{2, 0}, {1, 0}}, {{1, 0}, {0, 0}}}},
        SlideCase{"OneTileUp", {"SP NO", "MF NO"}, 1, 0,
                  {{"tile_1_0", Direction::UP}},
                  {{{0, 0}, {1, 0}}}},
        SlideCase{"FourTilesRight", {"NO NO NO NO SP"}, 0, 0,
                  {{"tile_0_3", Direction::RIGHT}, {"tile_0_2", Direction::RIGHT},
                   {"tile_0_1", Direction::RIGHT}, {"tile_0_0", Direction::RIGHT}},
                  {{{0, 4}, {0, 3}}, {{0, 3}, {0, 2}}, {{0, 2}, {0, 1}}, {{0, 1}, {0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused taps change nothing on the board and cost nothing; the only sound is the board's
// soft refusal knock, and every tile stands in its cell again once a wobble is over.
struct RefusalCase {
    const char* name;
    std::vector<std::string> layout;
    int moves;
    int line, column;        // tapped; (-1, -1) taps an object that is in no cell
    const char* logLine;     // nullptr: refused without a log line
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public BoardFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, NothingChanges) {
    const RefusalCase& tc = GetParam();
    Build(tc.layout, tc.moves);
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    const auto before = bms->allocateDatas;
    std::vector<platform::Vec3> positions;
    for (auto& line : home)
        for (auto* tile : line) positions.push_back(tile->WorldPosition());
    platform::GameObject* tapped = tc.line < 0 ? &Scene().CreateObject("Stranger") : home[tc.line][tc.column];

    // Capturing starts after the build, so only lines written by the tap are judged.
    platform::LogCapture log;
    bms->CallOnClickBlock(tapped);

    const std::vector<std::string> refusals = {"out of block clicked", "No moveCounter", "space block clicked",
                                               "No space line clicked"};
    // Checks all four messages: the expected one must appear and the others must not. With a null
    // logLine none may appear, which is how the cases with a fixed tile are told apart.
    for (const auto& refusal : refusals)
        EXPECT_EQ(log.Contains(refusal), tc.logLine != nullptr && refusal == tc.logLine) << refusal;
    EXPECT_EQ(bms->allocateDatas, before);
    // The layouts in this suite all have the empty tile at (2, 0), so the constants hold for each
    // case.
    EXPECT_EQ(bms->mSpaceLine, 2);
    EXPECT_EQ(bms->mSpaceColumn, 0);
    // The wobble of a refused tile is not counted as a move.
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
    EXPECT_EQ(SCS::sMoveCounter, tc.moves);
    EXPECT_EQ(SCS::sTouchCount, 0);
    EXPECT_EQ(played, std::vector<std::string>{"refuse"});
    EXPECT_EQ(bms->history, "");
    Frames(20);
    std::size_t i = 0;
    for (auto& line : home)
        for (auto* tile : line) EXPECT_EQ(tile->WorldPosition(), positions[i++]);
}

INSTANTIATE_TEST_SUITE_P(
    Board, RefusalTest,
    ::testing::Values(
        RefusalCase{"FixedTileInTheWay", {"NO MF NO", "MF NO MF", "SP [MF] NO"}, 5, 2, 2, nullptr},
        RefusalCase{"FixedTileTapped", {"NO MF NO", "MF NO MF", "SP [MF] NO"}, 5, 2, 1, nullptr},
        RefusalCase{"FixedTileAboveInTheWay", {"NO MF NO", "[MF] NO MF", "SP MF NO"}, 5, 0, 0, nullptr},
        RefusalCase{"NotInLine", k3x3, 5, 0, 1, "No space line clicked"},
        RefusalCase{"EmptyTileTapped", k3x3, 5, 2, 0, "space block clicked"},
        RefusalCase{"NoMovesLeft", k3x3, 0, 2, 1, "No moveCounter"},
        RefusalCase{"ObjectInNoCell", k3x3, 5, -1, -1, "out of block clicked"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardMovesTest, TheMoveCounterBlocksSlidesButNotTurns) {
    Build({"NO MF NO", "MF NO MF", "SP RMF NO"}, 0);
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    platform::GameObject* rotate = home[2][1];
    platform::LogCapture log;

    // The tile is next to the empty cell, so it would slide with a move left. Here the slide is
    // refused but the turn goes on, from 0 to 270 degrees; the badge stays upright, and the tile's
    // own clip sounds instead of the refusal knock.
    bms->CallOnClickBlock(rotate);

    EXPECT_TRUE(log.Contains("No moveCounter"));
    EXPECT_EQ(At(2, 1), rotate);
    EXPECT_EQ(SCS::sMoveCounter, 0);
    EXPECT_FLOAT_EQ(BoardChild(rotate)->LocalRotation(), 270.0f);
    EXPECT_FLOAT_EQ(Badge(rotate)->LocalRotation(), 0.0f);
    EXPECT_EQ(played, std::vector<std::string>{"tile_2_1"});
    EXPECT_EQ(bms->history, ",(2,1)");
}

TEST_F(BoardMovesTest, ARotateTileNextToTheEmptyCellSlidesAndTurnsInOneTap) {
    Build({"NO MF NO", "MF NO MF", "SP RMF NO"});
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    platform::GameObject* rotate = home[2][1];

    bms->CallOnClickBlock(rotate);

    EXPECT_EQ(At(2, 0), rotate);
    EXPECT_EQ(SCS::sMoveCounter, 4);
    EXPECT_FLOAT_EQ(BoardChild(rotate)->LocalRotation(), 270.0f);
    // The slide and the turn each write an entry, and both name the tapped cell (2, 1) although
    // the tile is already in (2, 0) by then.
    EXPECT_EQ(bms->history, ",(2,1),(2,1)");
    // Once for the slide, once for the turn.
    EXPECT_EQ(played, (std::vector<std::string>{"tile_2_1", "tile_2_1"}));
}

TEST_F(BoardMovesTest, TurnsAndMirrorsAccumulateAndComeBack) {
    Build({"[RMF] [FMR]", "SP NO"});
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    platform::GameObject* rotate = home[0][0];
    platform::GameObject* flip = home[0][1];
    const platform::Vec3 flipScale = BoardChild(flip)->LocalScale();
    // Each tap takes off 90 degrees, wrapping below zero: 0, 270, 180, 90 and back to 0. The tile
    // shares column 0 with the empty cell, so only its being fixed keeps it from sliding.
    const float expected[] = {270.0f, 180.0f, 90.0f, 0.0f};
    for (float angle : expected) {
        bms->CallOnClickBlock(rotate);
        EXPECT_NEAR(BoardChild(rotate)->LocalRotation(), angle, 1e-3f);
    }
    platform::LogCapture log;
    bms->CallOnClickBlock(flip);
    EXPECT_TRUE(log.Contains("Flip"));
    // Mirroring negates the x scale of the board child alone, so a second tap restores it exactly
    // and the badge stays readable.
    EXPECT_EQ(BoardChild(flip)->LocalScale(), (platform::Vec3{-flipScale.x, flipScale.y, flipScale.z}));
    EXPECT_EQ(Badge(flip)->LocalScale(), (platform::Vec3{1, 1, 1}));
    bms->CallOnClickBlock(flip);
    EXPECT_EQ(BoardChild(flip)->LocalScale(), flipScale);
    // Fixed tiles never slide, and turning costs no move.
    EXPECT_EQ(At(0, 0), rotate);
    EXPECT_EQ(SCS::sMoveCounter, 5);
    // Four turns and two mirrorings, one sound each.
    EXPECT_EQ(played.size(), 6u);
}

// The history is a debug record: emptied once it grows past 300 characters.
struct HistoryCase {
    const char* name;
    const char* tappedCode;
    const char* expected;
};
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class HistoryTest : public BoardFixture, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTest, EmptiedPastThreeHundredCharacters) {
    Build({"NO MF NO", "MF NO MF", std::string("SP MF ") + GetParam().tappedCode});
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    // The entry \",(2,2)\" adds 6 characters, so the slide brings the text to 304, past 300, and
    // it is emptied. A turning or mirroring tile then writes its second entry into the empty text,
    // which is why that entry survives.
    bms->history = std::string(298, 'x');
    bms->CallOnClickBlock(home[2][2]);
    EXPECT_EQ(At(2, 1), home[2][2]);  // it slid
    EXPECT_EQ(bms->history, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Board, HistoryTest,
                         ::testing::Values(HistoryCase{"PlainTile", "NO", ""},
                                           HistoryCase{"FlipTile", "FMR", ",(2,2)"},
                                           HistoryCase{"RotateTile", "RMF", ",(2,2)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardMovesTest, HistoryBelowTheLimitKeepsGrowing) {
    Build(k3x3);
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    // 290 + 6 = 296 stays within the limit, so nothing is dropped.
    bms->history = std::string(290, 'x');
    bms->CallOnClickBlock(home[2][1]);  // 296 characters
    EXPECT_EQ(bms->history.size(), 296u);
}

// The scrambler's clicks: a one-frame jump, no sound, no cost, no history; a turn only when
// nothing slid.
struct DummyCase {
    const char* name;
    std::vector<std::string> layout;
    int line, column;
    // Whether the clicked tile changes cell; the layouts let at most one tile slide.
    bool slides;
    float boardAngle;   // of the clicked cell's solved tile afterwards
    float boardScaleX;
};
void PrintTo(const DummyCase& c, std::ostream* os) { *os << c.name; }

class DummyClickTest : public BoardFixture, public ::testing::WithParamInterface<DummyCase> {};

TEST_P(DummyClickTest, ReplaysTheClick) {
    const DummyCase& tc = GetParam();
    Build(tc.layout, 3);
    ASSERT_EQ(SCS::sGameStatus, SCS::ORIGINAL_ALLOCATED);
    SCS::SetGameStatus(SCS::ON_MAKING_PUZZLE);
    platform::GameObject* clicked = home[tc.line][tc.column];
    const platform::Vec3 start = clicked->WorldPosition();
    // Taken before the click, since the empty tile leaves this spot when a tile slides into it.
    const platform::Vec3 spaceStart = At(bms->mSpaceLine, bms->mSpaceColumn)->WorldPosition();
    platform::LogCapture log;

    bms->DummyOnClickBlcok(tc.line, tc.column);

    EXPECT_TRUE(log.Contains("clicked position:(" + std::to_string(tc.line) + ", " + std::to_string(tc.column) + ")"));
    // Two booleans that must differ: a sliding tile has left its cell, any other is still there.
    EXPECT_NE(At(tc.line, tc.column) == clicked, tc.slides);
    EXPECT_EQ(SCS::sMovingBlockCount, tc.slides ? 1 : 0);
    EXPECT_FLOAT_EQ(BoardChild(clicked)->LocalRotation(), tc.boardAngle);
    EXPECT_FLOAT_EQ(BoardChild(clicked)->LocalScale().x, tc.boardScaleX);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(SCS::sMoveCounter, 3);
    EXPECT_EQ(SCS::sTouchCount, 0);
    EXPECT_EQ(bms->history, "");

    // A scramble move needs one frame where a player's slide takes 20.
    Frames(1);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
    EXPECT_EQ(clicked->WorldPosition(), tc.slides ? spaceStart : start);
}

// Unlike the player's tap, which slides and turns a tile beside the empty cell, this click turns
// or mirrors only if the slide did not happen. The same RMF at (2, 1) ends at 270 degrees when
// fixed and at 0 when it slid.
INSTANTIATE_TEST_SUITE_P(
    Board, DummyClickTest,
    ::testing::Values(
        DummyCase{"FixedRotateTileTurns", {"NO NO NO", "NO NO NO", "SP [RMF] NO"}, 2, 1, false, 270.0f, 1.0f},
        DummyCase{"FixedFlipTileMirrors", {"NO NO NO", "NO NO NO", "SP [FMR] NO"}, 2, 1, false, 0.0f, -1.0f},
        DummyCase{"RotateTileOutOfLineTurns", {"NO RMF NO", "NO NO NO", "SP NO NO"}, 0, 1, false, 270.0f, 1.0f},
        DummyCase{"SlidingRotateTileDoesNotTurn", {"NO NO NO", "NO NO NO", "SP RMF NO"}, 2, 1, true, 0.0f, 1.0f},
        DummyCase{"SlidingFlipTileDoesNotMirror", {"NO NO NO", "NO NO NO", "SP FMR NO"}, 2, 1, true, 0.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardMovesTest, ClicksOffTheBoardAreRefused) {
    Build(k3x3);
    SCS::SetGameStatus(SCS::ON_MAKING_PUZZLE);
    const auto before = bms->allocateDatas;
    platform::LogCapture log;
    // Valid indices run from 0 to 2, so these are one column too far, one line too far and a
    // negative line. Each is refused with its own log line, hence the count of 3.
    bms->DummyOnClickBlcok(2, 3);
    bms->DummyOnClickBlcok(3, 0);
    bms->DummyOnClickBlcok(-1, 0);
    EXPECT_EQ(log.Count("out of block clicked"), 3);
    EXPECT_EQ(bms->allocateDatas, before);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
}

}  // namespace
}  // namespace board_test
