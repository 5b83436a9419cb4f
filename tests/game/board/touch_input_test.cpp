// Taps: the tile's tap receiver lets a tap through only in the ready puzzle with no tile
// moving; the tap service turns the frame's first press or new touch into a world point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/support/board_fixture.h"
#include "game/board/TouchInputScript.h"

namespace board_test {
namespace {

using SCS = StatusControlScript;

// Checks the way of a tap from both ends. The gate tests build a small board and call the tile's
// receiver directly, with no pointer input, then look at the board, the moves and the history. The
// service tests queue input in the engine, run a frame and collect the world points that the
// callback receives. Status, counters, callback and touch point are all static, so each test sets
// the ones it depends on before it acts.
struct GateCase {
    const char* name;
    SCS::GSE status;
    int movingTiles;
    bool passes;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class TapGateTest : public BoardFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TapGateTest, TapReachesTheBoardOnlyInTheReadyPuzzle) {
    const GateCase& tc = GetParam();
    Build({"NO MF NO", "MF NO MF", "SP MF NO"});
    SCS::sGameStatus = tc.status;
    // Only the counter is set; no tile is really sliding, so the gate is tested on the number
    // alone.
    SCS::sMovingBlockCount = tc.movingTiles;
    platform::GameObject* tapped = home[2][1];

    // True here means that the method was found by name. It is expected in the refused cases as
    // well, so it does not tell whether the tap passed.
    ASSERT_TRUE(tapped->GetBehaviour<BlockTouchScript>()->CallMethod("OnClickBlock"));

    // The tile in (2,1) is next to the empty cell (2,0), so a tap that passes moves it there,
    // spends one of five moves and adds its old cell to the history.
    EXPECT_EQ(At(2, 0) == tapped, tc.passes);
    EXPECT_EQ(SCS::sMoveCounter, tc.passes ? 4 : 5);
    EXPECT_EQ(bms->history, tc.passes ? ",(2,1)" : "");
}

// The last case shows that the count has to be exactly zero: a test for "not above zero" would let
// -1 through.
INSTANTIATE_TEST_SUITE_P(
    Touch, TapGateTest,
    ::testing::Values(GateCase{"ReadyPuzzle", SCS::MADE_PUZZLE, 0, true},
                      GateCase{"WhileScrambling", SCS::ON_MAKING_PUZZLE, 0, false},
                      GateCase{"AfterTheRollButton", SCS::GAME_START, 0, false},
                      GateCase{"WhileATileMoves", SCS::MADE_PUZZLE, 1, false},
                      GateCase{"WithABrokenNegativeCount", SCS::MADE_PUZZLE, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFixture, ATapDuringASlideIsDroppedNotQueued) {
    Build({"NO MF NO", "MF NO MF", "SP MF NO"});
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    home[2][1]->GetBehaviour<BlockTouchScript>()->OnClickBlock();
    ASSERT_EQ(SCS::sMovingBlockCount, 1);
    Frames(10);
    // Both would slide into the new empty cell (2, 1), but a tile still moves.
    home[1][1]->GetBehaviour<BlockTouchScript>()->OnClickBlock();
    home[2][2]->GetBehaviour<BlockTouchScript>()->OnClickBlock();
    // Long enough for the first slide to end and for a queued tap, if one had been kept, to show
    // its effect.
    Frames(30);
    EXPECT_EQ(At(1, 1), home[1][1]);
    EXPECT_EQ(At(2, 2), home[2][2]);
    EXPECT_EQ(bms->mSpaceColumn, 1);
    EXPECT_EQ(SCS::sMoveCounter, 4);
    // Three taps were made, but the refused two count neither as touches nor as moves.
    EXPECT_EQ(SCS::sTouchCount, 1);
}

class TapServiceTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        TouchInputScript::SetOnCallback(nullptr);
        TouchInputScript::touchPosition = {0, 0, 0};
        Scene().CreateObject("TapService").AddBehaviour<TouchInputScript>();
        // Away from the origin, so a conversion that ignored the camera's position would give a
        // wrong point.
        Scene().MainCamera().position = {1, 2};
    }
    void TearDown() override {
        // The callback holds this fixture's address and is static, so it must go before the
        // fixture does; a later tap would otherwise write to a destroyed vector.
        TouchInputScript::SetOnCallback(nullptr);
        BoardFixture::TearDown();
    }
    void Listen() {
        TouchInputScript::SetOnCallback([this](platform::Vec3 p) { taps.push_back(p); });
    }
    // The expected point for a screen position, worked out with the scene's own camera and screen
    // size. Depth is set to 0 because the service reports its points there.
    platform::Vec3 World(platform::Vec2 screen) {
        platform::Vec3 w = Scene().MainCamera().ScreenToWorld(screen.x, screen.y, Engine().ScreenWidth(),
                                                              Engine().ScreenHeight());
        w.z = 0;
        return w;
    }
    std::vector<platform::Vec3> taps;
};

TEST_F(TapServiceTest, AMousePressBecomesAWorldPoint) {
    Listen();
    Engine().GetInput().Queue({platform::PointerInput::Press, {100, 700}});
    Frames(1);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], World({100, 700}));
    EXPECT_EQ(taps[0].z, 0.0f);
    EXPECT_EQ(TouchInputScript::touchPosition, taps[0]);
    Frames(1);  // held, not pressed again
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TapServiceTest, OnlyTouchZeroAndOnlyInTheFrameItBegan) {
    Listen();
    // Touch zero means the first in the list, not a finger with id 0: the ids here are 7 and 8.
    Engine().GetInput().SetTouches({{7, platform::TouchPhase::Began, {50, 60}},
                                    {8, platform::TouchPhase::Began, {400, 800}}});
    Frames(1);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], World({50, 60}));
    // The second touch begins in this frame, but the first has only moved, so no tap is reported.
    Engine().GetInput().SetTouches({{7, platform::TouchPhase::Moved, {55, 65}},
                                    {8, platform::TouchPhase::Began, {400, 800}}});
    Frames(1);
    EXPECT_EQ(taps.size(), 1u);
}

// The press and the touch are handled separately, and nothing merges them even when they share a
// frame and a place.
TEST_F(TapServiceTest, ATapReportedAsPressAndTouchCallsTwice) {
    Listen();
    Engine().GetInput().Queue({platform::PointerInput::Press, {100, 100}});
    Engine().GetInput().SetTouches({{1, platform::TouchPhase::Began, {100, 100}}});
    Frames(1);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(TapServiceTest, WithoutACallbackATapOnlyMovesThePoint) {
    Engine().GetInput().Queue({platform::PointerInput::Press, {10, 20}});
    Frames(1);
    EXPECT_EQ(TouchInputScript::touchPosition, World({10, 20}));
    EXPECT_TRUE(taps.empty());
}

TEST_F(TapServiceTest, ANewCallbackReplacesTheOldOne) {
    int old = 0;
    TouchInputScript::SetOnCallback([&old](platform::Vec3) { ++old; });
    Listen();
    // Called directly, so the callback is reached without any input or frame.
    TouchInputScript::HandleTouch();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
}  // namespace board_test
