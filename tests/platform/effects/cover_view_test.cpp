// The cover-fitted backdrop: grown, keeping its proportions, to reach every edge the camera
// shows, on screens taller and wider than it was drawn for, and again after a resize.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/effects/EngineBehaviours.h"
#include "support/TempAssets.h"

namespace {

using nlohmann::json;

class CoverViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_.Write("templates/Backdrop.json",
                      json{{"name", "Backdrop"},
                           {"components", json::array({{{"type", "CoverView"}}})},
                           {"sprite", {{"sprite", "wall"}, {"order", -100}, {"size", {7.2, 12}}}}}
                          .dump());
        platform::RegisterEngineBehaviours(registry_);
        platform::EngineServices services;
        services.templates = std::make_unique<platform::Templates>(assets_.Root());
        engine_ = std::make_unique<platform::Engine>(std::move(services), registry_);
        engine_->GetScene().MainCamera().orthographicSize = 6;
    }
    void TearDown() override { engine_.reset(); }
    // Whether the sprite, centred on its object, reaches past every edge of the camera's view.
    bool Covers(const platform::GameObject& o) const {
        const auto& cam = engine_->GetScene().MainCamera();
        const platform::Rect seen = cam.VisibleWorld(engine_->ScreenWidth(), engine_->ScreenHeight());
        const platform::Vec3 at = o.WorldPosition();
        const platform::Vec2 half{o.sprite->size.x / 2, o.sprite->size.y / 2};
        return at.x - half.x <= seen.x && at.x + half.x >= seen.x + seen.w && at.y - half.y <= seen.y &&
               at.y + half.y >= seen.y + seen.h;
    }

    TempAssets assets_;
    platform::BehaviourRegistry registry_;
    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(CoverViewTest, ReachesEveryEdgeKeepingItsProportions) {
    struct Case {
        int w, h;
        platform::Vec3 at;
    };
    // The usual portrait, a tall phone, a wide tablet, and a backdrop off the camera's centre.
    for (const Case& c : {Case{540, 960, {0, 0, 0}}, Case{540, 1260, {0, 0, 0}}, Case{1200, 900, {0, 0, 0}},
                          Case{540, 1170, {0.5f, -1, 0}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine_->SetScreenSize(c.w, c.h);
        auto& o = engine_->GetScene().Instantiate("Backdrop", c.at);
        engine_->Frame();
        EXPECT_TRUE(Covers(o));
        EXPECT_NEAR(o.sprite->size.x / o.sprite->size.y, 7.2f / 12.0f, 1e-4f);
        EXPECT_GE(o.sprite->size.y, 12.0f);  // never shrunk
        engine_->GetScene().Destroy(&o);
        engine_->Frame();
    }
}

TEST_F(CoverViewTest, FitsAgainAfterTheWindowIsResized) {
    auto& o = engine_->GetScene().Instantiate("Backdrop", {0, 0, 0});
    engine_->Frame();
    engine_->SetScreenSize(540, 1400);
    engine_->Frame();
    EXPECT_TRUE(Covers(o));
}

}  // namespace
