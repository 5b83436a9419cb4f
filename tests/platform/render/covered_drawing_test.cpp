// What is under a sprite's opaque pixels is not drawn, and what shows around them still is:
// art with a see-through border over another sprite, art stretched to another shape, art
// turned a quarter; and a see-through colour stretched far past the screen dims every pixel
// alike.
#include "platform/support/RenderFixture.h"

namespace render_test {
namespace {

class CoveredDrawing : public RenderTest {};

// One unit of art: a blue square in the middle half, nothing around it.
std::string FramedBlue() {
    return Svg("<rect x=\"64\" y=\"64\" width=\"128\" height=\"128\" fill=\"#0000FF\"/>");
}

TEST_F(CoveredDrawing, WhatShowsAroundAnOpaqueCoreIsStillDrawn) {
    WriteSprite("red", SolidSvg("#FF0000"));
    WriteSprite("framed", FramedBlue());
    Sprite("Under", "red", {0, 0, 0}, 0).SetLocalScale({2, 2, 1});
    Sprite("Over", "framed", {0, 0, 0}, 1).SetLocalScale({2, 2, 1});
    // Turned a quarter, the same art covers the same middle.
    Sprite("UnderTurned", "red", {0, 3, 0}, 0).SetLocalScale({2, 2, 1});
    auto& turned = Sprite("OverTurned", "framed", {0, 3, 0}, 1);
    turned.SetLocalScale({2, 2, 1});
    turned.SetLocalRotation(90);
    auto shot = Draw();
    for (float y : {0.0f, 3.0f}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(shot->AtWorld(0, y), kBlue);
        EXPECT_EQ(shot->AtWorld(0.45f, y + 0.45f), kBlue);
        EXPECT_EQ(shot->AtWorld(0.75f, y), kRed);
        EXPECT_EQ(shot->AtWorld(0, y - 0.75f), kRed);
        EXPECT_EQ(shot->AtWorld(-0.75f, y + 0.75f), kRed);
    }
}

TEST_F(CoveredDrawing, ArtStretchedToAnotherShapeCoversAllOfItsPlace) {
    // A strip four times as wide as high, drawn as a square: it is made as large as fits and
    // stretched, and must hide the red under all of it, not only the part it was made in.
    WriteSprite("red", SolidSvg("#FF0000"));
    WriteSprite("strip", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"256\" viewBox=\"0 0 1024 256\">"
                         "<rect width=\"1024\" height=\"256\" fill=\"#0000FF\"/>"
                         "<rect width=\"1024\" height=\"32\" fill=\"#000080\"/></svg>");
    Sprite("Under", "red", {0, 0, 0}, 0).SetLocalScale({2, 2, 1});
    auto& strip = Sprite("Over", "strip", {0, 0, 0}, 1);
    strip.sprite->size = {2, 2};
    auto shot = Draw();
    for (float x : {-0.95f, -0.5f, 0.0f, 0.5f, 0.95f})
        for (float y : {-0.95f, 0.0f, 0.95f}) {
            const SDL_Color c = shot->AtWorld(x, y);
            EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b >= 0x80) << x << "," << y << ": " << c;
        }
}

TEST_F(CoveredDrawing, ASeeThroughColourStretchedPastTheScreenDimsEveryPixelAlike) {
    WriteSprite("red", SolidSvg("#FF0000"));
    WriteSprite("dim", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"128\" viewBox=\"0 0 64 128\">"
                       "<rect width=\"64\" height=\"128\" fill=\"#000000\" fill-opacity=\"0.5\"/></svg>");
    Sprite("Red", "red", {0, 0, 0}, 0);
    auto& dim = Sprite("Dim", "dim", {0, 0, 0}, 1);
    dim.sprite->size = {40, 40};
    auto shot = Draw();
    const SDL_Color bg = Background(), red = shot->AtWorld(0, 0);
    // Half the red and half the background, give or take SDL's rounding.
    EXPECT_NEAR(red.r, 128, 2);
    EXPECT_LE(red.g, 1);
    for (SDL_Point p : {SDL_Point{0, 0}, SDL_Point{kWidth - 1, 0}, SDL_Point{0, kHeight - 1}, SDL_Point{kWidth - 1, kHeight - 1},
                        SDL_Point{kWidth / 4, kHeight / 3}}) {
        const SDL_Color c = shot->At(p.x, p.y);
        EXPECT_NEAR(c.r, bg.r / 2, 2) << p.x << "," << p.y;
        EXPECT_NEAR(c.g, bg.g / 2, 2) << p.x << "," << p.y;
        EXPECT_NEAR(c.b, bg.b / 2, 2) << p.x << "," << p.y;
    }
    // Every pixel of the background dimmed alike.
    const SDL_Color corner = shot->At(0, 0);
    int unlike = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = shot->At(x, y);
            if (!(c == corner) && !(c == red)) ++unlike;
        }
    EXPECT_LE(unlike, 4 * 32 + 4);  // only the red square's smoothed edge may differ
}

}  // namespace
}  // namespace render_test
