/*
 * Enters SceneMakeScript in the behaviour registry under its class name.
 */
#include "game/Registration.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterLevelsBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<SceneMakeScript>("SceneMakeScript");
}
