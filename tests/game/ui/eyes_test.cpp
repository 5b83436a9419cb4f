// Blinking eyes: when they close and open, with their start value and with long frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/EyeScript.h"
#include "game/support/PresentationKit.h"

namespace {

using presentationtest::PresentationKit;

// Steps EyeScript through frames of chosen length and watches the sprite change between eye_open
// and eye_close. MakeEye gives the script its start value, Closed reads the sprite, and CloseTimes
// records when it changes. The start value counts as time already passed: the eye closes when the
// count reaches 10 seconds, opens at 10.2 and begins again from zero.
platform::GameObject& MakeEye(PresentationKit& kit, float random) {
    auto& eye = kit.scene().CreateObject("Eyes");
    eye.sprite = platform::SpriteRenderer{};
    eye.sprite->sprite = "eye_open";
    auto script = std::make_unique<EyeScript>();
    script->random = random;
    eye.AddBehaviour(std::move(script));
    return eye;
}

bool Closed(const platform::GameObject& eye) { return eye.sprite->sprite == "eye_close"; }

// The times (in seconds since the start) at which the eye closes, over `seconds`.
std::vector<double> CloseTimes(PresentationKit& kit, platform::GameObject& eye, double seconds,
                               std::vector<double>* openTimes = nullptr) {
    const float dt = 0.01f;
    std::vector<double> closes;
    bool wasClosed = false;
    // Time comes from the frame number, not from a running sum, so rounding does not pile up:
    // frame 1000 is 10 s. Counting starts at 1 because the sprite is read after the frame.
    for (int i = 1; i * dt <= seconds + 1e-9; ++i) {
        kit.Frame(dt);
        const bool closed = Closed(eye);
        if (closed && !wasClosed) closes.push_back(i * dt);
        if (!closed && wasClosed && openTimes) openTimes->push_back(i * dt);
        wasClosed = closed;
    }
    return closes;
}

TEST(Eyes, StartingAtZeroTheyBlinkForAFifthOfASecondEveryTenPointTwoSeconds) {
    PresentationKit kit;
    auto& eye = MakeEye(kit, 0.0f);
    std::vector<double> opens;
    auto closes = CloseTimes(kit, eye, 31.0, &opens);
    ASSERT_EQ(closes.size(), 3u);
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_NEAR(closes[0], 10.0, 0.03);
    EXPECT_NEAR(opens[0], 10.2, 0.03);
    // Each cycle restarts at the frame that passes the mark, so small delays add up and the
    // tolerance widens from blink to blink.
    EXPECT_NEAR(closes[1], 20.2, 0.05);
    EXPECT_NEAR(closes[2], 30.4, 0.08);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(opens[i] - closes[i], 0.2, 0.02);
}

TEST(Eyes, ALaterStartValueBringsTheFirstBlinkForward) {
    PresentationKit kit;
    auto& five = MakeEye(kit, 5.0f);
    auto& zero = MakeEye(kit, 0.0f);
    // The counts are now 9.9 and 4.9; the next frame takes them to 10.05 and 5.05, so only the
    // first eye closes.
    kit.Frame(4.9f);
    EXPECT_FALSE(Closed(five));
    kit.Frame(0.15f);  // 5.05 s
    EXPECT_TRUE(Closed(five));
    EXPECT_FALSE(Closed(zero)) << "eyes with different values blink at different moments";
    kit.Frame(0.2f);  // 5.25 s
    EXPECT_FALSE(Closed(five));
}

TEST(Eyes, AFrameThatSpansTheWholeBlinkClosesAndReopensAtOnceAndRestartsTheCycle) {
    PresentationKit kit;
    auto& eye = MakeEye(kit, 0.0f);
    kit.Frame(9.9f);
    kit.Frame(0.4f);  // to 10.3 s: past both marks in one frame
    EXPECT_FALSE(Closed(eye));
    // The cycle began again at that frame: the next blink is ten seconds on, not at once.
    kit.Frame(9.9f);
    // The count is 9.9 here. Had the 0.1 s beyond the 10.2 mark been carried over, it would
    // already be about 10.
    EXPECT_FALSE(Closed(eye));
    kit.Frame(0.15f);
    EXPECT_TRUE(Closed(eye));
}

TEST(Eyes, TheLivesRowFacesBlinkOneAtATime) {
    PresentationKit kit;
    auto& row = kit.scene().Instantiate("LivesRow");
    std::vector<platform::GameObject*> eyes;
    for (int i = 0; i < 5; ++i) {
        auto* e = row.Find("LifeDonut" + std::to_string(i) + "/Eyes");
        ASSERT_NE(e, nullptr) << i;
        ASSERT_TRUE(e->sprite);
        eyes.push_back(e);
    }
    int blinks = 0;
    for (int frame = 0; frame < 11 * 60; ++frame) {
        kit.Frame();
        int closed = 0;
        for (auto* e : eyes) closed += Closed(*e) ? 1 : 0;
        EXPECT_LE(closed, 1) << "frame " << frame;
        // This adds up closed frames, not blinks. At 60 frames a second a 0.2 s blink lasts about
        // 12 frames, so five faces blinking once give about 60, while four would give about 48 and
        // miss the bound of 50.
        blinks += closed;
    }
    EXPECT_GT(blinks, 5 * 10) << "every face blinks within eleven seconds";
}

}  // namespace
