// How every piece leaves the board at the end of a try, and the playfield box that removes it.
#include <vector>

#include "game/pieces/DefaultGOScript.h"
#include "game/support/PiecesWorld.h"

namespace pieces_test {
namespace {

using nlohmann::json;

class PieceExitTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        // A tile-like piece: a plank it carries, and no body of its own.
        WriteTemplate("Piece", {{"components", json::array({{{"type", "Collider2D"}, {"box", {{"size", {0.8, 0.1}}}}},
                                                            {{"type", "DefaultGOScript"}}})}});
    }
    platform::GameObject& Piece(platform::Vec3 at) { return Make("Piece", at); }
    static DefaultGOScript& Exit(platform::GameObject& piece) { return *piece.GetBehaviour<DefaultGOScript>(); }
};

// The bounds are inclusive: x from -15 to 15 and y from -25 to 25. Corners such as (15, -25) stay,
// and 0.01 beyond one side is enough for removal.
TEST_F(PieceExitTest, PlayfieldBoxKeepsItsBoundsAndRemovesWhatIsBeyond) {
    struct Case {
        float x, y;
        bool removed;
    };
    const Case cases[] = {
        {0, 0, false},        {15, 0, false},      {-15, 0, false},    {0, 25, false},
        {0, -25, false},      {15, -25, false},    {-15, 25, false},   {15.01f, 0, true},
        {-15.01f, 0, true},   {0, 25.01f, true},   {0, -25.01f, true}, {20, 30, true},
    };
    // Entries match the cases by index. References are kept instead of pointers because some
    // pieces are gone by the time they are checked.
    std::vector<platform::ObjectRef> pieces;
    for (const Case& c : cases) pieces.push_back(&Piece({c.x, c.y, 0}));
    Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("piece at (" + std::to_string(cases[i].x) + ", " + std::to_string(cases[i].y) + ")");
        EXPECT_EQ(!pieces[i], cases[i].removed);
    }
}

TEST_F(PieceExitTest, EraseWaitsHalfASecondThenSlidesLeftEveryFrameUntilGone) {
    platform::GameObject& piece = Piece({1, 0.5f, 0});
    platform::ObjectRef ref = &piece;
    Frame();
    // The delay is given in seconds: 0.5 is 30 frames at 60 frames a second.
    Exit(piece).InvokeOnTime(DefaultGOScript::ERASE, 0.5f);

    Frames(30);  // half a second of frames
    // The delay uses up all 30 frames, so the first slide step shows in the frame after them.
    EXPECT_FLOAT_EQ(piece.WorldPosition().x, 1.0f);
    float x = piece.WorldPosition().x;
    for (int i = 0; i < 10; ++i) {
        Frame();
        // Each step is compared with the position just before it, so rounding does not add up over
        // the ten steps from x = 1 to x = -1.
        EXPECT_NEAR(piece.WorldPosition().x, x - 0.2f, 1e-4f) << "frame " << i;
        EXPECT_FLOAT_EQ(piece.WorldPosition().y, 0.5f);
        x = piece.WorldPosition().x;
    }
    // From x = -1 the piece needs 70 more steps to pass x = -15, and is removed the frame after.
    Frames(69);
    // After 69 more steps of 0.2 the piece is near -14.8, still inside the box.
    ASSERT_TRUE(ref);
    // Three frames leave room for the step that crosses the line, for rounding right at -15, and
    // for the frame that removes the piece.
    Frames(3);
    EXPECT_FALSE(ref);
}

TEST_F(PieceExitTest, FallWithNoDelayAddsADynamicBodyAtTheNextDelayedCallsAndDropsOutOfTheBox) {
    platform::GameObject& piece = Piece({0, 1, 0});
    platform::ObjectRef ref = &piece;
    Frame();
    Exit(piece).InvokeOnTime(DefaultGOScript::FALL, 0.0f);
    // Even a delay of zero is not carried out inside the call; the body appears during the next
    // frame.
    EXPECT_EQ(piece.body, nullptr);

    Frame();
    ASSERT_NE(piece.body, nullptr);
    EXPECT_EQ(piece.body->GetType(), platform::BodyType::Dynamic);
    Frames(30);
    // The bound works out to 0, which is a full unit below the start.
    EXPECT_LT(piece.WorldPosition().y, 1.0f - 1.0f) << "half a second of gravity drops it over a unit";

    // It is removed in the frame that first sees it below the box, not before.
    float before = piece.WorldPosition().y;
    // The reference is tested before each pass because the piece must not be read once it is
    // removed.
    for (int frame = 0; frame < 300 && ref; ++frame) {
        before = piece.WorldPosition().y;
        Frame();
        if (ref) {
            // A piece that survived the frame must have started it inside the box. When the loop
            // ends, `before` holds the starting height of the frame that removed it, which must
            // lie below -25.
            EXPECT_GE(before, -25.0f);
        }
    }
    EXPECT_FALSE(ref);
    EXPECT_LT(before, -25.0f);
}

TEST_F(PieceExitTest, ATileWhosePlankIsOnAChildFallsWhole) {
    // The exit behaviour is on the root and the collider on the child, so the fall has to carry a
    // plank that the root does not hold itself.
    WriteTemplate("Tile", {{"components", json::array({{{"type", "DefaultGOScript"}}})},
                           {"children", json::array({{{"name", "Board"},
                                                      {"components", json::array({{{"type", "Collider2D"},
                                                                                   {"box", {{"size", {0.8, 0.07}}}}}})}}})}});
    platform::GameObject& tile = Make("Tile", {0, 1, 0});
    platform::GameObject& plank = *tile.Find("Board");
    Frame();
    tile.GetBehaviour<DefaultGOScript>()->InvokeOnTime(DefaultGOScript::FALL, 0.0f);
    // One frame to add the body and 30 to fall, as in the test above.
    Frames(31);
    EXPECT_LT(tile.WorldPosition().y, 0.0f);
    // The plank has no offset of its own, so its height equals the tile's while the two stay
    // together; left behind, it would still be at 1.
    EXPECT_NEAR(plank.WorldPosition().y, tile.WorldPosition().y, 1e-4f) << "the plank goes with its tile";
}

TEST_F(PieceExitTest, DelayedFallLeavesThePieceInPlaceUntilItsTime) {
    platform::GameObject& piece = Piece({0, 1, 0});
    Frame();
    Exit(piece).InvokeOnTime(DefaultGOScript::FALL, 0.25f);
    // 0.25 seconds are 15 frames: after 14 nothing has changed, and the fifteenth adds the body.
    Frames(14);
    EXPECT_EQ(piece.body, nullptr);
    EXPECT_FLOAT_EQ(piece.WorldPosition().y, 1.0f);
    Frame();
    ASSERT_NE(piece.body, nullptr);
    EXPECT_EQ(piece.body->GetType(), platform::BodyType::Dynamic);
}

TEST_F(PieceExitTest, AnUnknownExitSchedulesNothing) {
    platform::GameObject& piece = Piece({0, 1, 0});
    Frame();
    // The cast makes a value meant to match no exit. A second of frames then shows neither a fall
    // (no body, same y) nor a slide (same x).
    Exit(piece).InvokeOnTime(static_cast<DefaultGOScript::InvokeAction>(7), 0.0f);
    Frames(60);
    EXPECT_EQ(piece.body, nullptr);
    EXPECT_FLOAT_EQ(piece.WorldPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(piece.WorldPosition().y, 1.0f);
}

}  // namespace
}  // namespace pieces_test
