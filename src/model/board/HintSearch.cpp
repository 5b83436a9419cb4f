#include "model/board/HintSearch.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace tapboard {
namespace {

// The table grown before the first search; the rest comes with GrowTable.
constexpr std::size_t kFirstSlice = 20000;

// What a cell holds when turns are ignored: non-turning tiles by their look, turning tiles
// by their kind alone.
std::uint8_t ArrangementCode(const TapTile& t) {
    if (t.turns || t.mirrors) return static_cast<std::uint8_t>(200 + t.kind);
    return t.LookCode();
}

// Arrangements packed into 128 bits: a few bits a cell for what it holds, the empty cell's
// index in the top byte. Kept in an open-addressing table, as the largest level's table
// holds every one of its quarter of a million arrangements.
using Packed = unsigned __int128;

class DistanceTable {
public:
    DistanceTable() { Resize(1 << 12); }
    std::size_t Size() const { return size_; }
    // The slides stored for `key`, or -1.
    int Find(Packed key) const {
        for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
            if (values_[i] == kUnused) return -1;
            if (keys_[i] == key) return values_[i];
        }
    }
    // False when `key` was there already.
    bool Add(Packed key, std::uint8_t value) {
        if ((size_ + 1) * 2 > keys_.size()) Resize(keys_.size() * 2);
        for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
            if (values_[i] == kUnused) {
                keys_[i] = key;
                values_[i] = value;
                ++size_;
                return true;
            }
            if (keys_[i] == key) return false;
        }
    }

private:
    static constexpr std::uint8_t kUnused = 255;
    std::size_t Slot(Packed key) const {
        std::uint64_t h = static_cast<std::uint64_t>(key) ^ (static_cast<std::uint64_t>(key >> 64) * 0x9E3779B97F4A7C15ull);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & mask_;
    }
    void Resize(std::size_t capacity) {
        std::vector<Packed> keys(capacity);
        std::vector<std::uint8_t> values(capacity, kUnused);
        keys.swap(keys_);
        values.swap(values_);
        mask_ = capacity - 1;
        size_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (values[i] != kUnused) Add(keys[i], values[i]);
    }
    std::vector<Packed> keys_;
    std::vector<std::uint8_t> values_;
    std::size_t mask_ = 0, size_ = 0;
};

}  // namespace

struct HintGoal::Impl {
    std::vector<GoalLayout> goals;
    int lines = 0, columns = 0;
    std::vector<bool> fixed;
    // The winning layouts by the looks of their loose cells (fixed cells blanked).
    std::unordered_map<std::string, std::vector<std::size_t>> byLooseLooks;
    std::vector<std::string> goalLooks;
    // What a cell holds (its arrangement code) -> a small number, and the bits it takes.
    std::vector<std::uint8_t> idOf = std::vector<std::uint8_t>(256, 0);
    int bits = 1;
    DistanceTable distance;  // arrangement -> slides to the nearest winning one
    int bound = 1;  // every arrangement missing from the table needs at least this many slides

    int Cells() const { return lines * columns; }

