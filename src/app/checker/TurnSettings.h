#pragma once
// The layouts a player reaches from a level's start by turns and mirrors alone: the tiles that
// turn or mirror where they stand (they cannot slide) in every setting. The level generator
// and the level editor's proof both refuse a start that one of them wins.
#include <optional>
#include <vector>

#include "model/board/TapBoard.h"

namespace checker {

// At most this many settings are tried; a board with more is given up.
inline constexpr long kTurnSettingLimit = 256;

// The taps that make each setting from `start` (the start of the level at `index`), one for
// each layout that looks different, the start itself (no taps) first; nothing when the tiles
// have more than kTurnSettingLimit settings.
std::optional<std::vector<std::vector<tapboard::Tap>>> TurnSettings(int index, const tapboard::TapBoard& start);

}  // namespace checker
