/*
 * Walks the boards reachable by taps in order of cost, as Dijkstra's algorithm does, and hands out
 * each new set of looks once. Reach records a state and queues it, Settle clears outdated queue
 * entries, and Expand tries a tap on every cell that isn't empty. Advance runs these until the top
 * of the queue is a layout to give; Peek then reads its cost, while Next takes it, rebuilds its
 * taps and expands it. The nodes stay in one growing vector and refer to each other by index.
 */
#include "model/board/LayoutSpace.h"

#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace tapboard {

// A state is the board's looks and whether the slides are spent: once they are, a tap on a
// turning tile that could slide turns it in place, so the same looks open other layouts.
struct LayoutWalk::Impl {
    struct Node {
        TapBoard board;
        LayoutCost cost;
        int parent = -1;
        Tap tap{-1, -1};
        bool expanded = false;
    };
    struct Queued {
        LayoutCost cost;
        long order;
        int node;
        // priority_queue keeps its largest element on top, so the comparison is reversed: the
        // lowest cost comes out first, and among equals the one queued earliest.
        bool operator<(const Queued& o) const {
            if (!(cost == o.cost)) return o.cost < cost;
            return order > o.order;
        }
    };

    int budget;
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> index;  // state key -> node
    std::unordered_set<std::string> given;       // looks already handed out
    std::priority_queue<Queued> open;
    long order = 0;

    std::string Key(const TapBoard& b, int slides) const {
        std::string k = b.Looks();
        k.push_back(slides >= budget ? 1 : 0);
        return k;
    }

    void Reach(const TapBoard& b, LayoutCost cost, int parent, Tap tap) {
        std::string key = Key(b, cost.slides);
        auto it = index.find(key);
        if (it != index.end()) {
            Node& known = nodes[static_cast<std::size_t>(it->second)];
            // A state queued at 1 slide and 4 taps can still be reached later with 3 taps. Its
            // node is then updated and queued again, and the old entry stays behind for Settle to
            // drop.
            if (known.expanded || !(cost < known.cost)) return;
            known.cost = cost;
            known.parent = parent;
            known.tap = tap;
            open.push({cost, order++, it->second});
            return;
        }
        const int id = static_cast<int>(nodes.size());
        nodes.push_back(Node{b, cost, parent, tap, false});
        index.emplace(std::move(key), id);
        open.push({cost, order++, id});
    }

    // Drops queue entries that a cheaper visit made stale.
    bool Settle() {
        while (!open.empty()) {
            const Queued q = open.top();
            const Node& n = nodes[static_cast<std::size_t>(q.node)];
            if (n.expanded || !(n.cost == q.cost)) {
                open.pop();
                continue;
            }
            return true;
        }
        return false;
    }

    void Expand(int id) {
        nodes[static_cast<std::size_t>(id)].expanded = true;
        // Board and cost are copied because Reach appends to nodes, which can move its elements
        // and leave a reference dangling.
        const TapBoard here = nodes[static_cast<std::size_t>(id)].board;
        const LayoutCost cost = nodes[static_cast<std::size_t>(id)].cost;
        for (int l = 0; l < here.Lines(); ++l)
            for (int c = 0; c < here.Columns(); ++c) {
                const TapTile& t = here.At(l, c);
                if (t.empty) continue;
                int moves = budget - cost.slides;
                const bool slides = here.CanSlide(l, c, moves);
                if (!slides && !t.turns && !t.mirrors) continue;
                TapBoard next = here;
                next.PlayerTap(l, c, moves);
                // A turn that leaves the looks unchanged leads back to this same state for one
                // more tap.
                if (!slides && next.Looks() == here.Looks()) continue;
                // From {1, 4} a slide gives {2, 5} and a turn {1, 5}. No child is cheaper than its
                // parent, so a node's cost is final once it is expanded.
                Reach(next, {cost.slides + (slides ? 1 : 0), cost.taps + 1}, id, {l, c});
            }
    }

    std::vector<Tap> TapsTo(int id) const {
        std::vector<Tap> taps;
        for (; nodes[static_cast<std::size_t>(id)].parent >= 0; id = nodes[static_cast<std::size_t>(id)].parent)
            taps.push_back(nodes[static_cast<std::size_t>(id)].tap);
        std::reverse(taps.begin(), taps.end());
        return taps;
    }

    // Expands states until the cheapest unexpanded one makes looks not handed out yet.
    bool Advance() {
        while (Settle()) {
            const int id = open.top().node;
            // Looks can come up twice, with slides left and with them spent. The second state is
            // not given again but is still expanded, since its taps can lead elsewhere.
            if (!given.count(nodes[static_cast<std::size_t>(id)].board.Looks())) return true;
            open.pop();
            Expand(id);
        }
        return false;
    }
};

LayoutWalk::LayoutWalk(const TapBoard& start, int budget) : impl_(new Impl{}) {
    // The budget must be set before Reach, whose key depends on it.
    impl_->budget = budget;
    impl_->Reach(start, {0, 0}, -1, {-1, -1});
}

LayoutWalk::~LayoutWalk() { delete impl_; }

bool LayoutWalk::Peek(LayoutCost& out) {
    if (!impl_->Advance()) return false;
    out = impl_->open.top().cost;
    return true;
}

bool LayoutWalk::Next(ReachedLayout& out) {
    if (!impl_->Advance()) return false;
    const int id = impl_->open.top().node;
    impl_->open.pop();
    const Impl::Node& n = impl_->nodes[static_cast<std::size_t>(id)];
    out.looks = n.board.Looks();
    out.cost = n.cost;
    out.taps = impl_->TapsTo(id);
    impl_->given.insert(out.looks);
    // Expanding comes last, as it can grow nodes and so invalidate n.
    impl_->Expand(id);
    return true;
}

std::vector<ReachedLayout> ReachableLayouts(const TapBoard& start, int budget, std::size_t limit, SearchBound* bound) {
    std::vector<ReachedLayout> out;
    SearchBound b = ForEachLayout(start, budget, limit, [&](const ReachedLayout& l) {
        out.push_back(l);
        return true;
    });
    if (bound) *bound = b;
    return out;
}

}  // namespace tapboard
