/*
 * Fans one registry out to the eight subsystem functions, so a new subsystem needs its call added
 * here too.
 */
#include "game/Registration.h"

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
    RegisterFlowBehaviours(registry);
    RegisterLevelsBehaviours(registry);
    RegisterBoardBehaviours(registry);
    RegisterPiecesBehaviours(registry);
    RegisterLivesBehaviours(registry);
    RegisterAdsBehaviours(registry);
    RegisterUiBehaviours(registry);
    RegisterEditorBehaviours(registry);
}
