#pragma once
// The winning layouts a level is known to have: each as the taps that make it from the
// scrambled start, the slides they take, and whether it also won every perturbed try of the
// level checker (a frail win still wins as laid out: the game is deterministic). With them the
// bound of the search that found them, so a reader knows whether the list is every win
// within the budget. Written into the solutions file and the level packs.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/board/LayoutSpace.h"
#include "model/board/TapBoard.h"

namespace tapboard {

struct KnownWin {
    std::vector<Tap> taps;
    int slides = 0;
    bool robust = true;
    bool operator==(const KnownWin&) const = default;
};

struct KnownWins {
    bool searched = false;  // false: nothing stored, only the winning taps are known
    SearchBound bound;
    std::vector<KnownWin> wins;

    // The fewest slides over the wins; -1 when there are none.
    int FewestSlides() const;
};

// Into and out of the fields "wins" and "searched" of a level's JSON entry; a level without
// them reads as not searched. Reading throws std::runtime_error naming `where`.
void WriteKnownWins(const KnownWins& known, nlohmann::json& entry);
KnownWins ReadKnownWins(const nlohmann::json& entry, const std::string& where);

}  // namespace tapboard
