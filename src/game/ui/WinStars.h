#pragma once
// The stars of a win, shown on the win's caption: a row of three under "Clear!", as many
// filled as the win earned, and under them why ("3 slides: ★★★", "hint used: ★"). They are
// the caption's children, so they come and go with it.
#include <string>

#include "game/SoundCue.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace win_stars {

inline void Attach(platform::GameObject& caption, int stars, const std::string& reason) {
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
    platform::GameObject& why = scene.CreateObject("WinReason", &caption);
    why.SetLocalPosition({0, -1.3f, 0});
    why.sprite = platform::SpriteRenderer{};
    why.sprite->sprite = "caption_panel";
    why.sprite->sortingOrder = 109;
    why.sprite->size = {2.9f, 0.5f};
    platform::TextLabel label;
    label.text = reason;
    label.fontSize = 0.3f;
    label.maxWidth = 2.7f;
    label.color = {255, 246, 232, 255};
    label.sortingOrder = 111;
    label.bold = true;
    why.text = label;
}

}  // namespace win_stars
