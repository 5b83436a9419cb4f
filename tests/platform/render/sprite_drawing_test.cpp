// Sprites drawn by the offscreen renderer: placement, size, order, tint, turning and
// mirroring, the camera's bands, and sprites whose file is missing or broken.
#include "platform/support/RenderFixture.h"

#include "platform/Log.h"

namespace render_test {
namespace {

// Checks what the offscreen renderer puts on single pixels. Tests write small SVG files, place
// sprites that name them in the fixture's scene, then call Draw and compare the returned shot with
// exact colours. AtWorld looks up a point in world units and At a pixel, so checks just inside and
// outside an expected edge pin down size and place. A shot shows the scene as it was at the Draw
// call, so objects have to be set up before it.
class SpriteDrawing : public RenderTest {};

TEST_F(SpriteDrawing, SpriteShowsAtItsPositionOnTheBackground) {
    WriteSprite("red", SolidSvg("#FF0000"));
    // x and y differ and neither is zero, so swapped axes or a flipped y would move the tile away
    // from (1, 2).
    Sprite("Tile", "red", {1, 2, 0});
    auto shot = Draw();
    ASSERT_EQ(shot->Width(), kWidth);
    ASSERT_EQ(shot->Height(), kHeight);
    EXPECT_EQ(shot->AtWorld(1, 2), kRed);
    // One unit wide: just inside and just outside its edges.
    EXPECT_EQ(shot->AtWorld(1.45f, 2.45f), kRed);
    EXPECT_EQ(shot->AtWorld(1.55f, 2), Background());
    EXPECT_EQ(shot->AtWorld(1, 2.55f), Background());
    EXPECT_EQ(shot->At(0, 0), Background());
    EXPECT_EQ(shot->At(kWidth - 1, kHeight - 1), Background());
}

TEST_F(SpriteDrawing, SizeComesFromTheSvgOrTheSpriteAndScalesWithTheObject) {
    WriteSprite("wide", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"128\" viewBox=\"0 0 512 128\">"
                        "<rect width=\"512\" height=\"128\" fill=\"#00FF00\"/></svg>");
    WriteSprite("red", SolidSvg("#FF0000"));
    // The SVG is 512 × 128 pixels: two units by half a unit.
    Sprite("Wide", "wide", {0, 3, 0});
    // A set size wins over the file's, and the object's scale multiplies it.
    auto& sized = Sprite("Sized", "red", {0, -2, 0});
    // 0.5 × 4 gives two units across and 0.5 × 2 gives one unit down, so the sprite covers x from
    // -1 to 1 and y from -2.5 to -1.5. Were the file's one unit used instead, it would be 4 × 2
    // units and the outside checks at y = -2.55 and x = 1.1 would find red.
    sized.sprite->size = {0.5f, 0.5f};
    sized.SetLocalScale({4, 2, 1});

    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-0.95f, 3), kGreen);
    EXPECT_EQ(shot->AtWorld(0.95f, 3), kGreen);
    EXPECT_EQ(shot->AtWorld(1.05f, 3), Background());
    EXPECT_EQ(shot->AtWorld(0, 3.3f), Background());
    EXPECT_EQ(shot->AtWorld(-0.95f, -2), kRed);
    EXPECT_EQ(shot->AtWorld(0.95f, -2), kRed);
    EXPECT_EQ(shot->AtWorld(0, -2.45f), kRed);
    EXPECT_EQ(shot->AtWorld(0, -2.55f), Background());
    EXPECT_EQ(shot->AtWorld(1.1f, -2), Background());
}

