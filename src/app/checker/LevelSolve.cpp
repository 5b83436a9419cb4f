// donutdrop --solve-levels: every winning layout of every level, searched in the real game.
#include <chrono>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/checker/ForkPool.h"
#include "app/checker/LevelCheck.h"
#include "app/checker/LevelSearch.h"
#include "app/checker/RealTry.h"
#include "app/checker/WinSearch.h"
#include "game/board/LevelBoards.h"
#include "game/levels/ExtraLevels.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/LevelPack.h"
#include "model/levels/Solutions.h"

namespace checker {

using nlohmann::json;
using tapboard::KnownWin;
using tapboard::KnownWins;
using tapboard::Tap;
using tapboard::TapBoard;

namespace {

// The guided search's tries, for a level whose layout search found no robust win within its
// bound.
constexpr int kGuidedTries = 4000;

// Plays a try without a roll before reading the table, so the size is that of a started game. It
// includes the levels in gExtraLevels, which RunPackSolve subtracts again, so that list and the
// assets must be set beforehand.
int LevelCountOnce() {
    TryOptions o;
    o.level = 0;
    o.roll = false;
    PlayTry(o);
    return static_cast<int>(SceneMakeScript::sSceneArray.size());
}

// One level's search, as the child that ran it hands it over.
struct Searched {
    KnownWins known;
    std::vector<Tap> taps;  // the winning taps: the best win
    bool robust = false;
    long layouts = 0, tries = 0;
    double seconds = 0;
    int frames = 0;
    float sideways = 0;
    std::string note;
};

// Must write every key that FromText reads, because a missing one makes the whole result count as
// unfinished. The taps become pairs such as [[2,3],[0,1]], and the known wins go into the same
// object.
std::string ToText(const Searched& s) {
    json j = {{"layouts", s.layouts}, {"tries", s.tries}, {"seconds", s.seconds}, {"robust", s.robust},
              {"frames", s.frames},   {"sideways", s.sideways}, {"note", s.note}};
    json taps = json::array();
    for (auto [l, c] : s.taps) taps.push_back({l, c});
    j["taps"] = taps;
    tapboard::WriteKnownWins(s.known, j);
    return j.dump();
}

// Empty text, broken JSON and a missing or mistyped key all end as nullopt, so one bad result
// costs its own level and not the whole run.
std::optional<Searched> FromText(const std::string& text, const std::string& where) {
    if (text.empty()) return std::nullopt;
    try {
        const json j = json::parse(text);
        Searched s;
        s.known = tapboard::ReadKnownWins(j, where);
        for (const json& t : j.at("taps")) s.taps.push_back({t[0].get<int>(), t[1].get<int>()});
        s.robust = j.at("robust").get<bool>();
        s.layouts = j.at("layouts").get<long>();
        s.tries = j.at("tries").get<long>();
        s.seconds = j.at("seconds").get<double>();
        s.frames = j.at("frames").get<int>();
        s.sideways = j.at("sideways").get<float>();
        s.note = j.at("note").get<std::string>();
        return s;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Runs the layout search first and, if its best win is missing or frail and the caller allows it,
// the guided search after it. The built-in levels allow it, packs do not. With no win at all the
// taps stay empty and robust stays false.
Searched SearchOne(int level, bool guidedWhenFrail) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Perturbation> robustness = RobustnessSet(false);
    WinSearchReport report = SearchWins(level, kWinSearchLimit, robustness);
    Searched s;
    s.known = report.known;
    s.layouts = report.layouts;
    s.tries = report.tries;
    const KnownWin* best = BestWin(s.known);
    if ((!best || !best->robust) && guidedWhenFrail) {
        // Beyond the bound: the search that sets turning tiles where the donut meets them.
        SearchReport guided = SearchLevel(level, kGuidedTries, robustness);
        s.tries += guided.tries;
        if (guided.solution) {
            int slides = 0;
            TapBoard layout;
            // Replays the guided taps on the scrambled board to get the layout they make and the
            // number of slides they take, both needed for an entry among the known wins.
            tapboard::ReplayTaps(tapboard::ScrambledLevel(level), SceneMakeScript::sMoveCounter.at(level),
                                 guided.solution->taps, &layout, &slides);
            bool listed = false;
            for (KnownWin& w : s.known.wins) {
                TapBoard other;
                tapboard::ReplayTaps(tapboard::ScrambledLevel(level), SceneMakeScript::sMoveCounter.at(level), w.taps,
                                     &other);
                // Wins are compared by how the board looks, not by their taps: two tap orders that
                // end in the same picture are one win. The listed one then keeps its own taps and
                // slides and is only marked robust.
                if (other.Looks() == layout.Looks()) listed = true, w.robust = true;
            }
            // Marked robust without another check, since SearchLevel gives a solution only after
            // it held under the whole set.
            if (!listed) s.known.wins.push_back({guided.solution->taps, slides, true});
            s.note = "robust win found by the guided search";
        } else if (s.note.empty()) {
            s.note = guided.note;
        }
        // Asked for again because push_back may have moved the wins in memory and a robust flag
        // may have changed, so the earlier pointer must not be used from here on.
        best = BestWin(s.known);
    }
    if (best) {
        s.taps = best->taps;
        s.robust = best->robust;
        TryOptions o;
        o.level = level;
        o.taps = best->taps;
        // One more try with no perturbation, to measure the length of the roll and its sideways
        // travel. It is not added to the try count.
        const TryOutcome nominal = PlayTry(o);
        s.frames = nominal.rollFrames;
        s.sideways = nominal.sideways;
    }
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return s;
}

// The layout the taps make, as turns of the turning tiles from the solved board.
std::vector<tapboard::TurnSetting> TurnsOf(int level, const std::vector<Tap>& taps) {
    // Starts from the scrambled board because the taps are places on it, to be replayed in order;
    // they mean nothing on the solved board.
    TapBoard layout;
    tapboard::ReplayTaps(tapboard::ScrambledLevel(level), SceneMakeScript::sMoveCounter.at(level), taps, &layout);
    std::vector<tapboard::TurnSetting> turns;
    for (int l = 0; l < layout.Lines(); ++l)
        for (int c = 0; c < layout.Columns(); ++c) {
            const tapboard::TapTile& t = layout.At(l, c);
            // Only tiles that differ from the solved board are listed, by their home and not by
            // where they stand now. A turning tile with home 2,3 that ended at 0,1 with one
            // quarter turn gives 2,3 with 1.
            if ((t.turns && t.quarterTurns) || (t.mirrors && t.mirrored))
                turns.push_back({t.home, t.quarterTurns, t.mirrored});
        }
    // The scan runs by present place, so sorting by home makes the order independent of where the
    // tiles ended up.
    std::sort(turns.begin(), turns.end(), [](const auto& a, const auto& b) { return a.home < b.home; });
    return turns;
}

std::string BoundText(const KnownWins& known) {
    if (known.bound.complete) return "searched completely";
    return "searched below " + std::to_string(known.bound.next.slides) + " slides and " +
           std::to_string(known.bound.next.taps) + " taps";
}

std::string Line(const Searched& s) {
    int robust = 0;
    for (const KnownWin& w : s.known.wins) robust += w.robust ? 1 : 0;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%ld layouts, %zu wins (%d robust), fewest slides %d, %s, %ld tries, %.1f s",
                  s.layouts, s.known.wins.size(), robust, s.known.FewestSlides(), BoundText(s.known).c_str(), s.tries,
                  s.seconds);
    return buf;
}

// A level's wins cut to a smaller budget: those with more slides are out of the player's
// reach, and a search that stopped beyond the budget has searched all of it.
void WithinBudget(tapboard::KnownWins& known, int budget) {
    std::erase_if(known.wins, [budget](const KnownWin& w) { return w.slides > budget; });
    // With a budget of 6, wins of 7 slides go. A search that stopped at 7 slides has nothing left
    // to find within the budget, so its bound is reset, while one that stopped at 6 keeps its
    // bound.
    if (!known.bound.complete && known.bound.next.slides > budget) known.bound = {};
}

}  // namespace

int LevelCount() { return LevelCountOnce(); }

// Searches the built-in levels only and writes the ones won robustly. Returns 0 only if every
// level was solved and the file was written.
int RunLevelSolve(const std::string& assetsRoot, const std::string& path, int jobs, std::ostream& out) {
    SetTryAssets(assetsRoot);
    // Emptied before the count, which would otherwise take in extra levels left from earlier use.
    gExtraLevels.clear();
    const int levels = LevelCountOnce();
    tapboard::Solutions before;
    try {
        // The old file serves only for the "was" figures in the output, so a run goes on without
        // it when it cannot be read.
        before = tapboard::ReadSolutions(path);
    } catch (const std::runtime_error&) {
    }
    tapboard::Solutions found;
    int solved = 0;
    // The first callback hands its result over as text alone; found and solved are changed only in
    // the second, which receives that text.
    RunPieces(
        levels, jobs, [](int level) { return ToText(SearchOne(level, true)); },
        [&](int level, const std::string& text) {
            char head[32];
            // Levels count from 0 in the code and from 1 in the output.
            std::snprintf(head, sizeof head, "level %2d: ", level + 1);
            const std::optional<Searched> s = FromText(text, "level " + std::to_string(level + 1));
            if (!s) {
                out << head << "the search did not finish\n";
                return;
            }
            out << head << Line(*s);
            if (auto it = before.find(level); it != before.end() && it->second.fewestSlides >= 0)
                out << " (was " << it->second.fewestSlides << ")";
            out << "\n";
            out.flush();
            // A level without a robust win is left out of found. The file is written from found
            // alone, so an entry the old file had for that level is not carried over.
            if (!s->robust) {
                out << head << "nothing wins robustly (" << s->note << ")\n";
                return;
            }
            ++solved;
            tapboard::Solution& sol = found[level];
            sol.level = level;
            sol.taps = s->taps;
            sol.turns = TurnsOf(level, s->taps);
            sol.known = s->known;
            sol.fewestSlides = s->known.FewestSlides();
        });
    if (!WriteSolutions(path, found)) {
        out << "cannot write " << path << "\n";
        return 1;
    }
    out << "solved: " << solved << "/" << levels << ", written to " << path << "\n";
    return solved == levels ? 0 : 1;
}

// Searches each level of one pack again, then writes the levels that hold up with their measured
// figures. Returns 2 for wrong usage, 1 when reading or writing fails or a search did not finish,
// and 0 otherwise, even if levels were dropped.
int RunPackSolve(const std::string& assetsRoot, const std::vector<std::string>& inputs, const std::string& path,
                 int jobs, std::optional<SlideRange> keep, std::ostream& out) {
    if (inputs.size() != 1) {
        out << "--solve-levels takes one --pack\n";
        return 2;
    }
    SetTryAssets(assetsRoot);
    levelpack::LevelPack pack;
    try {
        pack = levelpack::ReadPack(inputs.front());
    } catch (const std::runtime_error& e) {
        out << "cannot read the pack: " << e.what() << "\n";
        return 1;
    }
    gExtraLevels.clear();
    for (const levelpack::PackLevel& l : pack.levels) gExtraLevels.push_back(levelpack::ToTableLevel(l));
    // The pack's levels sit behind the built-in ones, so they must be in gExtraLevels before the
    // count and the searches. With 35 levels in all and 6 from the pack, builtIn is 29 and the
    // pack's third level is played as index 31.
    const int builtIn = LevelCountOnce() - static_cast<int>(pack.levels.size());
    std::vector<std::optional<Searched>> results(pack.levels.size());
    RunPieces(
        static_cast<int>(pack.levels.size()), jobs,
        [&](int i) { return ToText(SearchOne(builtIn + i, false)); },
        [&](int i, const std::string& text) {
            // Stored by the level's place in the pack, so the second pass below follows the pack's
            // order whatever order results arrive in.
            results[static_cast<std::size_t>(i)] = FromText(text, "level " + std::to_string(i + 1));
            char head[32];
            std::snprintf(head, sizeof head, "level %3d: ", i + 1);
            const auto& s = results[static_cast<std::size_t>(i)];
            out << head << (s ? Line(*s) : std::string("the search did not finish")) << " (says "
                << pack.levels[static_cast<std::size_t>(i)].slides << ")\n";
            out.flush();
        });
    levelpack::LevelPack kept{pack.name, {}};
    int shorter = 0, frail = 0, failed = 0, remarked = 0;
    for (std::size_t i = 0; i < pack.levels.size(); ++i) {
        const auto& s = results[i];
        levelpack::PackLevel level = pack.levels[i];
        if (!s) {
            ++failed;
            continue;
        }
        const int fewest = s->known.FewestSlides();
        tapboard::KnownWins known = s->known;
        // Fewer slides win than the pack says. The level survives only if the new figure lies in
        // the range to keep and a robust win fits the budget it is about to get.
        if (fewest < level.slides) {
            const bool fits = keep && fewest >= keep->min && fewest <= keep->max;
            // The robust test must come before BestWin is dereferenced: a robust result has a win,
            // so the pointer is not null there. If 6 slides win where the pack said 8, the best
            // win may take at most 7.
            if (!fits || !s->robust || BestWin(known)->slides > fewest + 1) {
                ++shorter;
                out << "level " << i + 1 << " dropped: a layout with " << fewest << " slides wins, it says "
                    << level.slides << "\n";
                continue;
            }
            out << "level " << i + 1 << " marked " << fewest << " slides, it said " << level.slides << "\n";
            ++remarked;
            // The new budget is one slide above the fewest, the same margin the test above
            // allowed, so the taps stored below still fit it. Wins beyond it are then cut from the
            // copy.
            level.moves = fewest + 1;
            WithinBudget(known, level.moves);
        }
        // Comes after the slide check, so a level that is both too short and frail is counted only
        // as shorter.
        if (!s->robust) {
            ++frail;
            out << "level " << i + 1 << " dropped: no robust win\n";
            continue;
        }
        level.known = known;
        level.slides = fewest;
        level.solution = s->taps;
        level.frames = s->frames;
        level.sideways = s->sideways;
        kept.levels.push_back(std::move(level));
    }
    gExtraLevels.clear();
    if (!levelpack::WritePack(path, kept)) {
        out << "cannot write " << path << "\n";
        return 1;
    }
    out << "kept " << kept.levels.size() << "/" << pack.levels.size() << " (" << remarked
        << " marked with fewer slides; left out: " << shorter << " win with fewer slides, " << frail
        << " without a robust win, " << failed << " unfinished), written to " << path << "\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace checker
