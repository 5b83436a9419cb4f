#include "app/checker/TapBoard.h"

#include <cmath>
#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

#include "game/levels/SceneMakeScript.h"

namespace checker {
namespace {

using SMS = SceneMakeScript;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Kinds whose template carries "Board" parts that the board turns and mirrors.
bool HasBoardParts(int kind) {
    switch (kind) {
        case SMS::SPACE:
        case SMS::NONE:
        case SMS::WARP_IN:
        case SMS::WARP_OUT:
        case SMS::BLACK_HOLE:
            return false;
        default:
            return true;
    }
}

int Mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

int TapTile::ScreenAngle() const {
    int table = static_cast<int>(std::lround(tableAngle));
    return Mod(table - 90 * quarterTurns, 360);
}

std::uint8_t TapTile::LookCode() const {
    if (!hasBoard) return static_cast<std::uint8_t>(kind << 3);
    int quarter = ScreenAngle() / 90;
    return static_cast<std::uint8_t>((kind << 3) | (quarter << 1) | (mirrored ? 1 : 0));
}

TapBoard TapBoard::SolvedLevel(int level) {
    const auto& grid = SMS::sSceneArray.at(level).blockArray;
    TapBoard b;
    b.lines_ = grid.Lines();
    b.columns_ = grid.Columns();
    b.cells_.resize(static_cast<std::size_t>(b.lines_) * b.columns_);
    for (int l = 0; l < b.lines_; ++l) {
        for (int c = 0; c < b.columns_; ++c) {
            const auto& cell = grid.at(l, c);
            const std::string name = SMS::GetBlockName(cell.kind);
            TapTile& t = b.At(l, c);
            t.kind = cell.kind;
            t.tableAngle = cell.angle;
            t.fixed = cell.fixed;
            t.turns = Contains(name, "Rotate");
            t.mirrors = Contains(name, "Flip");
            t.empty = cell.kind == SMS::SPACE;
            t.hasBoard = HasBoardParts(cell.kind);
            t.home = {l, c};
            if (t.empty) b.empty_ = {l, c};
        }
    }
    return b;
}

bool TapBoard::CanSlide(int line, int column, int movesLeft) const {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_ || movesLeft <= 0) return false;
    auto [el, ec] = empty_;
    if (line == el && column == ec) return false;
    if (line != el && column != ec) return false;
    const int dl = line == el ? 0 : (el > line ? 1 : -1);
    const int dc = column == ec ? 0 : (ec > column ? 1 : -1);
    for (int l = line, c = column; !(l == el && c == ec); l += dl, c += dc)
        if (At(l, c).fixed) return false;
    return true;
}

void TapBoard::Slide(int line, int column) {
    auto [el, ec] = empty_;
    const int dl = line == el ? 0 : (line > el ? 1 : -1);
    const int dc = column == ec ? 0 : (column > ec ? 1 : -1);
    TapTile hole = At(el, ec);
    for (int l = el, c = ec; !(l == line && c == column); l += dl, c += dc) At(l, c) = At(l + dl, c + dc);
    At(line, column) = hole;
    empty_ = {line, column};
}

bool TapBoard::PlayerTap(int line, int column, int& movesLeft) {
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
    bool slid = CanSlide(line, column, movesLeft);
    // The tapped tile is turned wherever the tap leaves it: one cell nearer the old empty cell.
    int tl = line, tc = column;
    if (slid) {
        auto [el, ec] = empty_;
        tl += line == el ? 0 : (el > line ? 1 : -1);
        tc += column == ec ? 0 : (ec > column ? 1 : -1);
        Slide(line, column);
        --movesLeft;
    }
    TapTile& t = At(tl, tc);
    if (t.turns) t.quarterTurns = Mod(t.quarterTurns + 1, 4);
    if (t.mirrors) t.mirrored = !t.mirrored;
    return slid;
}

bool TapBoard::ScrambleTap(int line, int column, int movesLeft) {
    if (CanSlide(line, column, movesLeft)) {
        Slide(line, column);
        return true;
    }
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return false;
    TapTile& t = At(line, column);
    if (t.turns) t.quarterTurns = Mod(t.quarterTurns + 1, 4);
    if (t.mirrors) t.mirrored = !t.mirrored;
    return false;
}

TapBoard TapBoard::ScrambledLevel(int level) {
    TapBoard b = SolvedLevel(level);
    const int moves = SMS::sMoveCounter.at(level);
    for (auto [line, column] : SMS::sPuzzleClickPosition.at(level).puzzleArray) b.ScrambleTap(line, column, moves);
    return b;
}

std::string TapBoard::Looks() const {
    std::string s;
    s.reserve(cells_.size());
    for (const TapTile& t : cells_) s.push_back(static_cast<char>(t.LookCode()));
    return s;
}

TapBoard WantedLayout(int level, const std::vector<TurnSetting>& turns) {
    TapBoard b = TapBoard::SolvedLevel(level);
    for (const TurnSetting& t : turns) {
        TapTile& tile = b.At(t.home.first, t.home.second);
        if (tile.turns) tile.quarterTurns = Mod(t.quarterTurns, 4);
        if (tile.mirrors) tile.mirrored = t.mirrored;
    }
    return b;
}


namespace {

// Breadth-first over the boards the player's taps make from the scrambled start, fewest
// slides first (turns cost none). `visit` sees each new board with its taps and returns
// true to stop.
class TapSearch {
public:
    explicit TapSearch(int level) : budget_(SMS::sMoveCounter.at(level)), start_(TapBoard::ScrambledLevel(level)) {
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
                    bool slid = next.CanSlide(l, c, moves);
                    if (!slid && !tapped.turns && !tapped.mirrors) continue;
                    next.PlayerTap(l, c, moves);
                    std::string looks = next.Looks();
                    const int cost = slides + (slid ? 1 : 0);
                    auto it = seen_.find(looks);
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
    if (!found || !search.SetFixedTurns(at, wanted, *found)) return std::nullopt;
    return found;
}

std::vector<TapPlan> ReachablePlans(int level, std::size_t limit) {
    TapSearch search(level);
    const TapBoard solved = TapBoard::SolvedLevel(level);
    std::vector<TapPlan> out;
    search.Run([&](const std::string& looks, TapPlan plan) {
        if (search.SetFixedTurns(looks, solved, plan)) out.push_back(std::move(plan));
        return out.size() >= limit;
    });
    return out;
}

bool ReplayPlayerTaps(int level, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    TapBoard b = TapBoard::ScrambledLevel(level);
    int moves = SMS::sMoveCounter.at(level);
    int count = 0;
    for (auto [l, c] : taps) {
        if (l < 0 || l >= b.Lines() || c < 0 || c >= b.Columns()) return false;
        if (b.PlayerTap(l, c, moves)) ++count;
    }
    if (out) *out = b;
    if (slides) *slides = count;
    return true;
}

}  // namespace checker
