#pragma once
// The level checker's searches on the board model: the fewest slides from the scrambled
// start to a wanted layout, and the other layouts within the move budget.
#include <cstddef>
#include <optional>
#include <vector>

#include "model/board/TapBoard.h"

namespace checker {

struct TapPlan {
    std::vector<tapboard::Tap> taps;
    int slides = 0;
};

// The fewest slides (within the level's move budget), then the taps on fixed turning tiles,
// that bring the scrambled start of `level` to the look of `wanted`. Empty when no sequence
// within the budget does.
std::optional<TapPlan> PlanTaps(int level, const tapboard::TapBoard& wanted);

// Every other layout the player can make from the scrambled start within the move budget,
// fewest slides first (at most `limit`), each with its taps. Fixed turning tiles are set back
// to their solved turn by the last taps.
std::vector<TapPlan> ReachablePlans(int level, std::size_t limit);

}  // namespace checker
