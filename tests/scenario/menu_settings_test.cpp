// The menu's settings in the real game: sound effects and music switch at once and stay
// switched across a restart, the language cycles device -> Japanese -> English and every
// caption follows at once, and a language from the command line holds for its run.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/PieceCardScript.h"
#include "game/ui/SoundSettingsScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Locale.h"
#include "platform/Scene.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Fixture for the menu's settings: it starts a real game with an English device language, and the
// tests work it through taps, then read the labels, the audio device and the stored settings.
class MenuSettings : public ::testing::Test {
protected:
    MenuSettings() {
        // Set before the game is built, because a starting game takes its language from the
        // override. It lives outside the game object, so it still holds after Reopen.
        platform::SetLanguageOverride("en");  // the device speaks English here
        game = std::make_unique<PlayGame>(PlayOptions{.scramble = false});
    }
    // Clears the process-wide override so that a later test in the same run does not start in
    // English because of this one.
    ~MenuSettings() override { platform::SetLanguageOverride(""); }

    // Taps where the button stands, so the menu must be open first; the name must be that of an
    // object directly under MenuPanel.
    void Press(const std::string& button) {
        game->Tap(game->scene().FindPath("MenuButton/MenuPanel/" + button)->WorldPosition().xy());
    }
    void OpenMenu() {
        game->Tap(game->scene().Find("MenuButton")->WorldPosition().xy());
        ASSERT_TRUE(game->scene().FindPath("MenuButton/MenuPanel")->IsActive());
    }
    // Asks the current game on each call, so no reference to an audio device is kept across
    // Reopen.
    platform::AudioDevice& Audio() { return game->runner().engine().Audio(); }
    std::string Label(const std::string& path) { return game->scene().FindPath(path)->text->text; }

    std::unique_ptr<PlayGame> game;
};

TEST_F(MenuSettings, SoundAndMusicSwitchAtOnceAndStaySwitchedAfterARestart) {
    ASSERT_TRUE(game->WaitForPuzzle());
    EXPECT_TRUE(Audio().EffectsOn());
    EXPECT_EQ(Audio().Music(), SoundSettingsScript::kMusicClip);
    OpenMenu();
    EXPECT_EQ(Label("MenuButton/MenuPanel/SoundButton/Label"), "Sound: on");
    Press("SoundButton");
    Press("MusicButton");
    EXPECT_FALSE(Audio().EffectsOn());
    EXPECT_EQ(Audio().Music(), "");
    EXPECT_EQ(Label("MenuButton/MenuPanel/SoundButton/Label"), "Sound: off");
    EXPECT_EQ(Label("MenuButton/MenuPanel/MusicButton/Label"), "Music: off");
    // The stored zeros are what the reopened game has to start from; the checks after Reopen show
    // that it does.
    EXPECT_EQ(game->StoredInt("SoundOn"), 0);
    EXPECT_EQ(game->StoredInt("MusicOn"), 0);

    game->Reopen();
    ASSERT_TRUE(game->WaitForPuzzle());
    EXPECT_FALSE(Audio().EffectsOn());
    EXPECT_EQ(Audio().Music(), "");
    OpenMenu();
    // One press is enough to bring the music back, which shows that the button started from the
    // stored "off" and not from a default "on".
    Press("MusicButton");
    EXPECT_EQ(Audio().Music(), SoundSettingsScript::kMusicClip);
}

