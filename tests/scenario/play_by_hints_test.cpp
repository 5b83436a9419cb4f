// Every level played by hints alone, in one real game from the first level to the final
// screen: press the hint button, tap where the finger points, again until it points at the
// roll button, then roll. Every level must end in the basket. Also the hint that says no win
// is left from the board as it stands and points at undo, a hint given after an undo, and the
// level whose stored taps slide three times where one turn wins: the three-star mark and the
// hint follow every known win, not only the stored taps' layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/LevelRecords.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/HintButtonScript.h"
#include "model/levels/LevelGoals.h"
#include "platform/Scene.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {


// Where the hint finger points, or nothing when no finger is shown.
std::optional<platform::Vec2> Pointed(PlayGame& game) {
    platform::GameObject* finger = game.scene().Find(HintButtonScript::kFingerName);
    if (finger == nullptr || finger->IsDestroyed()) return std::nullopt;
    return (finger->WorldPosition() - SceneMakeScript::sFingerDiff).xy();
}

bool Near(platform::Vec2 a, platform::Vec3 b) { return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3; }

void PressHint(PlayGame& game) {
    game.Tap(game.scene().Find("HintButton")->WorldPosition().xy());
}

void TapCell(PlayGame& game, int line, int column) {
    game.Tap(game.Tile(line, column).WorldPosition().xy());
    game.Step(kSlideFrames);
}

// Rolls and waits for the try's end; true when the donut reached the basket.
bool RollAndWin(PlayGame& game) {
    const int before = game.CountStatus("BASKET_IN");
    PlayGame::Roll();
    game.StepUntil(
        [] {
            const GSE s = PlayGame::Status();
            return s == GSE::BASKET_IN || s == GSE::GO_TO_NEXT || s == GSE::DONUTS_ZERO;
        },
        60 * 45);
    return game.CountStatus("BASKET_IN") > before;
}

// Plays the level in play by hints; returns how the try ended.
std::string PlayByHints(PlayGame& game) {
    for (int tap = 0; tap < 60; ++tap) {
        PressHint(game);
        std::optional<platform::Vec2> at = Pointed(game);
        if (!at) return "no finger";
        platform::GameObject* roll = game.Piece("RollButton_0_5");
        if (roll != nullptr && Near(*at, roll->WorldPosition())) {
            game.Tap(roll->WorldPosition().xy());
            const int ended = game.StepUntil(
                [] {
                    GSE s = PlayGame::Status();
                    return s == GSE::BASKET_IN || s == GSE::GO_TO_NEXT || s == GSE::DONUTS_ZERO || s == GSE::GAME_END;
                },
                60 * 45);
            return ended < 0 ? "stuck" : (game.CountStatus("BASKET_IN") > 0 ? "won" : "lost");
        }
        game.Tap(*at);
        game.Step(kSlideFrames);
    }
    return "too many taps";
}

TEST(PlayByHints, EveryLevelIsWonByHintsAloneFromTheFirstToTheFinalScreen) {
    PlayGame game({.scramble = true});
    const int levels = 29;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
        ASSERT_EQ(StatusControlScript::sCurrentSceneNumber, level);
        const int wins = game.CountStatus("BASKET_IN");
        ASSERT_EQ(PlayByHints(game), "won");
        EXPECT_EQ(game.CountStatus("BASKET_IN"), wins + 1);
        EXPECT_EQ(game.CountStatus("DONUTS_SLEEP") + game.CountStatus("DONUTS_FALL") + game.CountStatus("DONUTS_LOOP"), 0);
    }
    EXPECT_GE(game.StepUntilStatus(GSE::GAME_END, 600), 0);
}

// Slides a tile next to the empty cell, whichever can slide; false when none moved.
bool SlideANeighbour(PlayGame& game) {
    BlockMovingScript& board = game.Board();
    const std::size_t before = board.takenTaps.size();
    for (auto [dl, dc] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const int l = board.mSpaceLine + dl, c = board.mSpaceColumn + dc;
        if (l < 0 || c < 0 || l >= board.mSdLine || c >= board.mSdColumn || !board.allocateDatas[l][c]) continue;
        game.Tap(game.Tile(l, c).WorldPosition().xy());
        game.Step(kSlideFrames);
        if (board.takenTaps.size() > before) return true;
    }
    return false;
}

