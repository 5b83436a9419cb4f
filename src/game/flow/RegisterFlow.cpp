/*
 * Enters the three flow behaviours in the registry, each under the text of its own class name.
 */
#include "game/Registration.h"
#include "game/flow/GameControlScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/flow/TryPaceScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterFlowBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<StatusControlScript>("StatusControlScript");
    registry.Add<GameControlScript>("GameControlScript");
    registry.Add<TryPaceScript>("TryPaceScript");
}
