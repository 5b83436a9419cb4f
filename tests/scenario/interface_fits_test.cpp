// Every level, laid out by the real game at the screen shapes players hold, keeps each piece
// of its interface whole inside what the camera shows: nothing cut at a screen edge or lost
// in the bands beside a wide screen's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/levels/SceneMakeScript.h"
#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

struct ScreenShape {
    const char* name;
    int width, height;
};

// From the tallest phone to a tablet held upright, and a page a little taller than 9:16,
// whose picture is moved up to make room for the row of controls.
constexpr ScreenShape kShapes[] = {{"Tall9x21", 540, 1260},
                                   {"Phone9x16", 540, 960},
                                   {"Page360x680", 360, 680},
                                   {"Modern9x19_5", 1080, 2340},
                                   {"Tablet3x4", 1536, 2048}};

// The world rectangle a sprite covers, turned and scaled with its object.
platform::Rect Covered(const platform::GameObject& object) {
    const platform::Vec2 half = object.sprite->size * 0.5f;
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const platform::Vec2 corner : {platform::Vec2{-half.x, -half.y}, platform::Vec2{half.x, -half.y},
                                        platform::Vec2{-half.x, half.y}, platform::Vec2{half.x, half.y}}) {
        const platform::Vec2 at = object.LocalToWorld(corner);
        left = std::min(left, at.x), right = std::max(right, at.x);
        bottom = std::min(bottom, at.y), top = std::max(top, at.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool Drawn(const platform::GameObject& object) {
    for (const platform::GameObject* o = &object; o != nullptr; o = o->Parent())
        if (!o->IsActive() || o->IsDestroyed()) return false;
    return object.sprite && object.sprite->enabled && object.sprite->size.x > 0;
}

class InterfaceFits : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(InterfaceFits, EveryLevelKeepsEveryPieceOnScreen) {
    const ScreenShape shape = GetParam();
    SettingsFile settings;
    const int levels = 29;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        settings.Seed([&](platform::SettingsStore& s) {
            s.SetInt("CompleteScene", level - 1);
            s.SetInt("RemainLife", 6);
        });
        PlayedGame game(settings, {.width = shape.width, .height = shape.height});
        ASSERT_TRUE(game.RunUntil([] { return SCS::sGameStatus >= SCS::ON_MAKING_PUZZLE; }, 5));
        ASSERT_EQ(SCS::sCurrentSceneNumber, level);

        auto& engine = game.engine();
        const platform::Rect seen = engine.GetScene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
        const float slack = 0.01f;
        int checked = 0, controls = 0;
        for (const platform::GameObject* o : game.scene().Objects()) {
            if (!Drawn(*o) || o->Name() == "Background") continue;
            const platform::Rect r = Covered(*o);
            ++checked;
            if (o->Name() == "CounterBoard_0_6(Clone)" || o->Name() == "RollButton_0_5(Clone)") ++controls;
            EXPECT_GE(r.x, seen.x - slack) << o->Name();
            EXPECT_LE(r.x + r.w, seen.x + seen.w + slack) << o->Name();
            EXPECT_GE(r.y, seen.y - slack) << o->Name();
            EXPECT_LE(r.y + r.h, seen.y + seen.h + slack) << o->Name();
        }
        // The controls, the frame's beams, the lives and the buttons were all among them.
        EXPECT_GT(checked, 20);
        EXPECT_EQ(controls, 2);
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceFits, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lives_ads