    void NumberCodes() {
        int ids = 0;
        std::vector<bool> seen(256, false);
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < columns; ++c) {
                const std::uint8_t code = ArrangementCode(goals.front().board.At(l, c));
                if (!seen[code]) seen[code] = true, idOf[code] = static_cast<std::uint8_t>(ids++);
            }
        while ((1 << bits) < ids) ++bits;
        // 25 cells of at most 16 kinds of contents fit below the empty cell's byte.
        if (Cells() * bits > 120) throw std::length_error("board too large for the hint table");
    }

    static int EmptyOf(Packed p) { return static_cast<int>(p >> 120); }
    int Get(Packed p, int cell) const { return static_cast<int>((p >> (cell * bits)) & ((1u << bits) - 1)); }
    Packed Set(Packed p, int cell, int id) const {
        const Packed field = static_cast<Packed>((1u << bits) - 1) << (cell * bits);
        return (p & ~field) | (static_cast<Packed>(id) << (cell * bits));
    }

    Packed Arrangement(const TapBoard& b) const {
        Packed p = 0;
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < columns; ++c) p = Set(p, l * columns + c, idOf[ArrangementCode(b.At(l, c))]);
        return p | (static_cast<Packed>(b.Empty().first * columns + b.Empty().second) << 120);
    }

    std::string LooseLooks(const std::string& looks) const {
        std::string k = looks;
        for (int i = 0; i < Cells(); ++i)
            if (fixed[i]) k[i] = 0;
        return k;
    }

    // Every slide from an arrangement: the arrangement after it.
    template <class Visit>
    void Slides(Packed from, Visit visit) const {
        const int e = EmptyOf(from);
        const int el = e / columns, ec = e % columns;
        const int emptyId = Get(from, e);
        const Packed body = from & ~(static_cast<Packed>(0xFF) << 120);
        static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : kSteps) {
            Packed next = body;
            int at = e;
            for (int l = el + step[0], c = ec + step[1]; l >= 0 && l < lines && c >= 0 && c < columns && !fixed[l * columns + c];
                 l += step[0], c += step[1]) {
                // The run from the empty cell out to (l, c) moves one cell toward the empty cell.
                const int cell = l * columns + c;
                next = Set(Set(next, at, Get(next, cell)), cell, emptyId);
                at = cell;
                visit(next | (static_cast<Packed>(cell) << 120));
            }
        }
    }

    // Breadth-first outward from the wins, a slice at a time. No board needs more slides
    // than the level allows, so the table stops at the budget.
    std::vector<Packed> frontier, nextFrontier;
    std::size_t frontierAt = 0;
    int depth = 0, budget = 0;
    bool complete = false;

    void StartTable(int levelBudget) {
        NumberCodes();
        budget = std::min(levelBudget, 250);
        frontier.clear();
        for (const GoalLayout& g : goals) {
            const Packed p = Arrangement(g.board);
            if (distance.Add(p, 0)) frontier.push_back(p);
        }
        bound = 1;
        complete = budget == 0;
    }

    void GrowTable(std::size_t slice) {
        const std::size_t until = distance.Size() + slice;
        while (!complete && distance.Size() < until) {
            if (frontierAt == frontier.size()) {
                frontier.swap(nextFrontier);
                nextFrontier.clear();
                frontierAt = 0;
                ++depth;
                if (frontier.empty() || depth >= budget) {
                    complete = true;
                    frontier.clear();
                    break;
                }
                continue;
            }
            Slides(frontier[frontierAt++], [&](Packed p) {
                if (distance.Add(p, static_cast<std::uint8_t>(depth + 1))) nextFrontier.push_back(p);
            });
        }
        // Whatever is missing is further than the level being expanded.
        bound = depth + 1;
    }

    int Estimate(const TapBoard& b) const {
        const int d = distance.Find(Arrangement(b));
        return d < 0 ? bound : d;
    }

    // The taps the fixed turning tiles need to look as winning layout `g` wants, and the
    // first tile to tap; -1 taps when one of them can never look so.
    int FixedTurns(const TapBoard& b, std::size_t g, Tap& first) const {
        first = {-1, -1};
        int taps = 0;
        const TapBoard& goal = goals[g].board;
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < columns; ++c) {
                if (!fixed[l * columns + c]) continue;
                TapTile t = b.At(l, c);
                int n = 0;
                while (n < 4 && t.LookCode() != goal.At(l, c).LookCode() && (t.turns || t.mirrors)) {
                    if (t.turns) t.quarterTurns = (t.quarterTurns + 1) % 4;
                    if (t.mirrors) t.mirrored = !t.mirrored;
                    ++n;
                }
                if (t.LookCode() != goal.At(l, c).LookCode()) return -1;
                if (n > 0 && first.first < 0) first = {l, c};
                taps += n;
            }
        return taps;
    }

    void Start(int levelBudget) {
        const TapBoard& first = goals.front().board;
        lines = first.Lines();
        columns = first.Columns();
        fixed.resize(static_cast<std::size_t>(Cells()));
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < columns; ++c) fixed[l * columns + c] = first.At(l, c).fixed;
        for (std::size_t g = 0; g < goals.size(); ++g) {
            goalLooks.push_back(goals[g].board.Looks());
            byLooseLooks[LooseLooks(goalLooks.back())].push_back(g);
        }
        StartTable(levelBudget);
        GrowTable(kFirstSlice);
    }
};

HintGoal::HintGoal(const TapBoard& goal, int budget) : HintGoal(std::vector<GoalLayout>{{goal, true}}, budget) {}

HintGoal::HintGoal(const std::vector<GoalLayout>& goals, int budget) : impl_(std::make_unique<Impl>()) {
    if (goals.empty()) throw std::invalid_argument("a hint goal needs a winning layout");
    impl_->goals = goals;
    impl_->Start(budget);
}

HintGoal::~HintGoal() = default;

const TapBoard& HintGoal::Board() const { return impl_->goals.front().board; }

bool HintGoal::IsWin(const TapBoard& b) const {
    if (b.Lines() != impl_->lines || b.Columns() != impl_->columns) return false;
    const std::string looks = b.Looks();
    auto it = impl_->byLooseLooks.find(impl_->LooseLooks(looks));
    if (it == impl_->byLooseLooks.end()) return false;
    for (std::size_t g : it->second)
        if (impl_->goalLooks[g] == looks) return true;
    return false;
}

bool HintGoal::GrowTable(std::size_t slice) {
    impl_->GrowTable(slice);
    return impl_->complete;
}

void HintGoal::GrowTableToCover(const TapBoard& b) {
    const Packed at = impl_->Arrangement(b);
    while (!impl_->complete && impl_->distance.Find(at) < 0) impl_->GrowTable(2048);
}

bool HintGoal::TableComplete() const { return impl_->complete; }

