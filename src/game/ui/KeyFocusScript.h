#pragma once
// Play without a pointer: the arrow keys (or a gamepad's d-pad or stick) move a highlight over
// the board's cells and whatever a tap can reach on screen (the roll button, the side buttons,
// the cards, boards and menus above them); Space or Return (the gamepad's A) taps it through
// the pointer's own path, so every rule of a tap holds. A pointer tap hides the highlight.
// The gamepad's Start opens and closes the menu as Esc does; its B backs out of an open menu.
// Lives on "KeyFocus", whose child "Ring" is the highlight.
#include <optional>

#include "platform/Behaviour.h"
#include "platform/FocusNavigation.h"
#include "platform/GameObject.h"

class KeyFocusScript : public platform::Behaviour {
public:
    void Update(float dt) override;

    // What is highlighted now, if anything (its centre and size this frame).
    std::optional<platform::FocusTarget> Focused();

private:
    // A board cell, or a pointer area.
    struct Focus {
        int line = -1, column = -1;
        platform::ObjectRef area;
    };
    std::vector<platform::FocusTarget> Targets(std::vector<Focus>& foci);
    void Show(const std::optional<platform::FocusTarget>& target);
    void Tap(platform::Vec2 world);

    std::optional<Focus> focus_;
    bool releaseDue_ = false;  // the key's tap is let go the frame after it pressed
    bool pressedByKey_ = false;
};
