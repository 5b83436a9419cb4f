// The order of a behaviour's steps and of the steps within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TempAssets.h"

namespace {

// Shared log of the behaviours below, in the order their steps ran. It is global because the
// engine creates some of them from templates, where a test has no chance to hand them a list. It
// outlives a test, so SetUp() empties it.
std::vector<std::string> gTrace;

// Writes its tag and the step's name at each call. The tag is read at that moment, so a tag set
// after AddBehaviour() shows in later steps but not in awake.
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
        // Without this guard every frame would add another late object and the second frame's
        // trace would grow.
        if (spawned) return;
        spawned = true;
        auto& o = scene().CreateObject("late");
        auto t = std::make_unique<Tracer>();
        // The tag has to be set before the behaviour is added, since Awake() runs during
        // AddBehaviour() and the trace expects late.awake.
        t->tag = "late";
        o.AddBehaviour(std::move(t));
    }
    bool spawned = false;
};

// Deactivates or destroys its own object from its per-frame step.
class Quitter : public platform::Behaviour {
public:
    // Chooses between the two ways an object can drop out during a frame, which the frame loop
    // treats differently for the behaviours that follow on the same object.
    bool destroy = false;
    void Update(float) override {
        gTrace.push_back("quit.update");
        if (destroy) scene().Destroy(&gameObject());
        else gameObject().SetActive(false);
    }
};

// No per-frame step at all.
class Still : public platform::Behaviour {};

// Adds nothing to Tracer; it exists so that a lookup by the base kind has a derived one to find.
class Spun : public Tracer {};

// Keeps the update entries in order and drops awake and start, so a test can compare frames
// without caring when its objects were set up.
std::vector<std::string> Updates() {
    std::vector<std::string> out;
    for (const std::string& t : gTrace)
        if (t.ends_with(".update")) out.push_back(t);
    return out;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        // Templates create a Tracer by this name and fill its tag, and Invoke() finds Ping by its
        // name. Behaviours added directly by type, such as Quitter, need no entry here.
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
    // The late object wakes inside the spawner's update but gets neither start nor update in this
    // frame. Its start opens the next frame, ahead of the updates of older objects.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "spawner.update", "late.awake"}));
    gTrace.clear();
    engine->Frame();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"late.start", "a.update", "b.update", "spawner.update", "late.update"}));
}

TEST_F(LifecycleTest, DestroyedObjectAnswersUntilTheEndOfTheFrameThenReadsAsGone) {
    auto& scene = engine->GetScene();
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    // The refs follow the objects' lifetime, while the plain references parent and child must not
    // be used once the frame below has removed the objects.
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
    // A frame advances 1/60 s, so 29 frames make about 0.483 s, just short of the delay.
    for (int f = 1; f <= 29; ++f) engine->Frame();
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 0) << "not before 0.5 s";
    engine->Frame();  // the 30th frame after the call: 0.5 s
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 1);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "doomed.ping"), 0);
    // Another full second, twice the delay, gives a repeating call time to show itself.
    for (int f = 0; f < 60; ++f) engine->Frame();
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "keep.ping"), 1) << "a delayed call runs once";
}

TEST_F(LifecycleTest, InvokeOfAnUnknownMethodIsLoggedNotRun) {
    platform::LogCapture log;
    auto& t = engine->GetScene().CreateObject("o").AddBehaviour<Tracer>();
    // No frame is run afterwards: the name is looked up at the call, not when the delay ends.
    t.Invoke("Nope", 0);
    EXPECT_TRUE(log.Contains("error: Invoke: Tracer has no method 'Nope'"));
}

}  // namespace

TEST_F(LifecycleTest, AnObjectTakesPartInAFrameAsItStoodAtItsFirstBehaviour) {
    auto& scene = engine->GetScene();
    auto& leaving = scene.CreateObject("leaving");
    leaving.AddBehaviour<Still>();
    // The tags are set after Awake() has already run under the default tag, which does no harm
    // because Updates() filters those entries out.
    leaving.AddBehaviour<Tracer>().tag = "before";
    leaving.AddBehaviour<Quitter>();  // deactivates it: its last behaviour still runs this frame
    leaving.AddBehaviour<Tracer>().tag = "after";
    auto& doomed = scene.CreateObject("doomed");
    doomed.AddBehaviour<Quitter>().destroy = true;
    doomed.AddBehaviour<Tracer>().tag = "gone";  // its object went before its turn
    scene.CreateObject("other").AddBehaviour<Tracer>().tag = "other";

    engine->Frame();
    // Deactivating lets the rest of the object's behaviours finish the frame, hence after.update.
    // Destroying stops them at once, so gone.update is missing after the second quit.update.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"before.update", "quit.update", "after.update", "quit.update",
                                                   "other.update"}));
    gTrace.clear();
    engine->Frame();
    EXPECT_EQ(Updates(), (std::vector<std::string>{"other.update"}));
    gTrace.clear();
    leaving.SetActive(true);
    engine->Frame();
    // Reactivated, the object runs its whole list again, including the Quitter that switches it
    // off once more. The doomed object was removed at the end of the first frame.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"before.update", "quit.update", "after.update", "other.update"}));
}

