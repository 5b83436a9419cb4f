#include "game/pieces/DonutsScript.h"

#include "game/flow/StatusControlScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

using GSE = StatusControlScript::GSE;

// A capture pulls the donut in over these frames, each covering this share of what is left.
constexpr std::int32_t kBlackHolePullFrames = 29;
constexpr float kBlackHolePullDivisor = 30.0f;
constexpr float kBlackHoleShrinkPerFrame = 0.98f;
// ...then it rests until this frame, when it is dropped away below the board.
constexpr std::int32_t kBlackHoleDropFrame = 35;
constexpr float kBlackHoleDropDistance = 20.0f;
// Softer touches than this stay silent.
constexpr float kBumpSpeed = 1.0f;

void SetBodyType(platform::GameObject& donut, platform::BodyType type) {
    if (donut.body) donut.body->SetType(type);
}

bool InPlay() { return StatusControlScript::sGameStatus == GSE::GAME_START; }

// From the build of a level until its try starts: the donut hangs.
bool BeforeTheTry() {
    switch (StatusControlScript::sGameStatus) {
        case GSE::SCENE_META_DATA_MADE:
        case GSE::SCENE_DATA_MADE:
        case GSE::ORIGINAL_ALLOCATED:
        case GSE::ON_MAKING_PUZZLE:
        case GSE::MADE_PUZZLE:
            return true;
        default:
            return false;
    }
}

}  // namespace

void DonutsScript::Start() {
    // Hangs where the scene builder put it until the try starts. A donut made during a frame's
    // steps has already had one physics step as a dynamic body; a kinematic body would keep
    // that speed and sink slowly through the board, so it is stopped as well.
    platform::GameObject& donut = gameObject();
    // A try given up before this first step (the retry control in the frame after the
    // build) has already let the donut fall; holding it now would leave it hanging, and the
    // next level waiting for it, for ever.
    if (!BeforeTheTry()) return;
    SetBodyType(donut, platform::BodyType::Kinematic);
    if (donut.body) {
        donut.body->SetVelocity({0, 0});
        donut.body->SetAngularVelocity(0);
    }
}

void DonutsScript::Update(float dt) {
    CheckReleaseAndEnd();
    CarryOutWarp();
    CarryOutBlackHole();
}

void DonutsScript::CheckReleaseAndEnd() {
    platform::GameObject& donut = gameObject();
    if (donutsMoving && !donutsSleeping) {
        // Once seen asleep the donut reports nothing more: a rested donut never "falls".
        if (donut.body && donut.body->IsSleeping()) {
            platform::Log::Info("sleep");
            donutsSleeping = true;
            if (InPlay()) StatusControlScript::SetGameStatus(GSE::DONUTS_SLEEP);
        }
        if (InPlay() && BelowFallLine(donut))
            StatusControlScript::SetGameStatus(GSE::DONUTS_FALL);
    } else if (!donutsMoving && InPlay()) {
        donutsMoving = true;
        SetBodyType(donut, platform::BodyType::Dynamic);
    }
}

void DonutsScript::CarryOutWarp() {
    if (!StatusControlScript::sWarpIn) return;
    StatusControlScript::sWarpIn = false;
    // The velocity stays as it was: the donut leaves the exit moving as it entered.
    if (platform::GameObject* exit = StatusControlScript::sWarpOutObject.get())
        gameObject().SetWorldPosition(exit->WorldPosition());
}

void DonutsScript::CarryOutBlackHole() {
    if (!StatusControlScript::sBlackHoleIn) return;
    if (BlackHoleStep(gameObject(), mBlackHoleCounter, StatusControlScript::sBlackHoleObject.get())) {
        StatusControlScript::sBlackHoleObject = platform::ObjectRef();
        StatusControlScript::sBlackHoleIn = false;
    }
}

bool DonutsScript::BlackHoleStep(platform::GameObject& donut, std::int32_t& counter, const platform::GameObject* hole) {
    if (counter == 0) {
        SetBodyType(donut, platform::BodyType::Kinematic);
        if (donut.body) donut.body->SetVelocity({0, 0});
    }
    ++counter;
    platform::Engine::Current().KeepAwake();  // the count runs to the drop, moving or not
    const platform::Vec3 p = donut.WorldPosition();
    // A hole that has gone away pulls nowhere; the count still runs to the drop.
    const platform::Vec3 h = hole ? hole->WorldPosition() : p;
    if (counter <= kBlackHolePullFrames) {
        donut.SetWorldPosition(p + (h - p) / kBlackHolePullDivisor);
        donut.SetLocalScale(donut.LocalScale() * kBlackHoleShrinkPerFrame);
    } else if (counter == kBlackHoleDropFrame) {
        SetBodyType(donut, platform::BodyType::Dynamic);
        donut.SetWorldPosition(p + platform::Vec3{0, -kBlackHoleDropDistance, 0});
        return true;
    }
    return false;
}

bool DonutsScript::BelowFallLine(const platform::GameObject& donut) {
    return donut.WorldPosition().y < -static_cast<float>(StatusControlScript::NEARY_OUT_OF_RANGE);
}

void DonutsScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    if (collision.relativeVelocity.Length() > kBumpSpeed && gameObject().audio) gameObject().audio->Play();
}
