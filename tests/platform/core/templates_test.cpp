// Templates and scenes as data: what loads, how instances are named, and the errors that
// name the file and the key instead of crashing.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TempAssets.h"

namespace {

// Checks how template and scene JSON becomes objects, and how damaged data is reported. Holder
// offers a field for each kind of value the tests load and a method a pointer area can call. The
// fixture registers those names, and each test writes JSON into a temporary folder, loads it
// through the scene, then inspects the objects or the error text. The error tests also check that
// a failed load leaves the object count or the camera as it was.
class Holder : public platform::Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    platform::ObjectRef target;
    std::vector<platform::ObjectRef> items;
    // Not registered as a field, so JSON cannot set it; it only counts calls of OnPress.
    int pressed = 0;
    void OnPress() { ++pressed; }
};

class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The strings are the keys JSON must use. A key that is not registered, such as "nosuch",
        // makes the template fail.
        registry.Add<Holder>("Holder")
            .Field("flag", &Holder::flag).Field("count", &Holder::count).Field("speed", &Holder::speed)
            .Field("label", &Holder::label).Field("target", &Holder::target).Field("items", &Holder::items)
            .Method("OnPress", &Holder::OnPress);
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    // Loads the given text as the template Bad and hands back the error message. Only
    // TemplateError is caught, so an exception of another type escapes and fails the test.
    std::string LoadError(const std::string& json) {
        assets.Write("templates/Bad.json", json);
        try {
            engine->GetScene().Instantiate("Bad", {0, 0, 0});
        } catch (const platform::TemplateError& e) {
            return e.what();
        }
        return "";
    }
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(TemplatesTest, InstanceIsNamedCloneAndCarriesComponentsFieldsAndReferences) {
    assets.Write("templates/Thing_0_1.json", R"({
      "name": "Thing_0_1", "sprite": {"sprite": "wood", "order": 3, "mask": "inside"},
      "components": [
        {"type": "Holder", "flag": true, "count": 4, "speed": 1.5, "label": "hi",
         "target": "Canvas/Text", "items": ["Canvas", "Canvas/Text"]},
        {"type": "PointerArea", "box": [1, 1], "press": "Holder.OnPress"},
        {"type": "Collider2D", "plank": {"from": [-0.5, 0], "to": [0.5, 0], "thickness": 0.1}, "friction": 0.3}
      ],
      "children": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                    "children": [{"name": "Text", "components": [{"type": "TextLabel", "text": "0"}]}]}]})");
    auto& o = engine->GetScene().Instantiate("Thing_0_1", {1, 2, 0}, 90);
    // The instance name is the template's name with "(Clone)" added, which is also how paths from
    // the top of the scene begin.
    EXPECT_EQ(o.Name(), "Thing_0_1(Clone)");
    EXPECT_EQ(o.WorldPosition(), (platform::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(o.LocalRotation(), 90);
    ASSERT_TRUE(o.sprite);
    EXPECT_EQ(o.sprite->sortingOrder, 3);
    EXPECT_EQ(o.sprite->mask, platform::MaskInteraction::VisibleInsideMask);
    auto* h = o.GetBehaviour<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->count, 4);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_EQ(h->label, "hi");
    // The path is read from the object that carries the Holder, and it names a child, so
    // references can only be settled once the children exist.
    EXPECT_EQ(h->target.get(), o.Find("Canvas/Text"));
    ASSERT_EQ(h->items.size(), 2u);
    EXPECT_EQ(h->items[0].get(), o.Find("Canvas"));
    ASSERT_EQ(o.colliders.size(), 1u);
    // The plank runs from x = -0.5 to x = 0.5, so the collider is 1.0 long.
    EXPECT_FLOAT_EQ(o.colliders[0].size.x, 1.0f);
    EXPECT_FLOAT_EQ(o.colliders[0].friction, 0.3f);
    // "Holder.OnPress" must have become a callback bound to the Holder on this same object;
    // calling it below raises pressed from 0 to 1.
    ASSERT_TRUE(o.pointer && o.pointer->onPress);
    o.pointer->onPress();
    EXPECT_EQ(h->pressed, 1);
    EXPECT_EQ(engine->GetScene().FindPath("Thing_0_1(Clone)/Canvas/Text")->text->text, "0");
}

