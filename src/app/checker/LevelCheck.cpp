/*
 * Replays winning taps through the real game to prove that levels can be won, and reports the
 * outcome as text and an exit status. RunLevelCheck sets the assets, then sends the built-in table
 * through CheckTable and packs through CheckPack. Both use ProveLevel, which plays the taps
 * plainly and under perturbations, and NoShorterWin, which looks for a win with fewer slides; a
 * Totals gathers the counts that decide the status. gExtraLevels is process-wide and has to hold
 * just the extra levels under check before LevelCount is asked, as level numbers are derived from
 * that count.
 */
#include "app/checker/LevelCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "app/checker/LevelSearch.h"
#include "app/checker/RealTry.h"
#include "app/checker/TapPlans.h"
#include "game/board/LevelBoards.h"
#include "game/levels/ExtraLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/LayoutSpace.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelGoals.h"
#include "model/levels/LevelPack.h"
#include "model/levels/Solutions.h"

namespace checker {

using levelpack::LevelPack;
using levelpack::PackLevel;
using levelpack::ReadPack;
using levelpack::ShippedPackPaths;
using levelpack::ToTableLevel;
using tapboard::ReadSolutions;
using tapboard::ReplayPlayerTaps;
using tapboard::Solutions;
using tapboard::SolutionsPath;
using tapboard::Tap;
using tapboard::TapBoard;
using tapboard::WriteSolutions;
namespace {

// A level without stored taps is searched the guided way (LevelSearch) this far.
constexpr int kSearchTries = 4000;

std::string Seconds(int frames) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", frames / 60.0);
    return buf;
}

}  // namespace

// Settled at compile time: GCC defines this macro when building with -fsanitize=address. The
// answer picks the perturbation set in CheckTable and CheckPack and is mentioned in their timing
// line.
bool LightChecks() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

