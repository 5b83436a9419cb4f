#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterFlowBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
