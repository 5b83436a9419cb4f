#pragma once
// Each level's winning layouts (every one its search found, and the one its winning taps make,
// all proved by the real game) with the hint search's distance table, made once per process;
// and the fewest slides they are known to take from the scrambled start.
#include "model/board/HintSearch.h"
#include "model/levels/Level.h"

namespace tapboard {

// Null for a level without winning taps.
HintGoal* LevelGoal(const model::Level& level);
// The stored figure when the level carries one; else the search, once a process; -1 when the
// level has neither.
int FewestSlides(const model::Level& level);
// The search behind it: the fewest slides from the level's scrambled start to `goal`'s layout
// layouts within the level's budget, -1 when none.
int SearchFewestSlides(HintGoal& goal, const model::Level& level);

}  // namespace tapboard
