// The ad test scene as a tester opens it ("--scene adtest"): the timed service B video and its
// outcome, and taps printed on the on-screen log.
#include <gtest/gtest.h>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

TEST(AdTestScene, TheTimedVideoEndsWithOneOutcomeAndTapsArePrintedOnScreen) {
    SettingsFile settings;
    PlayedGame test(settings, {.scene = "adtest"});
    test.Seconds(1);
    test.TapAt({1.5f, -2.0f, 0});
    EXPECT_EQ(test.LabelAt("Canvas/Text"), "TouchPosion x:1.5 y:-2\n");
    EXPECT_EQ(test.Count("TouchPosion x:1.5 y:-2"), 1);

    test.Seconds(4);
    EXPECT_EQ(test.Count("Request"), 1);
    EXPECT_NE(test.scene().Find(platform::ads::kSampleVideoOverlayName), nullptr);
    // A tap on the video itself is still printed: the scene reads the raw pointer.
    test.TapAt({-0.5f, 3.25f, 0});
    EXPECT_EQ(test.LabelAt("Canvas/Text"), "TouchPosion x:1.5 y:-2\nTouchPosion x:-0.5 y:3.25\n");

    test.Seconds(6);
    EXPECT_EQ(test.Count("Finish"), 1);
    EXPECT_EQ(test.Count("Finish") + test.Count("Skip") + test.Count("Fail"), 1);
    EXPECT_EQ(test.LabelAt("AdsBroker/LogText").rfind("\n awake in\n request in\n Ads requested.", 0), 0u)
        << test.LabelAt("AdsBroker/LogText");
}

TEST(AdTestScene, WithNoServiceBVideoOnlyTheRequestAndTheReadinessAreLogged) {
    SettingsFile settings;
    PlayedGame test(settings, {.scene = "adtest", .ads = "a-only"});
    test.Seconds(12);
    EXPECT_EQ(test.Count("Request"), 1);
    EXPECT_EQ(test.Count("False"), 1);
    EXPECT_EQ(test.Count("Finish") + test.Count("Skip") + test.Count("Fail"), 0);
}

}  // namespace
}  // namespace lives_ads
