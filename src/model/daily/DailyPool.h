#pragma once
// The daily puzzle's pool: seven pools of proved levels, one a weekday (Monday's small and
// easy, Sunday's large and hard), each kept in the order it is played, one level a week. A
// date picks its weekday's pool and, by the weeks since the first Monday, the place in it;
// after the last place the pools start again, all together. The pools are ordered offline so
// that no two days in a row, the wrap-around included, use the same set of special pieces;
// the boards' sizes differ from one weekday to the next, so neither do two days in a row look
// alike in size.
#include <optional>
#include <string>
#include <vector>

#include "model/daily/CivilDate.h"
#include "model/levels/Grid.h"
#include "model/levels/TileKinds.h"

namespace model {

// The special pieces a board holds, as bits: the pieces that make a level what it is to play.
enum SpecialKind : unsigned {
    kWarpKind = 1u << 0,
    kBlackHoleKind = 1u << 1,
    kTurningKind = 1u << 2,
    kMirroringKind = 1u << 3,
    kTriangleKind = 1u << 4,
};
unsigned SpecialKinds(const Grid<Cell>& board);
// "warp+turning", "none": for the tools' reports.
std::string SpecialKindsText(unsigned kinds);

inline constexpr int kDailyWeekdays = 7;
// The pools' file names under the assets' "daily" folder, Monday first.
inline constexpr const char* kDailyPoolNames[kDailyWeekdays] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// The week the pools' first places are played in starts on this Monday; a date before it
// counts back from it.
inline constexpr CivilDate kDailyFirstMonday{2027, 1, 4};

// The pools' folder under the assets, and the file of weekday `weekday`'s pool in `folder`.
inline constexpr const char* kDailyFolder = "daily";
std::string DailyPoolPath(const std::string& folder, int weekday);

struct DailyPlace {
    int weekday = 0;  // 0 for Monday: the pool
    int place = 0;    // in the pool, from 0
};
// Where a date's level stands when each pool holds `poolSize` levels (at least 1).
DailyPlace DailyPlaceOf(const CivilDate& date, int poolSize);

// Orders the pools for variety: `kinds[w][i]` is the special kinds of weekday w's candidate i;
// the result holds, for each weekday, the `count` candidates chosen in the order they are
// played, such that every day's set differs from the next day's, Sunday's last from Monday's
// first included. None when the candidates allow no such order.
std::optional<std::vector<std::vector<int>>> OrderForVariety(const std::vector<std::vector<unsigned>>& kinds, int count);

}  // namespace model
