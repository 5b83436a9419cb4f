/*
 * Ties the name "LevelEditorScript" to the editor's behaviour class in the registry.
 */
#include "game/Registration.h"
#include "game/editor/LevelEditorScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterEditorBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<LevelEditorScript>("LevelEditorScript");
}
