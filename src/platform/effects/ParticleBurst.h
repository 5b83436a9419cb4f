#pragma once
// A one-shot burst of sprites flung out from the object, falling and fading, after which the
// object removes itself. The children it is created with are the particle looks: each
// particle copies the sprite of one of them in turn, and the children themselves are hidden.
//
//   {"name": "Sparkle", "components": [{"type": "ParticleBurst", "count": 30, "lifetime": 1.2}],
//    "children": [{"name": "star", "sprite": {"sprite": "star_yellow", "order": 50}}]}
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Vec.h"

namespace platform {

class ParticleBurst : public Behaviour {
public:
    int count = 32;          // particles in the burst
    float speed = 3.0f;      // launch speed of the fastest particle, world units per second
    float minSpeed = 0.35f;  // slowest launch speed as a share of `speed`
    float upward = 1.0f;     // extra upward launch speed, so the burst blooms rather than drops
    float gravity = 4.0f;    // downward pull, world units per second squared
    float drag = 1.2f;       // share of the velocity lost per second
    float spin = 540.0f;     // fastest turn, degrees per second
    float lifetime = 1.5f;   // seconds until the burst and its particles are removed
    float fadeShare = 0.4f;  // the last share of the lifetime in which particles fade out

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // The particles still around (for inspection).
    std::size_t ParticleCount() const { return particles_.size(); }
    float Age() const { return age_; }

private:
    struct Particle {
        ObjectRef object;
        Vec2 velocity;
        float spin = 0;
        std::uint8_t alpha = 255;
    };
    std::vector<ObjectRef> looks_;

    std::vector<Particle> particles_;
    float age_ = 0;
    Random random_;
};

}  // namespace platform
