#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterLevelsBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
