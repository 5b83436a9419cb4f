#include "game/ui/RegisterUiParts.h"
#include "platform/BehaviourRegistry.h"

void RegisterPresentationBehaviours(platform::BehaviourRegistry& registry) {
    (void)registry;
}
