#include "game/ui/MenuScript.h"

#include "game/flow/SceneSwitch.h"
#include "game/ui/DailyScript.h"
#include "game/ui/LevelSelectScript.h"
#include "game/ui/PieceCardScript.h"
#include "game/ui/RetryQuestionScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace {
constexpr const char* kMenuPanel = "MenuPanel";
constexpr const char* kLevelSelect = "LevelSelect";
constexpr const char* kDailyPanel = "DailyPanel";
}  // namespace

void MenuScript::SetOpen(const char* panel, bool open) {
    if (platform::GameObject* p = gameObject().Find(panel)) p->SetActive(open);
}

bool MenuScript::IsOpen() const {
    for (const char* panel : {kMenuPanel, kLevelSelect, kDailyPanel})
        if (platform::GameObject* p = gameObject().Find(panel); p && p->IsActive()) return true;
    return PieceCardScript::IsInLesson(scene());
}

void MenuScript::Update(float) {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.GetInput().KeyPressed("Escape")) {
        if (IsOpen())
            OnClickClose();
        else if (!BackOutOfADialog() && GearTakesTaps())
            OnClickMenu();
    }
    // The game holds still under the menu; the refill clock follows the wall clock anyway.
    engine.SetPaused(IsOpen());
}

// Esc backs out of what asks the player something over the board before it opens the menu:
// a piece card goes on as its tap does, Retry's question keeps playing.
bool MenuScript::BackOutOfADialog() {
    platform::Scene& s = scene();
    if (platform::GameObject* question = s.Find(std::string(RetryQuestionScript::kTemplate) + "(Clone)"))
        if (auto* ask = question->GetBehaviour<RetryQuestionScript>()) {
            ask->OnClickKeepPlaying();
            return true;
        }
    if (platform::GameObject* card = s.Find(PieceCardScript::kInstanceName))
        if (auto* piece = card->GetBehaviour<PieceCardScript>()) {
            piece->OnClickClose();
            return true;
        }
    return false;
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
    SetOpen(kDailyPanel, false);
    SetOpen(kMenuPanel, !open);
}

void MenuScript::OnClickClose() {
    PieceCardScript::EndLesson(scene());
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, false);
    SetOpen(kDailyPanel, false);
}

void MenuScript::OnClickLevels() {
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, true);
    if (platform::GameObject* p = gameObject().Find(kLevelSelect))
        if (auto* select = p->GetBehaviour<LevelSelectScript>()) select->ShowWhereThePlayerIs();
}

void MenuScript::OnClickDaily() {
    SetOpen(kMenuPanel, false);
    SetOpen(kDailyPanel, true);
    if (platform::GameObject* p = gameObject().Find(kDailyPanel))
        if (auto* daily = p->GetBehaviour<DailyScript>()) daily->Refresh();
}

void MenuScript::OnClickHowToPlay() {
    // Both panels must be shut before the lesson, because its last tap calls OnClickMenu, which
    // toggles: a panel still open would make it close the menu.
    SetOpen(kMenuPanel, false);
    SetOpen(kLevelSelect, false);
    PieceCardScript::ShowLesson(scene());
}

void MenuScript::OnClickEditor() { SwitchScene("editor"); }
