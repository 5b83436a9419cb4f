#include "game/ui/ButtonClickedScript.h"

#include <algorithm>

#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"

using S = StatusControlScript;

void ButtonClickedScript::Update(float dt) {
    platform::GameObject* circle = innerCirlce.get();
    if (circle == nullptr) return;
    // A degree each 60th of a second, at any display's rate, turned at most a degree at a time
    // so that no step passes over an end of the swing; a long pause turns it no further.
    constexpr float kDegreesPerSecond = 60.0f, kLongestPause = 0.25f;
    for (float left = std::min(dt, kLongestPause) * kDegreesPerSecond; left > 0.0f; left -= 1.0f) {
        // The engine reads angles back as 0 to under 360, so the left end of the swing is near 300.
        float angle = circle->LocalRotation();
        if (angle > 60.0f && angle < 65.0f) addAngle = -1.0f;
        if (angle > 295.0f && angle < 300.0f) addAngle = 1.0f;
        circle->Rotate(addAngle * std::min(left, 1.0f));
    }
}

void ButtonClickedScript::SetShadeMask(platform::MaskInteraction mask) {
    if (platform::GameObject* s = shade.get(); s && s->sprite) s->sprite->mask = mask;
}

void ButtonClickedScript::OnButtonDown() {
    SetShadeMask(platform::MaskInteraction::None);
    if (S::sGameStatus != S::MADE_PUZZLE || S::GetMovingBlockStatus() != S::STOP) return;
    // A tap that waited for the tiles goes in before the donut goes.
    if (BlockMovingScript* board = board_.Get(scene()); board && board->HasWaitingTap()) return;
    S::SetGameStatus(S::GAME_START);
    if (gameObject().audio) gameObject().audio->Play();
}

// Hidden again by drawing it only inside a mask, and nothing masks the roll button.
void ButtonClickedScript::OnButtonUp() { SetShadeMask(platform::MaskInteraction::VisibleInsideMask); }