TEST_F(LifecycleTest, ABehaviourIsFoundByKindOnceAddedAndByItsBaseKind) {
    auto& o = engine->GetScene().CreateObject("o");
    o.AddBehaviour<Still>();
    // Asking before the Tracer exists matters: a miss must not be remembered, or the lookups after
    // the adds below would still return null.
    EXPECT_EQ(o.GetBehaviour<Tracer>(), nullptr);
    Spun& spun = o.AddBehaviour<Spun>();
    o.AddBehaviour<Tracer>();
    EXPECT_EQ(o.GetBehaviour<Tracer>(), &spun) << "the first that is one";
    EXPECT_EQ(o.GetBehaviour<Spun>(), &spun);
    EXPECT_EQ(o.GetBehaviour<Quitter>(), nullptr);
    const Quitter& quitter = o.AddBehaviour<Quitter>();
    EXPECT_EQ(o.GetBehaviour<const Quitter>(), &quitter);
}

TEST_F(LifecycleTest, ClearingTheSceneDropsEveryObjectStartAndDelayedCallBeforeTheNextLoad) {
    auto& kept = engine->GetScene().CreateObject("old");
    auto& tracer = kept.AddBehaviour<Tracer>();
    tracer.tag = "old";
    // With no frame run yet, both the start and this call, due at once, are still pending when the
    // scene is cleared. The references kept and tracer are dead after Clear().
    tracer.Invoke("Ping", 0.0f);
    // Any value other than the default will do; it shows that Clear() resets the camera as well.
    engine->GetScene().MainCamera().orthographicSize = 9;
    engine->GetScene().Clear();
    gTrace.clear();
    engine->Frame();
    EXPECT_TRUE(gTrace.empty()) << "no start, step or delayed call of the old scene runs";
    EXPECT_EQ(engine->GetScene().ObjectCount(), 0u);
    EXPECT_EQ(engine->GetScene().MainCamera().orthographicSize, platform::Camera{}.orthographicSize);
}

TEST(EngineCurrent, AnEngineMadeInsideAnotherHandsTheMainThreadBackWhenAskedTo) {
    TempAssets assets;
    auto make = [&] {
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        return std::make_unique<platform::Engine>(std::move(s));
    };
    auto outer = make();
    auto inner = make();
    EXPECT_EQ(&platform::Engine::Current(), inner.get());
    // Destroying the current engine leaves none current; the outer one does not step back in until
    // MakeCurrent() is called.
    inner.reset();
    EXPECT_FALSE(platform::Engine::HasCurrent());
    outer->MakeCurrent();
    EXPECT_EQ(&platform::Engine::Current(), outer.get());
}

TEST(LogOnlyTo, KeepsEveryLineToOneSinkUntilLifted) {
    platform::LogCapture everyone;
    std::vector<std::string> alone;
    const int id = platform::Log::AddSink([&](platform::Log::Level, const std::string& line) { alone.push_back(line); });
    platform::Log::OnlyTo(id);
    platform::Log::Info("inside");
    // Zero lifts the restriction. The sink itself stays registered, so it hears the next line
    // along with the others.
    platform::Log::OnlyTo(0);
    platform::Log::Info("outside");
    // The sink writes to a local vector by reference, so it has to be removed before the test
    // returns.
    platform::Log::RemoveSink(id);
    EXPECT_EQ(alone, (std::vector<std::string>{"inside", "outside"}));
    EXPECT_FALSE(everyone.Contains("inside"));
    EXPECT_TRUE(everyone.Contains("outside"));
    // A sink removed while it alone hears the log gives the log back to everyone.
    const int gone = platform::Log::AddSink([](platform::Log::Level, const std::string&) {});
    // If removal left the restriction pointing at this id, the line logged next would reach no
    // sink.
    platform::Log::OnlyTo(gone);
    platform::Log::RemoveSink(gone);
    platform::Log::Info("after");
    EXPECT_TRUE(everyone.Contains("after"));
}
