/*
 * Builds scene objects for buttons and labels and fills in their text through the translator. A
 * button is a sprite with a pointer area and a child named "Label"; SetText finds that child by
 * name, so callers can hand it a button or a bare label alike.
 */
#include "game/editor/EditorButton.h"

#include "game/ui/LocalizeScript.h"

platform::GameObject& MakeButton(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                 platform::Vec3 at, const ButtonLook& look, const std::string& jpn,
                                 const std::string& eng, std::function<void()> click) {
    platform::GameObject& button = scene.CreateObject(name, parent);
    button.SetWorldPosition(at);
    platform::SpriteRenderer sprite;
    sprite.sprite = look.sprite;
    sprite.sortingOrder = look.order;
    sprite.size = look.size;
    button.sprite = sprite;
    platform::PointerArea area;
    area.size = look.size;
    area.sortingOrder = look.order;
    area.onClick = std::move(click);
    button.pointer = area;
    // One order above the sprite, and nine tenths of its width: a button 1.6 wide leaves its text
    // 1.44.
    platform::GameObject& label = MakeLabel(scene, &button, "Label", at, look.textSize, look.order + 1, look.size.x * 0.9f);
    label.text->color = {255, 246, 232, 255};
    SetText(button, jpn, eng);
    return button;
}

platform::GameObject& MakeLabel(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                platform::Vec3 at, float size, int order, float width) {
    platform::GameObject& label = scene.CreateObject(name, parent);
    label.SetWorldPosition(at);
    platform::TextLabel text;
    text.fontSize = size;
    text.sortingOrder = order;
    text.bold = true;
    text.color = {107, 66, 38, 255};
    text.maxWidth = width;
    label.text = text;
    return label;
}

void SetText(platform::GameObject& object, const std::string& jpn, const std::string& eng) {
    // An object with text of its own is taken as the label; with neither text nor such a child,
    // nothing changes.
    platform::GameObject* label = object.text ? &object : object.Find("Label");
    if (label && label->text) label->text->text = LocalizeScript::TranslateWord(jpn, eng);
}
