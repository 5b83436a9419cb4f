#include "app/checker/LevelGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

#include "app/checker/LevelSearch.h"
#include "app/checker/RealTry.h"
#include "app/checker/ScrambleWalk.h"
#include "app/checker/TapPlans.h"
#include "app/checker/TurnSettings.h"
#include "app/checker/WinSearch.h"
#include "game/board/LevelBoards.h"
#include "game/levels/ExtraLevels.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/LayoutSpace.h"
#include "model/levels/CellCode.h"
#include "model/levels/LevelPack.h"

namespace checker {

using levelpack::LevelPack;
using levelpack::PackLevel;
using levelpack::ReadPack;
using levelpack::WritePack;
using tapboard::ReplayPlayerTaps;
using tapboard::Tap;
using tapboard::TapBoard;
namespace {

using SMS = SceneMakeScript;
using Clock = std::chrono::steady_clock;

// Slides the budget allows beyond the fewest that win.
constexpr int kSlack = 1;
// A candidate whose slide search would need more layouts tried than this is given up, so
// every kept level had its search run to the end.
constexpr std::size_t kLayoutLimit = 4000;
// A roll into a basket under the donut's own column with less sideways travel than this (in
// cells) is a straight drop, not a puzzle.
constexpr float kStraightDrop = 1.5f;

// What the built-in levels of one board size are made of.
struct Pool {
    std::vector<model::Cell> cells;  // every cell but the empty one and the warps
    std::vector<int> donuts;            // donut columns
    double warpShare = 0;               // share of the levels that have a pair of warps
};

Pool PoolFor(BoardSize size, int builtIn) {
    Pool pool;
    int levels = 0, warped = 0;
    for (int pass = 0; pass < 2 && pool.cells.empty(); ++pass) {
        for (int n = 0; n < builtIn; ++n) {
            const auto& grid = SMS::sSceneArray.at(n).blockArray;
            // A size the table never uses borrows from every level, its donut columns clamped.
            if (pass == 0 && (grid.Lines() != size.lines || grid.Columns() != size.columns)) continue;
            ++levels;
            bool warps = false;
            for (int l = 0; l < grid.Lines(); ++l)
                for (int c = 0; c < grid.Columns(); ++c) {
                    const model::Cell cell = grid.at(l, c);
                    if (cell.kind == SMS::WARP_IN || cell.kind == SMS::WARP_OUT) warps = true;
                    else if (cell.kind != SMS::SPACE) pool.cells.push_back(cell);
                }
            if (warps) ++warped;
            pool.donuts.push_back(std::min(SMS::sDonutsPosion.at(n), size.columns - 1));
        }
    }
    pool.warpShare = levels > 0 ? static_cast<double>(warped) / levels : 0;
    return pool;
}

TableLevel RandomBoard(BoardSize size, const Pool& pool, Random& random) {
    TableLevel level;
    level.board = Grid<model::Cell>(size.lines, size.columns);
    for (int l = 0; l < size.lines; ++l)
        for (int c = 0; c < size.columns; ++c)
            level.board.at(l, c) = pool.cells.at(static_cast<std::size_t>(random.Below(static_cast<int>(pool.cells.size()))));
    const int cells = size.lines * size.columns;
    const int empty = random.Below(cells);
    level.board.at(empty / size.columns, empty % size.columns) = model::Cell{};
    if (random.Chance(pool.warpShare)) {
        int in = random.Below(cells - 1), out = random.Below(cells - 2);
        if (in >= empty) ++in;
        for (int skip : {std::min(empty, in), std::max(empty, in)})
            if (out >= skip) ++out;
        level.board.at(in / size.columns, in % size.columns) = model::Cell{};
        level.board.at(in / size.columns, in % size.columns).kind = SMS::WARP_IN;
        level.board.at(out / size.columns, out % size.columns) = model::Cell{};
        level.board.at(out / size.columns, out % size.columns).kind = SMS::WARP_OUT;
    }
    level.donut = pool.donuts.at(static_cast<std::size_t>(random.Below(static_cast<int>(pool.donuts.size()))));
    level.basket = random.Below(size.columns);
    level.moves = 1;
    return level;
}

void Install(int index, const TableLevel& level) {
    gExtraLevels = {level};
    PutLevelInTable(static_cast<std::size_t>(index), level);
}

bool Wins(int index, const std::vector<Tap>& taps) {
    TryOptions o;
    o.level = index;
    o.taps = taps;
    return PlayTry(o).won;
}

bool Robust(int index, const std::vector<Tap>& taps) {
    RobustResult r = CheckRobust(index, taps, RobustnessSet(false));
    return r.held == r.total;
}

// True when some setting of the tiles that turn or mirror without sliding wins as it stands;
// `tooMany` when there are more settings than the search takes.
bool TurnsAloneWin(int index, const TapBoard& start, bool& tooMany) {
    const auto settings = TurnSettings(index, start);
    tooMany = !settings;
    if (tooMany) return false;
    for (const std::vector<Tap>& taps : *settings)
        if (Wins(index, taps)) return true;
    return false;
}

std::vector<std::string> BoardLines(const Grid<model::Cell>& board) {
    std::vector<std::string> lines;
    for (int l = 0; l < board.Lines(); ++l) {
        std::string line;
        for (int c = 0; c < board.Columns(); ++c) line += (c ? " " : "") + CellCode(board.at(l, c));
        lines.push_back(line);
    }
    return lines;
}

bool Easier(const PackLevel& a, const PackLevel& b) {
    if (a.slides != b.slides) return a.slides < b.slides;
    if (a.sideways != b.sideways) return a.sideways < b.sideways;
    return a.frames < b.frames;
}

// Why candidates die, for the summary.
struct Tally {
    long solvedLoses = 0, frail = 0, tooFew = 0, turnsWin = 0, tooLarge = 0, fewSlides = 0, manySlides = 0,
         straight = 0, duplicate = 0, noRobustPlan = 0;
};

// One candidate from a random board to a proved level, or nothing.
std::optional<PackLevel> TryCandidate(int index, BoardSize size, const Pool& pool, const GenerateOptions& options,
                                      Random& random, Tally& tally) {
    TableLevel level = RandomBoard(size, pool, random);
    Install(index, level);
    if (!Wins(index, {})) {
        ++tally.solvedLoses;
        return std::nullopt;
    }
    if (!Robust(index, {})) {
        ++tally.frail;
        return std::nullopt;
    }
    const TapBoard solved = tapboard::SolvedLevel(index);
    const int walk = options.minSlides + 1 + random.Below(6);
    level.taps.clear();
    for (Tap t : RandomScramble(solved, walk, random)) level.taps.push_back(t);
    level.moves = options.maxSlides + kSlack + 3;
    Install(index, level);
    std::optional<TapPlan> home = PlanTaps(index, solved);
    if (!home || home->slides < options.minSlides || home->slides > options.maxSlides + 3) {
        ++tally.tooFew;
        return std::nullopt;
    }
    const TapBoard start = tapboard::ScrambledLevel(index);
    bool tooMany = false;
    if (TurnsAloneWin(index, start, tooMany)) {
        ++tally.turnsWin;
        return std::nullopt;
    }
    if (tooMany) {
        ++tally.tooLarge;
        return std::nullopt;
    }

    // Every layout with fewer slides than the solved board, every turn and mirror setting of
    // every turning tile (fixed ones too) included, fewest slides first: the first that wins
    // tells the fewest slides a player needs.
    level.moves = home->slides - 1;
    Install(index, level);
    std::vector<TapPlan> plans;
    if (level.moves > 0) {
        tapboard::SearchBound bound;
        for (tapboard::ReachedLayout& l : tapboard::ReachableLayouts(start, level.moves, kLayoutLimit, &bound))
            plans.push_back({std::move(l.taps), l.cost.slides});
        if (!bound.complete) {
            ++tally.tooLarge;
            return std::nullopt;
        }
    }
    // Every layout short of the minimum must lose; the ones nearest the solved board (which
    // wins) are the likeliest to win, so they go first and a doomed candidate dies early.
    const std::string solvedLooks = solved.Looks();
    std::vector<std::pair<int, const TapPlan*>> short_;
    for (const TapPlan& plan : plans) {
        if (plan.slides == 0 || plan.slides >= options.minSlides) continue;
        TapBoard after;
        ReplayPlayerTaps(index, plan.taps, &after);
        const std::string looks = after.Looks();
        int differ = 0;
        for (std::size_t k = 0; k < looks.size(); ++k) differ += looks[k] != solvedLooks[k];
        short_.push_back({differ, &plan});
    }
    std::stable_sort(short_.begin(), short_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [differ, plan] : short_)
        if (Wins(index, plan->taps)) {
            ++tally.fewSlides;
            return std::nullopt;
        }
    int fewest = home->slides;
    std::optional<TapPlan> solution;
    std::size_t i = 0;
    while (i < plans.size() && plans[i].slides < options.minSlides) ++i;
    for (; i < plans.size(); ++i) {
        if (plans[i].slides == 0) continue;  // the turns alone were tried above
        if (plans[i].slides > options.maxSlides) break;
        if (!Wins(index, plans[i].taps)) continue;
        fewest = plans[i].slides;
        break;
    }
    if (fewest < options.minSlides) {
        ++tally.fewSlides;
        return std::nullopt;
    }
    if (fewest > options.maxSlides) {
        ++tally.manySlides;
        return std::nullopt;
    }
    // The winning taps: a robust win within the budget, the solved board last.
    for (; i < plans.size() && plans[i].slides <= fewest + kSlack && !solution; ++i)
        if (Wins(index, plans[i].taps) && Robust(index, plans[i].taps)) solution = plans[i];
    if (!solution && home->slides <= fewest + kSlack) solution = *home;
    if (!solution) {
        ++tally.noRobustPlan;
        return std::nullopt;
    }

    // The level as it will be shipped, proved once more the way the checker proves it.
    level.moves = fewest + kSlack;
    Install(index, level);
    int slides = 0;
    if (!ReplayPlayerTaps(index, solution->taps, nullptr, &slides) || slides > level.moves) {
        ++tally.noRobustPlan;
        return std::nullopt;
    }
    TryOptions o;
    o.level = index;
    o.taps = solution->taps;
    TryOutcome nominal = PlayTry(o);
    if (!nominal.won || !Robust(index, solution->taps)) {
        ++tally.noRobustPlan;
        return std::nullopt;
    }
    if (level.basket == level.donut && nominal.sideways < kStraightDrop) {
        ++tally.straight;
        return std::nullopt;
    }
    // Every winning layout of the level as shipped: none may take fewer slides than it says.
    const WinSearchReport wins = SearchWins(index, kWinSearchLimit, RobustnessSet(false));
    if (!wins.known.bound.complete) {
        ++tally.tooLarge;
        return std::nullopt;
    }
    if (wins.known.FewestSlides() != fewest) {
        ++tally.fewSlides;
        return std::nullopt;
    }
    PackLevel out;
    out.known = wins.known;
    out.board = BoardLines(level.board);
    out.donut = level.donut;
    out.basket = level.basket;
    out.moves = level.moves;
    for (auto [l, c] : level.taps) out.scramble.push_back({l, c});
    out.solution = solution->taps;
    out.slides = fewest;
    out.sideways = nominal.sideways;
    out.frames = nominal.rollFrames;
    return out;
}

std::string Bar(int kept, int count, long tried, double minutes) {
    const int width = 30;
    const int full = count > 0 ? std::min(width, kept * width / count) : width;
    char buf[160];
    std::snprintf(buf, sizeof buf, "[%s%s] %d/%d kept, %ld tried, %.1f kept/min", std::string(full, '#').c_str(),
                  std::string(width - full, '.').c_str(), kept, count, tried,
                  minutes > 0 ? kept / minutes : 0.0);
    return buf;
}

}  // namespace

int RunLevelGenerate(const std::string& assetsRoot, const GenerateOptions& options, std::ostream& out,
                     std::ostream& progress, bool terminal) {
    SetTryAssets(assetsRoot);
    gExtraLevels.clear();
    {
        TryOptions o;
        o.roll = false;
        PlayTry(o);  // builds the level table
    }
    const int builtIn = static_cast<int>(SMS::sSceneArray.size());
    std::vector<Pool> pools;
    for (BoardSize s : options.sizes) pools.push_back(PoolFor(s, builtIn));

    Random random(options.seed);
    LevelPack pack;
    pack.name = options.name;
    std::set<std::string> boards;
    Tally tally;
    long tried = 0;
    const auto started = Clock::now();
    auto lastShown = started - std::chrono::hours(1);
    auto show = [&](bool force) {
        const auto now = Clock::now();
        if (!force && now - lastShown < (terminal ? std::chrono::milliseconds(250) : std::chrono::seconds(15))) return;
        lastShown = now;
        const double minutes = std::chrono::duration<double>(now - started).count() / 60.0;
        progress << (terminal ? "\r" : "") << Bar(static_cast<int>(pack.levels.size()), options.count, tried, minutes)
                 << (terminal ? "" : "\n");
        progress.flush();
    };
    while (static_cast<int>(pack.levels.size()) < options.count) {
        const std::size_t which = static_cast<std::size_t>(tried % static_cast<long>(options.sizes.size()));
        ++tried;
        std::optional<PackLevel> level = TryCandidate(builtIn, options.sizes[which], pools[which], options, random, tally);
        if (level && !boards.insert(level->BoardKey()).second) {
            ++tally.duplicate;
            level.reset();
        }
        if (level) {
            pack.levels.push_back(*level);
            std::stable_sort(pack.levels.begin(), pack.levels.end(), Easier);
            // Written as it grows, so a stopped run keeps what it found.
            if (!WritePack(options.path, pack)) {
                out << "cannot write " << options.path << "\n";
                return 1;
            }
        }
        show(level.has_value());
    }
    show(true);
    if (terminal) progress << "\n";
    if (pack.levels.empty() && !WritePack(options.path, pack)) {
        out << "cannot write " << options.path << "\n";
        return 1;
    }
    gExtraLevels.clear();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    char tail[96];
    std::snprintf(tail, sizeof tail, "in %.0f s", seconds);
    out << "kept " << pack.levels.size() << " of " << tried << " candidates " << tail << "; lost: solved board "
        << tally.solvedLoses << ", frail " << tally.frail << ", scramble too short " << tally.tooFew
        << ", turns alone win " << tally.turnsWin << ", search too large " << tally.tooLarge << ", fewer slides win "
        << tally.fewSlides << ", more slides needed " << tally.manySlides << ", straight drop " << tally.straight
        << ", no robust taps " << tally.noRobustPlan << ", duplicate " << tally.duplicate << "\n"
        << "written to " << options.path << "\n";
    return 0;
}

int RunPackMerge(const std::string& outPath, const std::vector<std::string>& inputs, const std::string& name,
                 int minSlides, int maxSlides, std::ostream& log) {
    LevelPack merged;
    merged.name = name;
    std::set<std::string> boards;
    for (const std::string& path : inputs) {
        LevelPack pack;
        try {
            pack = ReadPack(path);
        } catch (const std::runtime_error& e) {
            log << e.what() << "\n";
            return 1;
        }
        for (const PackLevel& l : pack.levels)
            if (l.slides >= minSlides && l.slides <= maxSlides && boards.insert(l.BoardKey()).second)
                merged.levels.push_back(l);
    }
    std::stable_sort(merged.levels.begin(), merged.levels.end(), Easier);
    if (!WritePack(outPath, merged)) {
        log << "cannot write " << outPath << "\n";
        return 1;
    }
    log << merged.levels.size() << " levels written to " << outPath << "\n";
    return 0;
}

}  // namespace checker
