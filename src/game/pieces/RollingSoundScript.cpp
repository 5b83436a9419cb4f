#include "game/pieces/RollingSoundScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/flow/StatusControlScript.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"

namespace {

// Slower than this the donut is all but still; no rumble.
constexpr float kQuietSpeed = 0.35f;

// The donut's own radius in the world, from its circle collider.
float Radius(const platform::GameObject& donut) {
    for (const auto& c : donut.colliders)
        if (c.kind == platform::ShapeKind::Circle) return c.radius * std::fabs(donut.WorldScale().x);
    return 0.0f;
}

}  // namespace

std::string RollingSoundScript::ClipFor(float speed) {
    if (speed < 1.2f) return "roll_low";
    if (speed < 2.6f) return "roll";
    return "roll_high";
}

void RollingSoundScript::Start() {
    platform::GameObject& child = scene().CreateObject("RollSound", &gameObject());
    child.AddAudio();
    source = &child;
}

void RollingSoundScript::Update(float) {
    platform::GameObject* child = source.get();
    if (child == nullptr || !child->audio) return;
    platform::AudioSource& audio = *child->audio;
    const platform::GameObject& donut = gameObject();
    bool rolling = false;
    float speed = 0.0f;
    if (StatusControlScript::sGameStatus == StatusControlScript::GSE::GAME_START && donut.body &&
        donut.body->GetType() == platform::BodyType::Dynamic) {
        speed = donut.body->GetVelocity().Length();
        // The body turns in degrees a second; rolling without slipping covers spin × radius.
        const float spin = std::fabs(donut.body->GetAngularVelocity()) * std::numbers::pi_v<float> / 180.0f * Radius(donut);
        rolling = speed > kQuietSpeed && std::fabs(spin - speed) < 0.3f * speed;
    }
    if (!rolling) {
        if (audio.IsPlaying()) audio.Stop();
        return;
    }
    const std::string clip = ClipFor(speed);
    if (audio.IsPlaying() && audio.clip == clip) return;
    audio.SetClip(clip);
    audio.volume = std::clamp(speed / 3.0f, 0.35f, 1.0f);
    audio.Play();
}
