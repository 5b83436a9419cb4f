// The refill clock: lives earned per whole 30 minutes, the period start that moves by whole
// periods, the texts, a start centuries back, a damaged stored start, and the saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "game/support/LivesKit.h"

namespace {

using namespace livestest;
namespace pc = platform::clock;
using S = StatusControlScript;

const std::int64_t kNowUtc = pc::CivilToTicks(2026, 12, 23, 3);  // UTC

// The text expected under StartTime: local ticks packed together with the clock's zone and written
// as a decimal number.
std::string Packed(std::int64_t local, const platform::Clock& clock) {
    return pc::ToDecimal(pc::PackLocal(local, clock));
}

TEST(RefillClock, AFreshInstallStartsThePeriodNowAndEarnsNothingYet) {
    LivesKit kit(kNowUtc, 9 * kHour);
    kit.AddClockAndRefill();
    kit.Frame();
    // With nothing stored, the first frame takes the present as the start and writes it out at
    // once, so a later run counts from this moment. The remaining time is then a full period, and
    // the label shows zero minutes and seconds passed.
    EXPECT_EQ(kit.StoredStart(), Packed(kit.clock().NowLocalTicks(), kit.clock()));
    EXPECT_EQ(S::GetRemainLife(), 6);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
    EXPECT_EQ(kit.ClockLabel(), "0 0");
}

TEST(RefillClock, WholePeriodsSinceTheStoredStartBecomeLivesOnTheFirstFrame) {
    struct Row {
        const char* what;
        std::int64_t closedFor;
        int lives;              // from 2 stored
        std::int64_t startMoves;
        const char* remainText;
        const char* label;
    } rows[] = {
        {"29 min 59.9 s", 29 * kMinute + 59 * kSecond + kSecond * 9 / 10, 2, 0, "00 : 00", "29 59"},
        {"30 min", 30 * kMinute, 3, 30 * kMinute, "30 : 00", "0 0"},
        {"60 min", 60 * kMinute, 4, 60 * kMinute, "30 : 00", "0 0"},
        {"95 min", 95 * kMinute, 5, 90 * kMinute, "25 : 00", "5 0"},
        {"7 min 5 s", 7 * kMinute + 5 * kSecond, 2, 0, "22 : 55", "7 5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LivesKit kit(kNowUtc, 9 * kHour);
        kit.store().SetInt("RemainLife", 2);
        kit.StoreStartAgo(row.closedFor);
        std::int64_t storedStart = kit.clock().NowUtcTicks() - row.closedFor;
        std::int64_t storedLocalStart = kit.clock().NowLocalTicks() - row.closedFor;
        auto& timer = kit.AddClockAndRefill();
        kit.Frame();  // the clock deposits; the refill step collects in this frame or the next
        kit.Frame();
        EXPECT_EQ(S::GetRemainLife(), row.lives);
        EXPECT_EQ(kit.StoredLives(), row.lives);
        EXPECT_EQ(timer.StartUtcTicks(), storedStart + row.startMoves);
        EXPECT_EQ(kit.StoredStart(), Packed(storedLocalStart + row.startMoves, kit.clock()));
        EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), row.remainText);
        EXPECT_EQ(kit.ClockLabel(), row.label);
    }
}

TEST(RefillClock, ARunningClockEarnsOneLifeExactlyAtThePeriodBoundary) {
    LivesKit kit(kNowUtc);
    kit.store().SetInt("RemainLife", 0);
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    std::int64_t start = timer.StartUtcTicks();
    kit.clock().Advance(30 * kMinute - kSecond / 10);
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 0);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "00 : 00");
    kit.clock().Advance(kSecond / 10);
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 1);
    EXPECT_EQ(timer.StartUtcTicks(), start + 30 * kMinute);
}

TEST(RefillClock, FullLivesStillMoveThePeriodAndTheDepositIsCappedAway) {
    LivesKit kit(kNowUtc);
    kit.store().SetInt("RemainLife", 6);
    kit.StoreStartAgo(65 * kMinute);
    std::int64_t storedStart = kit.clock().NowUtcTicks() - 65 * kMinute;
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(kit.StoredLives(), 6);
    EXPECT_EQ(timer.StartUtcTicks(), storedStart + 60 * kMinute);
    EXPECT_EQ(TimeHandleScript::sDeposit, 0);
}

