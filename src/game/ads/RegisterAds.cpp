#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterAdsBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
