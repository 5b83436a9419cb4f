#include "game/ui/MenuScript.h"

#include "game/ui/LevelSelectScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace {
constexpr const char* kMenuPanel = "MenuPanel";
constexpr const char* kLevelSelect = "LevelSelect";
}  // namespace

void MenuScript::SetOpen(const char* panel, bool open) {
    if (platform::GameObject* p = gameObject().Find(panel)) p->SetActive(open);
}

bool MenuScript::IsOpen() const {
    for (const char* panel : {kMenuPanel, kLevelSelect})
        if (platform::GameObject* p = gameObject().Find(panel); p && p->IsActive()) return true;
    return PieceCardScript::IsInLesson(scene());
}

void MenuScript::Update(float) {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.GetInput().KeyPressed("Escape")) {
        if (IsOpen())
            OnClickClose();
        else if (GearTakesTaps())
            OnClickMenu();
    }
    // The game holds still under the menu; the refill clock follows the wall clock anyway.
    engine.SetPaused(IsOpen());
}

// Esc does what a tap on the gear would do: under a board that covers the screen (the
// final screen, the refill time, the video offer) the tap lands on the board, so nothing opens.
bool MenuScript::GearTakesTaps() {
    const platform::Vec2 gear = gameObject().WorldPosition().xy();
    return platform::Input::HitTest(scene(), gear) == &gameObject();
}

void MenuScript::OnClickMenu() {
    const bool open = IsOpen() && !PieceCardScript::IsInLesson(scene());
    PieceCardScript::EndLesson(scene());
    SetOpen(kLevelSelect, false);
    SetOpen(kMenuPanel, !open);
}

void MenuScript::OnClickClose() {
    PieceCardScript::EndLesson(scene());
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, false);
}

void MenuScript::OnClickLevels() {
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, true);
    if (platform::GameObject* p = gameObject().Find(kLevelSelect))
        if (auto* select = p->GetBehaviour<LevelSelectScript>()) select->ShowWhereThePlayerIs();
}

void MenuScript::OnClickHowToPlay() {
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, false);
    PieceCardScript::ShowLesson(scene());
}
