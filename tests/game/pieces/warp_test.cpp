// Warp gates: the jump to the exit and the loop that ends a try.
#include "game/support/PiecesWorld.h"
#include "game/pieces/WarpScript.h"

namespace pieces_test {
namespace {

using nlohmann::json;

// Builds a gate template. The trigger is what notices a body entering, so the tests give it to the
// entrance and leave it off the exit, which merely marks a place.
json Gate(bool entrance, bool withTrigger) {
    json components = json::array();
    if (withTrigger)
        components.push_back({{"type", "Collider2D"}, {"box", {{"size", {0.8, 0.2}}}}, {"trigger", true}});
    components.push_back({{"type", "WarpScript"}, {"warpIn", entrance}});
    components.push_back({{"type", "DefaultGOScript"}});
    return {{"components", components}};
}

class WarpTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        WriteDonutTemplates();
        WriteTemplate("WarpIn_0_2_7", Gate(true, true));
        WriteTemplate("Warpout_0_2_7_1", Gate(false, false));
        WriteTemplate("Crumb", {{"components", json::array({{{"type", "Rigidbody2D"}, {"body", "dynamic"}},
                                                            {{"type", "Collider2D"}, {"circle", {{"radius", 0.05}}}}})}});
    }
    // Runs one frame; true when a gate asked for a jump during it.
    bool FrameWithJumpRequest() {
        // The flag is read after the frame because a request raised in one frame is taken up by
        // the donut in its next one, which clears it. Each entry is thus seen once.
        Frame();
        return StatusControlScript::sWarpIn;
    }
};

TEST_F(WarpTest, GatesRegisterWhenTheyStart) {
    platform::GameObject& in = Make("WarpIn_0_2_7", {0, 0, 0});
    platform::GameObject& out = Make("Warpout_0_2_7_1", {2, 3, 0});
    // Making a gate does not register it; its first frame does. Tests therefore run a frame before
    // they rely on the exit.
    EXPECT_FALSE(WarpScript::sWarpOutObject);
    Frame();
    EXPECT_EQ(WarpScript::sWarpInObject.get(), &in);
    EXPECT_EQ(WarpScript::sWarpOutObject.get(), &out);
    platform::GameObject& laterOut = Make("Warpout_0_2_7_1", {-2, 3, 0});
    Frame();
    EXPECT_EQ(WarpScript::sWarpOutObject.get(), &laterOut) << "the latest exit is the target";
    EXPECT_EQ(WarpScript::sWarpInObject.get(), &in);
}

TEST_F(WarpTest, DonutJumpsToTheExitInItsNextFrameKeepingItsVelocity) {
    platform::GameObject& donut = Make("FloatingDonut", {0, 1, 0});
    Make("WarpIn_0_2_7", {0, 0, 0});
    Make("Warpout_0_2_7_1", {2, 3, 0});
    Frame();
    SetStatus(GSE::GAME_START);
    Frame();  // released
    // Set after the release frame, once the body is free to move. Without gravity the donut keeps
    // this velocity and sinks 0.05 a frame towards the gate.
    donut.body->SetVelocity({0.5f, -3.0f});

    bool requested = false;
    for (int i = 0; i < 60 && !requested; ++i) requested = FrameWithJumpRequest();
    ASSERT_TRUE(requested);
    // Taken before the jump, as the reference for the position and velocity checks that follow.
    const platform::Vec2 v = donut.body->GetVelocity();
    EXPECT_LT(donut.WorldPosition().y, 0.3f) << "still at the entrance until its own next frame";

    // With a velocity of (0.5, -3) the donut should end this frame near (2.008, 2.95): the exit's
    // centre plus a sixtieth of a second of movement.
    Frame();
    EXPECT_FALSE(StatusControlScript::sWarpIn);
    // It stood at the exit's centre, then moved one physics step with the velocity it had.
    EXPECT_NEAR(donut.WorldPosition().x, 2.0f + v.x / 60.0f, 0.005f);
    EXPECT_NEAR(donut.WorldPosition().y, 3.0f + v.y / 60.0f, 0.005f);
    EXPECT_NEAR(donut.body->GetVelocity().x, v.x, 0.01f);
    EXPECT_NEAR(donut.body->GetVelocity().y, v.y, 0.01f);
}

TEST_F(WarpTest, SixthEntryEndsTheTryAsALoopInTheWarpsNextFrameOnce) {
    // The exit drops the donut straight back into the entrance below it.
    Make("Donuts_0_1", {0, 1, 0});
    // Entrance and exit share x = 0, so gravity alone brings the donut back round for each entry.
    Make("WarpIn_0_2_7", {0, -0.5f, 0});
    Make("Warpout_0_2_7_1", {0, 1, 0});
    Frame();
    SetStatus(GSE::GAME_START);

    int entries = 0;
    for (int i = 0; i < 600 && entries < 6; ++i) {
        if (FrameWithJumpRequest()) ++entries;
        // The status is checked in the loop for up to five entries. The sixth ends the loop and is
        // checked below, on both sides of the frame that judges it.
        if (entries < 6) {
            ASSERT_EQ(Status(), GSE::GAME_START) << "after " << entries << " entries";
        }
    }
    ASSERT_EQ(entries, 6);
    EXPECT_EQ(Status(), GSE::GAME_START) << "the sixth entry is judged in the warp's next frame";
    Frame();
    EXPECT_EQ(Status(), GSE::DONUTS_LOOP);

    // The failure sequence moves the status on; the warp raises nothing more.
    SetStatus(GSE::GO_TO_NEXT);
    // A second of frames gives a donut still in motion time to reach the entrance again, yet no
    // jump may be requested.
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(FrameWithJumpRequest());
    EXPECT_EQ(Status(), GSE::GO_TO_NEXT);
    EXPECT_EQ(log_->Count("status:DONUTS_LOOP"), 1);
}

TEST_F(WarpTest, EntriesBeforePlayNeitherCountNorJump) {
    Make("WarpIn_0_2_7", {0, -0.5f, 0});
    Make("Warpout_0_2_7_1", {3, 1, 0});
    SetStatus(GSE::MADE_PUZZLE);
    // The crumbs start at heights 0.5, 1.1 and so on up to 3.5, so they reach the entrance one
    // after another and make six separate entries.
    for (int i = 0; i < 6; ++i) Make("Crumb", {0, 0.5f + 0.6f * static_cast<float>(i), 0});
    for (int i = 0; i < 120; ++i) EXPECT_FALSE(FrameWithJumpRequest());

    // Six entries are what ends a try as a loop, so had the crumbs counted, the status would
    // change soon after play starts.
    SetStatus(GSE::GAME_START);
    Frames(2);
    EXPECT_EQ(Status(), GSE::GAME_START) << "six entries before play must not have counted";
}

}  // namespace
}  // namespace pieces_test
