#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"

void RegisterPiecesBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