// Sprites that meet in the world meet on screen at every fraction of a pixel, upright or
// turned a quarter: no column or row of background shows between them (a board's frame).
TEST_F(SpriteDrawing, SpritesThatMeetLeaveNoGapAtFractionalSizes) {
    WriteSprite("red", SolidSvg("#FF0000"));
    for (const float side : {0.946f, 1.011f, 1.04f, 0.93f, 0.7813f}) {
        for (const float turn : {0.0f, 90.0f}) {
            SCOPED_TRACE(testing::Message() << side << " turned " << turn);
            std::vector<platform::GameObject*> row, column;
            for (int i = 0; i < 4; ++i) {
                // Centres lie exactly one side apart, so neighbours share an edge that mostly
                // falls inside a pixel. The row at y = 3.1 stays clear of the column, whose top is
                // at most 1.9 + 0.52 = 2.42, so neither can hide a gap in the other.
                auto& r = Sprite("Row" + std::to_string(i), "red", {-1.6f + i * side, 3.1f, 0});
                r.sprite->size = {side, side};
                r.SetLocalRotation(turn);
                row.push_back(&r);
                auto& c = Sprite("Column" + std::to_string(i), "red", {1.2f, 1.9f - i * side, 0});
                c.sprite->size = {side, side};
                c.SetLocalRotation(turn);
                column.push_back(&c);
            }
            auto shot = Draw();
            for (int i = 0; i < 3; ++i) {
                // The shared edge is half a side past centre i: for side 0.946 and i = 0, meetX is
                // -1.6 + 0.473 = -1.127.
                const float meetX = -1.6f + (i + 0.5f) * side, meetY = 1.9f - (i + 0.5f) * side;
                // Steps of a quarter pixel over a tenth of a unit to each side cannot jump over a
                // one-pixel gap, even if rounding shifts it a little.
                for (float d = -0.1f; d <= 0.1f; d += 1.0f / (4 * kPixelsPerUnit)) {
                    EXPECT_EQ(shot->AtWorld(meetX + d, 3.1f), kRed) << "row, meeting " << i;
                    EXPECT_EQ(shot->AtWorld(1.2f, meetY + d), kRed) << "column, meeting " << i;
                }
            }
            // The scene is reused for the next size and turn, so these sprites must be gone first,
            // or they could cover a gap between the new ones.
            for (auto* o : row) scene.Destroy(o);
            for (auto* o : column) scene.Destroy(o);
            scene.FlushDestroyed();
        }
    }
}

TEST_F(SpriteDrawing, HigherOrderDrawsOnTopAndTiesGoToTheLaterObject) {
    WriteSprite("red", SolidSvg("#FF0000"));
    WriteSprite("blue", SolidSvg("#0000FF"));
    WriteSprite("green", SolidSvg("#00FF00"));
    // Created before the sprite it must cover, so drawing in order of creation alone would leave
    // blue on top.
    Sprite("Top", "red", {0, 0, 0}, 5);
    Sprite("Under", "blue", {0, 0, 0}, 1);
    // Equal orders, so only the order of creation can decide between these two.
    Sprite("Left", "blue", {-2, 0, 0}, 3);
    Sprite("LeftLater", "green", {-2, 0, 0}, 3);
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(0, 0), kRed);
    EXPECT_EQ(shot->AtWorld(-2, 0), kGreen);
}

TEST_F(SpriteDrawing, InactiveObjectsAndDisabledSpritesAreNotDrawn) {
    WriteSprite("red", SolidSvg("#FF0000"));
    auto& parent = scene.CreateObject("Parent");
    auto& child = Sprite("Child", "red", {-2, 0, 0});
    child.SetParent(&parent);
    // The child itself stays active; only its parent is switched off, which has to be enough to
    // hide it.
    parent.SetActive(false);
    Sprite("Disabled", "red", {0, 0, 0}).sprite->enabled = false;
    Sprite("Inactive", "red", {2, 0, 0}).SetActive(false);
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-2, 0), Background());
    EXPECT_EQ(shot->AtWorld(0, 0), Background());
    EXPECT_EQ(shot->AtWorld(2, 0), Background());
}

TEST_F(SpriteDrawing, TintMultipliesColourAndAlpha) {
    WriteSprite("white", SolidSvg("#FFFFFF"));
    // White art passes the tint through unchanged, so the pixel is exactly the tint's red.
    Sprite("Tinted", "white", {-1, 0, 0}).sprite->tint = {255, 0, 0, 255};
    // Colour is left at full and only alpha is zero, so the background showing here depends on
    // alpha alone.
    Sprite("Hidden", "white", {1, 0, 0}).sprite->tint = {255, 255, 255, 0};
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-1, 0), kRed);
    EXPECT_EQ(shot->AtWorld(1, 0), Background());
}

// Left half red, right half blue: shows which way the art faces.
std::string HalfAndHalf() {
    return Svg("<rect x=\"0\" y=\"0\" width=\"128\" height=\"256\" fill=\"#FF0000\"/>"
               "<rect x=\"128\" y=\"0\" width=\"128\" height=\"256\" fill=\"#0000FF\"/>");
}

