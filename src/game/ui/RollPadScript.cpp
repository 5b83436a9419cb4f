/*
 * Mirrors the level's roll button on a second pad. Each frame Update decides whether the pad
 * shows, from the screen layout, the game status and whether the real button is drawn. Presses and
 * releases look that button up again through RollButton and are passed on to it, while the pad
 * changes only its own shade.
 */
#include "game/ui/RollPadScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/ui/ButtonClickedScript.h"
#include "game/ui/ControlLayout.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

using S = StatusControlScript;

namespace {

constexpr const char* kRollButtonName = "RollButton_0_5(Clone)";

// An inactive or destroyed ancestor hides the object too, so the whole parent chain is checked
// before its own sprite.
bool Drawn(const platform::GameObject& o) {
    for (const platform::GameObject* p = &o; p != nullptr; p = p->Parent())
        if (!p->IsActive() || p->IsDestroyed()) return false;
    return o.sprite && o.sprite->enabled;
}

// The level's roll button stands on the board from the build until the try ends; then it
// falls or is cleared away with the other pieces.
bool RollButtonStands() { return S::sGameStatus >= S::SCENE_DATA_MADE && S::sGameStatus <= S::GAME_START; }

void SetShade(platform::GameObject& pad, platform::MaskInteraction mask) {
    if (platform::GameObject* shade = pad.Find("shade"); shade && shade->sprite) shade->sprite->mask = mask;
}

}  // namespace

// shown_ starts true, so this first call gets past the early return in Show and really hides the
// pad.
void RollPadScript::Start() { Show(false); }

// The found button is kept between frames and searched for by name again only when it is gone, as
// when another level's board has replaced it. Null also means that the button exists but is not
// drawn.
ButtonClickedScript* RollPadScript::RollButton() {
    platform::GameObject* button = roll_.get();
    if (button == nullptr || button->IsDestroyed()) {
        button = scene().Find(kRollButtonName);
        roll_ = button;
    }
    return button && Drawn(*button) ? button->GetBehaviour<ButtonClickedScript>() : nullptr;
}

void RollPadScript::Update(float) {
    auto& engine = platform::Engine::Current();
    const platform::Rect seen = scene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
    // The cheap tests come first, so the scene is not searched while the layout has no thumb row
    // or no roll button can stand.
    Show(control_layout::For(seen).thumbRow && RollButtonStands() && RollButton() != nullptr);
}

void RollPadScript::Show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    platform::GameObject& pad = gameObject();
    if (pad.sprite) pad.sprite->enabled = shown;
    if (pad.pointer) pad.pointer->enabled = shown;
    for (platform::GameObject* child : pad.Children()) child->SetActive(shown);
    // A pad hidden while pressed may get no release, so the shade is put back here for its next
    // showing.
    if (!shown) SetShade(pad, platform::MaskInteraction::VisibleInsideMask);
}

void RollPadScript::OnPadDown() {
    SetShade(gameObject(), platform::MaskInteraction::None);
    if (ButtonClickedScript* roll = RollButton()) roll->OnButtonDown();
}

void RollPadScript::OnPadUp() {
    SetShade(gameObject(), platform::MaskInteraction::VisibleInsideMask);
    if (ButtonClickedScript* roll = RollButton()) roll->OnButtonUp();
}
