/*
 * Keeps a reference to the controller object, not to its behaviour, so the behaviour is fetched
 * again on each call.
 */
#include "game/board/BoardLookup.h"

#include "game/board/BlockMovingScript.h"
#include "platform/Scene.h"

BlockMovingScript* BoardLookup::Get(platform::Scene& scene) {
    if (!controller_) controller_ = scene.Find("GameController");
    platform::GameObject* controller = controller_.get();
    return controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr;
}