namespace {

// Counts for one table or one pack. Lost and frail levels have no counter: they show up as
// `winnable` falling short of the number of levels checked.
struct Totals {
    int winnable = 0;
    int alreadyWon = 0;
    int wrongFewest = 0;
    int shorter = 0;
};

// The fewest slides from the scrambled start to any of the level's known winning layouts (its
// stored wins and the layout its taps make), as the stars count them; -1 when none plays.
int FewestSlidesOf(int index, const std::vector<Tap>& taps) {
    model::Level level = LevelLookup::At(index);
    level.winKnown = true;
    level.winningTaps = taps;
    if (!level.inTable || !tapboard::ReplayPlayerTaps(level, taps)) return -1;
    model::Level fresh = level;
    // The copy goes to the search without the stored count, the very number its result is compared
    // with.
    fresh.fewestSlides = -1;
    tapboard::HintGoal* goal = tapboard::LevelGoal(fresh);
    return goal ? tapboard::SearchFewestSlides(*goal, fresh) : -1;
}

// The layouts with fewer slides than the stored fewest that --check-levels plays at most per
// level (the rest is --solve-levels' work): every level but one has fewer.
constexpr std::size_t kShorterLayouts = 3000;

// True when no layout with fewer slides than `fewest` wins in the real game, as far as the
// check searches; else says which one does.
bool NoShorterWin(int level, int fewest, const std::string& head, std::ostream& out) {
    if (fewest <= 0) return true;
    const int budget = SceneMakeScript::sMoveCounter.at(level);
    bool none = true;
    // The bound is the tighter of the budget and one slide below the stored count: with a budget
    // of 5 and a fewest of 4, layouts of up to 3 slides are played. The callback returns true to
    // go on and false to stop, so the first win ends the search and is the one reported.
    tapboard::ForEachLayout(tapboard::ScrambledLevel(level), std::min(budget, fewest - 1), kShorterLayouts,
                            [&](const tapboard::ReachedLayout& layout) {
                                TryOptions o;
                                o.level = level;
                                o.taps = layout.taps;
                                if (!PlayTry(o).won) return true;
                                none = false;
                                out << head << "SHORT a layout with " << layout.cost.slides
                                    << " slides wins, the stored fewest slides are " << fewest << " (taps";
                                for (auto [l, c] : layout.taps) out << " (" << l << "," << c << ")";
                                out << "; rerun --solve-levels)\n";
                                return false;
                            });
    return none;
}

// One level's line: its taps played in the real game, then under every perturbation.
void ProveLevel(int level, const std::string& head, const std::vector<Tap>& taps, const std::string& source,
                const std::vector<Perturbation>& robustness, Totals& totals, std::ostream& out) {
    const int budget = SceneMakeScript::sMoveCounter.at(level);
    TryOptions as;
    as.level = level;
    // A try without taps shows the scrambled start as it stands. A win here is noted and counted
    // but does not end the proof; CheckPack later fails on it, while CheckTable only prints the
    // number.
    if (PlayTry(as).won) {
        ++totals.alreadyWon;
        out << head << "note: the scrambled start already wins\n";
    }
    int modelSlides = 0;
    // The replay on the model counts the slides first, so taps that cannot be played or that
    // overrun the budget are reported as lost without a real try.
    if (!ReplayPlayerTaps(level, taps, nullptr, &modelSlides) || modelSlides > budget) {
        out << head << "LOST  the " << source << " taps are not playable within " << budget << " slides\n";
        return;
    }
    TryOptions o;
    o.level = level;
    o.taps = taps;
    TryOutcome nominal = PlayTry(o);
    if (!nominal.won) {
        out << head << "LOST  " << source << " taps end in "
            << (nominal.problem.empty() ? nominal.end : nominal.problem)
            << (source == "stored" ? " (after a change to the tiles or the physics, rerun --solve-levels)" : "")
            << "\n";
        return;
    }
    RobustResult robust = CheckRobust(level, taps, robustness);
    // Winning the plain try is not enough: 11 perturbations held of 12 print FRAIL and leave
    // `winnable` as it was, which makes the caller return 1.
    const bool ok = robust.held == robust.total;
    if (ok) ++totals.winnable;
    out << head << (ok ? "WIN   " : "FRAIL ") << "slides " << nominal.slides << "/" << budget << "  taps "
        << taps.size() << "  basket after " << nominal.rollFrames << " frames (" << Seconds(nominal.rollFrames)
        << ")  robust " << robust.held << "/" << robust.total;
    if (!ok) out << " (loses with " << robust.firstLoss << ")";
    out << "\n";
    out.flush();
}

std::string Took(std::chrono::steady_clock::time_point started) {
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char tail[64];
    std::snprintf(tail, sizeof tail, "checked in %.1f s%s\n", took, LightChecks() ? " (light perturbation set)" : "");
    return tail;
}

int CheckTable(const std::string& assetsRoot, std::ostream& out) {
    const auto started = std::chrono::steady_clock::now();
    Solutions stored;
    // Unreadable solutions do not end the check: `stored` stays empty and each level is searched
    // instead.
    try {
        stored = ReadSolutions(SolutionsPath(assetsRoot));
    } catch (const std::runtime_error& e) {
        out << "cannot read the solutions: " << e.what() << "\n";
    }
    const std::vector<Perturbation> robustness = RobustnessSet(LightChecks());
    // Leftover extra levels would be counted by LevelCount and checked as built-in ones.
    gExtraLevels.clear();
    const int levels = LevelCount();
    Totals totals;
    for (int level = 0; level < levels; ++level) {
        char head[32];
        std::snprintf(head, sizeof head, "level %2d: ", level + 1);
        std::vector<Tap> taps;
        std::string source = "stored";
        auto it = stored.find(level);
        if (it != stored.end()) {
            taps = it->second.taps;
        } else {
            source = "searched";
            SearchReport found = SearchLevel(level, kSearchTries, robustness);
            if (!found.solution) {
                out << head << "LOST  no winning layout found in " << found.tries << " tries (best try: "
                    << found.note << ")\n";
                continue;
            }
            taps = found.solution->taps;
        }
        ProveLevel(level, head, taps, source, robustness, totals, out);
        // The stars trust the stored fewest slides: it must be what the search finds.
        if (it != stored.end() && it->second.fewestSlides >= 0) {
            const int fewest = FewestSlidesOf(level, taps);
            if (fewest != it->second.fewestSlides) {
                ++totals.wrongFewest;
                out << head << "WRONG the stored fewest slides are " << it->second.fewestSlides << ", the search finds "
                    << fewest << " (rerun --solve-levels)\n";
            }
            // FewestSlidesOf only measures the way to known winning layouts; this plays layouts
            // below the stored count in the real game and so can catch a win that was not stored.
            if (!NoShorterWin(level, it->second.fewestSlides, head, out)) ++totals.shorter;
        }
    }
    out << "scrambled starts that already win: " << totals.alreadyWon << "\n" << Took(started);
    out << "winnable: " << totals.winnable << "/" << levels << "\n";
    // Without the last condition an empty table would pass, as 0 of 0 levels are winnable.
    return totals.winnable == levels && totals.wrongFewest == 0 && totals.shorter == 0 && levels > 0 ? 0 : 1;
}

}  // namespace

