// Progress and lives kept in the settings store, and the small status-holder helpers.
#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "game/GameStatics.h"
#include "game/flow/StatusControlScript.h"
#include "support/TestGame.h"

namespace {

using S = StatusControlScript;

// An engine with nothing in the scene: no controller hears status changes, so these cases
// watch the stored values and the status field alone.
class StatusStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testing_support::TestGame>(
            testing_support::TestGameBuilder().BareEngine().Assets("/nonexistent"));
    }
    void TearDown() override { game.reset(); }
    platform::SettingsStore& store() { return game->Store(); }
    std::unique_ptr<testing_support::TestGame> game;
};

struct LifeCase {
    const char* name;
    std::optional<int> stored;  // "RemainLife" before the first use
    int diff;
    int livesAfter;
    S::GSE statusAfter;  // the status starts at BEFORE
};

TEST_F(StatusStoreTest, SetRemainLifeClampsPersistsAndReportsLosses) {
    const LifeCase cases[] = {
        {"fresh install takes one", std::nullopt, -1, 5, S::GO_TO_NEXT},
        {"deposit tops up to the cap", 5, 3, 6, S::BEFORE},
        {"loss with two left", 2, -1, 1, S::GO_TO_NEXT},
        {"loss of the last life", 1, -1, 0, S::DONUTS_ZERO},
        {"loss at zero goes negative", 0, -1, -1, S::DONUTS_ZERO},
        {"reward at zero", 0, 6, 6, S::BEFORE},
        {"six more at minus one", -1, 6, 5, S::BEFORE},
        {"full-lives control from minus four", -4, 10, 6, S::BEFORE},
        {"full-lives control from three", 3, 10, 6, S::BEFORE},
        {"stored minus one plus a deposit", -1, 2, 1, S::BEFORE},
        {"zero deposit changes nothing", 4, 0, 4, S::BEFORE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameStatics();
        store().DeleteAll();
        if (c.stored) store().SetInt("RemainLife", *c.stored);
        S::SetRemainLife(c.diff);
        EXPECT_EQ(S::GetRemainLife(), c.livesAfter);
        EXPECT_EQ(store().GetInt("RemainLife", 99), c.livesAfter);
        EXPECT_EQ(S::sGameStatus, c.statusAfter);
    }
}

TEST_F(StatusStoreTest, FirstReadLoadsLivesAndRepairsOnlyTheStore) {
    EXPECT_EQ(S::GetRemainLife(), 6);
    EXPECT_EQ(store().GetInt("RemainLife", 99), 6);

    ResetGameStatics();
    store().SetInt("RemainLife", -1);
    EXPECT_EQ(S::GetRemainLife(), -1);
    EXPECT_EQ(store().GetInt("RemainLife", 99), 6);
    // The next write, at the latest the per-frame refill step, puts the negative count back.
    S::SetRemainLife(0);
    EXPECT_EQ(store().GetInt("RemainLife", 99), -1);
}

TEST_F(StatusStoreTest, LivesChangedInTheStoreByAnotherProgramAreWhatTheRulesWorkOn) {
    store().SetInt("RemainLife", 3);
    EXPECT_EQ(S::GetRemainLife(), 3);
    // The settings command (or a second game) stores another count: a lost try takes one
    // from it, not from the copy read at start.
    store().SetInt("RemainLife", 2);
    S::SetRemainLife(-1);
    EXPECT_EQ(S::GetRemainLife(), 1);
    EXPECT_EQ(store().GetInt("RemainLife", 99), 1);
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
}

TEST_F(StatusStoreTest, AVideoGivesEveryLifeBackWhateverTheCount) {
    for (int stored : {-1, -7, 0, 5, 6, INT_MIN}) {
        SCOPED_TRACE(stored);
        ResetGameStatics();
        store().SetInt("RemainLife", stored);
        S::GetRemainLife();
        S::FillLives();
        EXPECT_EQ(S::GetRemainLife(), S::MAX_LIFE);
        EXPECT_EQ(store().GetInt("RemainLife", 99), S::MAX_LIFE);
    }
}

TEST_F(StatusStoreTest, ProgressLoadsLazilyAndCountsFromTheStore) {
    EXPECT_EQ(S::GetCompleteScene(), -1);
    EXPECT_FALSE(store().HasKey("CompleteScene"));

    S::SetCompleteScene();
    EXPECT_EQ(store().GetInt("CompleteScene", 99), 0);
    EXPECT_EQ(S::sCompleteSceneNumber, 0);

    // A level select moves the copy in memory; a win still counts on from the stored value.
    S::sCompleteSceneNumber = 10;
    S::sCurrentSceneNumber = 1;
    S::SetCompleteScene();
    EXPECT_EQ(store().GetInt("CompleteScene", 99), 1);
    EXPECT_EQ(S::GetCompleteScene(), 1);

    // Another game has gone further meanwhile: winning level 3 here keeps its progress.
    store().SetInt("CompleteScene", 20);
    S::sCurrentSceneNumber = 2;
    S::SetCompleteScene();
    EXPECT_EQ(store().GetInt("CompleteScene", 99), 20);
    EXPECT_EQ(S::GetCompleteScene(), 20);
}

TEST_F(StatusStoreTest, StoredProgressBelowTheFirstLevelCountsAsNoneCleared) {
    const struct {
        int stored;
        int completed;
    } cases[] = {{-2, -1}, {-100, -1}, {INT_MIN, -1}, {-1, -1}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ResetGameStatics();
        store().SetInt("CompleteScene", c.stored);
        EXPECT_EQ(S::GetCompleteScene(), c.completed);
    }
}

TEST_F(StatusStoreTest, ProgressStoredBeforeStartIsReadOnce) {
    store().SetInt("CompleteScene", 7);
    EXPECT_EQ(S::GetCompleteScene(), 7);
    store().SetInt("CompleteScene", 2);
    EXPECT_EQ(S::GetCompleteScene(), 7);
}

TEST_F(StatusStoreTest, MovingBlockStatusIsMovingForAnyNonZeroCount) {
    const std::pair<int, S::MBE> cases[] = {{0, S::STOP}, {1, S::MOVING}, {-1, S::MOVING}, {3, S::MOVING}};
    for (auto [count, expected] : cases) {
        S::sMovingBlockCount = count;
        EXPECT_EQ(S::GetMovingBlockStatus(), expected) << "count " << count;
    }
    S::sMovingBlockCount = 0;
    S::CountUpMovingBlock();
    S::CountDownMovingBlock();
    EXPECT_EQ(S::GetMovingBlockStatus(), S::STOP);
}

TEST_F(StatusStoreTest, UnitNumbersDivideByTheUnitScale) {
    StatusControlScript holder;
    holder.SetUnitScale(0.8f);
    EXPECT_FLOAT_EQ(holder.GetScale(), 0.8f);
    EXPECT_FLOAT_EQ(holder.GetUnitNumberHeight(), 12.5f);
    EXPECT_FLOAT_EQ(holder.GetUnitNumberWidth(), 0.0f);
}

TEST_F(StatusStoreTest, APlayerMoveCountsUpTouchesAndDownTheAllowance) {
    S::sMoveCounter = 3;
    S::UpTouchCount();
    S::UpTouchCount();
    EXPECT_EQ(S::getTouchCount(), 2);
    EXPECT_EQ(S::getMoveCounter(), 1);
    S::ResetTouchCount();
    EXPECT_EQ(S::getTouchCount(), 0);
    EXPECT_EQ(S::getMoveCounter(), 1);
}

}  // namespace
