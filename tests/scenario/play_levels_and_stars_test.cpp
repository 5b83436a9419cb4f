// Stars, the level select and the menu in the real game: a win keeps its best stars under
// "Stars_N"; a cleared level played again from the level select follows the rules of play
// but never moves progress, and after its win the game goes on with the level due; the menu
// opens and closes with the gear and with Esc and takes the taps while it is open.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/LevelRecords.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/HintButtonScript.h"
#include "platform/Engine.h"
#include "model/levels/LevelGoals.h"
#include "platform/Scene.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {


// Level 1's one winning slide (the tile left of the empty cell), then the roll.
void SlideLevelOneAndRoll(PlayGame& game) {
    BlockMovingScript& board = game.Board();
    // The tile is found from the empty cell, which must not be in the first column; the slide then
    // gets its full run of frames before the roll.
    game.Tap(game.Tile(board.mSpaceLine, board.mSpaceColumn - 1).WorldPosition().xy());
    game.Step(kSlideFrames);
    PlayGame::Roll();
}

// Up to the fewest slides earns three stars, up to half of the remaining budget more earns two,
// and the rest one. With a fewest of 1 and a budget of 4, half is 1: one slide gives three stars,
// two slides give two, three or four give one.
TEST(Stars, FollowTheFewestSlidesAndHalfTheRestOfTheBudgetAndAHintCapsThemAtOne) {
    PlayGame game({.completeScene = 3});
    ASSERT_TRUE(game.WaitForPuzzle());
    const model::Level& level = LevelLookup::Current();
    ASSERT_EQ(level.index, 4);
    const int fewest = tapboard::FewestSlides(level);
    const int budget = level.table.moves;
    // The cases are built from the level's own numbers. A fewest above zero keeps fewest - 1 from
    // going negative, and a gap of at least 2 makes half at least 1; with a gap of 1, half would
    // be 0 and one extra slide would already drop to one star.
    ASSERT_GT(fewest, 0);
    ASSERT_GE(budget - fewest, 2);
    const int half = (budget - fewest) / 2;
    struct Case { int slides; bool hinted; int stars; };
    // Both sides of each boundary are tried, and the last case repeats the best slide count with a
    // hint to show that the cap alone brings three down to one.
    for (const Case& c : {Case{fewest, false, 3}, Case{fewest - 1, false, 3}, Case{fewest + 1, false, 2},
                          Case{fewest + half, false, 2}, Case{fewest + half + 1, false, 1}, Case{budget, false, 1},
                          Case{fewest, true, 1}}) {
        EXPECT_EQ(LevelRecords::StarsFor(level, c.slides, c.hinted), c.stars) << c.slides << " slides, hinted " << c.hinted;
    }
}

// Two wins of the same level, the better one first: only that order can show that a later, poorer
// result leaves the stored stars alone.
TEST(Stars, AWinKeepsItsBestAndAHintedWinNeverLowersIt) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    // Level 1 by its one slide, without a hint: three stars.
    SlideLevelOneAndRoll(game);
    ASSERT_GE(game.StepUntil([] { return PlayGame::Status() == GSE::GO_TO_NEXT; }, 60 * 30), 0);
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 1);
    EXPECT_EQ(LevelRecords::sLastStars, 3);
    EXPECT_EQ(game.StoredInt("Stars_1"), 3);
    platform::GameObject* caption = game.scene().Find("Caption(Clone)");
    ASSERT_NE(caption, nullptr) << "the win moment";
    for (int s = 1; s <= 3; ++s) {
        platform::GameObject* star = caption->Find("WinStar" + std::to_string(s));
        ASSERT_NE(star, nullptr) << s;
        EXPECT_EQ(star->sprite->sprite, "star_full") << s;
    }

    // Level 1 again from the level select, by hints: one star, and the three are kept.
    ASSERT_TRUE(game.WaitForPuzzle());
    // Level 2 is already built and waiting here; the replay is chosen from on top of it. Cells are
    // numbered from 1 and scenes from 0, so LevelCell_1 leads to scene 0.
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/LevelsButton");
    game.Press("MenuButton/LevelSelect/LevelCell_1");
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 0);
    ASSERT_TRUE(game.WinByHints());
    // The last win's stars and the stored best are separate values, and the caption shows the last
    // win's: one full star although three are stored.
    EXPECT_EQ(LevelRecords::sLastStars, 1);
    EXPECT_EQ(game.StoredInt("Stars_1"), 3);
    caption = game.scene().Find("Caption(Clone)");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Find("WinStar1")->sprite->sprite, "star_full");
    EXPECT_EQ(caption->Find("WinStar2")->sprite->sprite, "star_empty");
    EXPECT_EQ(game.StoredInt("CompleteScene"), 0) << "a replay never moves progress";
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 1) << "back to the level due";
}

