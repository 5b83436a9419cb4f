/*
 * Finds the board script on the scene's controller object once, in Awake, and on a tap passes it
 * this tile's object; with no board found, the tap does nothing.
 */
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
    if (StatusControlScript::GetMovingBlockStatus() == StatusControlScript::MBE::MOVING) return;
    if (StatusControlScript::sGameStatus != StatusControlScript::GSE::MADE_PUZZLE) return;
    if (bms != nullptr) bms->CallOnClickBlock(&gameObject());
}
