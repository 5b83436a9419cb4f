// Pointer events reach the topmost area under the pointer, through the same queue that real
// events and replays use.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/Engine.h"
#include "platform/Gamepads.h"
#include "support/TempAssets.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        s.screenWidth = 540;
        s.screenHeight = 960;
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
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
    EXPECT_EQ(events, (std::vector<std::string>{"high.press", "high.release", "high.click", "high.leave"}));
    events.clear();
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
    EXPECT_EQ(events, (std::vector<std::string>{"button.press", "button.leave", "button.release"}));
}

TEST_F(InputTest, ATapPressesAndClicksWhatItLiftsOverOnlyWhenItCameDownThereToo) {
    Area("tile", {0, 0, 0}, {1, 1}, 0);
    Area("next", {1.5f, 0, 0}, {1, 1}, 0);
    struct Case {
        const char* what;
        platform::Vec2 down, up;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"lifted where it came down", {0, 0}, {0, 0}, {"tile.press", "tile.release", "tile.click", "tile.leave"}},
        {"slid within the area", {-0.4f, 0}, {0.4f, 0.3f}, {"tile.press", "tile.release", "tile.click", "tile.leave"}},
        {"slid onto another area", {0, 0}, {1.5f, 0}, {}},
        {"slid off onto nothing", {0, 0}, {0, 3}, {}},
        {"came down on nothing", {0, 3}, {0, 0}, {}},
    };
    const auto toScreen = [this](platform::Vec2 world) {
        return engine->GetScene().MainCamera().WorldToScreen(world, 540, 960);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        engine->GetInput().QueueTap(toScreen(c.down), toScreen(c.up));
        engine->Frame();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(engine->GetInput().MouseDownThisFrame(), !c.events.empty());
        EXPECT_FALSE(engine->GetInput().MouseHeld());
    }
}

TEST_F(InputTest, InactiveAndDestroyedAreasAreSkipped) {
    Area("under", {0, 0, 0}, {1, 1}, 0);
    Area("hidden", {0, 0, 0}, {1, 1}, 9).SetActive(false);
    auto& gone = Area("gone", {0, 0, 0}, {1, 1}, 8);
    engine->GetScene().Destroy(&gone);
    At(platform::PointerInput::Press, {0, 0});
    engine->Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"under.press"}));
}

// A full-screen cover (the 540x960 view is 5.625 x 10 units) that goes holds presses off for
// half a second; one that does not span the view, or that is still there, holds nothing off.
struct CoverCase {
    const char* name;
    platform::Vec2 coverSize;
    bool closeCover;
    int framesAfterClose;
    bool pressReachesUnder;
};

class CoverHoldOff : public InputTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverHoldOff, PressUnderAClosedCover) {
    const CoverCase c = GetParam();
    Area("under", {1, 0, 0}, {1, 1}, 0);
    auto& cover = Area("cover", {0, 0, 0}, c.coverSize, 50);
    engine->Frame();
    if (c.closeCover) engine->GetScene().Destroy(&cover);
    engine->Frame();
    for (int i = 0; i < c.framesAfterClose; ++i) engine->Frame();
    events.clear();
    At(platform::PointerInput::Press, {1, 0});
    At(platform::PointerInput::Release, {1, 0});
    engine->Frame();
    const bool reached = !events.empty() && events.front() == "under.press";
    EXPECT_EQ(reached, c.pressReachesUnder) << c.name;
    if (!c.pressReachesUnder && c.closeCover) {
        EXPECT_TRUE(events.empty()) << "no release, click or leave either";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverHoldOff,
                         ::testing::Values(CoverCase{"next frame", {6.4f, 14}, true, 0, false},
                                           CoverCase{"after 0.4 s", {6.4f, 14}, true, 23, false},
                                           CoverCase{"after 0.55 s", {6.4f, 14}, true, 32, true},
                                           CoverCase{"a board narrower than the view", {4.9f, 14}, true, 0, true},
                                           CoverCase{"a board shorter than the view", {6.4f, 4.2f}, true, 0, true}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(InputTest, APressRightAfterAHandlerClosedTheCoverInTheSameFrameIsHeldOff) {
    Area("under", {1, 0, 0}, {1, 1}, 0);
    auto& cover = Area("cover", {0, 0, 0}, {40, 40}, 50);
    cover.pointer->onClick = [&] { engine->GetScene().Destroy(&cover); };
    engine->Frame();
    At(platform::PointerInput::Press, {1, 0});
    At(platform::PointerInput::Release, {1, 0});
    At(platform::PointerInput::Press, {1, 0});
    engine->Frame();
    EXPECT_TRUE(engine->GetInput().HoldingOffPresses());
    EXPECT_EQ(std::count(events.begin(), events.end(), "under.press"), 0);
    for (int i = 0; i < 31; ++i) engine->Frame();
    EXPECT_FALSE(engine->GetInput().HoldingOffPresses());
    At(platform::PointerInput::Press, {1, 0});
    engine->Frame();
    EXPECT_EQ(std::count(events.begin(), events.end(), "under.press"), 1);
}

TEST(ReplayTest, ParsesWorldAndScreenEventsAndRejectsBadOnes) {
    auto events = platform::ParseReplay(R"([{"frame": 3, "event": "press", "world": [1.5, -2]},
                                            {"frame": 4, "event": "release", "screen": [10, 20]}])");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_TRUE(events[0].world);
    EXPECT_FLOAT_EQ(events[0].point.y, -2);
    EXPECT_EQ(events[1].kind, platform::PointerInput::Release);
    EXPECT_FALSE(events[1].world);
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
    bool pushed = false;
    struct Step { int axis; int value; const char* key; };
    for (const Step& s : {Step{SDL_CONTROLLER_AXIS_LEFTX, 20000, "Pad Right"}, Step{SDL_CONTROLLER_AXIS_LEFTX, 32000, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 12000, ""}, Step{SDL_CONTROLLER_AXIS_LEFTX, 1000, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, -30000, "Pad Left"}, Step{SDL_CONTROLLER_AXIS_LEFTX, 0, ""},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 10000, ""}})
        EXPECT_EQ(platform::Gamepads::StickKey(s.axis, s.value, pushed), s.key) << s.value;
    bool pushedY = false;
    EXPECT_EQ(platform::Gamepads::StickKey(SDL_CONTROLLER_AXIS_LEFTY, -20000, pushedY), "Pad Up");
    bool other = false;
    EXPECT_EQ(platform::Gamepads::StickKey(SDL_CONTROLLER_AXIS_RIGHTX, 32000, other), "");
}

}  // namespace
