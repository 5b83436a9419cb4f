#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterUiBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
