/*
 * Applies the computed layout to the buttons in the scene. Each update compares the visible world
 * rectangle with the one last laid out for, and only a difference leads to a new layout. Lay then
 * asks control_layout for the places and Put moves, scales and re-aims each button by name,
 * passing over a name the scene lacks.
 */
#include "game/ui/ControlLayoutScript.h"

#include <utility>
#include <vector>

#include "game/ui/ControlLayout.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

platform::Rect Seen() {
    auto& engine = platform::Engine::Current();
    return engine.GetScene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
}

// A child standing away from its button's centre is a panel placed on screen of its own; the
// button's own art sits on the centre.
bool IsPanel(const platform::GameObject& child) {
    const platform::Vec3 at = child.LocalPosition();
    return at.x != 0 || at.y != 0;
}

void Put(platform::Scene& scene, const char* name, const control_layout::Place& place) {
    platform::GameObject* button = scene.Find(name);
    if (button == nullptr) return;
    std::vector<std::pair<platform::GameObject*, platform::Vec3>> panels;
    // The panels' world positions must be read before the button moves, because children are
    // carried along with it; they are put back right after.
    for (platform::GameObject* child : button->Children())
        if (IsPanel(*child)) panels.emplace_back(child, child->WorldPosition());
    const platform::Vec3 was = button->WorldPosition();
    button->SetWorldPosition({place.at.x, place.at.y, was.z});
    for (auto& [panel, at] : panels) panel->SetWorldPosition(at);
    // The button's own art (a shade, an inner circle) grows with its disc.
    if (button->sprite && button->sprite->size.x > 0) {
        // The factor is relative to the present size, so laying out again does not add up: from a
        // disc of 0.62 to 0.46 it is about 0.74, and the art keeps its proportion to the button.
        const float grow = place.disc / button->sprite->size.x;
        button->sprite->size = button->sprite->size * grow;
        for (platform::GameObject* child : button->Children())
            if (!IsPanel(*child) && child->sprite) child->sprite->size = child->sprite->size * grow;
    }
    if (button->pointer) button->pointer->radius = place.tapRadius;
}

}  // namespace

void ControlLayoutScript::Start() { Lay(); }

void ControlLayoutScript::Update(float) {
    if (!(Seen() == laidFor_)) Lay();
}

void ControlLayoutScript::Lay() {
    // Remembered before the size check, so an empty picture is not tried again until it changes.
    laidFor_ = Seen();
    if (laidFor_.w <= 0 || laidFor_.h <= 0) return;
    const control_layout::Layout layout = control_layout::For(laidFor_);
    platform::Scene& s = scene();
    Put(s, "UndoButton", layout.undo);
    Put(s, "HintButton", layout.hint);
    Put(s, "PreviewButton", layout.preview);
    Put(s, "MenuButton", layout.gear);
    Put(s, "RollPad", layout.rollPad);
}
