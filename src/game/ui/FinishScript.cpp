#include "game/ui/FinishScript.h"

#include "game/flow/StatusControlScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using S = StatusControlScript;

void FinishScript::Start() {
    if (auto* canvas = gameObject().Find("CanvasThanks"); canvas && canvas->canvas) canvas->canvas->cameraSet = true;
}

void FinishScript::OnClickStartOver() { SetConfirmShown(true); }

void FinishScript::OnClickKeep() { SetConfirmShown(false); }

void FinishScript::SetConfirmShown(bool shown) {
    if (auto* confirm = gameObject().Find("Confirm")) confirm->SetActive(shown);
    platform::Log::Info(shown ? "asking before starting over" : "start over declined");
}

void FinishScript::OnClickReset() {
    auto& engine = platform::Engine::Current();
    engine.Settings().DeleteAll();
    engine.Settings().Save();
    // The game runs to the end of this frame, and the refill step writes the lives it holds
    // every frame: forget the held copies so that step stores a fresh start, not the old count.
    S::sCompleteSceneNumber = -10;
    S::sRemainlifeCount = -10;
    platform::Log::Info("settings cleared, quitting");
    engine.Quit();
}