Hint HintGoal::Next(const TapBoard& now, int movesLeft) const {
    const Impl& m = *impl_;
    Hint hint;
    if (now.Lines() != m.lines || now.Columns() != m.columns) return hint;

    // A node is a board on the way, or (`win`) a winning layout reached from one, with the
    // fixed tiles' taps counted in.
    struct Node {
        TapBoard board;
        int slides = 0;
        int taps = 0;
        Tap first{-1, -1};
        bool win = false;
        bool frail = false;
    };
    // Popped in order of the least each could still cost: slides, then a frail win after any
    // robust one, then taps (every slide still needed is a tap too).
    struct Queued {
        int f, frail, tapsAtLeast, slides;
        std::uint64_t order;
        std::size_t node;
        bool operator<(const Queued& o) const {
            if (f != o.f) return f > o.f;
            if (frail != o.frail) return frail > o.frail;
            if (tapsAtLeast != o.tapsAtLeast) return tapsAtLeast > o.tapsAtLeast;
            // Among equals the one furthest along first: a win is met sooner.
            if (slides != o.slides) return slides < o.slides;
            return order > o.order;
        }
    };
    std::vector<Node> nodes;
    std::priority_queue<Queued> open;
    // Looks of the loose cells, and whether the moves are spent (then a tile that could slide
    // turns in place instead), -> the fewest slides, then taps, that reached them.
    std::unordered_map<std::string, std::pair<int, int>> best;
    std::uint64_t order = 0;

    auto key = [&](const TapBoard& b, int slides) {
        std::string k = m.LooseLooks(b.Looks());
        k.push_back(slides >= movesLeft ? 1 : 0);
        return k;
    };
    auto queue = [&](Node n, int estimate) {
        const int f = n.slides + estimate;
        nodes.push_back(std::move(n));
        const Node& in = nodes.back();
        open.push({f, in.frail ? 1 : 0, in.taps + estimate, in.slides, order++, nodes.size() - 1});
    };
    auto push = [&](Node n) {
        const int estimate = m.Estimate(n.board);
        if (n.slides + estimate > movesLeft) return;
        std::string k = key(n.board, n.slides);
        const std::pair<int, int> cost{n.slides, n.taps};
        auto it = best.find(k);
        if (it != best.end() && it->second <= cost) return;
        best[k] = cost;
        queue(std::move(n), estimate);
    };

    push(Node{now, 0, 0, {-1, -1}});
    while (!open.empty()) {
        const Queued q = open.top();
        open.pop();
        const Node here = nodes[q.node];
        if (here.win) {
            hint.slides = here.slides;
            hint.taps = here.taps;
            hint.kind = here.first.first >= 0 ? Hint::Kind::Tap : Hint::Kind::Roll;
            hint.cell = here.first;
            return hint;
        }
        if (best[key(here.board, here.slides)] < std::pair<int, int>{here.slides, here.taps}) continue;
        // The winning layouts these loose cells make, each finished by its fixed tiles' taps.
        if (auto it = m.byLooseLooks.find(m.LooseLooks(here.board.Looks())); it != m.byLooseLooks.end())
            for (std::size_t g : it->second) {
                Tap fixedFirst;
                const int fixedTaps = m.FixedTurns(here.board, g, fixedFirst);
                if (fixedTaps < 0) continue;
                Node win = here;
                win.win = true;
                win.frail = !m.goals[g].robust;
                win.taps += fixedTaps;
                if (win.first.first < 0) win.first = fixedFirst;
                queue(std::move(win), 0);
            }
        for (int l = 0; l < m.lines; ++l)
            for (int c = 0; c < m.columns; ++c) {
                const TapTile& t = here.board.At(l, c);
                if (t.fixed || t.empty) continue;
                int moves = movesLeft - here.slides;
                const bool slides = here.board.CanSlide(l, c, moves);
                if (!slides && !t.turns && !t.mirrors) continue;
                Node next{here.board, here.slides, here.taps + 1, here.first};
                next.board.PlayerTap(l, c, moves);
                if (slides) ++next.slides;
                if (next.first.first < 0) next.first = {l, c};
                push(std::move(next));
            }
    }
    return hint;  // NoWin
}

int FewestSlidesFrom(HintGoal& goal, const TapBoard& start, int budget) {
    goal.GrowTableToCover(start);
    const Hint h = goal.Next(start, budget);
    return h.kind == Hint::Kind::NoWin ? -1 : h.slides;
}

std::optional<std::vector<Tap>> TapsToGoal(HintGoal& goal, TapBoard start, int budget) {
    goal.GrowTableToCover(start);
    std::vector<Tap> taps;
    for (int moves = budget;;) {
        const Hint h = goal.Next(start, moves);
        if (h.kind == Hint::Kind::Roll) return taps;
        if (h.kind == Hint::Kind::NoWin) return std::nullopt;
        taps.push_back(h.cell);
        start.PlayerTap(h.cell.first, h.cell.second, moves);
    }
}

}  // namespace tapboard
