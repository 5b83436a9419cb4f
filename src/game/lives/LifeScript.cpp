#include "game/lives/LifeScript.h"

#include "game/SoundCue.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Engine.h"

namespace {

void SetMask(platform::GameObject& object, platform::MaskInteraction mask) {
    if (object.sprite) object.sprite->mask = mask;
}

void SetAlpha(platform::GameObject& object, std::uint8_t alpha) {
    if (object.sprite) object.sprite->tint.a = alpha;
    for (auto* child : object.Children())
        if (child->sprite) child->sprite->tint.a = alpha;
}

}  // namespace

void LifeScript::Update(float) {
    const bool first = shown.empty();
    // A life taken while the game runs is heard going, the last one (held in the tongs) too.
    const int livesNow = StatusControlScript::GetRemainLife();
    if (!first && livesNow < livesBefore) PlayCue(gameObject(), "life_lost");
    livesBefore = livesNow;
    if (first) {
        shown.assign(kIconCount, false);
        popFrames.assign(kIconCount, 0);
        restScales.assign(kIconCount, platform::Vec3{1, 1, 1});
    }
    for (int i = 0; i < kIconCount; ++i) {
        // Read afresh on every pass, as the count may be loaded by the first read.
        int lives = StatusControlScript::GetRemainLife();
        if (i >= static_cast<int>(lifeDonuts.size())) break;
        auto* icon = lifeDonuts[i].get();
        if (!icon) continue;
        const bool drawn = i < lives - 1;
        if (first) restScales[i] = icon->LocalScale();
        // A life that goes while the game runs is seen going; one missing at the start is not.
        if (!first && shown[i] && !drawn) popFrames[i] = POP_FRAMES;
        if (drawn && popFrames[i] > 0) {
            // Back before the pop ended (a refill): show it whole again.
            popFrames[i] = 0;
            icon->SetLocalScale(restScales[i]);
            SetAlpha(*icon, 255);
        }
        shown[i] = drawn;
        if (popFrames[i] > 0) {
            Pop(*icon, i);
            continue;
        }
        auto mask = drawn ? platform::MaskInteraction::None : platform::MaskInteraction::VisibleInsideMask;
        SetMask(*icon, mask);
        for (auto* child : icon->Children()) SetMask(*child, mask);
    }
}

void LifeScript::Pop(platform::GameObject& icon, int i) {
    --popFrames[i];
    platform::Engine::Current().KeepAwake();
    const float t = 1.0f - static_cast<float>(popFrames[i]) / static_cast<float>(POP_FRAMES);
    if (popFrames[i] == 0) {
        icon.SetLocalScale(restScales[i]);
        SetAlpha(icon, 255);
        SetMask(icon, platform::MaskInteraction::VisibleInsideMask);
        for (auto* child : icon.Children()) SetMask(*child, platform::MaskInteraction::VisibleInsideMask);
        return;
    }
    SetMask(icon, platform::MaskInteraction::None);
    for (auto* child : icon.Children()) SetMask(*child, platform::MaskInteraction::None);
    icon.SetLocalScale(restScales[i] * (1.0f + 0.8f * t));
    SetAlpha(icon, static_cast<std::uint8_t>(255.0f * (1.0f - t)));
}
