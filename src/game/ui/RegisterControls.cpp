#include "game/ui/ButtonClickedScript.h"
#include "game/ui/CounterBoardScript.h"
#include "game/ui/RegisterUiParts.h"
#include "platform/BehaviourRegistry.h"

void RegisterControlBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<ButtonClickedScript>("ButtonClickedScript")
        .Field("shade", &ButtonClickedScript::shade)
        .Field("innerCirlce", &ButtonClickedScript::innerCirlce)
        .Method("OnButtonDown", &ButtonClickedScript::OnButtonDown)
        .Method("OnButtonUp", &ButtonClickedScript::OnButtonUp);
    registry.Add<CounterBoardScript>("CounterBoardScript");
}
