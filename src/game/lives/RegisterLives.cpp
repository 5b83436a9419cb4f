#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterLivesBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
