// The boards over the game worked by keys alone: the highlight reaches the video offer's
// buttons, and Space answers it as a tap would.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/ui/KeyFocusScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

// Presses arrows toward `target` until the highlight stands on it; false if it never does.
bool HighlightByKeys(PlayedGame& game, platform::GameObject& target) {
    KeyFocusScript* focus = game.scene().Find("KeyFocus")->GetBehaviour<KeyFocusScript>();
    platform::Input& input = game.engine().GetInput();
    for (int press = 0; press < 20; ++press) {
        const std::optional<platform::FocusTarget> at = focus->Focused();
        if (at && at->area.get() == &target) return true;
        const char* key = "Down";
        if (at) {
            const platform::Vec2 d = target.WorldPosition().xy() - at->centre;
            key = std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? "Right" : "Left") : (d.y > 0 ? "Up" : "Down");
        }
        input.QueueKey(key);
        game.Frames(2);
    }
    return false;
}

TEST(KeysOnBoards, TheVideoOfferIsAnsweredByKeysAndTheVideoFillsTheLives) {
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 1);
        s.SetInt("CompleteScene", 1);
    });
    PlayedGame game(settings);
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Seconds(1.5);
    game.LoseTheTry();
    game.Frames(1);
    ASSERT_EQ(game.Instances("AdsBoard"), 1);
    game.Seconds(1);
    platform::GameObject* yes = game.scene().FindPath("AdsBoard(Clone)/YesButton");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(HighlightByKeys(game, *yes)) << "the highlight reaches Yes over the board";
    game.engine().GetInput().QueueKey("Space");
    game.Seconds(6);
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
}

}  // namespace
}  // namespace lives_ads
