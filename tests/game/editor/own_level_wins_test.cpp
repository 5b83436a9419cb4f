// The wins a player's own level carries on the device that proved it: the board as built and
// the proof's taps, each only within the budget; none for a level no kept code lays out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/editor/OwnLevelWins.h"
#include "game/editor/OwnLevels.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelCode.h"

namespace {

using tapboard::Tap;

// Level 2's board as the editor proved it: scrambled, a budget of 2, fewest slides 1.
constexpr const char* kProved = "ASICAAIBBSgINAgsCAAoKCIhIBAAEk3Raw";

model::CodedLevel Decoded(const std::string& code) { return *model::DecodeLevel(code).level; }

model::Level AsLevel(const TableLevel& table) {
    model::Level level;
    level.inTable = true;
    level.table = table;
    return level;
}

class OwnLevelWins : public testing::Test {
protected:
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettings();
    const TableLevel proved = Decoded(kProved).level;
};

TEST_F(OwnLevelWins, AKeptCodeWinsOnItsSolvedBoardReachedWithinTheBudget) {
    own_levels::Keep(*store, kProved);
    const auto own = own_levels::OwnWinsOf(*store, proved);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->known.wins.size(), 1u);
    EXPECT_TRUE(own->known.wins[0].robust);
    EXPECT_EQ(own->winningTaps, own->known.wins[0].taps);
    tapboard::TapBoard reached;
    int slides = 0;
    ASSERT_TRUE(tapboard::ReplayPlayerTaps(AsLevel(proved), own->winningTaps, &reached, &slides));
    EXPECT_EQ(reached.Looks(), tapboard::SolvedBoard(AsLevel(proved)).Looks());
    EXPECT_EQ(slides, own->known.wins[0].slides);
    EXPECT_LE(slides, proved.moves);
}

TEST_F(OwnLevelWins, TheProofsTapsComeFirstAndADamagedLineIsLeftOut) {
    own_levels::Keep(*store, kProved);
    const std::vector<Tap> solvedTaps = own_levels::OwnWinsOf(*store, proved)->winningTaps;
    const std::vector<Tap> proofTaps = {{2, 0}, {1, 1}};
    own_levels::KeepWin(*store, kProved, proofTaps);
    auto own = own_levels::OwnWinsOf(*store, proved);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->winningTaps, proofTaps);
    ASSERT_EQ(own->known.wins.size(), 2u);
    EXPECT_EQ(own->known.wins[1].taps, solvedTaps);

    for (const char* damaged : {" 2,0 x", " 2;0", " 9,9", " -1,0"}) {
        SCOPED_TRACE(damaged);
        store->SetString(own_levels::kWinsKey, std::string(kProved) + damaged + "\n");
        own = own_levels::OwnWinsOf(*store, proved);
        ASSERT_TRUE(own);
        EXPECT_EQ(own->winningTaps, solvedTaps) << "only the board as built is left";
    }
}

TEST_F(OwnLevelWins, OnlyAKeptLevelLaidOutTheSameHasWins) {
    EXPECT_FALSE(own_levels::OwnWinsOf(*store, proved)) << "nothing kept";
    own_levels::Keep(*store, kProved);
    // Another three-star mark is the same layout: the same wins.
    model::CodedLevel remarked = Decoded(kProved);
    remarked.fewestSlides = 2;
    EXPECT_TRUE(own_levels::OwnWinsOf(*store, Decoded(model::EncodeLevel(remarked)).level));
    // A slide more to spend is a level of its own that no proof played.
    TableLevel looser = proved;
    ++looser.moves;
    EXPECT_FALSE(own_levels::OwnWinsOf(*store, looser));
    TableLevel otherDonut = proved;
    otherDonut.donut = (otherDonut.donut + 1) % otherDonut.board.Columns();
    EXPECT_FALSE(own_levels::OwnWinsOf(*store, otherDonut));
}

TEST_F(OwnLevelWins, KeepingAWinReplacesTheCodesLineAndDropsCodesNoLongerKept) {
    own_levels::Keep(*store, kProved);
    own_levels::KeepWin(*store, kProved, {{0, 1}});
    own_levels::KeepWin(*store, kProved, {{2, 0}});
    EXPECT_EQ(store->GetString(own_levels::kWinsKey, ""), std::string(kProved) + " 2,0\n");
    store->SetString(own_levels::kLevelsKey, "");
    own_levels::KeepWin(*store, "OTHER", {});
    EXPECT_EQ(store->GetString(own_levels::kWinsKey, ""), "OTHER\n");
}

}  // namespace
