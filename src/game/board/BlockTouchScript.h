#pragma once
// The tap receiver on every tile. The tile's pointer binding calls OnClickBlock; the tap
// reaches the board only while the puzzle is ready and no tile is moving. One made while
// tiles move waits for them to stop (the latest such tap only); any other is dropped.
#include "platform/Behaviour.h"

class BlockMovingScript;

class BlockTouchScript : public platform::Behaviour {
public:
    BlockMovingScript* bms = nullptr;

    void Awake() override;
    // Bound to the tile's pointer press in its template; no code calls it.
    void OnClickBlock();
};
