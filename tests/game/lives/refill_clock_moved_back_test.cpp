// A clock that reads earlier than the running period's start, because it was moved back or
// because the start was stored by a clock set ahead: the wait starts over at now and counts
// down as usual, instead of holding every life back until the clock catches up.
#include <gtest/gtest.h>

#include "game/support/LivesKit.h"

namespace refill_clock_moved_back {
namespace {

using namespace livestest;
namespace pc = platform::clock;
using S = StatusControlScript;

const std::int64_t kAfternoonUtc = pc::CivilToTicks(2027, 2, 3, 15);
constexpr std::int64_t kYear = 365 * 24 * kHour;

// After the clock reads before the start: a new period from now, a life 30 minutes on.
void ExpectAFreshWaitFromNow(LivesKit& kit, TimeHandleScript& timer, int lives) {
    const std::int64_t now = kit.clock().NowUtcTicks();
    EXPECT_EQ(timer.StartUtcTicks(), now);
    EXPECT_EQ(kit.StoredStartUtc(), now);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
    EXPECT_EQ(kit.ClockLabel(), "0 0");
    kit.Run(1, kSecond);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "29 : 59");
    kit.Run(1, 30 * kMinute - 2 * kSecond);
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), lives);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "00 : 01");
    kit.Run(1, kSecond);
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), lives + 1);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
}

struct MoveBack {
    const char* what;
    std::int64_t intoThePeriod;  // when the clock is moved
    std::int64_t movedBackBy;
};

const MoveBack kMovesBack[] = {
    {"two hours, ten minutes into the period", 10 * kMinute, 2 * kHour},
    {"to a second before the period began", 10 * kMinute, 10 * kMinute + kSecond},
    {"a year: the period began while the clock was a year ahead", 0, kYear},
};

TEST(RefillClockMovedBack, TheWaitStartsOverAtTheMovedClock) {
    for (const auto& row : kMovesBack) {
        SCOPED_TRACE(row.what);
        LivesKit kit(kAfternoonUtc);
        kit.store().SetInt("RemainLife", 0);
        auto& timer = kit.AddClockAndRefill();
        kit.Frame();
        kit.Run(1, row.intoThePeriod);
        kit.Run(1, -row.movedBackBy);
        kit.Frame();
        EXPECT_EQ(S::GetRemainLife(), 0);
        ExpectAFreshWaitFromNow(kit, timer, 0);
    }
}

// A clock moved back by less than the time already run still reads after the start: the
// period keeps its start, and the wait is only longer by the time taken back.
TEST(RefillClockMovedBack, ACloseMoveThatStaysAfterTheStartKeepsThePeriod) {
    LivesKit kit(kAfternoonUtc);
    kit.store().SetInt("RemainLife", 0);
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    kit.Run(1, 20 * kMinute);
    kit.Run(1, -5 * kMinute);
    EXPECT_EQ(timer.StartUtcTicks(), kAfternoonUtc);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "15 : 00");
}

const std::int64_t kStoredAhead[] = {kYear, 2 * kHour, kSecond};

TEST(RefillClockMovedBack, AStoredStartAheadOfTheClockIsTakenAsNow) {
    for (std::int64_t ahead : kStoredAhead) {
        SCOPED_TRACE(::testing::Message() << "stored " << ahead / kSecond << " s ahead");
        LivesKit kit(kAfternoonUtc, 9 * kHour);
        kit.store().SetInt("RemainLife", 2);
        kit.StoreStartAgo(-ahead);
        auto& timer = kit.AddClockAndRefill();
        kit.Frame();
        kit.Frame();
        EXPECT_EQ(S::GetRemainLife(), 2);
        ExpectAFreshWaitFromNow(kit, timer, 2);
    }
}

}  // namespace
}  // namespace refill_clock_moved_back
