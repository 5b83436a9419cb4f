// A try's end is shown as soon as its outcome is certain and the rest of it plays fast, in
// the real game: the reason of a loss shows the moment the donut has left everything it could
// meet, or a black hole has it, while the rules still play out the fall to their status frame
// by frame; from the outcome the run loop's pace (what the window plays per frame of real
// time) brings the next try within two seconds; a creeping donut plays fast until the physics
// engine's sleep test stops it; a win plays a little faster, and a tap on it as fast as a
// loss; a held roll plays at three times the speed. The statuses and their frames are the
// same whether the pace is followed or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/flow/TryPaceScript.h"
#include "platform/Engine.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

platform::Pace& ThePace() { return platform::Engine::Current().GetPace(); }

// What one try's end took: in game frames, and on screen at the pace the game asked for.
struct EndTimes {
    int outcomeFrame = -1;         // frames from the roll until the outcome was certain
    int statusFrame = -1;          // frames from the roll until the status that ends the try
    std::string captionAhead;      // the caption shown before that status, if any
    int framesToNextTry = 0;       // from the outcome until the next try is on the board
    double secondsToNextTry = 0;   // the same on screen, at the asked pace
    double secondsAtRealTime = 0;  // the same had every frame been one frame of real time
    double secondsToStatus = 0;    // from the roll until the status, on screen
};

// Steps from the roll on until the next try is on the board (or `limit` frames). The outcome
// is certain when a caption shows, or else when the try's status comes.
EndTimes PlayOutTheEnd(PlayGame& game, int limit = 60 * 90) {
    EndTimes t;
    for (int frame = 1; frame <= limit; ++frame) {
        const double share = ThePace().Asked();
        const bool counting = t.outcomeFrame >= 0;
        if (t.statusFrame < 0) t.secondsToStatus += kFrameSeconds / share;
        game.Step();
        if (counting) {
            ++t.framesToNextTry;
            t.secondsToNextTry += kFrameSeconds / share;
        }
        const GSE status = PlayGame::Status();
        if (t.outcomeFrame < 0 && status == GSE::GAME_START && game.Instances("Caption") > 0) {
            t.outcomeFrame = frame;
            t.captionAhead = game.scene().FindPath("Caption(Clone)/Text")->text->text;
        }
        if (t.statusFrame < 0 && status != GSE::GAME_START) {
            t.statusFrame = frame;
            if (t.outcomeFrame < 0) t.outcomeFrame = frame;
        }
        if (t.statusFrame >= 0 && status == GSE::MADE_PUZZLE) break;
    }
    t.secondsAtRealTime = t.framesToNextTry * kFrameSeconds;
    return t;
}

struct EndCase {
    const char* name;
    int completeScene;
    bool scramble;
    std::function<void(PlayGame&)> roll;  // hangs the donut where it will be lost, and rolls
    const char* captionAhead;             // shown before the status, or nullptr
    const char* status;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

const EndCase kEnds[] = {
    {"FellOut", kFirstLevel, false, [](PlayGame& g) { g.HangDonutAt({3.4f, 1.0f, 0}); PlayGame::Roll(); }, "Fell out!",
     "DONUTS_FALL"},
    {"Stuck", kFirstLevel, false,
     [](PlayGame& g) { g.HangDonutAt(g.Tile(1, 1).WorldPosition() + platform::Vec3{0.25f, 0.4f, 0}); PlayGame::Roll(); },
     nullptr, "DONUTS_SLEEP"},
    {"Swallowed", kBeforeLevel18, false,
     [](PlayGame& g) { g.HangDonutAt(g.Tile(0, 0).WorldPosition() + platform::Vec3{0.1f, 0, 0}); PlayGame::Roll(); },
     "Swallowed!", nullptr},
    {"LostInTheWarp", kBeforeLevel28, false,
     [](PlayGame& g) {
         platform::GameObject& exit = g.Tile(0, 4);
         exit.SetWorldPosition(g.Tile(3, 4).WorldPosition());
         g.HangDonutAt(exit.WorldPosition());
         PlayGame::Roll();
     },
     nullptr, "DONUTS_LOOP"},
    {"RollsOutOfTheBoard", kFirstLevel, true, [](PlayGame&) { PlayGame::Roll(); }, "Fell out!", "DONUTS_FALL"},
    // Level 3 rolled from its scrambled start: the donut creeps for about 49 s before its body
    // sleeps.
    {"CreepsToRest", 1, true, [](PlayGame&) { PlayGame::Roll(); }, nullptr, "DONUTS_SLEEP"},
};

class QuickEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuickEnd, ShowsTheOutcomeAtOnceAndBringsTheNextTryWithinTwoSeconds) {
    const EndCase& c = GetParam();
    PlayGame game({.completeScene = c.completeScene, .scramble = c.scramble});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    c.roll(game);
    const EndTimes t = PlayOutTheEnd(game);
    ASSERT_GE(t.statusFrame, 0) << "the try never ended";
    ASSERT_EQ(PlayGame::Status(), GSE::MADE_PUZZLE) << "the next try never came";
    std::printf("[ %s ] outcome at frame %d, status at %d (%.2f s on screen); to the next try %d frames: %.2f s at "
                "real time, %.2f s fast\n",
                c.name, t.outcomeFrame, t.statusFrame, t.secondsToStatus, t.framesToNextTry, t.secondsAtRealTime,
                t.secondsToNextTry);
    if (c.captionAhead) {
        EXPECT_EQ(t.captionAhead, c.captionAhead);
        EXPECT_LT(t.outcomeFrame, t.statusFrame) << "shown before the rules end the try";
    } else {
        EXPECT_EQ(t.captionAhead, "");
    }
    if (c.status) EXPECT_EQ(game.CountStatus(c.status), 1);
    EXPECT_LE(t.secondsToNextTry, 2.0);
    EXPECT_EQ(ThePace().Asked(), 1.0f) << "real time again once the next try is on the board";
}

