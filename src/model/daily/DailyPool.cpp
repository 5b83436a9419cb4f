/*
 * Sums up a board's special pieces as a bit set, finds the pool and place of a date's level, and
 * orders candidate levels so that neighbouring days differ in their sets. OrderForVariety takes
 * such sets, one list a weekday, and runs OneTry until a try succeeds. Each try is a greedy,
 * partly random pass that gives up at its first dead end.
 */
#include "model/daily/DailyPool.h"

#include <algorithm>
#include <map>
#include <random>

namespace model {

unsigned SpecialKinds(const Grid<Cell>& board) {
    unsigned kinds = 0;
    for (int l = 0; l < board.Lines(); ++l)
        for (int c = 0; c < board.Columns(); ++c) switch (board.at(l, c).kind) {
                case WARP_IN:
                case WARP_OUT: kinds |= kWarpKind; break;
                case BLACK_HOLE: kinds |= kBlackHoleKind; break;
                case ROTATE_MID_FLAT:
                case ROTATE_MID_RIGHT:
                case ROTATE_MID_LEFT:
                case ROTATE_LOW_FLAT: kinds |= kTurningKind; break;
                case ROTATE_TRIANGLE: kinds |= kTurningKind | kTriangleKind; break;
                case FLIP_MID_RIGHT: kinds |= kMirroringKind; break;
                case FLIP_TRIANGLE: kinds |= kMirroringKind | kTriangleKind; break;
                case TRIANGLE_RIGHT:
                case TRIANGLE_LEFT: kinds |= kTriangleKind; break;
                default: break;
            }
    return kinds;
}

std::string SpecialKindsText(unsigned kinds) {
    static constexpr const char* kNames[] = {"warp", "black hole", "turning", "mirroring", "triangle"};
    std::string text;
    for (int bit = 0; bit < 5; ++bit)
        if (kinds & (1u << bit)) text += (text.empty() ? "" : "+") + std::string(kNames[bit]);
    return text.empty() ? "none" : text;
}

// The weekday must be 0 to 6, as it indexes the name table.
std::string DailyPoolPath(const std::string& folder, int weekday) {
    return folder + "/" + kDailyPoolNames[weekday] + ".json";
}

DailyPlace DailyPlaceOf(const CivilDate& date, int poolSize) {
    const long long days = DayNumber(date) - DayNumber(kDailyFirstMonday);
    // Integer division rounds towards zero, so days before the first Monday are rounded down by
    // hand: -1 and -7 both give week -1, and -8 gives week -2.
    const long long week = days >= 0 ? days / 7 : -((-days + 6) / 7);
    const long long size = std::max(poolSize, 1);
    // The double remainder keeps the place from going negative: week -1 in a pool of 52 gives
    // place 51.
    return {Weekday(date), static_cast<int>(((week % size) + size) % size)};
}

namespace {

// One try: day by day, the candidate whose set differs from the day before and, of those, the
// set with the most candidates left, so that no set is left over to crowd the last days.
std::optional<std::vector<std::vector<int>>> OneTry(const std::vector<std::vector<unsigned>>& kinds, int count,
                                                    std::mt19937& random) {
    const int weekdays = static_cast<int>(kinds.size());
    std::vector<std::map<unsigned, std::vector<int>>> left(weekdays);
    for (int w = 0; w < weekdays; ++w)
        for (int i = static_cast<int>(kinds[w].size()) - 1; i >= 0; --i) left[w][kinds[w][i]].push_back(i);
    std::vector<std::vector<int>> order(weekdays);
    std::optional<unsigned> before, first;
    for (int week = 0; week < count; ++week)
        for (int w = 0; w < weekdays; ++w) {
            const bool last = week == count - 1 && w == weekdays - 1;
            std::vector<unsigned> best;
            std::size_t most = 0;
            for (const auto& [set, candidates] : left[w]) {
                // A used-up set stays in the map as an empty list and must be skipped, since while
                // most is still 0 it would count as a best one. The last day is also held against
                // the first, because the order wraps round.
                if (candidates.empty() || (before && set == *before) || (last && first && set == *first)) continue;
                if (candidates.size() > most) best.clear(), most = candidates.size();
                if (candidates.size() == most) best.push_back(set);
            }
            if (best.empty()) return std::nullopt;
            const unsigned set = best[random() % best.size()];
            order[w].push_back(left[w][set].back());
            left[w][set].pop_back();
            before = set;
            if (!first) first = set;
        }
    return order;
}

}  // namespace

std::optional<std::vector<std::vector<int>>> OrderForVariety(const std::vector<std::vector<unsigned>>& kinds, int count) {
    if (count < 1) return std::nullopt;
    for (const auto& pool : kinds)
        if (static_cast<int>(pool.size()) < count) return std::nullopt;
    // The fixed seed gives the same order on each run for the same input. The generator carries on
    // from try to try, so a new try does not repeat the draws of the failed one.
    std::mt19937 random(7);
    for (int attempt = 0; attempt < 500; ++attempt)
        if (auto order = OneTry(kinds, count, random)) return order;
    return std::nullopt;
}

}  // namespace model
