// A win in the real game is celebrated and shown honestly: the donut lands with a thump, a
// "Clear!" caption pops up with the fanfare and the firework, and the level label keeps the
// won level's number until the next level's board is there; after the last level no number
// of a level that does not exist is ever shown. The developer's jump label follows the board too.
#include <gtest/gtest.h>

#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

struct WinCase {
    const char* name;
    int completeScene;   // the level played is this index + 1; its solved board wins
    const char* next;    // the label once the next level is built, or "" for the final screen
};

const WinCase kWins[] = {{"Level26", 24, "Level:27"}, {"LastLevel", 27, ""}};

class WinMoment : public ::testing::TestWithParam<WinCase> {};

std::string Label(PlayGame& game) { return game.scene().Find("LevelLabel")->text->text; }
// The developer's jump label ("Go LvN"), shown with --dev.
std::string DevLabel(PlayGame& game) { return game.scene().Find("DevControls")->Find("LevelButton/Label")->text->text; }

TEST_P(WinMoment, ClearIsCelebratedAndTheLabelChangesOnlyWithTheNextBoard) {
    const WinCase& win = GetParam();
    PlayGame game({.completeScene = win.completeScene});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.scene().Find("DevControls")->SetActive(true);
    game.Step();
    const std::string played = "Level:" + std::to_string(win.completeScene + 2);
    const std::string devPlayed = "Go Lv" + std::to_string(win.completeScene + 2);
    ASSERT_EQ(Label(game), played);
    ASSERT_EQ(DevLabel(game), devPlayed);
    platform::GameObject* basket = game.Piece("Basket_0_2_5");
    ASSERT_NE(basket, nullptr);

    PlayGame::Roll();
    ASSERT_GE(game.StepUntilStatus(GSE::GO_TO_NEXT, 60 * 10), 0);
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 1);
    ASSERT_TRUE(basket->audio);
    EXPECT_EQ(basket->audio->clip, "land");
    EXPECT_TRUE(basket->audio->IsPlaying());
    ASSERT_EQ(game.Instances("Caption"), 1);
    platform::GameObject* caption = game.scene().Find("Caption(Clone)");
    EXPECT_EQ(caption->Find("Text")->text->text, "Clear!");
    ASSERT_TRUE(caption->audio);
    EXPECT_EQ(caption->audio->clip, "fanfare");
    EXPECT_TRUE(caption->audio->IsPlaying());
    EXPECT_EQ(game.Instances("FireWork"), 1);

    // Every frame from the win until the next board is built (or the final screen shows),
    // the label still names the won level.
    const bool last = std::string(win.next).empty();
    int wonFrames = 0;
    const int frames = game.StepUntil(
        [&] {
            if (PlayGame::Status() != GSE::GO_TO_NEXT) return true;
            ++wonFrames;
            EXPECT_EQ(Label(game), played) << "frame " << wonFrames << " of the win";
            EXPECT_EQ(DevLabel(game), devPlayed) << "frame " << wonFrames << " of the win";
            return false;
        },
        60 * 10);
    ASSERT_GE(frames, 0);
    EXPECT_GT(wonFrames, 30) << "the pieces take a while to go";
    ASSERT_TRUE(game.StepUntil([&] { return PlayGame::Status() == (last ? GSE::GAME_END : GSE::MADE_PUZZLE); }, 600) >= 0);
    game.Step();
    EXPECT_EQ(Label(game), win.next);
    if (!last) {
        EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, win.completeScene + 2);
        EXPECT_EQ(DevLabel(game), "Go Lv" + std::to_string(win.completeScene + 3));
    }
}

INSTANTIATE_TEST_SUITE_P(Wins, WinMoment, ::testing::ValuesIn(kWins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
