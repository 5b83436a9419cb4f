#pragma once
// The daily puzzle's panel, opened from the menu: the streak, a calendar of the last 30 days
// ("DayCell_1", 29 days ago, to "DayCell_30", today) under the weekdays, each day's cell
// showing the stars it was won with, and the button that plays today's puzzle. A tap on a day
// plays its puzzle: as the daily until it is won, then as a replay. The cells are made when
// the panel first opens; a panel left open over midnight turns to the new day.
#include "model/daily/CivilDate.h"
#include "platform/Behaviour.h"

class DailyScript : public platform::Behaviour {
public:
    static constexpr int kDays = 30;

    // Shows the calendar as the store and the clock stand now.
    void Refresh();
    void Update(float dt) override;
    void OnClickToday();
    // Plays the puzzle of that day and closes the menu; refused (and logged) while the
    // puzzle in play cannot be left.
    void Play(const model::CivilDate& day);

private:
    void MakeCells();
    bool made_ = false;
    long long firstShown_ = 0;  // the day number of "DayCell_1"
    int framesSinceLook_ = 0;
};
