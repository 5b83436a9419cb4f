// The first level's guide and its tapping finger, on the game's own templates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/support/PresentationKit.h"

namespace {

using presentationtest::PresentationKit;
using SCS = StatusControlScript;

// The two points the guide's finger is expected at: SetUp hands them to SceneMakeScript and the
// tests compare positions with them, so both sides share one source.
const platform::Vec3 kBoardPoint{-1.3333334f, -1.777778f, 0};
const platform::Vec3 kRollPoint{0.0f, 2.8888888f, 0};

// Runs the guide in a scene of its own for each test. The tests drive it by writing the game's
// static status and touch count, then letting frames pass and looking at what is on screen.
class Tutorial : public ::testing::Test {
protected:
    // The statics outlive a test's kit, so a value left by an earlier test would leak into the
    // next one. Each is set here before the guide exists, so its first frame already sees a fresh
    // puzzle with no moves made.
    void SetUp() override {
        SceneMakeScript::sFingerVector1 = kBoardPoint;
        SceneMakeScript::sFingerVector2 = kRollPoint;
        SCS::sGameStatus = SCS::MADE_PUZZLE;
        SCS::sTouchCount = 0;
        kit.scene().Instantiate("TrainingObject");
    }
    std::vector<platform::GameObject*> Fingers() {
        std::vector<platform::GameObject*> fingers;
        // A destroyed finger is skipped even if the scene still lists it, so the count does not
        // depend on when the scene drops it.
        for (auto* o : kit.scene().Objects())
            if (o->Name() == "Finger(Clone)" && !o->IsDestroyed()) fingers.push_back(o);
        return fingers;
    }
    // The one finger on screen stands at `at`.
    void ExpectOneFingerAt(platform::Vec3 at) {
        // The size check returns from this helper when it fails, which keeps fingers[0] from being
        // read on an empty list; the calling test still goes on.
        auto fingers = Fingers();
        ASSERT_EQ(fingers.size(), 1u);
        // A pressed finger stands 0.01 off its rest point, as the Finger test below shows, so 0.02
        // accepts it in either pose.
        EXPECT_NEAR(fingers[0]->WorldPosition().x, at.x, 0.02f);
        EXPECT_NEAR(fingers[0]->WorldPosition().y, at.y, 0.02f);
    }
    bool GuideGone() { return kit.Count("TrainingObject(Clone)") == 0; }

    PresentationKit kit;
};

TEST_F(Tutorial, PointsAtTheBoardThenAtTheRollButtonThenNowhere) {
    kit.Frames(2);
    ExpectOneFingerAt(kBoardPoint);
    // Two frames are far short of the 30 before the first press, so the finger is still in its
    // unturned rest pose.
    EXPECT_FLOAT_EQ(Fingers()[0]->LocalRotation(), 0.0f);

    SCS::sTouchCount = 1;
    kit.Frames(2);
    ExpectOneFingerAt(kRollPoint);

    SCS::sTouchCount = 2;
    kit.Frames(2);
    EXPECT_TRUE(Fingers().empty());

    SCS::sTouchCount = 3;  // later moves change nothing
    kit.Frames(30);
    EXPECT_TRUE(Fingers().empty());
    // Running out of hints removes only the finger. The guide object itself stays while the status
    // is still MADE_PUZZLE.
    EXPECT_FALSE(GuideGone());
}

TEST_F(Tutorial, RollingWithoutAMoveRemovesTheGuideAndItsFingerForGood) {
    kit.Frames(2);
    ExpectOneFingerAt(kBoardPoint);
    SCS::sGameStatus = SCS::GAME_START;
    kit.Frame();
    EXPECT_TRUE(GuideGone());
    EXPECT_TRUE(Fingers().empty());

    SCS::sTouchCount = 1;  // no second finger ever shows
    kit.Frames(10);
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(Tutorial, RollingAfterTheFirstMoveRemovesTheSecondFinger) {
    // The count is raised before any frame has run, so the finger must show at the roll button
    // with none left at the board.
    SCS::sTouchCount = 1;
    kit.Frames(2);
    ExpectOneFingerAt(kRollPoint);
    SCS::sGameStatus = SCS::GAME_START;
    kit.Frame();
    EXPECT_TRUE(GuideGone());
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(Tutorial, ATryGivenUpWithoutARollLeavesNoStaleGuideForTheRebuiltLevel) {
    kit.Frames(2);
    ExpectOneFingerAt(kBoardPoint);
    // The retry control ends the try straight from the puzzle.
    SCS::sGameStatus = SCS::DONUTS_LOOP;
    kit.Frame();
    EXPECT_TRUE(GuideGone());
    EXPECT_TRUE(Fingers().empty());

    // The rebuilt level's own guide is then the only one.
    SCS::sGameStatus = SCS::MADE_PUZZLE;
    SCS::sTouchCount = 0;
    // As in SetUp, the status and the count are put back first, or the new guide would start on
    // the state that ended the old one.
    kit.scene().Instantiate("TrainingObject");
    kit.Frames(2);
    EXPECT_EQ(kit.Count("TrainingObject(Clone)"), 1);
    ExpectOneFingerAt(kBoardPoint);
}

TEST(Finger, TapsEveryHalfSecondBetweenRestAndAPressedPose) {
    PresentationKit kit;
    const platform::Vec3 origin{1.0f, 2.0f, 0};
    auto& finger = kit.scene().Instantiate("Finger", origin, 0.0f);

    // The frame numbers at which the pose changes, over three seconds.
    std::vector<int> changes;
    platform::Vec3 last = finger.LocalPosition();
    for (int frame = 1; frame <= 180; ++frame) {
        kit.Frame();
        platform::Vec3 now = finger.LocalPosition();
        // Pressed is measured from the origin, but a change is measured from the frame before, so
        // a pose held for many frames is recorded once.
        const bool pressed = std::fabs(now.x - origin.x) > 1e-4f;
        if (std::fabs(now.x - last.x) > 1e-4f) {
            changes.push_back(frame);
            if (pressed) {
                EXPECT_NEAR(now.x, origin.x - 0.01f, 1e-5f);
                EXPECT_NEAR(now.y, origin.y - 0.01f, 1e-5f);
                EXPECT_NEAR(finger.LocalRotation(), 5.0f, 1e-4f);
            } else {
                EXPECT_NEAR(now.y, origin.y, 1e-5f);
                EXPECT_NEAR(finger.LocalRotation(), 0.0f, 1e-4f);
            }
        }
        last = now;
    }
    // Changes at most 32 frames apart put the fifth at frame 160 or earlier, inside the 180 run; a
    // sixth could fall as late as 192 and is not demanded.
    ASSERT_GE(changes.size(), 5u);
    // The first press half a second after the finger appeared, then one change per half second.
    EXPECT_GE(changes[0], 30);
    // Half a second is 30 frames here; the two extra leave room for a timer that runs out between
    // frames.
    EXPECT_LE(changes[0], 32);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_GE(changes[i] - changes[i - 1], 30);
        EXPECT_LE(changes[i] - changes[i - 1], 32);
    }
}

}  // namespace
