#include "app/checker/TapPlans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <functional>

#include "game/board/LevelBoards.h"
#include "game/levels/SceneMakeScript.h"

namespace checker {

using tapboard::Tap;
using tapboard::TapBoard;
using tapboard::TapTile;

using SMS = SceneMakeScript;

namespace {

// Breadth-first over the boards the player's taps make from the scrambled start, fewest
// slides first (turns cost none). `visit` sees each new board's looks and returns true to
// stop; the taps that lead there are only rebuilt when asked for (PlanTo), since most boards
// are passed over. Each board is kept once, by its looks, with the step that first reached
// it at the fewest slides.
class TapSearch {
public:
    explicit TapSearch(int level) : budget_(SMS::sMoveCounter.at(level)), start_(tapboard::ScrambledLevel(level)) {
        lines_ = start_.Lines();
        columns_ = start_.Columns();
        loose_.resize(static_cast<std::size_t>(lines_) * columns_);
        for (int l = 0; l < lines_; ++l)
            for (int c = 0; c < columns_; ++c) loose_[l * columns_ + c] = !start_.At(l, c).fixed;
        for (int l = 0; l < lines_; ++l)
            for (int c = 0; c < columns_; ++c) {
                TapTile t = start_.At(l, c);
                if (t.fixed) continue;
                for (int k = 0; k < 4; ++k)
                    for (int m = 0; m < 2; ++m) {
                        TapTile v = t;
                        v.quarterTurns = k;
                        v.mirrored = m == 1;
                        // The first tile found with a look stands for every tile with it.
                        if (!byLook_[v.LookCode()]) byLook_[v.LookCode()] = v;
                    }
            }
    }

    bool Loose(int l, int c) const { return loose_[l * columns_ + c]; }

    // The board behind a state: the start board with its loose cells refilled by looks.
    TapBoard BoardOf(const std::string& looks) const {
        TapBoard b = start_;
        for (int l = 0; l < lines_; ++l)
            for (int c = 0; c < columns_; ++c)
                if (Loose(l, c)) b.Place(l, c, *byLook_[static_cast<std::uint8_t>(looks[l * columns_ + c])]);
        return b;
    }

    template <class Visit>
    void Run(Visit visit) {
        // A 0-1 breadth-first search: a turn without a slide goes to the front of the queue.
        std::deque<int> queue;
        queue.push_back(Reach(start_.Looks(), 0, -1, {-1, -1}));
        while (!queue.empty()) {
            const int here = queue.front();
            queue.pop_front();
            if (nodes_[here].expanded) continue;
            nodes_[here].expanded = true;
            const int slides = nodes_[here].slides;
            if (visit(nodes_[here].looks)) return;
            const TapBoard board = BoardOf(nodes_[here].looks);
            TapBoard next = board;
            for (int l = 0; l < lines_; ++l) {
                for (int c = 0; c < columns_; ++c) {
                    if (!Loose(l, c) || board.At(l, c).empty) continue;
                    int moves = budget_ - slides;
                    const TapTile& tapped = board.At(l, c);
                    bool slid = board.CanSlide(l, c, moves);
                    if (!slid && !tapped.turns && !tapped.mirrors) continue;
                    next = board;
                    next.PlayerTap(l, c, moves);
                    const int cost = slides + (slid ? 1 : 0);
                    std::string looks = next.Looks();
                    const int known = index_.Find(looks, nodes_);
                    if (known >= 0 && nodes_[known].slides <= cost) continue;
                    const int node = known >= 0 ? Improve(known, cost, here, {l, c})
                                                : Reach(std::move(looks), cost, here, {l, c});
                    if (slid) queue.push_back(node);
                    else queue.push_front(node);
                }
            }
        }
    }

    TapPlan PlanTo(const std::string& looks) const {
        TapPlan plan;
        int at = index_.Find(looks, nodes_);
        plan.slides = nodes_[at].slides;
        for (; nodes_[at].parent >= 0; at = nodes_[at].parent) plan.taps.push_back(nodes_[at].tap);
        std::reverse(plan.taps.begin(), plan.taps.end());
        return plan;
    }

