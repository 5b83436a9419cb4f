#include "game/board/BlockScript.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/board/BadgeCorner.h"
#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

// The clip that turning and mirroring tiles play when they slide, turn or mirror.
const char* const kRotateSound = "BGM/rotateSound";

void RevealSprite(platform::GameObject& object) {
    if (object.sprite) object.sprite->mask = platform::MaskInteraction::None;
}

}  // namespace

void BlockScript::Awake() {
    if (platform::GameObject* controller = scene().Find("GameController"))
        scs = controller->GetBehaviour<StatusControlScript>();
}

void BlockScript::Start() {
    const std::string& name = gameObject().Name();
    if (name.find("Flip") == std::string::npos && name.find("Rotate") == std::string::npos) return;
    if (!gameObject().audio) gameObject().AddAudio();
    gameObject().audio->SetClip(kRotateSound);
    badge = gameObject().Find("badge");
    PlaceBadge();
}

void BlockScript::ShowTurn(bool animate) {
    PlaceBadge();
    if (!animate) return;
    // A second tap mid-swing swings on from where the drawing stands.
    turnFrom = turn + 90.0f;
    turnFrames = TURN_FRAMES;
    SetBoardDrawing(turnFrom, width);
}

void BlockScript::ShowFlip(bool animate) {
    PlaceBadge();
    if (!animate) return;
    flipFrom = -width;
    flipFrames = FLIP_FRAMES;
    SetBoardDrawing(turn, flipFrom);
}

void BlockScript::PlaceBadge() {
    if (badge == nullptr) return;
    const platform::Vec3 at = badge->LocalPosition();
    const platform::Vec2 corner = BadgeCorner(gameObject(), {at.x, at.y});
    badge->SetLocalPosition({corner.x, corner.y, at.z});
}

void BlockScript::StepChange() {
    if (turnFrames > 0) {
        --turnFrames;
        const float left = static_cast<float>(turnFrames) / static_cast<float>(TURN_FRAMES);
        turn = turnFrom * left * left;  // fast at first, settling into place
    }
    if (flipFrames > 0) {
        --flipFrames;
        const float t = 1.0f - static_cast<float>(flipFrames) / static_cast<float>(FLIP_FRAMES);
        width = flipFrom + (1.0f - flipFrom) * 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * t));
    }
    SetBoardDrawing(turn, width);
}

void BlockScript::SetBoardDrawing(float drawnTurn, float drawnWidth) {
    turn = drawnTurn;
    width = drawnWidth;
    for (platform::GameObject* child : gameObject().Children())
        if (child->Name().find("Board") != std::string::npos && child->sprite) {
            child->sprite->drawTurn = drawnTurn;
            child->sprite->drawWidth = drawnWidth;
        }
}

void BlockScript::MoveTo(BlockMovingScript::Direction direction, bool motion) {
    // A move measures from where the tile stands: a wobbling tile goes home first.
    if (shakeFrames > 0) {
        shakeFrames = 0;
        gameObject().SetWorldPosition(shakeHome);
    }
    // A move ordered while the last one is still running would raise the moving-tile count
    // twice and lower it once, blocking input for good; land the running move first.
    if (movingCounter > 0) {
        movingCounter = 0;
        gameObject().SetWorldPosition(targetPosition);
        StatusControlScript::CountDownMovingBlock();
    }

    const std::int32_t frames = motion ? DEFAULT_COUNTER : 1;
    movingCounter = frames;
    StatusControlScript::CountUpMovingBlock();

    const float unit = StatusControlScript::sUnitScale;
    const float step = unit / static_cast<float>(frames);
    const platform::Vec3 position = gameObject().WorldPosition();
    platform::Vec3 towards{0, 0, 0};
    switch (direction) {
        case BlockMovingScript::Direction::RIGHT: towards = {1, 0, 0}; break;
        case BlockMovingScript::Direction::LEFT: towards = {-1, 0, 0}; break;
        case BlockMovingScript::Direction::UP: towards = {0, 1, 0}; break;
        case BlockMovingScript::Direction::DOWN: towards = {0, -1, 0}; break;
    }
    moveVector = towards * step;
    targetPosition = position + towards * unit;
}

void BlockScript::Shake() {
    if (movingCounter > 0) return;
    if (shakeFrames == 0) shakeHome = gameObject().WorldPosition();
    shakeFrames = SHAKE_FRAMES;
}

void BlockScript::StepShake() {
    --shakeFrames;
    if (shakeFrames == 0) {
        gameObject().SetWorldPosition(shakeHome);
        return;
    }
    // Three swings that die away, a few hundredths of a cell wide.
    const float t = 1.0f - static_cast<float>(shakeFrames) / static_cast<float>(SHAKE_FRAMES);
    const float reach = 0.07f * StatusControlScript::sUnitScale * (1.0f - t);
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * 3.0f * t);
    gameObject().SetWorldPosition(shakeHome + platform::Vec3{reach * swing, 0, 0});
}

void BlockScript::Update(float dt) {
    (void)dt;  // moves are counted in frames, not seconds
    if (shakeFrames > 0 && movingCounter == 0) StepShake();
    if (IsShowingChange()) StepChange();
    if (movingCounter > 0) {
        gameObject().SetWorldPosition(gameObject().WorldPosition() + moveVector);
        --movingCounter;
        if (movingCounter == 0) {
            // Land exactly: twenty additions of a fraction of a cell drift otherwise.
            gameObject().SetWorldPosition(targetPosition);
            StatusControlScript::CountDownMovingBlock();
        }
    }

    if (!visible && StatusControlScript::sGameStatus == StatusControlScript::GSE::MADE_PUZZLE) {
        RevealSprite(gameObject());
        for (platform::GameObject* child : gameObject().Children()) {
            RevealSprite(*child);
            for (platform::GameObject* grandchild : child->Children()) RevealSprite(*grandchild);
        }
        visible = true;
    }
}