// Starting from the device setting, three presses go to Japanese, to English and back to the
// device.
TEST_F(MenuSettings, TheLanguageCyclesAndEveryCaptionFollowsAtOnce) {
    ASSERT_TRUE(game->WaitForPuzzle());
    platform::Engine& engine = game->runner().engine();
    EXPECT_EQ(engine.Language(), "en");
    OpenMenu();
    Press("LanguageButton");
    EXPECT_EQ(engine.Language(), "ja");
    game->Step();
    EXPECT_EQ(Label("TryAgainButton/Label"), "再挑戦");
    EXPECT_EQ(Label("ImageCan/Text"), "動く");
    EXPECT_EQ(Label("ImageCannot/Text"), "動かない");
    EXPECT_EQ(Label("MenuButton/MenuPanel/LanguageButton/Label"), "言語: 日本語");
    Press("LanguageButton");
    EXPECT_EQ(engine.Language(), "en");
    game->Step();
    EXPECT_EQ(Label("TryAgainButton/Label"), "Retry");
    EXPECT_EQ(Label("ImageCan/Text"), "Can move");
    EXPECT_EQ(Label("ImageCannot/Text"), "Can't move");
    EXPECT_EQ(Label("MenuButton/MenuPanel/LanguageButton/Label"), "Language: English");
    Press("LanguageButton");
    // Only the label tells this step from the one before: with an English device, both choices
    // leave the engine at "en".
    EXPECT_EQ(Label("MenuButton/MenuPanel/LanguageButton/Label"), "Language: Device");
    EXPECT_EQ(engine.Language(), "en");
}

// A press in the menu beats the override during a run, as "ja" shows here, but at the next start
// the override beats the stored choice.
TEST_F(MenuSettings, ALanguageFromTheCommandLineHoldsForItsRunOverTheStoredOne) {
    ASSERT_TRUE(game->WaitForPuzzle());
    OpenMenu();
    Press("LanguageButton");  // Japanese, stored
    ASSERT_EQ(game->runner().engine().Language(), "ja");
    game->Reopen();  // still with the English override, as --lang en would give
    ASSERT_TRUE(game->WaitForPuzzle());
    EXPECT_EQ(game->runner().engine().Language(), "en");
    platform::SetLanguageOverride("");
}

TEST_F(MenuSettings, HowToPlayShowsEveryPieceCardInTurnAndGoesBackToTheMenu) {
    game.reset();  // one game at a time: this one starts before any piece is met
    game = std::make_unique<PlayGame>(PlayOptions{.scramble = false, .metPieces = false});
    ASSERT_TRUE(game->WaitForPuzzle());
    game->Step(2);
    game->Tap({0, 0});  // the first board's own card, steel, is met the usual way
    game->Step(2);
    ASSERT_EQ(game->StoredInt("MetPiece.Steel"), 1);

    OpenMenu();
    Press("LanguageButton");  // Japanese: the cards speak the language chosen now
    Press("HowToPlayButton");
    EXPECT_FALSE(game->scene().FindPath("MenuButton/MenuPanel")->IsActive());
    // Goes through the cards in the order of Kinds(): a frame brings the card up, its Japanese
    // words are compared, and the tap puts it away so that the next pass finds the following one.
    for (const PieceCardScript::Kind& kind : PieceCardScript::Kinds()) {
        game->Step();
        platform::GameObject* card = game->scene().Find("PieceCard(Clone)");
        ASSERT_NE(card, nullptr) << kind.key;
        EXPECT_EQ(card->Find("Panel/Title")->text->text, kind.jpnTitle);
        EXPECT_EQ(card->Find("Panel/Text")->text->text, kind.jpnText);
        EXPECT_TRUE(game->runner().engine().Paused()) << "the game holds still under the lesson";
        game->Tap({0, 0});
    }
    game->Step();
    EXPECT_EQ(game->scene().Find("PieceCard(Clone)"), nullptr);
    EXPECT_TRUE(game->scene().FindPath("MenuButton/MenuPanel")->IsActive());
    EXPECT_EQ(game->StoredInt("MetPiece.Steel"), 1);
    for (const PieceCardScript::Kind& kind : PieceCardScript::Kinds()) {
        // Steel is left out because the first board's own card already stored 1 for it. The other
        // kinds were shown only in the lesson and still read -100, so looking at a card there does
        // not count as meeting the piece.
        if (kind.key != "Steel") {
            EXPECT_EQ(game->StoredInt("MetPiece." + kind.key), -100) << kind.key;
        }
    }
}

}  // namespace
}  // namespace play
