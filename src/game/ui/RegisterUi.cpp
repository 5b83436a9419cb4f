/*
 * Fills one registry with the UI behaviours, one group after another.
 */
#include "game/Registration.h"
#include "game/ui/RegisterUiParts.h"

void RegisterUiBehaviours(platform::BehaviourRegistry& registry) {
    RegisterControlBehaviours(registry);
    RegisterPresentationBehaviours(registry);
    RegisterPlayerAidBehaviours(registry);
}
