#pragma once
// Every winning layout of a level: each layout the player can make within the budget (see
// LayoutSpace), fewest slides first, played in the real game as laid out; each that wins is
// played again under every perturbation the level checker uses, to tell robust wins from
// frail ones. A layout space larger than `limit` is searched in part, and the bound says how
// far.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/checker/RealTry.h"
#include "model/levels/KnownWins.h"

namespace checker {

// The layouts searched at most per level: every level of the game but level 27 (2^39 turn
// settings), and every pack level, has fewer.
inline constexpr std::size_t kWinSearchLimit = 300000;

struct WinSearchReport {
    tapboard::KnownWins known;
    long layouts = 0;  // layouts played
    long tries = 0;    // real tries, perturbed ones included
};

WinSearchReport SearchWins(int level, std::size_t limit, const std::vector<Perturbation>& robustness);

// The win a player is shown and autoplay plays: robust before frail, then fewest slides,
// then fewest taps; null when there is none.
const tapboard::KnownWin* BestWin(const tapboard::KnownWins& known);

}  // namespace checker
