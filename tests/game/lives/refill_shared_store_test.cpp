// Two games on one settings file both run a refill clock: a period one of them has counted
// (its start moved on in the store, its life banked there) is not counted again by the other.
#include <gtest/gtest.h>

#include "game/support/LivesKit.h"
#include "support/TempFolder.h"

namespace refill_shared_store {
namespace {

using namespace livestest;
namespace pc = platform::clock;
using S = StatusControlScript;

const std::int64_t kNowUtc = pc::CivilToTicks(2027, 2, 3, 15);

TEST(RefillSharedStore, APeriodAnotherGameCountedIsNotCountedAgain) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    LivesKit kit(kNowUtc, 0, std::shared_ptr<platform::SettingsStore>(platform::OpenSqliteSettings(path)));
    kit.store().SetInt("RemainLife", 2);
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();
    const std::int64_t start = timer.StartUtcTicks();
    ASSERT_EQ(S::GetRemainLife(), 2);

    // The other game reaches the boundary first: it moves the start and banks its life.
    kit.clock().Advance(30 * kMinute);
    {
        auto other = platform::OpenSqliteSettings(path);
        other->SetString("StartTime", pc::ToDecimal(pc::PackInstantAsLocal(start + 30 * kMinute)));
        other->SetInt("RemainLife", 3);
        ASSERT_TRUE(other->Save());
    }
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 3) << "one life for one period, not two";
    EXPECT_EQ(timer.StartUtcTicks(), start + 30 * kMinute);

    // The next period is this game's to count, from the start the other game stored.
    kit.clock().Advance(30 * kMinute);
    kit.Frame();
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 4);
    EXPECT_EQ(kit.StoredStartUtc(), start + 60 * kMinute);
}

}  // namespace
}  // namespace refill_shared_store