TEST_F(SpriteDrawing, NegativeScaleMirrorsAndRotationTurnsCounterClockwise) {
    WriteSprite("halves", HalfAndHalf());
    Sprite("Plain", "halves", {-2, 2, 0});
    Sprite("Mirrored", "halves", {2, 2, 0}).SetLocalScale({-1, 1, 1});
    Sprite("Turned", "halves", {-2, -2, 0}).SetLocalRotation(90);
    // A mirrored parent mirrors its child's art too.
    auto& parent = scene.CreateObject("MirroredParent");
    parent.SetLocalPosition({2, -2, 0});
    parent.SetLocalScale({-1, 1, 1});
    // The child sets no position or scale of its own, so both its place at (2, -2) and its
    // mirroring have to come from the parent.
    Sprite("Child", "halves").SetParent(&parent);

    auto shot = Draw();
    // Each check is a quarter of a unit from a sprite's centre, the middle of one coloured half,
    // well away from the seam and the outer edge.
    EXPECT_EQ(shot->AtWorld(-2.25f, 2), kRed);
    EXPECT_EQ(shot->AtWorld(-1.75f, 2), kBlue);
    EXPECT_EQ(shot->AtWorld(1.75f, 2), kBlue);
    EXPECT_EQ(shot->AtWorld(2.25f, 2), kRed);
    // A quarter turn counter-clockwise brings the left half to the bottom.
    EXPECT_EQ(shot->AtWorld(-2, -2.25f), kRed);
    EXPECT_EQ(shot->AtWorld(-2, -1.75f), kBlue);
    EXPECT_EQ(shot->AtWorld(1.75f, -2), kBlue);
    EXPECT_EQ(shot->AtWorld(2.25f, -2), kRed);
}

TEST_F(SpriteDrawing, NarrowedViewportLeavesDarkBandsAtTheSides) {
    WriteSprite("red", SolidSvg("#FF0000"));
    Sprite("Wide", "red").sprite->size = {20, 1};
    // The viewport is given in fractions of the image: a quarter of 180 pixels is 45, and half is
    // 90, so it ends at 135. The 20-unit sprite would cross the whole image if it were not
    // clipped.
    scene.MainCamera().viewport = {0.25f, 0, 0.5f, 1};
    auto shot = Draw();
    // The viewport is 90 pixels wide from x = 45; the sprite is cut off at its edges.
    EXPECT_EQ(shot->At(10, 10), kBand);
    EXPECT_EQ(shot->At(170, 300), kBand);
    EXPECT_EQ(shot->At(50, 10), Background());
    EXPECT_EQ(shot->At(90, 160), kRed);
    EXPECT_EQ(shot->At(46, 160), kRed);
    EXPECT_EQ(shot->At(43, 160), kBand);
    EXPECT_EQ(shot->At(137, 160), kBand);
}

TEST_F(SpriteDrawing, MissingOrBrokenSvgIsLoggedOnceAndDrawsNothing) {
    WriteSprite("broken", "this is not an svg");
    WriteSprite("red", SolidSvg("#FF0000"));
    // The capture has to exist before the first Draw, as the sprite files are first needed there.
    platform::LogCapture log;
    Sprite("Missing", "nowhere", {-2, 0, 0});
    Sprite("Broken", "broken", {0, 0, 0});
    Sprite("Fine", "red", {2, 0, 0});
    // The second draw would log again if a failed file were tried or reported anew each frame.
    Draw();
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-2, 0), Background());
    EXPECT_EQ(shot->AtWorld(0, 0), Background());
    EXPECT_EQ(shot->AtWorld(2, 0), kRed);

    int missing = 0, broken = 0;
    // Counting lines by file name keeps the two failures apart and ignores unrelated log output.
    for (const std::string& line : log.Lines()) {
        if (line.find("nowhere.svg") != std::string::npos) ++missing;
        if (line.find("broken.svg") != std::string::npos) ++broken;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(SpriteDrawing, ScreenshotToAnUnwritablePathFails) {
    // Draw first so that there is a frame to save and only the missing folders can make the save
    // fail.
    renderer->Draw(scene);
    // Captured from here on, so lines logged by the draw cannot satisfy the check that the failed
    // save was logged.
    platform::LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot(assets.Root() + "/no/such/folder/shot.png"));
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace render_test
