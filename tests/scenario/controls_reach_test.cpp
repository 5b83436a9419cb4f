// Every control is big enough for a finger and clear of the screen's edges (the strip where a
// phone's back gesture starts) on the screens players hold: at least 48 pixels to tap and 12
// from the edge, in the screen's own pixels, which are a desktop window's and, in a browser
// page, CSS pixels. No control's area reaches over another's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LevelCodeCommand.h"
#include "game/editor/LevelEditorScript.h"
#include "game/editor/OwnLevels.h"
#include "model/editor/LevelDraft.h"
#include "model/levels/LevelCode.h"
#include "scenario/support/LivesAndAdsPlay.h"
#include "scenario/support/TapTargets.h"

namespace lives_ads {
namespace {

constexpr float kFingerPixels = 48.0f;
constexpr float kEdgePixels = 12.0f;

struct Screen {
    const char* name;
    int width, height;
};

// A desktop window of the default size, 360-wide phones from a little taller than 9:16 (a
// browser page its toolbars shorten) to tall, a tall wider one, a tablet held upright.
constexpr Screen kScreens[] = {{"Window540x960", 540, 960}, {"Phone360x660", 360, 660}, {"Phone360x680", 360, 680},
                               {"Phone360x740", 360, 740}, {"Phone390x760", 390, 760}, {"Phone360x800", 360, 800},
                               {"Phone412x915", 412, 915}, {"Tablet768x1024", 768, 1024}};

// What a finger can aim at now: each big enough, clear of the edges, none over another but
// the buttons a panel carries.
void ExpectFingerSized(PlayedGame& game, const std::string& what, std::size_t atLeast) {
    SCOPED_TRACE(what);
    auto& engine = game.engine();
    const auto targets = tap_targets::Reachable(engine);
    EXPECT_GE(targets.size(), atLeast);
    for (const auto& t : targets) {
        EXPECT_GE(t.Smaller() + 0.01f, kFingerPixels) << t.name << " is " << t.width << " x " << t.height << " px";
        EXPECT_GE(tap_targets::EdgeGap(engine, t) + 0.01f, kEdgePixels)
            << t.name << " stands " << tap_targets::EdgeGap(engine, t) << " px from the edge";
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const auto &a = targets[i], &b = targets[j];
            if (tap_targets::Inside(a, b) || tap_targets::Inside(b, a)) continue;
            EXPECT_LE(tap_targets::Overlap(a, b), 0.5f) << a.name << " reaches over " << b.name;
        }
}

PlayOptions On(const Screen& screen) { return {.width = screen.width, .height = screen.height}; }

void Store(SettingsFile& settings, int completeScene, int lives) {
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("CompleteScene", completeScene);
        s.SetInt("RemainLife", lives);
    });
}

// A tap, then time for what it opens to settle and for the pause after a board closes.
void TapAndSettle(PlayedGame& game, const std::string& path) {
    game.Tap(path);
    game.Seconds(0.7);
}

class ControlsReach : public ::testing::TestWithParam<Screen> {};

