// The control buttons in the real game: try again for every player, and the developer's reset,
// level jump and refill, each through a tap on its button.
#include <gtest/gtest.h>

#include <string>

#include "game/support/UiGame.h"
#include "game/board/BlockMovingScript.h"
#include "game/ui/ResetButtonScript.h"

namespace {

using uitest::S;
using uitest::UiGame;

using uitest::TextOf;

// Runs the game with the developer option on. Each test calls Start first, because the game and
// the controls pointer are empty until then. The scene inside the game owns the controls, so the
// pointer is good only as long as that game lives.
class DevControls : public ::testing::Test {
protected:
    // Seeds the settings before the scene loads, then runs until the puzzle is built, so a test
    // begins with a finished board and visible controls.
    void Start(std::map<std::string, int> stored) {
        game = std::make_unique<UiGame>(uitest::UiGameOptions{.stored = std::move(stored), .dev = true});
        ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
        controls = game->Find("DevControls");
        ASSERT_NE(controls, nullptr);
        ASSERT_TRUE(controls->IsActive()) << "--dev shows them";
    }
    // Searches below DevControls only, so the always present TryAgainButton has to be tapped
    // through the game instead.
    void TapButton(const std::string& name) {
        auto* button = controls->Find(name);
        ASSERT_NE(button, nullptr) << name;
        game->Tap(*button);
    }
    ResetButtonScript& script() { return *controls->GetBehaviour<ResetButtonScript>(); }

    std::unique_ptr<UiGame> game;
    platform::GameObject* controls = nullptr;
};

TEST_F(DevControls, LevelJumpStoresTheChosenNumberAndTakesEffectAtTheNextBuild) {
    // Three numbers run side by side here. A stored 2 means the level in play has scene number 3,
    // and the button offers the one after it, shown as "Go Lv4". Two steps up make the chosen
    // number 4 and the label "Go Lv6".
    Start({{"CompleteScene", 2}});
    EXPECT_EQ(script().levelInput, 2) << "starts from the completed-level number";
    EXPECT_EQ(TextOf(controls->Find("LevelButton/Label")), "Go Lv4");
    TapButton("LevelUp");
    TapButton("LevelUp");
    EXPECT_EQ(script().levelCheck, 4);
    EXPECT_EQ(TextOf(controls->Find("LevelButton/Label")), "Go Lv6");

    TapButton("LevelButton");
    EXPECT_TRUE(game->log().Contains("le:4"));
    EXPECT_TRUE(game->log().Contains("SetLevel:4:4"));
    EXPECT_EQ(game->store().GetInt("CompleteScene", -99), 4);
    EXPECT_EQ(TextOf(game->Find("LevelLabel")), "Level:6");
    // The store and the level label have already moved on, while the running scene keeps its
    // number until a rebuild.
    EXPECT_EQ(S::sCurrentSceneNumber, 3) << "nothing is rebuilt at once";
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);

    game->Tap(*game->Find("TryAgainButton"));
    ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
    // The rebuild reads the stored 4 and plays the scene after it, 5.
    EXPECT_EQ(S::sCurrentSceneNumber, 5);
}

TEST_F(DevControls, LevelStepsStayWithinTheLevelsAndAnUnloadedNumberIsNotStored) {
    Start({});
    EXPECT_EQ(script().levelInput, -1);
    TapButton("LevelDown");
    EXPECT_EQ(script().levelInput, -1) << "no level before the first";
    // From -1 it takes 29 steps to reach 28, so 40 calls push well past the end and prove the
    // stop. They go straight to the handler, without pointer input.
    for (int i = 0; i < 40; ++i) script().OnClickLevelUp();
    EXPECT_EQ(script().levelInput, 28) << "the last level: the final screen comes next";
    // The handler was called without running the game, so a frame passes before the label is read.
    game->Frames(1);
    EXPECT_EQ(TextOf(controls->Find("LevelButton/Label")), "Go to end");

    // The number as held before anything read the store, as a control that starts first sees it.
    script().levelInput = -10;
    TapButton("LevelButton");
    // The log line shows that the tap did reach the handler, so the missing key below means the
    // number was refused, not that the button was missed.
    EXPECT_TRUE(game->log().Contains("le:-10"));
    EXPECT_FALSE(game->store().HasKey("CompleteScene"));
    EXPECT_EQ(S::GetCompleteScene(), -1);
}

TEST_F(DevControls, ResetDeletesTheStoredKeysButKeepsWhatIsHeld) {
    Start({{"CompleteScene", 4}, {"RemainLife", 3}});
    // StartTime is not among the seeded values above, so its presence is checked first; otherwise
    // its absence after the reset would prove nothing.
    ASSERT_TRUE(game->store().HasKey("StartTime"));
    TapButton("ResetButton");
    EXPECT_FALSE(game->store().HasKey("CompleteScene"));
    EXPECT_FALSE(game->store().HasKey("StartTime"));
    // The store is empty of the key, yet the number in memory is still 4, and the label still
    // shows 4 + 2.
    EXPECT_EQ(S::GetCompleteScene(), 4);
    EXPECT_EQ(TextOf(game->Find("LevelLabel")), "Level:6");
    EXPECT_EQ(S::GetRemainLife(), 3);
}