INSTANTIATE_TEST_SUITE_P(Ends, QuickEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 from its solved board wins at once; from "Clear!" on, the time to the next level.
EndTimes WinLevelOne(bool tapAfterTheWin) {
    PlayGame game;
    EXPECT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    PlayGame::Roll();
    EXPECT_GE(game.StepUntilStatus(GSE::GO_TO_NEXT, 60 * 30), 0);
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 1);
    if (tapAfterTheWin) {
        // Pressed and let go within the next frame, so both runs count the same frames.
        game.runner().PressWorld({0, -4.2f}, platform::PointerInput::Press);
        game.runner().PressWorld({0, -4.2f}, platform::PointerInput::Release);
    }
    EndTimes t;
    game.StepUntil([&] {
        ++t.framesToNextTry;
        t.secondsToNextTry += kFrameSeconds / ThePace().Asked();
        return PlayGame::Status() == GSE::MADE_PUZZLE;
    }, 60 * 20);
    t.secondsAtRealTime = t.framesToNextTry * kFrameSeconds;
    EXPECT_EQ(game.CountStatus("ALL_CLEARED"), 1) << "the next level is on the board";
    return t;
}

TEST(QuickWin, ClearPlaysALittleFasterAndATapPlaysItAsFastAsALoss) {
    const EndTimes shown = WinLevelOne(false);
    const EndTimes tapped = WinLevelOne(true);
    std::printf("[ Win ] to the next level %d frames: %.2f s at real time, %.2f s shown, %.2f s tapped\n",
                shown.framesToNextTry, shown.secondsAtRealTime, shown.secondsToNextTry, tapped.secondsToNextTry);
    EXPECT_EQ(shown.framesToNextTry, tapped.framesToNextTry) << "the same frames, only faster";
    EXPECT_LE(shown.secondsToNextTry, 2.0);
    EXPECT_GT(shown.secondsToNextTry, 1.0) << "time to read the stars";
    EXPECT_LT(tapped.secondsToNextTry, 0.7 * shown.secondsToNextTry);
}

struct HoldCase {
    const char* name;
    std::function<void(PlayGame&, bool)> hold;  // holds (true) or lets go (false)
};
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

const HoldCase kHolds[] = {
    {"Pointer",
     [](PlayGame& g, bool down) {
         g.runner().PressWorld({0, -4.2f}, down ? platform::PointerInput::Press : platform::PointerInput::Release);
     }},
    {"Space", [](PlayGame&, bool down) { platform::Engine::Current().GetInput().SetKeyHeld("Space", down); }},
};

class HeldRoll : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldRoll, PlaysThreeTimesAsFastWhileHeld) {
    // Level 1 at its scrambled start rolls for seconds before it falls out.
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    PlayGame::Roll();
    game.Step(30);
    EXPECT_EQ(ThePace().Asked(), 1.0f);
    GetParam().hold(game, true);
    game.Step(2);
    EXPECT_EQ(ThePace().Asked(), TryPaceScript::ROLL_HELD);
    GetParam().hold(game, false);
    game.Step(2);
    EXPECT_EQ(ThePace().Asked(), 1.0f);
    EXPECT_EQ(PlayGame::Status(), GSE::GAME_START) << "holding the screen is no tap that ends the roll";
}

INSTANTIATE_TEST_SUITE_P(Rolls, HeldRoll, ::testing::ValuesIn(kHolds),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the run loop follows the pace or not, the game plays the same frames.
TEST(QuickEnds, PlayTheSameFramesWhetherThePaceIsFollowedOrNot) {
    std::vector<std::string> logs[2];
    std::vector<int> statusEachFrame[2];
    for (const bool honoured : {false, true}) {
        PlayGame game({.scramble = true});
        ThePace().Honour(honoured);
        ASSERT_TRUE(game.WaitForPuzzle());
        PlayGame::Roll();
        ASSERT_GE(game.StepUntil([&] {
            statusEachFrame[honoured].push_back(PlayGame::Status());
            return game.CountStatus("MADE_PUZZLE") == 2;
        }, 60 * 30), 0);
        logs[honoured] = game.log().Lines();
        EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1);
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(statusEachFrame[0], statusEachFrame[1]);
}

}  // namespace
}  // namespace play