    // Taps on the fixed turning tiles, which never slide, so they can come last.
    bool SetFixedTurns(const std::string& looks, const TapBoard& wanted, TapPlan& plan) const {
        TapBoard end = BoardOf(looks);
        for (int l = 0; l < lines_; ++l) {
            for (int c = 0; c < columns_; ++c) {
                if (Loose(l, c)) continue;
                int moves = 0;
                for (int guard = 0; guard < 4 && end.At(l, c).LookCode() != wanted.At(l, c).LookCode(); ++guard) {
                    if (!end.At(l, c).turns && !end.At(l, c).mirrors) break;
                    end.PlayerTap(l, c, moves);
                    plan.taps.push_back({l, c});
                }
                if (end.At(l, c).LookCode() != wanted.At(l, c).LookCode()) return false;
            }
        }
        return true;
    }

private:
    struct Node {
        std::string looks;
        int slides = 0;
        int parent = -1;  // the node tapped from; -1 for the start
        Tap tap{-1, -1};
        bool expanded = false;
    };

    int Reach(std::string looks, int slides, int parent, Tap tap) {
        const int id = static_cast<int>(nodes_.size());
        nodes_.push_back(Node{std::move(looks), slides, parent, tap});
        index_.Add(id, nodes_);
        return id;
    }
    int Improve(int id, int slides, int parent, Tap tap) {
        nodes_[id].slides = slides;
        nodes_[id].parent = parent;
        nodes_[id].tap = tap;
        return id;
    }

    int budget_;
    TapBoard start_;
    int lines_ = 0, columns_ = 0;
    std::vector<bool> loose_;
    std::array<std::optional<TapTile>, 256> byLook_;
    std::vector<Node> nodes_;
    // The nodes by their looks: open addressing over node ids, since a busy level reaches a
    // quarter of a million boards and a node-based map spends its time chasing pointers.
    class Index {
    public:
        int Find(const std::string& looks, const std::vector<Node>& nodes) const {
            if (slots_.empty()) return -1;
            const std::size_t hash = Hash(looks);
            for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
                if (slots_[at].id < 0) return -1;
                if (slots_[at].hash == hash && nodes[slots_[at].id].looks == looks) return slots_[at].id;
            }
        }
        void Add(int id, const std::vector<Node>& nodes) {
            if (2 * (count_ + 1) > slots_.size()) Grow();
            Put({Hash(nodes[id].looks), id});
            ++count_;
        }

    private:
        struct Slot {
            std::size_t hash = 0;
            int id = -1;
        };
        static std::size_t Hash(const std::string& looks) { return std::hash<std::string>{}(looks); }
        std::size_t Mask() const { return slots_.size() - 1; }
        void Put(Slot slot) {
            std::size_t at = slot.hash & Mask();
            while (slots_[at].id >= 0) at = (at + 1) & Mask();
            slots_[at] = slot;
        }
        void Grow() {
            std::vector<Slot> old = std::move(slots_);
            slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
            for (const Slot& slot : old)
                if (slot.id >= 0) Put(slot);
        }
        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };
    Index index_;
};

}  // namespace

std::optional<TapPlan> PlanTaps(int level, const TapBoard& wanted) {
    TapSearch search(level);
    const std::string goal = wanted.Looks();
    std::string at;
    bool found = false;
    search.Run([&](const std::string& looks) {
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (search.Loose(static_cast<int>(i) / wanted.Columns(), static_cast<int>(i) % wanted.Columns()) &&
                looks[i] != goal[i])
                return false;
        found = true;
        at = looks;
        return true;
    });
    if (!found) return std::nullopt;
    TapPlan plan = search.PlanTo(at);
    if (!search.SetFixedTurns(at, wanted, plan)) return std::nullopt;
    return plan;
}

std::vector<TapPlan> ReachablePlans(int level, std::size_t limit) {
    TapSearch search(level);
    const TapBoard solved = tapboard::SolvedLevel(level);
    std::vector<TapPlan> out;
    search.Run([&](const std::string& looks) {
        TapPlan plan = search.PlanTo(looks);
        if (search.SetFixedTurns(looks, solved, plan)) out.push_back(std::move(plan));
        return out.size() >= limit;
    });
    return out;
}

}  // namespace checker
