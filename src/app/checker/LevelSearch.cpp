/*
 * Looks for taps that win a level when really played and that go on winning under a given set of
 * perturbations. SearchLevel keeps a queue of partial decisions about the turning tiles. Each one
 * becomes a wanted layout, then taps from PlanTaps, then a try by PlayTry, and the cells the donut
 * approached in that try pick the tile to branch on next. When the queue runs dry, the layouts
 * from ReachablePlans are played instead. Both stages add to one try count, which is tested only
 * before a new node or plan, so the last robustness round can carry it past maxTries.
 */
#include "app/checker/LevelSearch.h"

#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "app/checker/TapPlans.h"
#include "game/board/LevelBoards.h"
#include "game/levels/SceneMakeScript.h"

namespace checker {

using tapboard::Solution;
using tapboard::Tap;
using tapboard::TapBoard;
using tapboard::TapTile;
using tapboard::TurnSetting;
using tapboard::WantedLayout;
namespace {

constexpr std::size_t kOtherLayouts = 3000;

}  // namespace

// The full set costs nine tries a check: four single changes, their four combinations and the
// wait. The light set has two, each with shift and friction changed together.
std::vector<Perturbation> RobustnessSet(bool light) {
    if (light) return {{0.02f, 0.9f}, {-0.02f, 1.1f}};
    // The last one: a player who waits a second before pressing the roll button.
    return {{0.02f, 1}, {-0.02f, 1}, {0, 0.9f}, {0, 1.1f},  {0.02f, 0.9f},
            {0.02f, 1.1f}, {-0.02f, 0.9f}, {-0.02f, 1.1f}, {0, 1, 60}};
}

// Goes on after a loss, so total ends as the size of the set. An empty set gives 0 of 0, which a
// caller comparing held with total takes as robust.
RobustResult CheckRobust(int level, const std::vector<Tap>& taps, const std::vector<Perturbation>& set) {
    RobustResult r;
    for (const Perturbation& p : set) {
        TryOptions o;
        o.level = level;
        o.taps = taps;
        o.perturbation = p;
        ++r.total;
        if (PlayTry(o).won) ++r.held;
        else if (r.firstLoss.empty()) r.firstLoss = p.Name();
    }
    return r;
}

namespace {

struct Setting {
    int quarterTurns = 0;
    bool mirrored = false;
    bool operator<(const Setting& o) const {
        return quarterTurns != o.quarterTurns ? quarterTurns < o.quarterTurns : mirrored < o.mirrored;
    }
};

using Decisions = std::map<Tap, Setting>;

// A decision of no turn and no mirror is dropped, since it asks for nothing but the solved board.
std::vector<TurnSetting> TurnsOf(const Decisions& d) {
    std::vector<TurnSetting> out;
    for (const auto& [home, s] : d)
        if (s.quarterTurns || s.mirrored) out.push_back({home, s.quarterTurns, s.mirrored});
    return out;
}

// Every decision, the ones that keep the solved board's turn too.
std::string FullKeyOf(const Decisions& d) {
    // A tile at 2,3 decided to stay as it is gives "2,3:00;" here but an empty string from KeyOf,
    // so this key tells a decided tile from an open one.
    std::ostringstream s;
    for (const auto& [home, v] : d) s << home.first << ',' << home.second << ':' << v.quarterTurns << v.mirrored << ';';
    return s.str();
}

// The layout a set of decisions makes: decisions that keep a tile as it is are left out.
std::string KeyOf(const Decisions& d) {
    std::ostringstream s;
    for (const TurnSetting& t : TurnsOf(d)) s << t.home.first << t.home.second << t.quarterTurns << t.mirrored << ';';
    return s.str();
}

struct Node {
    int cost = 0;
    long order = 0;
    Decisions decided;
    // std::priority_queue puts its greatest element on top, so the comparison is reversed: fewest
    // taps first, and among equals the one pushed first. Cost 3 with order 5 comes out before cost
    // 4 with order 1.
    bool operator<(const Node& o) const { return cost != o.cost ? cost > o.cost : order > o.order; }
};

struct Evaluated {
    bool planned = false;
    TapPlan plan;
    TryOutcome outcome;
    bool robust = false;
};

}  // namespace

SearchReport SearchLevel(int level, int maxTries, const std::vector<Perturbation>& robustness,
                         const std::function<void(const std::string&)>& log) {
    SearchReport report;
    const TapBoard solved = tapboard::SolvedLevel(level);
    std::map<std::string, Evaluated> cache;
    std::set<std::string> expanded;
    std::priority_queue<Node> open;
    long order = 0;
    open.push(Node{0, order++, {}});

    // Results are cached by layout, not by decisions, so a child that only fixes a tile as it
    // stands reuses its parent's result and costs no tries. The returned reference stays valid
    // because a std::map does not move its entries on insertion.
    auto evaluate = [&](const Decisions& d) -> Evaluated& {
        std::string key = KeyOf(d);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        Evaluated e;
        std::optional<TapPlan> plan = PlanTaps(level, WantedLayout(level, TurnsOf(d)));
        if (plan) {
            e.planned = true;
            e.plan = *plan;
            TryOptions o;
            o.level = level;
            o.taps = plan->taps;
            e.outcome = PlayTry(o);
            ++report.tries;
            if (e.outcome.won) {
                RobustResult r = CheckRobust(level, plan->taps, robustness);
                report.tries += r.total;
                e.robust = r.held == r.total;
                if (log && !e.robust) log("  wins, but not with " + r.firstLoss + " (" + key + ")");
            }
        }
        return cache.emplace(key, std::move(e)).first->second;
    };

    while (!open.empty() && report.tries < maxTries) {
        Node node = open.top();
        open.pop();
        Evaluated& e = evaluate(node.decided);
        if (!e.planned) continue;
        if (e.robust) {
            Solution s;
            s.level = level;
            s.taps = e.plan.taps;
            s.turns = TurnsOf(node.decided);
            report.solution = s;
            return report;
        }
        // Later nodes leave a note that is already set alone. The first node out of the queue is
        // the solved board.
        if (report.note.empty()) report.note = e.outcome.end;
        // The first turning tile the donut met that is still open to choice.
        for (const Tap& cell : e.outcome.approached) {
            const TapTile& t = solved.At(cell.first, cell.second);
            if ((!t.turns && !t.mirrors) || node.decided.count(cell)) continue;
            std::vector<Setting> options;
            if (t.turns)
                for (int q = 0; q < 4; ++q) options.push_back({q, false});
            // A mirroring tile replaces the turn options by its own two. Both lists include the
            // tile as it stands, which lets a child pass over this tile and decide a later one.
            if (t.mirrors) options = {{0, false}, {0, true}};
            for (const Setting& s : options) {
                Node child = node;
                child.decided[cell] = s;
                // Tiles A then B and B then A fill the map alike, so such a set is queued once.
                if (!expanded.insert(FullKeyOf(child.decided)).second)
                    continue;
                std::optional<TapPlan> plan = PlanTaps(level, WantedLayout(level, TurnsOf(child.decided)));
                if (!plan) continue;
                child.cost = static_cast<int>(plan->taps.size());
                child.order = order++;
                open.push(child);
            }
            // One tile per node: the next is chosen from the child's own try, where the donut may
            // take another way.
            break;
        }
    }

    // The solved board loses however its turning tiles stand: any other layout within reach.
    for (const TapPlan& plan : ReachablePlans(level, kOtherLayouts)) {
        if (report.tries >= maxTries) break;
        TryOptions o;
        o.level = level;
        o.taps = plan.taps;
        ++report.tries;
        if (!PlayTry(o).won) continue;
        RobustResult r = CheckRobust(level, plan.taps, robustness);
        report.tries += r.total;
        if (r.held != r.total) continue;
        Solution s;
        s.level = level;
        s.taps = plan.taps;
        report.solution = s;
        if (log) log("  won by another layout");
        return report;
    }
    return report;
}

}  // namespace checker