// The largest level's hint table (a quarter of a million arrangements) grows while the player
// thinks, so a hint asked after a pause needs no long search; a player tapping on pays
// nothing for it.
TEST(HintTable, GrowsWhileThePlayerThinksNotWhileTheyTap) {
    PlayGame game({.completeScene = 24, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
    ASSERT_EQ(StatusControlScript::sCurrentSceneNumber, 25);
    tapboard::HintGoal* goal = tapboard::LevelGoal(LevelLookup::Current());
    ASSERT_NE(goal, nullptr);
    // A process keeps a level's table once grown: an earlier test of this process may have.
    if (goal->TableComplete()) GTEST_SKIP() << "level 26's table was grown earlier in this process";
    for (int tap = 0; tap < 12; ++tap) ASSERT_TRUE(SlideANeighbour(game)) << tap;
    EXPECT_FALSE(goal->TableComplete()) << "grown while the player tapped";
    game.Step(60 * 2);
    EXPECT_TRUE(goal->TableComplete()) << "not grown while the player thought";
}

class HintOnLevel2 : public ::testing::Test {
protected:
    HintOnLevel2() : game({.completeScene = 0, .scramble = true}) {}
    PlayGame game;
};

TEST_F(HintOnLevel2, AfterWastedMovesSaysNoWinIsLeftHereAndPointsAtUndo) {
    ASSERT_TRUE(game.WaitForPuzzle());
    PressHint(game);
    std::optional<platform::Vec2> first = Pointed(game);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(LevelRecords::sHintUsedThisTry);
    // The hinted slide and the slide straight back: two of three moves gone, two needed.
    const BlockMovingScript& board = game.Board();
    const int emptyLine = board.mSpaceLine, emptyColumn = board.mSpaceColumn;
    game.Tap(*first);
    game.Step(kSlideFrames);
    EXPECT_FALSE(Pointed(game).has_value()) << "the finger goes once the board changes";
    game.Tap(game.Tile(emptyLine, emptyColumn).WorldPosition().xy());
    game.Step(kSlideFrames);
    ASSERT_EQ(StatusControlScript::sMoveCounter, 1);

    PressHint(game);
    EXPECT_EQ(game.log().Count("hint: no win from here, undo back to the start"), 1);
    platform::GameObject* message = game.scene().FindPath("HintButton/HintMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->IsActive());
    EXPECT_EQ(game.scene().FindPath("HintButton/HintMessage/Text")->text->text, "No win from here: undo back to the start");
    std::optional<platform::Vec2> at = Pointed(game);
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(Near(*at, game.scene().Find("UndoButton")->WorldPosition()));
    const std::filesystem::path shots = std::filesystem::path(DONUTDROP_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    game.Step();
    EXPECT_TRUE(game.runner().SaveScreenshot((shots / "hint_no_win.png").string()));

    // An undo gives the move back: the win is within reach again, one slide away.
    game.runner().engine().GetInput().QueueKey("U");
    game.Step(kSlideFrames + 1);
    game.runner().engine().GetInput().QueueKey("H");
    game.Step();
    EXPECT_EQ(game.log().Count("hint: no win from here, undo back to the start"), 1);
    EXPECT_TRUE(Pointed(game).has_value());
    const std::vector<std::string>& lines = game.log().Lines();
    ASSERT_FALSE(lines.empty());
    int lastHint = static_cast<int>(lines.size()) - 1;
    while (lastHint > 0 && lines[lastHint].rfind("hint:", 0) != 0) --lastHint;
    EXPECT_NE(lines[lastHint].find(", 1 slides to a win"), std::string::npos) << lines[lastHint];
}

TEST_F(HintOnLevel2, ANewTryStartsWithoutTheHintMark) {
    ASSERT_TRUE(game.WaitForPuzzle());
    PressHint(game);
    ASSERT_TRUE(LevelRecords::sHintUsedThisTry);
    game.GiveUpTheTry();
    ASSERT_GE(game.StepUntilStatus(GSE::GO_TO_NEXT, 10), 0);
    ASSERT_TRUE(game.WaitForPuzzle(600));
    game.Step();
    EXPECT_FALSE(LevelRecords::sHintUsedThisTry);
}

// Level 17: its stored taps slide three times, but one turn of the loose plank at (0,2) wins
// as laid out (a frail win: 3 of the 9 perturbed tries). The mark is 0 slides.
TEST(KnownWins, LevelSeventeenIsWonByOneTurnWithThreeStarsAndItsOldThreeSlideWinEarnsFewer) {
    PlayGame game({.completeScene = 15, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
    const model::Level& level = LevelLookup::Current();
    ASSERT_EQ(level.index, 16);
    EXPECT_EQ(tapboard::FewestSlides(level), 0);
    EXPECT_GT(level.known.wins.size(), 1u);
    TapCell(game, 0, 2);
    ASSERT_TRUE(RollAndWin(game));
    EXPECT_EQ(LevelRecords::sLastStars, 3);
    EXPECT_EQ(LevelRecords::StarsFor(level, 3, false), 1) << "the old stored taps' three slides";
}

TEST(KnownWins, FromTheStartOfLevelSeventeenTheHintAsksForTheOneTurnThenTheRoll) {
    PlayGame game({.completeScene = 15, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
    PressHint(game);
    std::optional<platform::Vec2> at = Pointed(game);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(game.log().Count("hint: tap (0,2), 0 slides to a win"), 1) << "nearest: no slide at all";
    ASSERT_TRUE(game.WinByHints());
    EXPECT_EQ(StatusControlScript::sTouchCount, 0) << "no slide made";
}

// Level 17 after a slide of (3,2): the old hint said no win; a turn of (0,2) and a roll win.
TEST(KnownWins, AfterASlideTheHintStillFindsTheWinTheOldHintMissed) {
    PlayGame game({.completeScene = 15, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
    TapCell(game, 3, 2);
    ASSERT_EQ(StatusControlScript::sMoveCounter, 3);
    PressHint(game);
    EXPECT_EQ(game.log().Count("hint: no win"), 0);
    ASSERT_TRUE(game.WinByHints());
}

}  // namespace
}  // namespace play