TEST(RefillClock, AStartCenturiesBackIsCountedInBoundedSteps) {
    LivesKit kit(pc::CivilToTicks(2026, 1, 1));
    kit.store().SetInt("RemainLife", 0);
    std::int64_t ancient = pc::CivilToTicks(1400, 1, 1);
    kit.store().SetString("StartTime", Packed(ancient, kit.clock()));
    // The status holder is made first, so in each frame the clock deposits after the refill
    // step has run and the deposit can be read before it is collected.
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    EXPECT_EQ(TimeHandleScript::sDeposit, 6'666'666);
    EXPECT_EQ(timer.StartUtcTicks(), ancient + 199'999'980 * kMinute);
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 6);
    kit.Frame();
    std::int64_t intoPeriod = kit.clock().NowUtcTicks() - timer.StartUtcTicks();
    EXPECT_GE(intoPeriod, 0);
    EXPECT_LT(intoPeriod, 30 * kMinute);
}

TEST(RefillClock, AStoredStartThatIsNotADecimalIntegerStartsANewPeriodNow) {
    // A lone sign and digits split by a space are refused as a whole: the part that could be read
    // is not used.
    for (const char* damaged : {"yesterday", "", "12 34", "-"}) {
        SCOPED_TRACE(damaged);
        LivesKit kit(kNowUtc);
        platform::LogCapture log;
        kit.store().SetInt("RemainLife", 2);
        kit.store().SetString("StartTime", damaged);
        kit.AddClockAndRefill();
        kit.Frame();
        kit.Frame();
        // The damaged text is overwritten with a valid start, the lives stay as they were, and the
        // log names the key.
        EXPECT_EQ(kit.StoredStart(), Packed(kit.clock().NowLocalTicks(), kit.clock()));
        EXPECT_EQ(S::GetRemainLife(), 2);
        EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
        bool logged = false;
        for (const auto& line : log.Lines()) logged = logged || line.find("StartTime") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(RefillClock, AMinuteInWhichNothingChangesCommitsNothing) {
    char dir[] = "/tmp/donut-refill-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::shared_ptr<platform::SettingsStore> store(platform::OpenSqliteSettings(std::string(dir) + "/s.sqlite"));
    {
        LivesKit kit(kNowUtc, 0, store);
        store->SetInt("RemainLife", 3);
        kit.AddClockAndRefill();
        kit.Frame();
        kit.Frame();
        // Two frames run first, because the start and the lives are written while the clock and
        // the refill step settle.
        std::uint64_t settled = store->CommitCount();
        EXPECT_GT(settled, 0u);  // the first period start and the lives were written out
        // 3600 frames of a sixtieth of a second make about one minute, well inside the period, so
        // neither the start nor the lives change and nothing is due to be written.
        kit.Run(3600, kSecond / 60);
        EXPECT_EQ(store->CommitCount(), settled);
        // The next boundary writes again, so the count above could have moved.
        kit.Run(1, 30 * kMinute);
        kit.Frame();
        EXPECT_GT(store->CommitCount(), settled);
        EXPECT_EQ(S::GetRemainLife(), 4);
    }
    // The kit has gone with its block, so this drops the last hold on the store before its
    // directory is deleted.
    store.reset();
    std::filesystem::remove_all(dir);
}

// A run loop that rests while nothing changes is woken by the clock: when its elapsed-time
// label shows, with the next second, when the texts change; hidden, only at the period's
// end, when a life comes.
TEST(RefillClock, AsksToBeWokenWhenWhatItShowsNextChanges) {
    LivesKit kit(kNowUtc);
    kit.store().SetInt("RemainLife", 2);
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    kit.clock().Advance(7 * kMinute + 5 * kSecond + kSecond * 3 / 10);
    kit.Frame();
    platform::GameObject* label = timer.mMessageText.get();
    ASSERT_NE(label, nullptr);
    label->SetActive(true);
    kit.Frame();
    EXPECT_NEAR(kit.engine().WakeWithinSeconds(), 0.7, 1e-6) << "the label's text changes with the next second";
    label->SetActive(false);
    kit.Frame();
    EXPECT_NEAR(kit.engine().WakeWithinSeconds(), (22 * 60 + 54.7), 1e-3) << "hidden: at the period's end";
}

}  // namespace
