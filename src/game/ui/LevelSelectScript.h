#pragma once
// The level select: a cell for each level, "LevelCell_N" (N from 1). Cleared levels show their
// best stars and can be played again; the level due is open; the rest are locked. Choosing a
// level leaves the puzzle in play without a cost (nothing was rolled: undo could bring it
// back to its start as well) and builds the chosen one.
#include <cstdint>

#include "platform/Behaviour.h"

class LevelSelectScript : public platform::Behaviour {
public:
    void Start() override;
    // Shows every cell as the store holds it now.
    void Refresh();
    void Choose(std::int32_t level);

private:
    void MakeCells();
    bool made_ = false;
};
