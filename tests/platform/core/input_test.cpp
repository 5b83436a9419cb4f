// Pointer events reach the topmost area under the pointer, through the same queue that real
// events and replays use.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Gamepads.h"
#include "support/TempAssets.h"

namespace {

// Builds an engine with a 540 by 960 screen around an empty asset folder, then plays queued
// pointer events into areas that log what they hear. A test places areas with Area(), queues input
// with At(), calls engine->Frame() and then compares the events list. Members are destroyed in
// reverse order, so the engine goes before the registry and assets it was built from.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        s.screenWidth = 540;
        s.screenHeight = 960;
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    // The handlers hold the name by value, because they run long after this reference parameter is
    // gone, and the fixture by pointer, so they write to its events list. The area is filled in
    // first and then assigned to the object.
    platform::GameObject& Area(const std::string& name, platform::Vec3 at, platform::Vec2 size, int order) {
        auto& o = engine->GetScene().CreateObject(name);
        o.SetLocalPosition(at);
        platform::PointerArea a;
        a.size = size;
        a.sortingOrder = order;
        a.onPress = [this, name] { events.push_back(name + ".press"); };
        a.onRelease = [this, name] { events.push_back(name + ".release"); };
        a.onClick = [this, name] { events.push_back(name + ".click"); };
        a.onLeave = [this, name] { events.push_back(name + ".leave"); };
        o.pointer = a;
        return o;
    }
    void At(platform::PointerInput::Kind kind, platform::Vec2 world) {
        // Tests think in world units but the queue takes screen points. The size here must match
        // the one given in SetUp, or the points would land away from the areas they aim at.
        auto screen = engine->GetScene().MainCamera().WorldToScreen(world, 540, 960);
        engine->GetInput().Queue({kind, screen});
    }
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
    std::vector<std::string> events;
};

TEST_F(InputTest, TopmostOverlappingAreaTakesPressReleaseAndClick) {
    Area("low", {0, 0, 0}, {2, 2}, 0);
    Area("high", {0.5f, 0, 0}, {1, 1}, 5);
    At(platform::PointerInput::Press, {0.5f, 0});
    At(platform::PointerInput::Release, {0.5f, 0});
    engine->Frame();
    // The point is inside both areas, so order 5 beats order 0 and low hears nothing. The leave
    // follows the click although no move was queued: letting go also ends the pointer's stay on
    // the area.
    EXPECT_EQ(events, (std::vector<std::string>{"high.press", "high.release", "high.click", "high.leave"}));
    events.clear();
    // This point is 0.8 from the centre of low but 1.3 from the centre of high. With no release
    // queued, the press stands alone.
    At(platform::PointerInput::Press, {-0.8f, 0});  // only the low area is there
    engine->Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"low.press"}));
}

TEST_F(InputTest, DraggingOffAnAreaLeavesItAndReleasingElsewhereIsNoClick) {
    Area("button", {0, 0, 0}, {1, 1}, 0);
    At(platform::PointerInput::Press, {0, 0});
    At(platform::PointerInput::Move, {3, 3});
    At(platform::PointerInput::Release, {3, 3});
    engine->Frame();
    // The move brings the leave, and the release still goes to the area that took the press,
    // though the pointer is now at (3, 3). A click needs the release to happen over that area.
    EXPECT_EQ(events, (std::vector<std::string>{"button.press", "button.leave", "button.release"}));
}

TEST_F(InputTest, InactiveAndDestroyedAreasAreSkipped) {
    Area("under", {0, 0, 0}, {1, 1}, 0);
    Area("hidden", {0, 0, 0}, {1, 1}, 9).SetActive(false);
    auto& gone = Area("gone", {0, 0, 0}, {1, 1}, 8);
    // Destroy() leaves the object in place until the frame ends, so the hit test itself has to
    // pass over it. With orders 8 and 9, either upper area would take the press from under if it
    // still counted.
    engine->GetScene().Destroy(&gone);
    At(platform::PointerInput::Press, {0, 0});
    engine->Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"under.press"}));
}

