#pragma once
// The round buttons beside the board (undo, hint): shown only while they can apply, and drawn
// faded while shown but with nothing to do, so the player sees why a tap does nothing.
#include "platform/GameObject.h"

namespace side_button {

inline void Show(platform::GameObject& button, bool shown, bool ready) {
    if (button.sprite) {
        button.sprite->enabled = shown;
        button.sprite->tint.a = ready ? 255 : 110;
    }
    if (button.pointer) button.pointer->enabled = shown;
    for (platform::GameObject* child : button.Children()) child->SetActive(shown);
}

inline bool Shown(const platform::GameObject& button) { return button.sprite && button.sprite->enabled; }

}  // namespace side_button
