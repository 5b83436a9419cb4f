#pragma once
// Every layout a player can make from a board within a slide budget: where each tile stands
// and how every turning tile (fixed ones too) is turned or mirrored, tiles with the same look
// counted once. Layouts come in order of what they cost to make: fewest slides, then fewest
// taps. A level's winning layouts are searched over this space, and its size decides whether
// a search can be complete.
#include <cstddef>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"

namespace tapboard {

// What it takes to make a layout: slides first, then taps. Ordered that way.
struct LayoutCost {
    int slides = 0;
    int taps = 0;
    bool operator<(const LayoutCost& o) const { return slides != o.slides ? slides < o.slides : taps < o.taps; }
    bool operator==(const LayoutCost& o) const { return slides == o.slides && taps == o.taps; }
};

// How far a search of the layout space went: every layout that costs less than `next` was
// searched; `complete` when nothing was left out at all.
struct SearchBound {
    bool complete = true;
    LayoutCost next;
};

struct ReachedLayout {
    std::string looks;      // TapBoard::Looks of the layout
    LayoutCost cost;        // the least it costs to make
    std::vector<Tap> taps;  // taps that make it at that cost
};

// Visits the layouts in order of cost, `visit(layout)` returning false to stop. Stops, too,
// once `limit` layouts were visited and the next costs more than the last: a cost is always
// searched whole. Returns the bound the visits reached.
template <class Visit>
SearchBound ForEachLayout(const TapBoard& start, int budget, std::size_t limit, Visit visit);

// The same, collected.
std::vector<ReachedLayout> ReachableLayouts(const TapBoard& start, int budget, std::size_t limit,
                                            SearchBound* bound = nullptr);

// The engine behind ForEachLayout, a layout at a time.
class LayoutWalk {
public:
    LayoutWalk(const TapBoard& start, int budget);
    ~LayoutWalk();
    LayoutWalk(const LayoutWalk&) = delete;
    LayoutWalk& operator=(const LayoutWalk&) = delete;
    // The next layout in order of cost; false when none is left.
    bool Next(ReachedLayout& out);
    // The cost of the layout Next would give, when there is one.
    bool Peek(LayoutCost& out);

private:
    struct Impl;
    Impl* impl_;
};

template <class Visit>
SearchBound ForEachLayout(const TapBoard& start, int budget, std::size_t limit, Visit visit) {
    LayoutWalk walk(start, budget);
    std::size_t visited = 0;
    ReachedLayout layout;
    LayoutCost last{-1, -1};
    for (;;) {
        LayoutCost next;
        if (!walk.Peek(next)) return SearchBound{true, {}};
        if (visited >= limit && !(next == last)) return SearchBound{false, next};
        walk.Next(layout);
        ++visited;
        last = layout.cost;
        if (!visit(layout)) {
            LayoutCost after;
            return walk.Peek(after) ? SearchBound{false, layout.cost} : SearchBound{true, {}};
        }
    }
}

}  // namespace tapboard
