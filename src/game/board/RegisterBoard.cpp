#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterBoardBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
