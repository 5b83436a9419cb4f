#pragma once
// The board in play for behaviours that ask for it every frame (the side buttons): its
// controller is found by name once (a search through the whole scene) and kept while it lives.
#include "platform/GameObject.h"

class BlockMovingScript;

namespace platform {
class Scene;
}

class BoardLookup {
public:
    // Null while the scene has no board controller.
    BlockMovingScript* Get(platform::Scene& scene);

private:
    platform::ObjectRef controller_;
};
