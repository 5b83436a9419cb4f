// When a frame leaves the engine quiet, so that a run loop that can rest (a page) may stop
// playing frames: only while nothing goes on that would show later without input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/Engine.h"
#include "support/TempAssets.h"

namespace {

// Plays an engine frame by frame and checks when it reports itself quiet and how soon it wants to
// be woken. The fixture builds one engine per test, and small behaviours placed in its scene
// either receive a delayed call or call the engine from their Update, so their requests count only
// once a frame has been played. One test starts and ends each kind of activity in turn in the same
// scene; the other lets two wake requests compete and then lapse.
class Pinged : public platform::Behaviour {
public:
    void Ping() {}
};

// Asks the engine to stay awake, or to wake within some seconds, from its per-frame step.
class Asker : public platform::Behaviour {
public:
    bool keepAwake = false;
    // Negative means no request. Zero would be one, since Update asks for anything from zero up.
    double wakeWithin = -1;
    void Update(float) override {
        if (keepAwake) engine().KeepAwake();
        if (wakeWithin >= 0) engine().WakeWithin(wakeWithin);
    }
    platform::Engine& engine() { return platform::Engine::Current(); }
};

class EngineQuiet : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Add<Pinged>("Pinged").Method("Ping", &Pinged::Ping);
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    // Declared ahead of the engine, as is the registry, so that both outlive it: members are
    // destroyed in reverse order.
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(EngineQuiet, AnythingGoingOnUnseenKeepsItAwakeUntilItEnds) {
    auto& scene = engine->GetScene();
    engine->Frame();
    ASSERT_TRUE(engine->Quiet()) << "an empty scene";
    auto& asker = scene.CreateObject("asker").AddBehaviour<Asker>();
    auto& pinged = scene.CreateObject("pinged").AddBehaviour<Pinged>();
    auto& ball = scene.CreateObject("ball");
    ball.SetActive(false);
    // The cases share one scene and run in order, so each end must leave it quiet for the next.
    // The delayed call is due after 0.5 s; the frame after begin, the 30 in its end step and the
    // one after that make 32, just past half a second at 60 frames a second.
    const struct {
        const char* what;
        std::function<void()> begin, end;
    } cases[] = {
        {"a behaviour asking", [&] { asker.keepAwake = true; }, [&] { asker.keepAwake = false; }},
        {"a delayed call to come", [&] { pinged.Invoke("Ping", 0.5f); }, [&] { for (int f = 0; f < 30; ++f) engine->Frame(); }},
        {"a key held", [&] { engine->GetInput().SetKeyHeld("U", true); }, [&] { engine->GetInput().SetKeyHeld("U", false); }},
        {"a finger down", [&] { engine->GetInput().SetTouches({{1, platform::TouchPhase::Stationary, {10, 10}}}); },
         [&] { engine->GetInput().SetTouches({}); }},
        {"fast play asked for", [&] { engine->GetPace().Ask(4); }, [&] { engine->GetPace().Ask(1); }},
        {"a body falling", [&] {
             ball.SetActive(true);
             ball.AddBody(platform::BodyType::Dynamic);
         }, [&] { ball.SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.begin();
        engine->Frame();
        EXPECT_FALSE(engine->Quiet());
        c.end();
        engine->Frame();
        EXPECT_TRUE(engine->Quiet()) << "once it ended";
    }
    engine->Post([] {});
    // Posted work counts at once, with no frame played between the request and the question.
    EXPECT_FALSE(engine->Quiet()) << "work posted for the next frame";
    engine->Frame();
    EXPECT_TRUE(engine->Quiet());
}

TEST_F(EngineQuiet, TheSoonestWakeAskedForInAFrameHoldsForThatFrameOnly) {
    auto& scene = engine->GetScene();
    auto& soon = scene.CreateObject("soon").AddBehaviour<Asker>();
    auto& later = scene.CreateObject("later").AddBehaviour<Asker>();
    soon.wakeWithin = 0.25;
    later.wakeWithin = 3;
    engine->Frame();
    EXPECT_DOUBLE_EQ(engine->WakeWithinSeconds(), 0.25);
    EXPECT_TRUE(engine->Quiet()) << "a wake to come is no reason to keep playing frames";
    // Requests are gathered afresh each frame: with the sooner asker silent, the answer rises from
    // 0.25 to 3 instead of staying at the smallest value seen.
    soon.wakeWithin = -1;
    engine->Frame();
    EXPECT_DOUBLE_EQ(engine->WakeWithinSeconds(), 3);
    later.wakeWithin = -1;
    engine->Frame();
    // No request at all reads as infinity, so a caller can take the minimum with its own delays.
    EXPECT_TRUE(std::isinf(engine->WakeWithinSeconds()));
}

}  // namespace
