// A piece whose colliders sit on its children still falls once it is given a dynamic body.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TempAssets.h"

TEST(EmptyBodyFall, ADynamicBodyWithoutOwnCollidersFallsAndCarriesItsChildren) {
    TempAssets assets;
    platform::BehaviourRegistry registry;
    platform::EngineServices s;
    s.templates = std::make_unique<platform::Templates>(assets.Root());
    platform::Engine engine(std::move(s), registry);
    auto& tile = engine.GetScene().CreateObject("tile");
    tile.SetLocalPosition({0, 1, 0});
    auto& plank = engine.GetScene().CreateObject("Board", &tile);
    plank.colliders.push_back({});
    plank.CollidersChanged();
    engine.Frame();
    tile.AddBody(platform::BodyType::Dynamic);
    for (int i = 0; i < 60; ++i) engine.Frame();
    // One second of free fall from rest: about g/2 below the start.
    EXPECT_NEAR(tile.WorldPosition().y, 1.0f - 9.81f / 2, 0.3f);
    EXPECT_FLOAT_EQ(plank.WorldPosition().y, tile.WorldPosition().y);
}