TEST_P(ControlsReach, EveryControlOfThePlayingScreenOnEveryLevel) {
    const Screen screen = GetParam();
    SettingsFile settings;
    for (int level = 0; level < 29; ++level) {
        Store(settings, level - 1, 6);
        PlayedGame game(settings, On(screen));
        ASSERT_TRUE(game.RunUntilPlayable());
        game.Frames(2);
        // The tiles, the roll button, Retry, undo, hint, the preview and the gear at least.
        ExpectFingerSized(game, "level " + std::to_string(level + 1), 15);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_P(ControlsReach, EveryButtonOfTheMenusAndBoards) {
    const Screen screen = GetParam();
    SettingsFile settings;
    {
        Store(settings, -1, 6);
        PlayedGame game(settings, On(screen));
        ASSERT_TRUE(game.RunUntilPlayable());
        TapAndSettle(game, "TryAgainButton");
        ASSERT_EQ(game.Instances("RetryQuestion"), 1);
        ExpectFingerSized(game, "the Retry question", 2);
    }
    {
        PlayedGame game(settings, On(screen));
        ASSERT_TRUE(game.RunUntilPlayable());
        TapAndSettle(game, "MenuButton");
        ExpectFingerSized(game, "the menu", 6);
        TapAndSettle(game, "MenuButton/MenuPanel/LevelsButton");
        ASSERT_TRUE(game.scene().FindPath("MenuButton/LevelSelect")->IsActive());
        ExpectFingerSized(game, "the level select", 29 + 4 + 1);
    }
    {
        Store(settings, -1, 0);
        PlayedGame game(settings, On(screen));
        ASSERT_TRUE(game.RunUntil([&] { return game.Instances("AdsBoard") == 1; }, 600));
        game.Seconds(0.7);
        ExpectFingerSized(game, "the video offer", 2);
        TapAndSettle(game, "AdsBoard(Clone)/NoButton");
        ASSERT_EQ(game.Instances("RemainTimeBoard"), 1);
        ExpectFingerSized(game, "the refill-time board", 1);
    }
    {
        Store(settings, 28, 6);
        PlayedGame game(settings, On(screen));
        ASSERT_TRUE(game.RunUntilStatus(SCS::GAME_END, 600));
        game.Seconds(0.7);
        ExpectFingerSized(game, "the final screen", 4);
        TapAndSettle(game, "FinishObject(Clone)/ResetButton");
        ExpectFingerSized(game, "the final screen's question", 2);
    }
}

TEST_P(ControlsReach, EveryControlOfTheLevelEditor) {
    const Screen screen = GetParam();
    SettingsFile settings;
    PlayOptions options = On(screen);
    options.scene = "editor";
    auto codeOf = [](int level) { return model::EncodeLevel(ShippedLevel(DONUT_SOURCE_ASSETS, std::to_string(level))); };
    // Level 2's board on the editor, which takes the proof many frames.
    settings.Seed([&](platform::SettingsStore& s) { s.SetString(own_levels::kDraftKey, codeOf(2)); });
    {
        PlayedGame game(settings, options);
        game.Frames(2);
        auto* editor = game.scene().FindPath("LevelEditor")->GetBehaviour<LevelEditorScript>();
        ASSERT_NE(editor, nullptr);
        const std::size_t buttons = 3 + model::LevelDraft::Palette().size() + 6;
        game.Tap("LevelEditor/ProveButton");
        ASSERT_TRUE(editor->Proving()) << game.LabelAt("LevelEditor/Message");
        ExpectFingerSized(game, "the editor proving", buttons + 15);
        TapAndSettle(game, "LevelEditor/ShareButton");
        ExpectFingerSized(game, "the editor saying why it cannot share", buttons + 15);
        // Every board size, the 5 x 5 board's cells the smallest.
        for (std::size_t n = 0; n < model::LevelDraft::Shapes().size(); ++n) {
            TapAndSettle(game, "LevelEditor/SizeButton");
            const model::BoardShape shape = editor->Draft().Shape();
            ExpectFingerSized(game, "the editor with a " + std::to_string(shape.columns) + "x" + std::to_string(shape.lines) + " board",
                              buttons + shape.columns * (shape.lines + 2));
        }
        game.Tap("LevelEditor/ProveButton");
        ASSERT_TRUE(game.RunUntil([&] { return !editor->Proving(); }, 60 * 240));
        ASSERT_NE(game.LabelAt("LevelEditor/Message"), "");
        ExpectFingerSized(game, "the editor with the proof's verdict", buttons + 15);
        TapAndSettle(game, "LevelEditor/OwnLevelsButton");
        ExpectFingerSized(game, "no levels of the player's own", 1);
    }
    // A full list of the player's own levels.
    settings.Seed([&](platform::SettingsStore& s) {
        for (int level = 1; level <= 8; ++level)
            own_levels::Keep(s, codeOf(level));
    });
    PlayedGame game(settings, options);
    game.Frames(2);
    TapAndSettle(game, "LevelEditor/OwnLevelsButton");
    ASSERT_NE(game.scene().FindPath("OwnLevelsPanel/Own_8_Share"), nullptr);
    ExpectFingerSized(game, "the player's own levels", 1 + 8 * 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsReach, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lives_ads
