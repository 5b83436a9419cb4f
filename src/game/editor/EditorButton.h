#pragma once
// The editor's buttons and labels, made in code: a sprite with a pointer area of its size (so
// the keyboard's highlight reaches it as it reaches every tap area) and a label in the
// player's language.
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

struct ButtonLook {
    std::string sprite = "menu_item_half";
    platform::Vec2 size{1.6f, 0.56f};
    int order = 50;
    float textSize = 0.22f;
};

platform::GameObject& MakeButton(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                 platform::Vec3 at, const ButtonLook& look, const std::string& jpn,
                                 const std::string& eng, std::function<void()> click);
// A text label; `width` limits how wide it is drawn (0: no limit).
platform::GameObject& MakeLabel(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                platform::Vec3 at, float size, int order, float width = 0);
// Sets a button's or a label's text in the player's language.
void SetText(platform::GameObject& object, const std::string& jpn, const std::string& eng);
