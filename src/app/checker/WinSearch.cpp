/*
 * Plays the layouts within a level's move budget in the real game, tests the winning ones again
 * under perturbations, and picks the best of the recorded wins.
 */
#include "app/checker/WinSearch.h"

#include "app/checker/LevelSearch.h"
#include "game/board/LevelBoards.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/LayoutSpace.h"

namespace checker {

WinSearchReport SearchWins(int level, std::size_t limit, const std::vector<Perturbation>& robustness) {
    WinSearchReport report;
    report.known.searched = true;
    const int budget = SceneMakeScript::sMoveCounter.at(level);
    report.known.bound =
        tapboard::ForEachLayout(tapboard::ScrambledLevel(level), budget, limit, [&](const tapboard::ReachedLayout& layout) {
            ++report.layouts;
            ++report.tries;
            TryOptions o;
            o.level = level;
            o.taps = layout.taps;
            // A lost layout skips the robustness tries and counts as one try. A win adds `r.total`
            // more, so 5 perturbed tries make 6.
            if (!PlayTry(o).won) return true;
            const RobustResult r = CheckRobust(level, layout.taps, robustness);
            report.tries += r.total;
            report.known.wins.push_back({layout.taps, layout.cost.slides, r.held == r.total});
            return true;
        });
    return report;
}

const tapboard::KnownWin* BestWin(const tapboard::KnownWins& known) {
    const tapboard::KnownWin* best = nullptr;
    // A robust win of 9 slides beats a frail one of 4; slides and then taps matter only between
    // equals.
    auto better = [](const tapboard::KnownWin& a, const tapboard::KnownWin& b) {
        if (a.robust != b.robust) return a.robust;
        if (a.slides != b.slides) return a.slides < b.slides;
        return a.taps.size() < b.taps.size();
    };
    // Ties keep the earlier win. The pointer leads into `known.wins`, so it lasts only as long as
    // that list is left unchanged.
    for (const tapboard::KnownWin& w : known.wins)
        if (!best || better(w, *best)) best = &w;
    return best;
}

}  // namespace checker
