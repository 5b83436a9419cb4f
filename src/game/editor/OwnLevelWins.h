#pragma once
// What the proof of a player's own level found, so that its hints steer toward proved wins
// when it is played again, from My levels, from its code or from its link on this device. The
// proof plays the board as built (the code's solved layout) in every perturbed try, so that
// layout is a robust win of every kept code; the taps the proof settled on (the fewest slides
// it could prove robust) go under a key of their own, "EditorWins", one line a code: the code,
// then each tap as "line,column". A code this device never proved has no wins here: its board
// could be anything.
#include <optional>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/KnownWins.h"
#include "model/levels/TableLevel.h"
#include "platform/SettingsStore.h"

namespace own_levels {

inline constexpr const char* kWinsKey = "EditorWins";

// Keeps the proof's winning taps of a kept code; the lines of codes no longer kept go. Saves
// the store.
void KeepWin(platform::SettingsStore& store, const std::string& code, const std::vector<tapboard::Tap>& taps);

struct OwnWins {
    std::vector<tapboard::Tap> winningTaps;  // from the scrambled start, within the budget
    tapboard::KnownWins known;               // every proved win known, all robust
};
// The proved wins of a kept level laid out as `level` (board, donut, basket, budget and
// scramble), or none when no kept level is, or none of its wins is within the budget.
std::optional<OwnWins> OwnWinsOf(const platform::SettingsStore& store, const TableLevel& level);

}  // namespace own_levels
