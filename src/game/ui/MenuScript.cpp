/*
 * Switches the menu and level select panels and ends or starts the card lesson, all three counting
 * as one open state in IsOpen. Update handles Escape first and then sets the pause from that
 * state, so the pause matches what the key has just done.
 */
#include "game/ui/MenuScript.h"

#include "game/ui/LevelSelectScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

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
        else
            OnClickMenu();
    }
    // The game holds still under the menu; the refill clock follows the wall clock anyway.
    engine.SetPaused(IsOpen());
}

void MenuScript::OnClickMenu() {
    // Read before the panels change: from the level select the gear closes everything, while from
    // a lesson it ends the lesson and opens the menu.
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
    // Both panels must be shut before the lesson, because its last tap calls OnClickMenu, which
    // toggles: a panel still open would make it close the menu.
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, false);
    PieceCardScript::ShowLesson(scene());
}
