#pragma once
// The lives refill clock: one life for every 30 minutes of real time, also while the game is
// closed. The start of the running period is a UTC instant, so a change of time zone or of
// daylight saving moves nothing; it is kept under "StartTime" as the decimal text of a packed
// local date. Lives earned are banked in a process-wide deposit that the status holder
// collects every frame.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class TimeHandleScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    // Lives earned and not yet collected; the call empties the deposit.
    static int GetDeposit();
    // Time to the next life as "MM : SS"; empty until the first frame has run.
    static std::string GetRemainTimeText();
    // Real seconds until those texts next change (at most 1).
    static double SecondsToTextChange();

    // The label that shows the elapsed minutes and seconds of the running period (set by the scene).
    platform::ObjectRef mMessageText;

    // Process-wide state, empty in a fresh process.
    static int sDeposit;
    static std::string sRemainTime;
    static double sSecondsToTextChange;
    // Both back to empty (a process that plays more than one game).
    static void ResetStatics();

    // The start of the running period, UTC ticks.
    std::int64_t StartUtcTicks() const { return mStartTime; }

private:
    void LoadStartTime();
    void StoreStartTime();
    void RestartIfStartIsAhead(std::int64_t nowUtc);
    void CountPeriods(std::int64_t nowUtc);
    std::int64_t PeriodTicks() const;
    // Whole periods from the start to now, the count bounded for starts centuries back.
    int PeriodsSinceStart(std::int64_t nowUtc) const;

    int COUNT_UP_TIME = 30;
    // A UTC instant, never a wall time.
    std::int64_t mStartTime = 0;

    // The minute and second components last shown, and the texts made from them.
    struct Shown {
        int elapsedMinutes, elapsedSeconds, remainMinutes, remainSeconds;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> mShown;
    std::string mElapsedText;
    std::string mRemainText;
};
