/*
 * Searches the boards a player can reach from a level's scrambled start within its move budget and
 * turns the ones wanted into tap lists. TapSearch treats each board as a string of looks, one byte
 * per cell, and keeps in `seen_` the cheapest known step into it, from which PlanTo rebuilds the
 * taps. PlanTaps stops at the first state whose loose cells match a given board, while
 * ReachablePlans gathers states up to a limit. Fixed tiles stay out of the search; SetFixedTurns
 * adds their taps at the end.
 */
#include "app/checker/TapBoard.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

#include "game/levels/SceneMakeScript.h"

namespace checker {

using SMS = SceneMakeScript;

namespace {

// Breadth-first over the boards the player's taps make from the scrambled start, fewest
// slides first (turns cost none). `visit` sees each new board with its taps and returns
// true to stop.
class TapSearch {
public:
    explicit TapSearch(int level) : budget_(SMS::sMoveCounter.at(level)), start_(TapBoard::ScrambledLevel(level)) {
        lines_ = start_.Lines();
        columns_ = start_.Columns();
        // Indexed line by line like the look strings, so one index serves both.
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
                        // All eight variants go in (4 turns by 2 mirrorings), since the search
                        // meets tiles in settings the start does not show. A look already present
                        // keeps its first tile, so tiles that look alike stand in for one another.
                        byLook_.emplace(v.LookCode(), v);
                    }
            }
    }

    bool Loose(int l, int c) const { return loose_[l * columns_ + c]; }

    // The board behind a state: the start board with its loose cells refilled by looks.
    TapBoard BoardOf(const std::string& looks) const {
        TapBoard b = start_;
        for (int l = 0; l < lines_; ++l)
            for (int c = 0; c < columns_; ++c)
                if (Loose(l, c)) b.Place(l, c, byLook_.at(static_cast<std::uint8_t>(looks[l * columns_ + c])));
        return b;
    }

    // A 0-1 breadth-first search: a slide costs 1 and goes to the back of the queue, a turn costs
    // 0 and goes to the front. From a state at 3 slides, a turned board is queued at 3 ahead of
    // the rest and a slid one at 4 behind them, so a state is first taken out at its fewest
    // slides.
    template <class Visit>
    void Run(Visit visit) {
        std::deque<std::string> queue;
        const std::string first = start_.Looks();
        seen_[first] = Step{};
        queue.push_back(first);
        std::set<std::string> done;
        while (!queue.empty()) {
            std::string here = queue.front();
            queue.pop_front();
            // A state is queued again when a cheaper way to it turns up, so it can be waiting
            // twice. The first copy taken out is the cheapest, and later ones are dropped.
            if (!done.insert(here).second) continue;
            const int slides = seen_[here].slides;
            if (visit(here, PlanTo(here))) return;
            TapBoard board = BoardOf(here);
            for (int l = 0; l < lines_; ++l) {
                for (int c = 0; c < columns_; ++c) {
                    if (!Loose(l, c) || board.At(l, c).empty) continue;
                    TapBoard next = board;
                    int moves = budget_ - slides;
                    const TapTile& tapped = board.At(l, c);
                    // Asked before PlayerTap changes `next`, because the answer decides both the
                    // cost and the end of the queue.
                    bool slid = next.CanSlide(l, c, moves);
                    if (!slid && !tapped.turns && !tapped.mirrors) continue;
                    next.PlayerTap(l, c, moves);
                    std::string looks = next.Looks();
                    const int cost = slides + (slid ? 1 : 0);
                    auto it = seen_.find(looks);
                    // An equal cost must not replace the known step. Turns are free, so a tile
                    // turned full circle comes back to an earlier board at the same cost, and
                    // taking that step would close a loop of parents that PlanTo never leaves.
                    if (it != seen_.end() && it->second.slides <= cost) continue;
                    seen_[looks] = Step{cost, here, {l, c}};
                    if (slid) queue.push_back(looks);
                    else queue.push_front(looks);
                }
            }
        }
    }

    TapPlan PlanTo(const std::string& looks) const {
        TapPlan plan;
        plan.slides = seen_.at(looks).slides;
        const std::string first = start_.Looks();
        // Follows the parents from the end back to the start, so the taps come out last first and
        // are reversed below. `looks` must be a state the search has recorded, or `at` throws.
        for (std::string at = looks; at != first; at = seen_.at(at).parent) plan.taps.push_back(seen_.at(at).tap);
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
                // The guard gives up after four taps on a look that tapping does not reach, and
                // the comparison after the loop then rejects the layout.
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
    struct Step {
        int slides = 0;
        std::string parent;
        Tap tap{-1, -1};
    };
    int budget_;
    TapBoard start_;
    int lines_ = 0, columns_ = 0;
    std::vector<bool> loose_;
    std::unordered_map<std::uint8_t, TapTile> byLook_;
    std::unordered_map<std::string, Step> seen_;
};

}  // namespace

std::optional<TapPlan> PlanTaps(int level, const TapBoard& wanted) {
    TapSearch search(level);
    const std::string goal = wanted.Looks();
    std::optional<TapPlan> found;
    std::string at;
    search.Run([&](const std::string& looks, TapPlan plan) {
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (search.Loose(static_cast<int>(i) / wanted.Columns(), static_cast<int>(i) % wanted.Columns()) &&
                looks[i] != goal[i])
                return false;
        found = std::move(plan);
        at = looks;
        return true;
    });
    // No other state is tried when the fixed tiles cannot be set: BoardOf takes them from the
    // start board, so they are the same in every state.
    if (!found || !search.SetFixedTurns(at, wanted, *found)) return std::nullopt;
    return found;
}

std::vector<TapPlan> ReachablePlans(int level, std::size_t limit) {
    TapSearch search(level);
    const TapBoard solved = TapBoard::SolvedLevel(level);
    std::vector<TapPlan> out;
    search.Run([&](const std::string& looks, TapPlan plan) {
        // The plan is this call's own copy, so the taps added for fixed tiles do not reach the
        // steps in `seen_`. The first state visited is the start itself, whose plan has no taps
        // but those.
        if (search.SetFixedTurns(looks, solved, plan)) out.push_back(std::move(plan));
        return out.size() >= limit;
    });
    return out;
}

}  // namespace checker