// With scene 4 completed, levels 1 to 5 are cleared and level 6 is the one due. So cells 1 to 6
// look open, stars show on 1 to 5 only, and level 6, open but not yet won, has none.
TEST(LevelSelect, ShowsClearedOpenAndLockedLevelsAndAReplayKeepsProgress) {
    PlayGame game({.completeScene = 4, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    game.Press("MenuButton");
    ASSERT_TRUE(game.scene().FindPath("MenuButton/MenuPanel")->IsActive());
    game.Press("MenuButton/MenuPanel/LevelsButton");
    platform::GameObject* select = game.scene().FindPath("MenuButton/LevelSelect");
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->IsActive());
    for (int n = 1; n <= 29; ++n) {
        platform::GameObject* cell = select->Find("LevelCell_" + std::to_string(n));
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_EQ(cell->sprite->sprite, n <= 6 ? "level_cell" : "level_cell_locked") << n;
        EXPECT_EQ(cell->Find("Star1")->IsActive(), n <= 5) << n;
    }

    game.Press("MenuButton/LevelSelect/LevelCell_9");
    EXPECT_TRUE(select->IsActive()) << "a locked level stays shut";
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 5);

    // Taken before the replay is chosen, so the same number serves both the free exit from level 6
    // and the one life lost later.
    const int lives = StatusControlScript::GetRemainLife();
    game.Press("MenuButton/LevelSelect/LevelCell_2");
    EXPECT_FALSE(select->IsActive());
    ASSERT_TRUE(game.WaitForPuzzle(600));
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 1);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), lives) << "leaving a puzzle before the roll is free";
    // The label is read a frame after the puzzle is ready, here and at the end.
    game.Step();
    EXPECT_EQ(game.scene().Find("LevelLabel")->text->text, "Level:2");

    // A lost try of the replay is a lost life and the same level again.
    game.GiveUpTheTry();
    ASSERT_TRUE(game.WaitForPuzzle(600));
    EXPECT_EQ(StatusControlScript::GetRemainLife(), lives - 1);
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 1);

    // Winning by hints caps the replay at one star, and Stars_2 is written even though
    // CompleteScene stays at 4.
    ASSERT_TRUE(game.WinByHints());
    EXPECT_EQ(game.StoredInt("CompleteScene"), 4);
    EXPECT_EQ(game.StoredInt("Stars_2"), 1);
    ASSERT_TRUE(game.WaitForPuzzle(600));
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 5);
    game.Step();
    EXPECT_EQ(game.scene().Find("LevelLabel")->text->text, "Level:6");
}

TEST(Menu, OpensAndClosesWithTheGearAndEscAndTakesTheTapsWhileOpen) {
    PlayGame game({.completeScene = 4, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    // The closed panel is expected to be found by its path, inactive rather than absent, so one
    // pointer serves for the whole test.
    platform::GameObject* panel = game.scene().FindPath("MenuButton/MenuPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsActive());
    auto& input = game.runner().engine().GetInput();
    // A queued key is acted on in a following frame, hence the step after each one.
    input.QueueKey("Escape");
    game.Step();
    EXPECT_TRUE(panel->IsActive());

    const int moves = StatusControlScript::sMoveCounter;
    BlockMovingScript& board = game.Board();
    int tapped = 0;
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            // Tiles under the panel's own buttons would press those.
            const platform::Vec2 at = game.Tile(l, c).WorldPosition().xy();
            // The hit test tells what a tap at this point would land on. Only points that land on
            // the panel itself are tapped, which leaves out its buttons and also tiles it does not
            // cover.
            if (platform::Input::HitTest(game.scene(), at) != panel) continue;
            game.Tap(at);
            ++tapped;
        }
    // Without this the loop could skip every tile and the checks below would pass having tapped
    // nothing.
    EXPECT_GE(tapped, 2) << "tiles under the panel's cream, clear of its buttons";
    // A slide started by one of the taps gets its full run of frames to show up in the move
    // counter.
    game.Step(kSlideFrames);
    EXPECT_EQ(StatusControlScript::sMoveCounter, moves) << "no tap reaches the board under the menu";
    EXPECT_TRUE(panel->IsActive()) << "the panel itself takes the taps";

    input.QueueKey("Escape");
    game.Step();
    EXPECT_FALSE(panel->IsActive());
    game.Step(kHoldOffFrames);  // a tap just after the menu closed reaches nothing
    game.Press("MenuButton");
    EXPECT_TRUE(panel->IsActive());
    game.Press("MenuButton/MenuPanel/CloseButton");
    EXPECT_FALSE(panel->IsActive());
}

TEST(Menu, PausesTheRollingDonutAndTheLevelClockUntilItCloses) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    SlideLevelOneAndRoll(game);
    // The roll gets twenty frames under way before the pause, so the menu opens in the middle of a
    // try.
    game.Step(20);
    platform::GameObject& donut = game.Donut();
    auto& input = game.runner().engine().GetInput();
    input.QueueKey("Escape");
    game.Step();
    // Height and clock are read after the frame that handles Esc, since that frame may still have
    // moved them; from here on they must match exactly, without a tolerance.
    const platform::Vec3 held = donut.WorldPosition();
    const double time = game.scene().Time();
    game.Step(120);
    EXPECT_EQ(donut.WorldPosition().y, held.y) << "no physics under the menu";
    EXPECT_EQ(game.scene().Time(), time) << "no level clock under the menu";
    EXPECT_EQ(PlayGame::Status(), GSE::GAME_START);
    input.QueueKey("Escape");
    // One frame takes the key and closes the menu, and the second leaves room for the physics to
    // move the donut again.
    game.Step(2);
    EXPECT_NE(donut.WorldPosition().y, held.y);
    EXPECT_GE(game.StepUntil([] { return PlayGame::Status() == GSE::GO_TO_NEXT; }, 60 * 30), 0);
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 1) << "the paused roll ends as it would have";
}

}  // namespace
}  // namespace play
