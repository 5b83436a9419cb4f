// Black holes: the capture request and the donut's 35-frame capture.
#include "game/pieces/BlackHoleScript.h"
#include "game/support/PiecesWorld.h"

namespace pieces_test {
namespace {

using nlohmann::json;

class BlackHoleTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        WriteTemplate("Donuts_0_1", DonutTemplate());
        WriteTemplate("BlackHole_0_2_6",
                      {{"components", json::array({{{"type", "Collider2D"}, {"circle", {{"radius", 0.3}}}, {"trigger", true}},
                                                   {{"type", "BlackHoleScript"}},
                                                   {{"type", "DefaultGOScript"}}})}});
        WriteTemplate("Crumb", {{"components", json::array({{{"type", "Rigidbody2D"}, {"body", "dynamic"}},
                                                            {{"type", "Collider2D"}, {"circle", {{"radius", 0.05}}}}})}});
    }
    // Drops a released donut into the hole; returns once the capture has been requested.
    platform::GameObject& DropIntoHole(platform::GameObject& hole) {
        // The start is about 0.82 from the centre, outside the 0.3 radius, so the donut has to
        // fall in. The sideways offset gives the pull an x part as well as a y part.
        platform::GameObject& donut = Make("Donuts_0_1", hole.WorldPosition() + platform::Vec3{0.2f, 0.8f, 0});
        Frame();
        SetStatus(GSE::GAME_START);
        // Bounded, so a capture that never comes fails the check below instead of hanging the
        // test.
        for (int i = 0; i < 120 && !StatusControlScript::sBlackHoleIn; ++i) Frame();
        EXPECT_TRUE(StatusControlScript::sBlackHoleIn);
        return donut;
    }
    static void ExpectAt(const platform::GameObject& o, platform::Vec3 p, const std::string& what) {
        EXPECT_NEAR(o.WorldPosition().x, p.x, 1e-4f) << what;
        EXPECT_NEAR(o.WorldPosition().y, p.y, 1e-4f) << what;
    }
};

// Replays the capture beside the game: p and scale are computed here with the expected formula and
// compared with the donut after each frame. The count starts at 1 on the first frame after the
// request.
TEST_F(BlackHoleTest, CapturePullsInForTwentyNineFramesRestsFiveAndDropsTwentyUnitsAtThirtyFive) {
    platform::GameObject& hole = Make("BlackHole_0_2_6", {1, -1, 0});
    platform::GameObject& donut = DropIntoHole(hole);
    EXPECT_TRUE(log_->Contains("BlacHoleDonuts_0_1(Clone) (CircleCollider2D)"));
    EXPECT_EQ(StatusControlScript::sBlackHoleObject.get(), &hole);

    const platform::Vec3 h = hole.WorldPosition();
    const platform::Vec3 start = donut.WorldPosition();
    platform::Vec3 p = start;
    platform::Vec3 scale = donut.LocalScale();
    for (int count = 1; count <= 29; ++count) {
        Frame();
        // Each frame covers a thirtieth of the distance still left, so the donut nears the centre
        // ever more slowly and does not reach it.
        p = p + (h - p) / 30.0f;
        scale = scale * 0.98f;
        ExpectAt(donut, p, "pull frame " + std::to_string(count));
        EXPECT_NEAR(donut.LocalScale().x, scale.x, 1e-5f) << "pull frame " << count;
        // A kinematic body is not moved by gravity, so the pull alone decides the position.
        EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic);
    }
    // After 29 frames the distance left is (29/30)^29, about 0.374 of the first, and the scale is
    // 0.98^29, about 0.557.
    const float left = std::hypot(p.x - h.x, p.y - h.y) / std::hypot(start.x - h.x, start.y - h.y);
    EXPECT_NEAR(left, 0.374f, 0.001f);
    EXPECT_NEAR(donut.LocalScale().x, 0.557f, 0.001f);

    // Neither p nor scale is updated here: through counts 30 to 34 the donut must stay where the
    // last pull left it, with the request still standing.
    for (int count = 30; count <= 34; ++count) {
        Frame();
        ExpectAt(donut, p, "rest frame " + std::to_string(count));
        EXPECT_NEAR(donut.LocalScale().x, scale.x, 1e-5f);
        EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic);
        EXPECT_TRUE(StatusControlScript::sBlackHoleIn);
    }

    Frame();  // count 35
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Dynamic);
    EXPECT_NEAR(donut.WorldPosition().x, p.x, 1e-4f);
    // The tolerance is wider than for the pull because the body is dynamic again and gravity has
    // already acted for one step.
    EXPECT_NEAR(donut.WorldPosition().y, p.y - 20.0f, 0.01f) << "dropped, then one step of gravity";
    EXPECT_FALSE(StatusControlScript::sBlackHoleIn);
    EXPECT_FALSE(StatusControlScript::sBlackHoleObject);
    EXPECT_NEAR(donut.LocalScale().x, scale.x, 1e-5f) << "it keeps its reduced size";

    // Dropped far below the board, the donut ends the try as a fall.
    Frames(2);
    EXPECT_EQ(Status(), GSE::DONUTS_FALL);
    EXPECT_EQ(log_->Count("sleep"), 0) << "held still by the hole, it was never taken as resting";
}

