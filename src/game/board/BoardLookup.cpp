#include "game/board/BoardLookup.h"

#include "game/board/BlockMovingScript.h"
#include "platform/Scene.h"

BlockMovingScript* BoardLookup::Get(platform::Scene& scene) {
    if (!controller_) {
        controller_ = scene.Find("GameController");
        board_ = controller_ ? controller_->GetBehaviour<BlockMovingScript>() : nullptr;
    }
    return board_;
}
