// The firework shown for a cleared level: the game's own template, drawn from its own sprites.
#include <filesystem>
#include <functional>

#include "game/support/PiecesWorld.h"
#include "platform/effects/ParticleBurst.h"

namespace pieces_test {
namespace {

namespace fs = std::filesystem;

class FireWorkTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        CopyGameTemplate("FireWork");
    }
};

// Visits the object itself before its children, depth first, so sprites and bursts are found at
// whatever level of the template they sit.
void ForEachInTree(platform::GameObject& o, const std::function<void(platform::GameObject&)>& f) {
    f(o);
    for (platform::GameObject* c : o.Children()) ForEachInTree(*c, f);
}

TEST_F(FireWorkTest, BurstsAboveTheBoardFromExistingSpritesAndClearsItselfAway) {
    platform::GameObject& firework = scene().Instantiate("FireWork");
    // The later checks go through this reference, which turns false when the object is removed;
    // the plain reference must not be used after that.
    platform::ObjectRef ref = &firework;
    EXPECT_GT(firework.WorldPosition().y, 2.0f) << "above the board's top edge";

    Frame();
    int particles = 0, bursts = 0;
    ForEachInTree(firework, [&](platform::GameObject& o) {
        if (auto* burst = o.GetBehaviour<platform::ParticleBurst>()) {
            ++bursts;
            particles += static_cast<int>(burst->ParticleCount());
        }
        if (o.sprite) {
            // A sprite name maps to an SVG file in the game's source assets, so a misspelt or
            // deleted sprite fails here.
            const fs::path file = fs::path(DONUT_SOURCE_ASSETS) / "sprites" / (o.sprite->sprite + ".svg");
            EXPECT_TRUE(fs::exists(file)) << file;
        }
    });
    EXPECT_GE(bursts, 1);
    EXPECT_GE(particles, 30) << "a cheerful handful, not a speck";

    // With the first frame this makes 81, or 1.35 seconds; the 15 after it make 96, or 1.6
    // seconds. The removal has to fall between the two.
    Frames(80);
    EXPECT_TRUE(ref) << "still showing after well over a second";
    Frames(15);
    EXPECT_FALSE(ref) << "gone after about a second and a half";
}

}  // namespace
}  // namespace pieces_test
