#include "game/ads/AdsBoardScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void AdsBoardScript::Update(float) {
    using SCS = StatusControlScript;
    if (SCS::sGameStatus != SCS::DONUTS_ZERO) return;
    // A deposit not collected yet counts: it reaches the lives in this frame or the next, and
    // stepping aside now keeps the board from flashing up for a single frame at launch.
    if (SCS::GetRemainLife() + TimeHandleScript::sDeposit <= 0) return;
    platform::Log::Info("offer withdrawn: a life is back");
    SCS::SetGameStatus(SCS::GO_TO_NEXT);
    scene().Destroy(&gameObject());
}
