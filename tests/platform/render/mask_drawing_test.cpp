// Sprites that are visible only inside sprite masks.
#include "platform/support/RenderFixture.h"

namespace render_test {
namespace {

// Each test starts with a red 4 by 4 sprite at the origin, covering -2 to 2 on both axes and
// showing only inside masks. The tests add masks or change that sprite, then draw the scene and
// sample world points, so a background pixel within that square means masking hid the red.
class MaskDrawing : public RenderTest {
protected:
    void SetUp() override {
        WriteSprite("red", SolidSvg("#FF0000"));
        WriteSprite("blue", SolidSvg("#0000FF"));
        masked = &Sprite("Masked", "red");
        masked->sprite->size = {4, 4};
        masked->sprite->mask = platform::MaskInteraction::VisibleInsideMask;
    }
    platform::GameObject& Mask(platform::Vec3 at, platform::Vec2 size, platform::Vec2 offset = {}) {
        auto& o = scene.CreateObject("Mask");
        o.SetLocalPosition(at);
        o.mask = platform::SpriteMask{size, offset};
        return o;
    }
    platform::GameObject* masked = nullptr;
};

TEST_F(MaskDrawing, WithoutAnyMaskTheSpriteIsNotDrawn) {
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(0, 0), Background());
    EXPECT_EQ(shot->AtWorld(1.5f, 1.5f), Background());
}

// The first mask spans x from -1.5 to -0.5, so -1.4 is inside and -0.4 outside; the second spans
// 0.75 to 1.25 on both axes.
TEST_F(MaskDrawing, SpriteShowsOnlyInsideEachMask) {
    Mask({-1, 0, 0}, {1, 1});
    Mask({1, 1, 0}, {0.5f, 0.5f});
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-1, 0), kRed);
    EXPECT_EQ(shot->AtWorld(-1.4f, 0.4f), kRed);
    EXPECT_EQ(shot->AtWorld(-0.4f, 0), Background());
    EXPECT_EQ(shot->AtWorld(1, 1), kRed);
    EXPECT_EQ(shot->AtWorld(1.4f, 1), Background());
    EXPECT_EQ(shot->AtWorld(0, 0), Background());
    EXPECT_EQ(shot->AtWorld(1, -1), Background());
}

TEST_F(MaskDrawing, MaskAreaFollowsItsOffsetAndWorldScale) {
    auto& parent = scene.CreateObject("Parent");
    parent.SetLocalScale({2, 2, 1});
    // 0.5 × 0.5 with an offset of 0.5 right, doubled: a one-unit square around (1, 0).
    Mask({0, 0, 0}, {0.5f, 0.5f}, {0.5f, 0}).SetParent(&parent);
    auto shot = Draw();
    // Without the parent's scale the mask would span only 0.25 to 0.75 in x and miss this point.
    EXPECT_EQ(shot->AtWorld(1, 0), kRed);
    EXPECT_EQ(shot->AtWorld(1.4f, 0.4f), kRed);
    EXPECT_EQ(shot->AtWorld(1.6f, 0), Background());
    EXPECT_EQ(shot->AtWorld(0.4f, 0), Background());
}

TEST_F(MaskDrawing, InactiveMaskMasksNothingAndOrdinarySpritesIgnoreMasks) {
    Mask({-1, 0, 0}, {1, 1}).SetActive(false);
    auto& plain = Sprite("Plain", "blue", {1, -1, 0});
    (void)plain;
    // This active mask shows the red sprite can still appear, so the background at (-1, 0) comes
    // from the inactive mask.
    Mask({1, 1.5f, 0}, {0.5f, 0.5f});
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(-1, 0), Background());
    EXPECT_EQ(shot->AtWorld(1, -1), kBlue);
    EXPECT_EQ(shot->AtWorld(1, 1.5f), kRed);
}

// The masks overlap for x from -0.5 to 0.5. Half-transparent red blended twice there would be
// stronger than at -1.3, which only the left mask covers.
TEST_F(MaskDrawing, OverlappingMasksDrawATranslucentSpriteOnceInTheOverlap) {
    masked->sprite->tint = {255, 255, 255, 128};
    Mask({-0.5f, 0, 0}, {2, 1});
    Mask({0.5f, 0, 0}, {2, 1});
    auto shot = Draw();
    const SDL_Color single = shot->AtWorld(-1.3f, 0);
    EXPECT_NE(single, Background());
    EXPECT_NE(single, kRed);
    EXPECT_EQ(shot->AtWorld(0, 0), single);
    EXPECT_EQ(shot->AtWorld(1.3f, 0), single);
}

TEST_F(MaskDrawing, SwitchingBackToNoneDrawsEverywhere) {
    // Drawing once while masked means the second picture also checks that nothing from the masked
    // state lingers.
    Draw();
    masked->sprite->mask = platform::MaskInteraction::None;
    auto shot = Draw();
    EXPECT_EQ(shot->AtWorld(0, 0), kRed);
    EXPECT_EQ(shot->AtWorld(1.9f, -1.9f), kRed);
}

}  // namespace
}  // namespace render_test