TEST_F(DevControls, RefillFillsTheLivesUpToTheCapOnly) {
    Start({{"RemainLife", 2}});
    TapButton("LivesButton");
    // One tap goes from 2 straight to the cap of 6, not up by a single life.
    EXPECT_EQ(S::GetRemainLife(), 6);
    EXPECT_EQ(game->store().GetInt("RemainLife", -99), 6);
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
}

TEST(DevControlsHidden, WithoutTheDevOptionOnlyTryAgainIsShown) {
    // Four lives is below the cap of 6, so a refill that got through would show as a changed
    // count.
    UiGame game{{.stored = {{"RemainLife", 4}}}};
    game.Frames(2);
    ASSERT_NE(game.Find("DevControls"), nullptr);
    EXPECT_FALSE(game.Find("DevControls")->IsActive());
    EXPECT_TRUE(game.Find("TryAgainButton")->IsActive());
    // A tap where the refill button would be changes nothing.
    game.Tap(*game.scene().FindPath("DevControls/LivesButton"));
    EXPECT_EQ(S::GetRemainLife(), 4);
}

// Runs the game as an ordinary player sees it, without the developer option. Start does not wait
// for a built puzzle, because with no lives left none is built; each test waits for the status it
// expects.
class TryAgain : public ::testing::Test {
protected:
    void Start(std::map<std::string, int> stored) {
        game = std::make_unique<UiGame>(uitest::UiGameOptions{.stored = std::move(stored)});
        button = game->Find("TryAgainButton");
        ASSERT_NE(button, nullptr);
    }
    std::unique_ptr<UiGame> game;
    platform::GameObject* button = nullptr;
};

TEST_F(TryAgain, GivesUpTheTryForOneLifeAndBuildsTheSameLevelAgain) {
    Start({{"CompleteScene", 3}});
    ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
    // Rolling the donuts begins the try, so the tap on try again gives up a game in progress.
    game->Tap(*game->Find("RollButton_0_5(Clone)"));
    ASSERT_EQ(S::sGameStatus, S::GAME_START);

    game->Tap(*button);
    EXPECT_EQ(game->StatusCount("DONUTS_LOOP"), 1);
    EXPECT_TRUE(game->log().Contains("Fail"));
    // Nothing was seeded for the lives, so the game began with the full 6 and one was taken.
    EXPECT_EQ(S::GetRemainLife(), 5);
    EXPECT_EQ(game->store().GetInt("RemainLife", -99), 5);
    ASSERT_EQ(S::sGameStatus, S::GO_TO_NEXT);

    // A second tap while the pieces fall away costs nothing more.
    game->Tap(*button);
    // The status is already GO_TO_NEXT, so the count of DONUTS_LOOP stays at one and no second
    // life goes.
    EXPECT_EQ(game->StatusCount("DONUTS_LOOP"), 1);
    EXPECT_EQ(S::GetRemainLife(), 5);

    ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
    // Completed level 3 puts scene 4 in play, and the rebuild arrives at 4 again: giving up does
    // not advance the player.
    EXPECT_EQ(S::sCurrentSceneNumber, 4);
    EXPECT_EQ(game->StatusCount("ALL_CLEARED"), 1);
}

TEST_F(TryAgain, AtNoLivesLeftStoresMinusOneAndOffersAnotherVideo) {
    Start({{"RemainLife", 0}});
    // The limit of 5 frames makes sure the game goes to the no-lives state almost at once, rather
    // than after building a level.
    ASSERT_TRUE(game->RunUntilStatus(S::DONUTS_ZERO, 5));
    game->Frames(1);
    ASSERT_EQ(game->Find("RollButton_0_5(Clone)"), nullptr) << "no level is built without a life";
    ASSERT_EQ(game->scene().Find("AdsBoard(Clone)") != nullptr, true);

    // The offer board may lie over the whole screen; the button's own handler still decides.
    button->pointer->onClick();
    game->Frames(1);
    EXPECT_EQ(S::GetRemainLife(), -1);
    EXPECT_EQ(game->store().GetInt("RemainLife", -99), -1);
    EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);
    // Both offers carry the same name, so a lookup by name cannot tell one from two. The scene's
    // objects are counted instead, leaving out destroyed ones: one board from the start and one
    // from the click.
    int boards = 0;
    for (auto* o : game->scene().Objects())
        if (o->Name() == "AdsBoard(Clone)" && !o->IsDestroyed()) ++boards;
    EXPECT_EQ(boards, 2);
}

TEST_F(TryAgain, HandsItsTestModeToTheGameSoTheRebuiltLevelIsNotScrambled) {
    Start({{"CompleteScene", 3}});
    ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
    auto& script = *button->GetBehaviour<ResetButtonScript>();
    EXPECT_FALSE(script.testMode) << "taken from the game at start";
    // Set on the button's script alone; the tap below is what carries it over to the game's own
    // flag.
    script.testMode = true;

    game->Tap(*button);
    EXPECT_TRUE(S::sTestMode);
    ASSERT_TRUE(game->RunUntilStatus(S::MADE_PUZZLE));
    auto& board = *game->Find("GameController")->GetBehaviour<BlockMovingScript>();
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            EXPECT_EQ(board.allocateDatas[l][c]->line, l);
            EXPECT_EQ(board.allocateDatas[l][c]->column, c);
        }
}

}  // namespace
