/*
 * Adds four board behaviours to the registry under string names; OnClickBlock is also registered
 * by name, because the tile's template binds it.
 */
#include "game/Registration.h"
#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/board/BlockTouchScript.h"
#include "game/board/TouchInputScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterBoardBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<BlockMovingScript>("BlockMovingScript");
    registry.Add<BlockScript>("BlockScript");
    registry.Add<BlockTouchScript>("BlockTouchScript").Method("OnClickBlock", &BlockTouchScript::OnClickBlock);
    registry.Add<TouchInputScript>("TouchInputScript");
}
