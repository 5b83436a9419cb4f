#pragma once
// Fading a shown message: every sprite and label under an object at one share of full
// opacity, so the panel and its words fade together.
#include <algorithm>
#include <cstdint>

#include "platform/GameObject.h"

inline void SetOpacity(platform::GameObject& object, float share) {
    const auto alpha = static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f);
    if (object.sprite) object.sprite->tint.a = alpha;
    if (object.text) object.text->color.a = alpha;
    for (platform::GameObject* child : object.Children()) SetOpacity(*child, share);
}
