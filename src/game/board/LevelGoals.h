#pragma once
// Each level's winning layout (the one its stored winning taps make, which the level checker
// proves) with the hint search's distance table, made once per process; and the fewest
// slides that layout is known to take from the scrambled start.
#include "model/board/HintSearch.h"

namespace tapboard {

// Null for a level outside the table or without stored taps.
HintGoal* LevelGoal(int level);
// -1 when the level has no goal. The game's levels carry the figure with their winning taps
// (the level checker proves it); a level without it is searched once a process.
int FewestSlides(int level);
// The search behind it: the fewest slides from the level's scrambled start to `goal`'s layout
// within `budget`, -1 when none.
int SearchFewestSlides(HintGoal& goal, int level, int budget);

}  // namespace tapboard
