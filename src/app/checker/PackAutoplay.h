#pragma once
// donutdrop --autoplay --pack FILE: the pack's levels follow the 29, their stored taps join
// the table's, and the run starts at the pack's first level on a store of its own, so a
// player's progress is never touched.
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "model/levels/Solutions.h"

namespace checker {

// Loads the packs (throws std::runtime_error for a damaged one) and returns the store the
// run plays on.
RunnerOverrides PreparePackAutoplay(const std::vector<std::string>& packs);
// The taps of the loaded packs' levels, by level index.
const tapboard::Solutions& PackTaps();

}  // namespace checker