TEST(ReplayTest, ParsesWorldAndScreenEventsAndRejectsBadOnes) {
    auto events = platform::ParseReplay(R"([{"frame": 3, "event": "press", "world": [1.5, -2]},
                                            {"frame": 4, "event": "release", "screen": [10, 20]}])");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_TRUE(events[0].world);
    // The point keeps its world units after parsing; the world flag tells whoever plays the event
    // that it still has to be converted.
    EXPECT_FLOAT_EQ(events[0].point.y, -2);
    EXPECT_EQ(events[1].kind, platform::PointerInput::Release);
    EXPECT_FALSE(events[1].world);
    // In order: broken JSON, a root that is no list, a missing frame, a negative frame, an unknown
    // event, no position, a position with one coordinate, and two positions at once.
    for (const char* bad : {"{", "{}", R"([{"event": "press", "world": [0, 0]}])",
                            R"([{"frame": -1, "event": "press", "world": [0, 0]}])",
                            R"([{"frame": 1, "event": "tap", "world": [0, 0]}])",
                            R"([{"frame": 1, "event": "press"}])",
                            R"([{"frame": 1, "event": "press", "world": [0]}])",
                            R"([{"frame": 1, "event": "press", "world": [0, 0], "screen": [0, 0]}])"})
        EXPECT_THROW(platform::ParseReplay(bad), std::runtime_error) << bad;
}

TEST(ReplayTest, KeysAndGamepadButtonsReplayAsTheirDevicesNameThem) {
    auto events = platform::ParseReplay(R"([{"frame": 5, "event": "key", "key": "Left"},
                                            {"frame": 6, "event": "pad", "button": "A"}])");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_EQ(events[0].key, "Left");
    // A pad button ends up in the same key field as a keyboard key, told apart by its "Pad "
    // prefix. It has to equal what ButtonKey() gives, or a replay would not match the real device.
    EXPECT_EQ(events[1].key, "Pad A");
    EXPECT_EQ(events[1].key, platform::Gamepads::ButtonKey(SDL_CONTROLLER_BUTTON_A));
    for (const char* bad : {R"([{"frame": 1, "event": "key"}])", R"([{"frame": 1, "event": "key", "key": ""}])",
                            R"([{"frame": 1, "event": "key", "key": 3}])",
                            R"([{"frame": 1, "event": "key", "key": "Left", "world": [0, 0]}])",
                            R"([{"frame": 1, "event": "pad", "button": "Z"}])",
                            R"([{"frame": 1, "event": "pad", "key": "A"}])"})
        EXPECT_THROW(platform::ParseReplay(bad), std::runtime_error) << bad;
}

// The stick presses a direction once per push past half way, as a d-pad button would.
TEST(GamepadStick, PushesPastHalfWayPressOnceUntilTheStickComesBack) {
    // StickKey() keeps its state in this flag between calls. SDL axes run from -32768 to 32767, so
    // half way is about 16384: 20000 presses, 32000 is the same push, and by 1000 the flag is
    // clear again, which lets -30000 press the other way.
    bool pushed = false;
    struct Step { int axis; int value; const char* key; };
    for (const Step& s : {Step{SDL_CONTROLLER_AXIS_LEFTX, 20000, "Pad Right"}, Step{SDL_CONTROLLER_AXIS_LEFTX, 32000, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 12000, ""}, Step{SDL_CONTROLLER_AXIS_LEFTX, 1000, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, -30000, "Pad Left"}, Step{SDL_CONTROLLER_AXIS_LEFTX, 0, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 10000, ""}})
        EXPECT_EQ(platform::Gamepads::StickKey(s.axis, s.value, pushed), s.key) << s.value;
    bool pushedY = false;
    EXPECT_EQ(platform::Gamepads::StickKey(SDL_CONTROLLER_AXIS_LEFTY, -20000, pushedY), "Pad Up");
    // A fresh flag shows that the empty answer comes from the axis being on the right stick, not
    // from an earlier push.
    bool other = false;
    EXPECT_EQ(platform::Gamepads::StickKey(SDL_CONTROLLER_AXIS_RIGHTX, 32000, other), "");
}

}  // namespace
