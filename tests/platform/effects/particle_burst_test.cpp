// The particle burst: launches copies of its looks, lets them fly and fade, then removes itself.
#include <cmath>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/effects/EngineBehaviours.h"
#include "platform/effects/ParticleBurst.h"
#include "support/TempAssets.h"

namespace {

using nlohmann::json;
using platform::GameObject;

// Plays particle bursts through an engine and inspects the objects they put into the scene. Burst
// writes a template from JSON and instantiates it; the launch comes with the first Frame, so a
// test plays at least one before it collects particles. From there the tests count frames of about
// 1/60 s to reach chosen points in the burst's life. Objects that may vanish on the way are held
// by ObjectRef, which turns false once its object is gone.
class ParticleBurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RegisterEngineBehaviours(registry_);
        platform::EngineServices services;
        services.templates = std::make_unique<platform::Templates>(assets_.Root());
        engine_ = std::make_unique<platform::Engine>(std::move(services), registry_);
    }
    void TearDown() override { engine_.reset(); }
    // The template file is written first because Instantiate asks for it by name. Each call
    // overwrites the one before, so a second instance of the same burst is made by calling
    // Instantiate directly.
    GameObject& Burst(const json& components, const json& children) {
        assets_.Write("templates/Burst.json",
                      json{{"name", "Burst"}, {"components", components}, {"children", children}}.dump());
        return engine_->GetScene().Instantiate("Burst", {1, 2, 0});
    }
    // The child's name doubles as its sprite's, so a launched copy can be traced to its look
    // through the sprite name.
    static json Look(const std::string& sprite) {
        return {{"name", sprite}, {"sprite", {{"sprite", sprite}, {"order", 60}}}};
    }
    // The particles: the burst's children that are not its hidden looks.
    static std::vector<GameObject*> Particles(GameObject& burst) {
        std::vector<GameObject*> out;
        // The sprite pointer is tested before enabled is read, so a child without a sprite is
        // passed over.
        for (GameObject* c : burst.Children())
            if (c->IsActive() && c->sprite && c->sprite->enabled) out.push_back(c);
        return out;
    }

    TempAssets assets_;
    platform::BehaviourRegistry registry_;
    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(ParticleBurstTest, LaunchesCopiesOfItsLooksInTurnAndHidesTheLooks) {
    GameObject& burst = Burst(json::array({{{"type", "ParticleBurst"}, {"count", 12}, {"lifetime", 1.0}}}),
                              json::array({Look("star"), Look("dot")}));
    engine_->Frame();
    auto particles = Particles(burst);
    ASSERT_EQ(particles.size(), 12u);
    // A multiset keeps duplicates, so count gives the copies per look: 12 particles over 2 looks
    // taken in turn make 6 each.
    std::multiset<std::string> sprites;
    for (GameObject* p : particles) sprites.insert(p->sprite->sprite);
    EXPECT_EQ(sprites.count("star"), 6u);
    EXPECT_EQ(sprites.count("dot"), 6u);
    ASSERT_EQ(burst.Children().size(), 14u) << "the two looks stay, hidden";
    // The looks come with the template, before anything is launched, so they are the first two
    // children.
    for (GameObject* look : {burst.Children()[0], burst.Children()[1]}) {
        EXPECT_FALSE(look->IsActive()) << look->Name();
        EXPECT_FALSE(look->sprite->enabled) << look->Name();
    }
}

TEST_F(ParticleBurstTest, ParticlesSpreadOutThenFadeAndEverythingGoesAtTheEndOfItsLifetime) {
    // The fade takes the last half of the one second, roughly frames 30 to 60. The checks below
    // fall after 2, 22, 47, 57 and 61 frames in all.
    GameObject& burst = Burst(json::array({{{"type", "ParticleBurst"}, {"count", 20}, {"lifetime", 1.0},
                                            {"fadeShare", 0.5}}}),
                              json::array({Look("star")}));
    platform::ObjectRef ref = &burst;
    // Taken before the launch, so it counts the burst and its look but no particles; at the end
    // exactly those two are missing from it.
    const std::size_t objectsBefore = engine_->GetScene().ObjectCount();
    engine_->Frame();
    std::vector<platform::ObjectRef> particles;
    for (GameObject* p : Particles(burst)) particles.push_back(p);
    ASSERT_EQ(particles.size(), 20u);

    engine_->Frame();
    // Mean distance from the burst's centre. Local positions leave out where the burst itself
    // stands.
    auto spread = [&] {
        float sum = 0;
        for (auto& p : particles) sum += p->LocalPosition().xy().Length();
        return sum / static_cast<float>(particles.size());
    };
    const float early = spread();
    for (int i = 0; i < 20; ++i) engine_->Frame();  // well before the fade begins
    EXPECT_GT(spread(), early + 0.2f);
    for (auto& p : particles) EXPECT_EQ(p->sprite->tint.a, 255);

    for (int i = 0; i < 25; ++i) engine_->Frame();  // three quarters through
    // After 47 frames, about 0.78 s, some 0.22 s of the 0.5 s fade is left. An even fade would put
    // alpha near 110, well inside both bounds.
    for (auto& p : particles) {
        EXPECT_LT(p->sprite->tint.a, 200);
        EXPECT_GT(p->sprite->tint.a, 60);
    }

    for (int i = 0; i < 10; ++i) engine_->Frame();
    ASSERT_TRUE(ref) << "still there just before its second is up";
    for (int i = 0; i < 4; ++i) engine_->Frame();
    EXPECT_FALSE(ref);
    for (auto& p : particles) EXPECT_FALSE(p);
    EXPECT_EQ(engine_->GetScene().ObjectCount(), objectsBefore - 2) << "burst and look removed too";
}

TEST_F(ParticleBurstTest, TwoBurstsOfTheSameTemplateFlyDifferently) {
    auto positions = [&](GameObject& burst) {
        std::vector<float> xs;
        for (GameObject* p : Particles(burst)) xs.push_back(p->LocalPosition().x);
        return xs;
    };
    GameObject& a = Burst(json::array({{{"type", "ParticleBurst"}, {"count", 5}}}), json::array({Look("star")}));
    GameObject& b = engine_->GetScene().Instantiate("Burst", {1, 2, 0});
    for (int i = 0; i < 10; ++i) engine_->Frame();
    // Both bursts share template, place and age, so equal launches would give equal lists. Two
    // empty lists would be equal as well, so the particles must still be flying after ten frames.
    EXPECT_NE(positions(a), positions(b));
}

TEST_F(ParticleBurstTest, WithoutLooksItLaunchesNothingAndStillGoes) {
    GameObject& burst = Burst(json::array({{{"type", "ParticleBurst"}, {"count", 8}, {"lifetime", 0.5}}}), json::array());
    platform::ObjectRef ref = &burst;
    engine_->Frame();
    EXPECT_EQ(burst.Children().size(), 0u);
    // Half a second is 30 frames; with the one above, 33 have been played, a little past the end.
    for (int i = 0; i < 32; ++i) engine_->Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
