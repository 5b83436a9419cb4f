// The order of a behaviour's steps and of the steps within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TempAssets.h"

namespace {

std::vector<std::string> gTrace;

class Tracer : public platform::Behaviour {
public:
    std::string tag = "t";
    void Awake() override { gTrace.push_back(tag + ".awake"); }
    void Start() override { gTrace.push_back(tag + ".start"); }
    void Update(float) override { gTrace.push_back(tag + ".update"); }
    void Ping() { gTrace.push_back(tag + ".ping"); }
};

// Spawns a child object from its first frame, to see when the newcomer starts.
class Spawner : public platform::Behaviour {
public:
    void Update(float) override {
        gTrace.push_back("spawner.update");
        if (spawned) return;
        spawned = true;
        auto& o = scene().CreateObject("late");
        auto t = std::make_unique<Tracer>();
        t->tag = "late";
        o.AddBehaviour(std::move(t));
    }
    bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        registry.Add<Tracer>("Tracer").Field("tag", &Tracer::tag).Method("Ping", &Tracer::Ping);
        registry.Add<Spawner>("Spawner");
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(LifecycleTest, CreationThenStartThenFramesAndNewcomersStartBeforeTheirFirstFrame) {
    assets.Write("templates/Pair.json", R"({"name": "Pair", "components": [{"type": "Tracer", "tag": "a"}],
        "children": [{"name": "Kid", "components": [{"type": "Tracer", "tag": "b"}]}]})");
    engine->GetScene().Instantiate("Pair", {0, 0, 0});
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.awake", "b.awake"}));  // on creation, whole tree first

    engine->GetScene().CreateObject("spawner").AddBehaviour<Spawner>();
    gTrace.clear();
    engine->Frame();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "spawner.update", "late.awake"}));
    gTrace.clear();
    engine->Frame();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"late.start", "a.update", "b.update", "spawner.update", "late.update"}));
}

TEST_F(LifecycleTest, DestroyedObjectAnswersUntilTheEndOfTheFrameThenReadsAsGone) {
    auto& scene = engine->GetScene();
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    platform::ObjectRef parentRef(&parent), childRef(&child);
    scene.Destroy(&parent);
    ASSERT_TRUE(parentRef);
    EXPECT_TRUE(parentRef->IsDestroyed());
    EXPECT_TRUE(childRef->IsDestroyed());  // children go with their parent
    EXPECT_EQ(childRef->Path(), "parent/child");
    engine->Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.Find("parent"), nullptr);
}

TEST_F(LifecycleTest, DelayedCallRunsByNameOnceDueAndIsDroppedWithItsObject) {
    auto& scene = engine->GetScene();
    auto& keep = scene.CreateObject("keep").AddBehaviour<Tracer>();
    keep.tag = "keep";
    auto& doomed = scene.CreateObject("doomed").AddBehaviour<Tracer>();
    doomed.tag = "doomed";
    engine->Frame();
    gTrace.clear();
    keep.Invoke("Ping", 0.5f);
    doomed.Invoke("Ping", 0.5f);
    scene.Destroy(&doomed.gameObject());
    for (int f = 1; f <= 29; ++f) engine->Frame();
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 0) << "not before 0.5 s";
    engine->Frame();  // the 30th frame after the call: 0.5 s
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 1);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "doomed.ping"), 0);
    for (int f = 0; f < 60; ++f) engine->Frame();
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 1) << "a delayed call runs once";
}

TEST_F(LifecycleTest, InvokeOfAnUnknownMethodIsLoggedNotRun) {
    platform::LogCapture log;
    auto& t = engine->GetScene().CreateObject("o").AddBehaviour<Tracer>();
    t.Invoke("Nope", 0);
    EXPECT_TRUE(log.Contains("error: Invoke: Tracer has no method 'Nope'"));
}

}  // namespace
