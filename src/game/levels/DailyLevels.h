#pragma once
// The daily puzzle's seven pools, shipped under the assets' "daily" folder as level packs (see
// model/daily/DailyPool.h for the pick): read on first need, once a game. A pool that cannot
// be read is named in the log, and the game then has no daily puzzle.
#include <optional>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/daily/CivilDate.h"
#include "model/levels/TableLevel.h"

class DailyLevels {
public:
    struct Day {
        model::CivilDate date;
        TableLevel level;
        int fewestSlides = -1;
        std::vector<tapboard::Tap> winningTaps;
    };
    // The level of the day; none when the pools cannot be read.
    static std::optional<Day> For(const model::CivilDate& date);
    // Puts the day's level in the table as the next one built (see CodedLevels); false when
    // there is none.
    static bool Play(const model::CivilDate& date);
    // Levels in each pool as the pick uses them; 0 when they cannot be read.
    static int PoolSize();
    static void ResetStatics();
};