// One damaged text and the words its error must contain. For TemplateErrorTest json is a whole
// template; for SceneCameraErrorTest it is just the value of "camera".
struct BadCase {
    const char* json;
    const char* mentions;
};

class TemplateErrorTest : public TemplatesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, FailsWithTheFileAndTheKeyAndLeavesNothingBehind) {
    // Compared with the count after the failure, because the fault may lie in a second component
    // or in a child, when part of the object could already have been built.
    std::size_t before = engine->GetScene().ObjectCount();
    std::string error = LoadError(GetParam().json);
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(engine->GetScene().ObjectCount(), before);
}

// The number cases are valid JSON but do not fit their fields: 1e300 and 1e39 exceed the largest
// float, about 3.4e38, while 4294967296 is 2 to the power 32 and too big for an int. The two
// Holder press cases differ: one has the component but no such method, the other lacks the
// component.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateErrorTest, ::testing::Values(
    BadCase{R"({"name": "B", "colour": 1})", "colour"},
    BadCase{R"({"name": "B", "components": [{"type": "NoSuchScript"}]})", "NoSuchScript"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder", "nosuch": 1}]})", "nosuch"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder", "count": "four"}]})", "count"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder", "target": "Missing/Path"}]})", "Missing/Path"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder"}, {"type": "PointerArea", "press": "Holder.Nope"}]})", "Nope"},
    BadCase{R"({"name": "B", "components": [{"type": "PointerArea", "press": "Holder.OnPress"}]})", "Holder"},
    BadCase{R"({"name": "B", "children": [{"name": "C", "sprite": {"sprite": "x", "mask": "sometimes"}}]})", "mask"},
    BadCase{R"({"name": "B", "components": [{"type": "Collider2D"}]})", "Collider2D"},
    BadCase{R"({"name": "B", "position": "here"})", "position"},
    BadCase{R"({"name": "B", "position": [1]})", "position"},
    BadCase{R"({"name": "B", "scale": 1e300})", "scale"},
    BadCase{R"({"name": "B", "sprite": {"sprite": "x", "order": 1e30}})", "sprite.order"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder", "count": 4294967296}]})", "count"},
    BadCase{R"({"name": "B", "components": [{"type": "Holder", "speed": 1e39}]})", "speed"},
    BadCase{R"({"name": )", "not valid JSON"},
    BadCase{R"([1, 2])", "JSON object"}));

TEST_F(TemplatesTest, MissingTemplateAndUnsafePathsAreErrors) {
    auto& scene = engine->GetScene();
    EXPECT_THROW(scene.Instantiate("Nowhere", {0, 0, 0}), platform::TemplateError);
    // A name that climbs out of the templates folder gives the same exception type as a missing
    // template, so callers need to handle just one.
    EXPECT_THROW(scene.Instantiate("../../etc/passwd", {0, 0, 0}), platform::TemplateError);
    EXPECT_THROW(scene.Instantiate("", {0, 0, 0}), platform::TemplateError);
}

TEST_F(TemplatesTest, SceneObjectsMayBeTemplatesAndAllWakeBeforeAnyStarts) {
    assets.Write("templates/Piece.json", R"({"name": "Piece", "components": [{"type": "Holder", "count": 1}]})");
    // An entry may name a template and override its name and position, or describe an object in
    // place. The given name is used as it stands, without "(Clone)".
    assets.Write("scenes/s.json", R"({"camera": {"size": 6},
        "objects": [{"template": "Piece", "name": "First", "position": [1, 0]},
                    {"name": "Second", "components": [{"type": "Holder", "target": "First"}]}]})");
    engine->GetScene().LoadScene("s");
    auto* first = engine->GetScene().Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBehaviour<Holder>()->count, 1);
    // Second has no child called First, so here the reference is looked up among the scene's other
    // objects.
    EXPECT_EQ(engine->GetScene().Find("Second")->GetBehaviour<Holder>()->target.get(), first);
    EXPECT_FLOAT_EQ(engine->GetScene().MainCamera().orthographicSize, 6);
}

