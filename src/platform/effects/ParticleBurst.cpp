/*
 * Flings out copies of the object's sprite children and moves them by its own arithmetic. Awake
 * gathers and hides the looks, Start makes the particles from them, and Update moves and fades
 * them until it destroys the object.
 */
#include "platform/effects/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Scene.h"

namespace platform {

void ParticleBurst::Awake() {
    // The looks are hidden at once, so they never show as a still clump before the burst.
    for (GameObject* child : gameObject().Children()) {
        if (!child->sprite) continue;
        looks_.push_back(child);
        child->sprite->enabled = false;
        child->SetActive(false);
    }
}

void ParticleBurst::Start() {
    // Each burst has its own stream of numbers, so a burst never shifts the game's random draws.
    random_.Seed(gameObject().Serial());
    // Looks may have been destroyed since Awake; with none left, the modulo below would divide by
    // zero.
    std::erase_if(looks_, [](const ObjectRef& look) { return !look; });
    if (looks_.empty()) return;
    for (int i = 0; i < count; ++i) {
        const GameObject& look = *looks_[static_cast<std::size_t>(i) % looks_.size()].get();
        GameObject& p = scene().CreateObject(look.Name(), &gameObject());
        p.sprite = look.sprite;
        // The copied sprite still carries the disabled state set in Awake.
        p.sprite->enabled = true;
        p.SetLocalScale(look.LocalScale() * random_.Range(0.7f, 1.2f));
        p.SetLocalRotation(random_.Range(0.0f, 360.0f));
        const float angle = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float launch = speed * random_.Range(minSpeed, 1.0f);
        Particle particle;
        particle.object = &p;
        particle.velocity = {std::cos(angle) * launch, std::sin(angle) * launch + upward};
        particle.spin = random_.Range(-spin, spin);
        particle.alpha = p.sprite->tint.a;
        particles_.push_back(particle);
    }
}

void ParticleBurst::Update(float dt) {
    age_ += dt;
    if (age_ >= lifetime) {
        scene().Destroy(&gameObject());
        return;
    }
    // Held at zero, since a dt above 1 / drag would reverse the velocity.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    const float fadeStart = lifetime * (1.0f - fadeShare);
    // With lifetime 1.5 and fadeShare 0.4 the fade starts at 0.9 s, and at 1.2 s visible is 0.3 /
    // 0.6 = 0.5.
    const float visible =
        age_ <= fadeStart ? 1.0f : std::clamp((lifetime - age_) / (lifetime - fadeStart), 0.0f, 1.0f);
    std::erase_if(particles_, [](const Particle& p) { return !p.object; });
    for (Particle& particle : particles_) {
        GameObject& p = *particle.object.get();
        particle.velocity.y -= gravity * dt;
        particle.velocity = particle.velocity * keep;
        p.SetLocalPosition(p.LocalPosition() + Vec3{particle.velocity.x * dt, particle.velocity.y * dt, 0});
        p.Rotate(particle.spin * dt);
        // Scales the starting alpha; scaling the current one would compound the fade each frame.
        if (p.sprite) p.sprite->tint.a = static_cast<std::uint8_t>(std::lround(particle.alpha * visible));
    }
}

}  // namespace platform
