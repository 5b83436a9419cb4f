#pragma once
// What the player has earned on the daily puzzle, in the store under keys of its own: each
// day's best stars under "Daily.Won.YYYYMMDD" (absent until the day's puzzle is won), and the
// streak: "Daily.Streak" days in a row won on their own day, the last of them
// "Daily.StreakDay" (YYYYMMDD), the longest ever "Daily.BestStreak". A day's puzzle won on a
// later day (from the calendar) marks its day but carries no streak; a day won again counts
// once.
#include <string>

#include "model/daily/CivilDate.h"

class DailyRecords {
public:
    static constexpr const char* kStreakKey = "Daily.Streak";
    static constexpr const char* kStreakDayKey = "Daily.StreakDay";
    static constexpr const char* kBestStreakKey = "Daily.BestStreak";
    static std::string StarsKey(const model::CivilDate& day);

    // The player's local date, by the platform's clock.
    static model::CivilDate Today();
    // The best stars of the day's puzzle, 0 while it has not been won.
    static int Stars(const model::CivilDate& day);
    // A win of `day`'s puzzle on `today`, its stars already kept: the streak goes on by one
    // when `day` is today and was not counted yet, after yesterday; else starts at 1.
    static void CountWin(const model::CivilDate& day, const model::CivilDate& today);
    // The streak as it stands on `today`: 0 once a day was missed since its last day.
    static int Streak(const model::CivilDate& today);
    static int BestStreak();
};
