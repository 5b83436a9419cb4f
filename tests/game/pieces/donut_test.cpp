// The donut: hanging until play, the two ends of a try it notices itself, and the bump sound.
#include "game/pieces/DonutsScript.h"
#include "game/support/PiecesWorld.h"

namespace pieces_test {
namespace {

using nlohmann::json;

// The base set-up runs first, and the templates and the clip are on disk before a test makes its
// first object by template name.
class DonutTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        WriteDonutTemplates();
        WriteTemplate("Floor", BoxTemplate(4.0f, 0.2f));
        // A dynamic body gives the crate its fall, and the small box gives it something to hit
        // with.
        WriteTemplate("Crate", {{"components", json::array({{{"type", "Rigidbody2D"}, {"body", "dynamic"}},
                                                            {{"type", "Collider2D"}, {"box", {{"size", {0.3, 0.3}}}}}})}});
        // By the scale of failure_sound_test.cpp, where 11025 samples are half a second, 4410 last
        // a fifth of a second, about 12 frames, so a test that looks after each frame can catch
        // the sound.
        WriteSilentClip("bump", 4410);
    }
    // The pointer is dereferenced unchecked, so the object passed in must carry a DonutsScript.
    static DonutsScript& Script(platform::GameObject& donut) { return *donut.GetBehaviour<DonutsScript>(); }
    // Runs frames until the status leaves GAME_START (or the limit); returns the frames run.
    int RunWhilePlaying(int limit) {
        // The status is read before each frame, so the result is 0 when play has not begun. A
        // result equal to the limit does not tell whether the last frame ended the try, so callers
        // check Status() themselves.
        int n = 0;
        while (Status() == GSE::GAME_START && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(DonutTest, HangsStillBeforePlayWhateverHitsIt) {
    platform::GameObject& donut = Make("Donuts_0_1", {0, 1, 0});
    Make("Crate", {0.05f, 2, 0});  // drops onto the hanging donut
    SetStatus(GSE::MADE_PUZZLE);
    // 90 frames are a second and a half, long enough for the crate to drop one unit and strike the
    // donut.
    Frames(90);
    ASSERT_NE(donut.body, nullptr);
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic);
    EXPECT_FLOAT_EQ(donut.WorldPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(donut.WorldPosition().y, 1.0f);
    EXPECT_FALSE(Script(donut).donutsMoving);

    SetStatus(GSE::GAME_START);
    Frame();
    EXPECT_TRUE(Script(donut).donutsMoving);
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Dynamic);
    Frames(20);
    EXPECT_LT(donut.WorldPosition().y, 0.9f) << "released, it falls";
}

// Makes a donut during its own frame step, as the level builder does when a level follows another.
class DonutSpawner : public platform::Behaviour {
public:
    // Doubles as the guard that stops Update from making a donut every frame: once it refers to a
    // live object, nothing more is made.
    platform::ObjectRef made;
    void Update(float) override {
        if (!made) made = &scene().Instantiate("Donuts_0_1", platform::Vec3{0, 1, 0});
    }
};

TEST_F(DonutTest, ADonutMadeMidFrameHangsStillToo) {
    platform::GameObject& spawnerObject = scene().CreateObject("Spawner");
    auto& spawner = spawnerObject.AddBehaviour<DonutSpawner>();
    SetStatus(GSE::MADE_PUZZLE);
    Frames(2);
    ASSERT_TRUE(spawner.made);
    // The height is taken after the making frame and compared exactly later, so any drift over the
    // next 120 frames fails. The looser check against 1.0 covers the making frame itself.
    const float y = spawner.made->WorldPosition().y;
    Frames(120);
    EXPECT_FLOAT_EQ(spawner.made->WorldPosition().y, y);
    EXPECT_NEAR(y, 1.0f, 0.01f);
}

TEST_F(DonutTest, ComingToRestOnAFlatEndsTheTryAsSleep) {
    platform::GameObject& donut = Make("Donuts_0_1", {0.3f, 0.6f, 0});
    Make("Floor", {0, 0, 0});
    SetStatus(GSE::GAME_START);
    RunWhilePlaying(600);
    EXPECT_EQ(Status(), GSE::DONUTS_SLEEP);
    EXPECT_EQ(log_->Count("sleep"), 1);
    EXPECT_TRUE(Script(donut).donutsSleeping);
    // The floor is 0.2 high and centred on 0, so its top is at 0.1. The donut's centre rests 0.13
    // above that, at about 0.23.
    EXPECT_NEAR(donut.WorldPosition().y, 0.1f + 0.13f, 0.02f);
}

TEST_F(DonutTest, ADonutThatHasSleptNeverReportsAFall) {
    platform::GameObject& donut = Make("Donuts_0_1", {0, 0.6f, 0});
    Make("Floor", {0, 0, 0});
    SetStatus(GSE::GAME_START);
    RunWhilePlaying(600);
    ASSERT_EQ(Status(), GSE::DONUTS_SLEEP);

    // Back in play (as a retry would) with the same donut dropped far below the board.
    SetStatus(GSE::GAME_START);
    // The floor spans x from -2 to 2, so x = 5 is clear of it, and -22 is past the fall line at
    // -20. A donut that had not slept would end the try here.
    donut.SetWorldPosition({5, -22, 0});
    Frames(10);
    EXPECT_EQ(Status(), GSE::GAME_START);
    EXPECT_EQ(log_->Count("sleep"), 1);
}

TEST_F(DonutTest, RestingAfterTheBasketLogsSleepButLeavesTheStatus) {
    platform::GameObject& donut = Make("Donuts_0_1", {0, 0.6f, 0});
    Make("Floor", {0, 0, 0});
    SetStatus(GSE::GAME_START);
    // These frames in play release the donut before the status moves on to BASKET_IN.
    Frames(5);
    SetStatus(GSE::BASKET_IN);
    // The loop watches the donut's own flag because the status is expected to stay put;
    // RunWhilePlaying would return at once under BASKET_IN.
    for (int i = 0; i < 600 && !Script(donut).donutsSleeping; ++i) Frame();
    EXPECT_TRUE(Script(donut).donutsSleeping);
    EXPECT_EQ(log_->Count("sleep"), 1);
    EXPECT_EQ(Status(), GSE::BASKET_IN);
}

TEST_F(DonutTest, FallLineIsStrictlyBelowMinusTwenty) {
    struct Case {
        float y;
        GSE expected;
    };
    for (const Case& c : {Case{-20.0f, GSE::GAME_START}, Case{-20.01f, GSE::DONUTS_FALL}, Case{-19.99f, GSE::GAME_START}}) {
        SCOPED_TRACE("donut at y = " + std::to_string(c.y));
        // The middle case leaves the status at DONUTS_FALL, so each round goes back to the state
        // before play and hangs a new donut.
        SetStatus(GSE::MADE_PUZZLE);
        platform::GameObject& donut = Make("FloatingDonut", {0, c.y, 0});  // no gravity: it stays put
        Frame();
        SetStatus(GSE::GAME_START);
        Frames(5);  // released in the first, tested in the others; too short to fall asleep
        EXPECT_EQ(donut.WorldPosition().y, c.y);
        EXPECT_EQ(Status(), c.expected);
        // The old donut is cleared away before the next round, so that one below the line cannot
        // report a fall in another case's frames.
        scene().Destroy(&donut);
        Frame();
    }
}

TEST_F(DonutTest, RollingOffTheBoardReportsAFallTheFrameAfterItPassesTheLine) {
    platform::GameObject& donut = Make("Donuts_0_1", {0, 0, 0});
    SetStatus(GSE::GAME_START);
    float y = donut.WorldPosition().y;
    int frames = 0;
    while (Status() == GSE::GAME_START && frames < 300) {
        // Holds the height at which the coming frame starts, which is the height that frame's fall
        // test sees. If a frame takes the donut from -19.9 to -20.2, the status is still
        // GAME_START after it; the next frame starts at -20.2 and reports the fall.
        y = donut.WorldPosition().y;
        Frame();
        ++frames;
        if (Status() == GSE::GAME_START) {
            EXPECT_GE(y, -20.0f);
        }
    }
    EXPECT_EQ(Status(), GSE::DONUTS_FALL);
    EXPECT_LT(y, -20.0f);
    EXPECT_EQ(log_->Count("status:DONUTS_FALL"), 1);
}

TEST_F(DonutTest, OnlyContactsFasterThanOneUnitPerSecondBump) {
    struct Case {
        platform::Vec2 relativeVelocity;
        bool sounds;
    };
    // The limit applies to the length of the velocity, not to either axis: (0.8, 0.7) has a speed
    // of about 1.06 and sounds although both parts are below 1, while a speed of exactly 1 stays
    // silent.
    const Case cases[] = {
        {{0, -1.0f}, false}, {{1.0f, 0}, false}, {{0, 0}, false}, {{0, -1.001f}, true}, {{0.8f, 0.7f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("relative velocity (" + std::to_string(c.relativeVelocity.x) + ", " +
                     std::to_string(c.relativeVelocity.y) + ")");
        platform::GameObject& donut = Make("Donuts_0_1", {0, 0, 0});
        // The handler is called directly and no frame runs before the check, so IsPlaying reflects
        // this contact alone. A new donut for each case keeps an earlier sound from leaking in.
        Script(donut).OnCollisionEnter2D({nullptr, c.relativeVelocity});
        EXPECT_EQ(donut.audio->IsPlaying(), c.sounds);
        scene().Destroy(&donut);
        Frame();
    }
}

TEST_F(DonutTest, LandingHardOnTheFloorBumps) {
    platform::GameObject& donut = Make("Donuts_0_1", {0, 1.5f, 0});
    Make("Floor", {0, 0, 0});
    SetStatus(GSE::GAME_START);
    bool bumped = false;
    // Looks after every frame and stops at the first sound, since the short clip would be over by
    // the end of a fixed wait.
    for (int i = 0; i < 60 && !bumped; ++i) {
        Frame();
        bumped = donut.audio->IsPlaying();
    }
    EXPECT_TRUE(bumped);
}

}  // namespace
}  // namespace pieces_test