TEST_F(TemplatesTest, TheSceneSetsTheCameraPlaceAndBackground) {
    assets.Write("scenes/s.json", R"({"camera": {"size": 5, "position": [1.5, -2], "background": "#102030"}})");
    engine->GetScene().LoadScene("s");
    const platform::Camera& camera = engine->GetScene().MainCamera();
    EXPECT_EQ(camera.position, (platform::Vec2{1.5f, -2}));
    // Each pair of hex digits is one channel, so "10" gives 0x10, which is 16. Alpha is not in the
    // text and comes out as 255.
    EXPECT_EQ(camera.background, (platform::Color{0x10, 0x20, 0x30, 255}));
}

// A separate suite name keeps the camera cases away from the template test, since each list of
// cases belongs to one suite.
class SceneCameraErrorTest : public TemplatesTest, public ::testing::WithParamInterface<BadCase> {};

// A damaged camera block stops the scene with the key at fault and keeps the camera it had.
TEST_P(SceneCameraErrorTest, FailsWithTheFileAndTheKeyAndKeepsTheCamera) {
    assets.Write("scenes/good.json", R"({"camera": {"size": 7, "position": [1, 1]}})");
    // The case is spliced in as the camera value, for example {"camera": {"size": 0}, "objects":
    // []}, so the camera is the only thing wrong.
    assets.Write("scenes/s.json", std::string(R"({"camera": )") + GetParam().json + R"(, "objects": []})");
    auto& scene = engine->GetScene();
    scene.LoadScene("good");
    try {
        scene.LoadScene("s");
        FAIL() << "a damaged camera must stop the load";
    } catch (const platform::TemplateError& e) {
        const std::string error = e.what();
        EXPECT_NE(error.find("s.json"), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    }
    // Several cases pair a good size of 4 with a bad position. The size must still read 7, so no
    // part of the block may be applied before all of it has been checked.
    EXPECT_EQ(scene.MainCamera().orthographicSize, 7);
    EXPECT_EQ(scene.MainCamera().position, (platform::Vec2{1, 1}));
}

// A size must be above zero and fit a float, and a position must be exactly two numbers. The
// "sizu" case also has a short position, yet the unknown key is what must be reported.
INSTANTIATE_TEST_SUITE_P(Cases, SceneCameraErrorTest, ::testing::Values(
    // The fuzzers' find: one number where [x, y] belongs was read past the array's end.
    BadCase{R"({"size": 4, "position": [0]})", "camera.position"},
    BadCase{R"({"size": 4, "position": []})", "camera.position"},
    BadCase{R"({"size": 4, "position": [1, 2, 3]})", "camera.position"},
    BadCase{R"({"size": 4, "position": [1, "2"]})", "camera.position"},
    BadCase{R"({"size": 4, "position": {"x": 1}})", "camera.position"},
    BadCase{R"({"size": "big"})", "camera.size"},
    BadCase{R"({"size": 0})", "camera.size"},
    BadCase{R"({"size": -5})", "camera.size"},
    BadCase{R"({"size": 1e300})", "camera.size"},
    BadCase{R"({"position": [0, 0], "background": "#12"})", "camera.background"},
    BadCase{R"({"background": 7})", "camera.background"},
    BadCase{R"({"sizu": 5, "position": [0]})", "camera.sizu"},
    BadCase{R"([5, [0, 0]])", "camera"}));

TEST_F(TemplatesTest, ASceneStopsLoadingOnADamagedTemplateItRequiresAndKeepsNoTrialCopies) {
    assets.Write("templates/Piece.json", R"({"name": "Piece", "components": [{"type": "Holder", "count": 1}]})");
    // The text stops in the middle of a string, so it cannot be parsed at all.
    assets.Write("templates/Broken.json", R"({"name": "Broken", "components": [{"type": "Hol)");
    assets.Write("scenes/good.json", R"({"requires": ["Piece"], "objects": [{"name": "Only"}]})");
    // Broken appears only under "requires" and no object uses it, so the load can fail only if
    // required templates are tried up front.
    assets.Write("scenes/bad.json", R"({"requires": ["Piece", "Broken"], "objects": [{"name": "Only"}]})");
    auto& scene = engine->GetScene();

    scene.LoadScene("good");
    EXPECT_NE(scene.Find("Only"), nullptr);
    EXPECT_EQ(scene.Find("Piece"), nullptr) << "the trial build is gone again";
    // The count would show a leftover trial copy under whatever name it had.
    EXPECT_EQ(scene.Objects().size(), 1u);

    try {
        scene.LoadScene("bad");
        FAIL() << "a damaged required template must stop the load";
    } catch (const platform::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
    }
}

}  // namespace
