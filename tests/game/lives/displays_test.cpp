// The lives row and the refill-time board, built from the game's own templates.
#include <gtest/gtest.h>

#include "game/support/LivesKit.h"
#include "platform/Scene.h"

namespace {

using namespace livestest;
using S = StatusControlScript;
using platform::MaskInteraction;

// A fixed instant, so the countdown texts depend only on the offsets the tests apply and not on
// the machine's clock.
const std::int64_t kNow = platform::clock::CivilToTicks(2026, 6, 1, 12);

TEST(LivesRow, ShowsOneIconFewerThanTheLivesAndMasksTheRestWithTheirChildren) {
    // The life in play has no icon, so shown is lives minus one and stops at none: 6 lives light
    // all five icons, 2 light one, and 1, 0 and -1 light none.
    struct Row {
        int lives;
        int shown;
    } rows[] = {{6, 5}, {5, 4}, {2, 1}, {1, 0}, {0, 0}, {-1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lives);
        LivesKit kit(kNow);
        kit.store().SetInt("RemainLife", row.lives);
        auto& lives = kit.scene().Instantiate("LivesRow");
        // A child on one icon must follow its icon.
        auto* icon0 = lives.Find("LifeDonut0");
        auto& sparkle = kit.scene().CreateObject("Sparkle", icon0);
        // The child needs a renderer of its own, otherwise it has no mask setting to compare.
        sparkle.sprite = platform::SpriteRenderer{};
        kit.Frame();
        for (int i = 0; i < 5; ++i) {
            auto* icon = lives.Find("LifeDonut" + std::to_string(i));
            auto expected = i < row.shown ? MaskInteraction::None : MaskInteraction::VisibleInsideMask;
            EXPECT_EQ(icon->sprite->mask, expected) << i;
            // The faded outline behind each icon is always drawn.
            EXPECT_EQ(lives.Find("LifeOutline" + std::to_string(i))->sprite->mask, MaskInteraction::None);
        }
        // The first icon is unmasked from 2 lives up and masked at 1, 0 and -1, so the table
        // checks the child in both states.
        EXPECT_EQ(sparkle.sprite->mask, icon0->sprite->mask);
    }
}

class RefillBoard : public ::testing::Test {
protected:
    // Opens the board 20 minutes into a 30-minute period, which leaves 10 : 00 on the counter. The
    // language, lives and stored start are set before the clock is added, and the status before
    // the board is created, so each part begins from them.
    void Open(int lives, const std::string& language = "en") {
        kit = std::make_unique<LivesKit>(kNow);
        kit->engine().SetLanguage(language);
        kit->store().SetInt("RemainLife", lives);
        kit->StoreStartAgo(20 * kMinute);
        kit->AddClockAndRefill();
        S::sGameStatus = S::DONUTS_ZERO;
        board = &kit->scene().Instantiate("RemainTimeBoard");
    }
    std::string Label(const std::string& path) { return board->Find(path)->text->text; }
    // Asks the scene by name instead of going through the board pointer, which is no longer valid
    // once the board has removed itself.
    bool BoardGone() { return kit->scene().Find("RemainTimeBoard(Clone)") == nullptr; }

    std::unique_ptr<LivesKit> kit;
    platform::GameObject* board = nullptr;
    // Part of the fixture, so it is already capturing when Open creates the board.
    platform::LogCapture log;
};

TEST_F(RefillBoard, CountsDownWithTheClockAndResumesPlayWhenALifeComesBack) {
    Open(0);
    kit->Frame();
    EXPECT_EQ(Label("Canvas/Text"), "To next donuts,");
    EXPECT_EQ(Label("Canvas/CounterText"), "10 : 00");
    EXPECT_TRUE(board->Find("Canvas")->canvas->cameraSet);
    EXPECT_TRUE(log.Contains("originalCounter:0"));
    // 9 min 55 s of the remaining 10 minutes pass, leaving five seconds and still no life.
    kit->Run(1, 9 * kMinute + 55 * kSecond);
    EXPECT_EQ(Label("Canvas/CounterText"), "00 : 05");
    EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);

    kit->Run(1, 5 * kSecond);  // the clock deposits one life
    kit->Frame();              // collected, seen by the board
    kit->Frame();
    EXPECT_EQ(S::GetRemainLife(), 1);
    EXPECT_TRUE(log.Contains("status:GO_TO_NEXT"));
    EXPECT_TRUE(BoardGone());
}

TEST_F(RefillBoard, TheCaptionFollowsTheDeviceLanguage) {
    Open(0, "ja");
    kit->Frame();
    EXPECT_EQ(Label("Canvas/Text"), "次のドーナツまで");
}

TEST_F(RefillBoard, ABoardOpenedWithALifeAlreadyBackStillResumesPlay) {
    // The life arrived while the offer board was up; the status is still DONUTS_ZERO.
    Open(1);
    kit->Frame();
    EXPECT_TRUE(log.Contains("originalCounter:1"));
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    kit->Frame();
    EXPECT_TRUE(BoardGone());
}

TEST_F(RefillBoard, WithLivesAndPlayAlreadyGoingItOnlyRemovesItself) {
    Open(2);
    // Open leaves the status at DONUTS_ZERO, so it is replaced before the first frame lets the
    // board act on it.
    S::sGameStatus = S::MADE_PUZZLE;
    kit->Frame();
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    kit->Frame();
    EXPECT_TRUE(BoardGone());
}

}  // namespace
