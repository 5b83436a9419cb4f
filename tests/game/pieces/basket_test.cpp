// The basket: the goal of a try.
#include "game/support/PiecesWorld.h"

namespace pieces_test {
namespace {

using nlohmann::json;

// The balls are alike in body and radius and differ only in name, so a different outcome in the
// same status can only come from the name.
json Ball(const std::string& name) {
    return {{"name", name},
            {"components", json::array({{{"type", "Rigidbody2D"}, {"body", "dynamic"}},
                                        {{"type", "Collider2D"}, {"circle", {{"radius", 0.13}}}}})}};
}

class BasketTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        // The box is a trigger, so a ball enters it and is reported instead of bouncing off.
        WriteTemplate("Basket_0_2_5",
                      {{"components", json::array({{{"type", "Collider2D"}, {"box", {{"size", {0.53, 0.55}}}}, {"trigger", true}},
                                                   {{"type", "BasketScript"}},
                                                   {{"type", "DefaultGOScript"}}})}});
        WriteTemplate("Donuts_0_1", Ball("Donuts_0_1"));
        WriteTemplate("Crumb", Ball("Crumb"));
        WriteTemplate("donuts_lower", Ball("donuts_lower"));
    }
};

TEST_F(BasketTest, OnlyADonutArrivingDuringPlayCounts) {
    struct Case {
        std::string ball;
        GSE status;
        GSE expected;
    };
    // The first row is the one that counts. The next two change only the ball, the last two only
    // the status, so each condition is tested alone.
    const Case cases[] = {
        {"Donuts_0_1", GSE::GAME_START, GSE::BASKET_IN},
        {"Crumb", GSE::GAME_START, GSE::GAME_START},
        {"donuts_lower", GSE::GAME_START, GSE::GAME_START},
        {"Donuts_0_1", GSE::GO_TO_NEXT, GSE::GO_TO_NEXT},
        {"Donuts_0_1", GSE::MADE_PUZZLE, GSE::MADE_PUZZLE},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball + " in status " + StatusControlScript::StatusName(c.status));
        Make("Basket_0_2_5", {x, -3, 0});  // a fresh basket each time, well apart
        Frame();
        // Set before the ball exists, so the status is already in force when the ball reaches the
        // basket.
        SetStatus(c.status);
        Make(c.ball, {x, -2, 0});
        Frames(60);
        EXPECT_EQ(Status(), c.expected);
        // Three units is far more than the basket's width of 0.53, so a ball left from one case
        // cannot fall into the next basket.
        x += 3;
    }
}

TEST_F(BasketTest, ReportsOnlyOnce) {
    Make("Basket_0_2_5", {0, -3, 0});
    Frame();
    SetStatus(GSE::GAME_START);
    Make("Donuts_0_1", {0, -2, 0});
    Frames(60);
    ASSERT_EQ(Status(), GSE::BASKET_IN);

    // Back to play, so the status no longer explains a refusal: if the second donut is ignored, it
    // is because this basket has already reported.
    SetStatus(GSE::GAME_START);
    Make("Donuts_0_1", {0.05f, -2, 0});
    Frames(60);
    EXPECT_EQ(Status(), GSE::GAME_START);
    EXPECT_EQ(log_->Count("status:BASKET_IN"), 1);
}

}  // namespace
}  // namespace pieces_test