// The switch comes after ten frames. Had the count begun again there, the release would come ten
// frames later than the one checked at the end.
TEST_F(BlackHoleTest, ASecondHoleTouchedMidCaptureBecomesTheTargetAndTheCountGoesOn) {
    platform::GameObject& first = Make("BlackHole_0_2_6", {1, -1, 0});
    platform::GameObject& second = Make("BlackHole_0_2_6", {-1, -1, 0});
    platform::GameObject& donut = DropIntoHole(first);
    Frames(10);

    // The second hole is two units away and the donut does not get there by itself, so its entry
    // is reported by hand with the donut's own collider.
    platform::TriggerContact touch{&donut, &donut.colliders.at(0)};
    second.GetBehaviour<BlackHoleScript>()->OnTriggerEnter2D(touch);
    EXPECT_EQ(StatusControlScript::sBlackHoleObject.get(), &second);
    EXPECT_EQ(log_->Count("BlacHoleDonuts_0_1(Clone) (CircleCollider2D)"), 2);

    // The prediction restarts from where the first hole left the donut, and only the target
    // changes. Counts 11 to 29 are the 19 pull frames that remain.
    platform::Vec3 p = donut.WorldPosition();
    const platform::Vec3 h = second.WorldPosition();
    for (int count = 11; count <= 29; ++count) {
        Frame();
        p = p + (h - p) / 30.0f;
        ExpectAt(donut, p, "pull frame " + std::to_string(count));
    }
    Frames(5);
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic);
    Frame();  // still count 35: the retarget did not restart the capture
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Dynamic);
    EXPECT_NEAR(donut.WorldPosition().y, p.y - 20.0f, 0.01f);
}

// One hole is used throughout, which also shows that an entry ignored before play does not use up
// its single capture.
TEST_F(BlackHoleTest, AHoleIgnoresEntriesBeforePlayAndAfterItsFirstCapture) {
    platform::GameObject& hole = Make("BlackHole_0_2_6", {0, -1, 0});
    SetStatus(GSE::MADE_PUZZLE);
    Make("Crumb", {0, 0, 0});
    Frames(60);
    EXPECT_FALSE(StatusControlScript::sBlackHoleIn) << "a crumb dropping through before play";
    EXPECT_EQ(log_->Count("BlacHoleCrumb(Clone) (CircleCollider2D)"), 0);

    SetStatus(GSE::GAME_START);
    // No frame runs from here on, so the entries are exactly the two calls below and physics adds
    // none.
    platform::GameObject& crumb = Make("Crumb", {0, -1, 0});
    platform::TriggerContact touch{&crumb, &crumb.colliders.at(0)};
    auto& script = *hole.GetBehaviour<BlackHoleScript>();
    script.OnTriggerEnter2D(touch);
    ASSERT_TRUE(StatusControlScript::sBlackHoleIn);
    // The request is cleared by hand. Left standing, it would hide whether the second entry had
    // made a new one.
    StatusControlScript::sBlackHoleIn = false;
    StatusControlScript::sBlackHoleObject = platform::ObjectRef();
    script.OnTriggerEnter2D(touch);
    EXPECT_FALSE(StatusControlScript::sBlackHoleIn) << "entered a second time";
    EXPECT_EQ(log_->Count("BlacHoleCrumb(Clone) (CircleCollider2D)"), 1);
}

}  // namespace
}  // namespace pieces_test
