#include "game/ui/RegisterUiParts.h"
#include "platform/BehaviourRegistry.h"

void RegisterControlBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