int CheckPack(const std::string& path, int sample, std::ostream& out) {
    const auto started = std::chrono::steady_clock::now();
    LevelPack pack;
    try {
        pack = ReadPack(path);
    } catch (const std::runtime_error& e) {
        out << "cannot read the pack: " << e.what() << "\nwinnable: 0/0\n";
        return 1;
    }
    out << "pack " << (pack.name.empty() ? path : pack.name) << " (" << path << ")\n";
    gExtraLevels.clear();
    for (const PackLevel& l : pack.levels) gExtraLevels.push_back(ToTableLevel(l));
    // LevelCount includes the extras just installed, so taking the pack's size away gives the
    // index of its first level: 39 levels with a pack of 10 put pack level i at 29 + i.
    const int builtIn = LevelCount() - static_cast<int>(pack.levels.size());
    const std::vector<Perturbation> robustness = RobustnessSet(LightChecks());
    Totals totals;
    int checked = 0;
    // A sample of 0 or less is raised to 1, or the loop would not advance. With 12 levels and a
    // sample of 5 it visits indexes 0, 5 and 10, and `checked` ends at 3.
    for (std::size_t i = 0; i < pack.levels.size(); i += static_cast<std::size_t>(std::max(1, sample))) {
        char head[32];
        std::snprintf(head, sizeof head, "level %3zu: ", i + 1);
        ++checked;
        ProveLevel(builtIn + static_cast<int>(i), head, pack.levels[i].solution, "stored", robustness, totals, out);
        if (!NoShorterWin(builtIn + static_cast<int>(i), pack.levels[i].slides, head, out)) ++totals.shorter;
    }
    gExtraLevels.clear();
    out << "scrambled starts that already win: " << totals.alreadyWon << "\n" << Took(started);
    out << "winnable: " << totals.winnable << "/" << checked << (sample > 1 ? " (every " + std::to_string(sample) + "th level)" : "") << "\n";
    // Stricter than the table's check: a pack also fails when a scrambled start already wins.
    return totals.winnable == checked && checked > 0 && totals.alreadyWon == 0 && totals.shorter == 0 ? 0 : 1;
}

int RunLevelCheck(const std::string& assetsRoot, std::ostream& out) { return RunLevelCheck(assetsRoot, {}, 1, out); }

int RunLevelCheck(const std::string& assetsRoot, const std::vector<std::string>& packs, int sample, std::ostream& out) {
    SetTryAssets(assetsRoot);
    int status = 0;
    std::vector<std::string> toCheck = packs;
    if (packs.empty()) {
        status = CheckTable(assetsRoot, out);
        toCheck = ShippedPackPaths(assetsRoot);
    }
    // Or-ing keeps an earlier failure while the remaining packs are still checked and printed.
    for (const std::string& path : toCheck) status |= CheckPack(path, sample, out);
    return status;
}

}  // namespace checker
