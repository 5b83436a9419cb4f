#pragma once
// The stars of a win, shown on the win's caption: a row of three under "Clear!", as many
// filled as the win earned. They are the caption's children, so they come and go with it.
#include <string>

#include "game/SoundCue.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace win_stars {

inline void Attach(platform::GameObject& caption, int stars) {
    platform::Scene& scene = caption.GetScene();
    for (int s = 1; s <= 3; ++s) {
        platform::GameObject& star = scene.CreateObject("WinStar" + std::to_string(s), &caption);
        star.SetLocalPosition({(s - 2) * 0.5f, -0.78f, 0});
        platform::SpriteRenderer sprite;
        sprite.sprite = s <= stars ? "star_full" : "star_empty";
        sprite.sortingOrder = 111;
        sprite.size = {0.45f, 0.45f};
        star.sprite = sprite;
        // The twinkle of the award, from the first star the win earned.
        if (s == 1 && stars > 0) PlayCue(star, "star");
    }
}

}  // namespace win_stars
