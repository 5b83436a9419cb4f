#include "game/ui/HintButtonScript.h"
#include "game/ui/RegisterUiParts.h"
#include "game/ui/UndoButtonScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterPlayerAidBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<HintButtonScript>("HintButtonScript").Method("OnClickHint", &HintButtonScript::OnClickHint);
    registry.Add<UndoButtonScript>("UndoButtonScript").Method("OnClickUndo", &UndoButtonScript::OnClickUndo);
}
