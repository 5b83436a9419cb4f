#include "game/board/BlockTouchScript.h"

#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void BlockTouchScript::Awake() {
    if (platform::GameObject* controller = scene().Find("GameController"))
        bms = controller->GetBehaviour<BlockMovingScript>();
}

void BlockTouchScript::OnClickBlock() {
    if (StatusControlScript::sGameStatus != StatusControlScript::GSE::MADE_PUZZLE) return;
    // While tiles move the tap waits on the board and reaches it once they stop.
    if (bms != nullptr) bms->TapWhenStill(&gameObject());
}
