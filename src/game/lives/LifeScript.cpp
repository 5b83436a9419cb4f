#include "game/lives/LifeScript.h"

#include "game/flow/StatusControlScript.h"

namespace {

void SetMask(platform::GameObject& object, platform::MaskInteraction mask) {
    if (object.sprite) object.sprite->mask = mask;
}

}  // namespace

void LifeScript::Update(float) {
    for (int i = 0; i < kIconCount; ++i) {
        // Read afresh on every pass, as the count may be loaded by the first read.
        int lives = StatusControlScript::GetRemainLife();
        if (i >= static_cast<int>(lifeDonuts.size())) break;
        auto* icon = lifeDonuts[i].get();
        if (!icon) continue;
        auto mask = i < lives - 1 ? platform::MaskInteraction::None : platform::MaskInteraction::VisibleInsideMask;
        SetMask(*icon, mask);
        for (auto* child : icon->Children()) SetMask(*child, mask);
    }
}
