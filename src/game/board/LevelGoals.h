#pragma once
// Each level's winning layout (the one its stored winning taps make, which the level checker
// proves) with the hint search's distance table, made once per process; and the fewest
// slides that layout is known to take from the scrambled start.
#include "game/board/HintSearch.h"

namespace tapboard {

// Null for a level outside the table or without stored taps.
HintGoal* LevelGoal(int level);
// -1 when the level has no goal.
int FewestSlides(int level);

}  // namespace tapboard
