// The thank-you screen after the last level: its button asks once, then clears all progress
// and closes the game, and the next launch starts from the first level with full lives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "game/support/UiGame.h"

namespace {

using uitest::S;
using uitest::UiGame;

// Starts the game with 28 stored as the last cleared level, which leads to GAME_END, then taps the
// controls of the thank-you screen and reads the store, the quit request and the status counts.
// ResetButton only opens the question; YesButton clears the progress and asks to quit, while
// NoButton closes the question and keeps the store. Each test runs one more frame after GAME_END
// before it looks for the screen.
TEST(FinishScreen, ButtonClearsTheProgressAndQuitsSoTheNextLaunchStartsAfresh) {
    std::map<std::string, int> left;
    {
        // The inner block ends this game before the next one is built, because the status and
        // level are static and both games would share them. Only the map outlives it.
        UiGame game{{.stored = {{"CompleteScene", 28}, {"RemainLife", 3}}}};
        ASSERT_TRUE(game.RunUntilStatus(S::GAME_END, 5));
        game.Frames(1);
        auto* finish = game.Find("FinishObject(Clone)");
        ASSERT_NE(finish, nullptr);
        ASSERT_NE(finish->Find("CanvasThanks"), nullptr);
        EXPECT_TRUE(finish->Find("CanvasThanks")->canvas->cameraSet);
        // The screen lies over everything: a tap on the try-again button behind it is the screen's.
        game.Tap(*game.Find("TryAgainButton"));
        // The count would also catch a status that was entered and left again, which a look at the
        // current one could miss.
        EXPECT_EQ(game.StatusCount("DONUTS_LOOP"), 0);
        EXPECT_FALSE(game.engine().QuitRequested());

        game.Tap(*finish->Find("ResetButton"));
        EXPECT_FALSE(game.engine().QuitRequested()) << "it asks first";
        ASSERT_TRUE(finish->Find("Confirm")->IsActive());
        // The default of -99 makes a missing key fail instead of passing for a stored value.
        EXPECT_EQ(game.store().GetInt("CompleteScene", -99), 28);
        game.Tap(*finish->Find("Confirm/YesButton"));
        EXPECT_TRUE(game.engine().QuitRequested());
        EXPECT_FALSE(game.store().HasKey("CompleteScene"));
        EXPECT_FALSE(game.store().HasKey("StartTime"));
        // The default equals the expected value, so a missing key and a stored 6 both pass; a
        // leftover 3 fails.
        EXPECT_EQ(game.store().GetInt("RemainLife", 6), 6) << "the lives held in play are not written back";
        // Only integer entries are carried over, since the map that seeds the next game holds
        // ints.
        for (const auto& [key, value] : game.store().All())
            if (std::holds_alternative<std::int64_t>(value)) left[key] = static_cast<int>(std::get<std::int64_t>(value));
    }
    UiGame next{{.stored = left}};
    ASSERT_TRUE(next.RunUntilStatus(S::MADE_PUZZLE));
    EXPECT_EQ(S::sCurrentSceneNumber, 0);
    EXPECT_EQ(S::GetRemainLife(), 6);
}

TEST(FinishScreen, NoToTheQuestionKeepsEverything) {
    UiGame game{{.stored = {{"CompleteScene", 28}, {"RemainLife", 3}}}};
    ASSERT_TRUE(game.RunUntilStatus(S::GAME_END, 5));
    game.Frames(1);
    auto* finish = game.Find("FinishObject(Clone)");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->Find("Confirm")->IsActive());
    game.Tap(*finish->Find("ResetButton"));
    EXPECT_EQ(finish->Find("Confirm/Question")->text->text, "Start over\nfrom level 1?");
    game.Tap(*finish->Find("Confirm/NoButton"));
    EXPECT_FALSE(finish->Find("Confirm")->IsActive());
    EXPECT_FALSE(game.engine().QuitRequested());
    EXPECT_EQ(game.store().GetInt("CompleteScene", -99), 28);
    EXPECT_EQ(game.store().GetInt("RemainLife", -99), 3);
    // The question stands over the screen: a tap beside its buttons does nothing.
    game.Tap(*finish->Find("ResetButton"));
    game.Tap(*finish->Find("Confirm/Question"));
    EXPECT_TRUE(finish->Find("Confirm")->IsActive());
    EXPECT_FALSE(game.engine().QuitRequested());
}

TEST(FinishScreen, ShowsThanksInTheDeviceLanguage) {
    for (const char* language : {"ja", "en"}) {
        UiGame game{{.stored = {{"CompleteScene", 28}}, .language = language}};
        ASSERT_TRUE(game.RunUntilStatus(S::GAME_END, 5));
        game.Frames(1);
        auto* title = game.scene().FindPath("FinishObject(Clone)/CanvasThanks/Title");
        ASSERT_NE(title, nullptr);
        // The language is wrapped in a std::string because == on two char pointers would compare
        // addresses, not letters.
        EXPECT_EQ(title->text->text, std::string(language) == "ja" ? "ありがとう！" : "Thank you!");
    }
}

}  // namespace
