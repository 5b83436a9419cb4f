#pragma once
// The next tap toward a proven win: from the board as it stands, the nearest of the layouts
// known to win within the moves left: fewest slides, then a win that held in every perturbed
// try over one that did not, then fewest taps.
//
// The search is A* on the board model. Its estimate comes from a breadth-first table of the
// slides every arrangement needs to reach the nearest winning arrangement when turns are
// ignored (slides are their own reverse, so the table grows outward from the wins); turns can
// only add taps, never remove slides, so the estimate never overstates and the first win
// found is the nearest. Fixed turning tiles never move: the taps they need are independent of
// everything else and come last.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"

namespace tapboard {

struct Hint {
    enum class Kind {
        Tap,    // tap `cell` next
        Roll,   // the board already makes the winning layout: roll
        NoWin,  // no winning layout is within the moves left
    } kind = Kind::NoWin;
    Tap cell{-1, -1};
    int slides = 0;  // slides still needed, this tap included
    int taps = 0;    // taps still needed, this one included
};

// A layout known to win, and whether it won every perturbed try too.
struct GoalLayout {
    TapBoard board;
    bool robust = true;
};

// The winning layouts and the table of distances toward them; building it is the costly
// part, so a game keeps one per level.
class HintGoal {
public:
    // `budget`: the level's move allowance, the most slides any board can have left.
    HintGoal(const TapBoard& goal, int budget);
    // Several winning layouts of one level (at least one).
    HintGoal(const std::vector<GoalLayout>& goals, int budget);
    ~HintGoal();
    HintGoal(const HintGoal&) = delete;
    HintGoal& operator=(const HintGoal&) = delete;

    // The first winning layout.
    const TapBoard& Board() const;
    // Whether `b` makes one of the winning layouts as it stands.
    bool IsWin(const TapBoard& b) const;
    // The table grows outward from the goal; while it is incomplete the searches stay right
    // but take longer. Adds about `slice` arrangements; true once the table is complete.
    bool GrowTable(std::size_t slice);
    bool TableComplete() const;
    void CompleteTable() {
        while (!GrowTable(1 << 16)) {
        }
    }
    // Grows the table until it holds `b`'s arrangement: a search from `b` is then guided all
    // the way, at a fraction of the whole table's cost for the largest levels.
    void GrowTableToCover(const TapBoard& b);
    // The next step from `now` with `movesLeft` slides allowed.
    Hint Next(const TapBoard& now, int movesLeft) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The fewest slides from `start` to one of `goal`'s layouts within `budget`, -1 when none (the
// three-star mark). Grows the goal's table as far as the search needs.
int FewestSlidesFrom(HintGoal& goal, const TapBoard& start, int budget);
// The taps the hints give from `start` to one of `goal`'s layouts within `budget`, fewest
// slides first; none when no layout is within it. Grows the goal's table as far as it needs.
std::optional<std::vector<Tap>> TapsToGoal(HintGoal& goal, TapBoard start, int budget);

}  // namespace tapboard
