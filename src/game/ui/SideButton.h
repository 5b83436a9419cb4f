#pragma once
// The round buttons beside the board (undo, hint): shown only while they can apply, and drawn
// faded while shown but with nothing to do, so the player sees why a tap does nothing.
#include "platform/GameObject.h"

namespace side_button {

// `ownChild`, when given, is a child whose showing the button decides itself (switching it
// on here and off again at once would make every frame a change of activity).
inline void Show(platform::GameObject& button, bool shown, bool ready, const platform::GameObject* ownChild = nullptr) {
    if (button.sprite) {
        button.sprite->enabled = shown;
        button.sprite->tint.a = ready ? 255 : 110;
    }
    if (button.pointer) button.pointer->enabled = shown;
    for (platform::GameObject* child : button.Children())
        if (child != ownChild) child->SetActive(shown);
}

inline bool Shown(const platform::GameObject& button) { return button.sprite && button.sprite->enabled; }

}  // namespace side_button
