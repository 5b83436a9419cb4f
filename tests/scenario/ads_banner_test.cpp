// The banner strip at the bottom of the real game: shown from five cleared levels on, decided
// when the game scene starts, and never over the basket or the controls.
#include <gtest/gtest.h>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

struct BannerCase {
    int completeScene;
    const char* mode;
    bool shown;
};

class BannerStrip : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerStrip, ShowsFromFiveClearedLevelsOnWhenServiceAFills) {
    const BannerCase c = GetParam();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) { s.SetInt("CompleteScene", c.completeScene); });
    PlayedGame game(settings, {.ads = c.mode});
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Seconds(2);
    EXPECT_EQ(game.Count("banner requested"), 1);
    platform::GameObject* strip = game.scene().Find(platform::ads::kSampleBannerName);
    ASSERT_EQ(strip != nullptr, c.shown);
    if (!strip) return;
    EXPECT_EQ(game.Count("HandleAdLoaded event received"), 1);

    // Clear of everything the player plays with.
    const float top = strip->WorldPosition().y + strip->sprite->size.y / 2;
    for (const char* piece : {"Basket_0_2_5(Clone)", "RollButton_0_5(Clone)", "Donuts_0_1(Clone)"}) {
        platform::GameObject* o = game.scene().Find(piece);
        ASSERT_NE(o, nullptr) << piece;
        EXPECT_GT(o->WorldPosition().y - 0.5f, top) << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(ClearedLevelsAndModes, BannerStrip,
                         ::testing::Values(BannerCase{3, "ok", false}, BannerCase{4, "ok", true},
                                           BannerCase{12, "a-only", true}, BannerCase{12, "b-only", false}),
                         [](const auto& info) {
                             std::string name = "Cleared" + std::to_string(info.param.completeScene) + "_" +
                                                info.param.mode;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace lives_ads
