#include "game/ui/ControlLayout.h"

#include "platform/ads/AdServices.h"

namespace control_layout {
namespace {

// The lowest thing a level puts on screen: a 3 x 3 board's basket and the labels under the
// first levels' "Can move" pictures reach down to here.
constexpr float kPlayfieldFloor = -4.1f;

// Beside the board the width between the board's edge (2 units out) and the screen's edge
// (2.8125) allows circles of 0.54 units only: a finger's size where the picture is at least
// 500 pixels wide, as a desktop window or a tablet is.
constexpr float kSideX = 2.4f;
constexpr float kSideTap = 0.27f;
constexpr float kSideDisc = 0.46f;

// The row along the bottom of a tall screen: four buttons and the second roll button in the
// middle, a little larger, each a finger's size or more.
constexpr float kRowTap = 0.42f;
constexpr float kRowDisc = 0.62f;
constexpr float kPadTap = 0.45f;
constexpr float kPadDisc = 0.82f;
constexpr float kRowGapAboveBanner = 0.04f;
constexpr float kRowInner = 1.2f, kRowOuter = 2.15f;

static_assert(2 * kRowTap >= kFingerUnits && 2 * kPadTap >= kFingerUnits);
static_assert(kRowOuter + kRowTap <= 5.625f / 2 - kEdgeUnits);

}  // namespace

Layout For(const platform::Rect& seen) {
    const float middle = seen.x + seen.w * 0.5f;
    const float banner = seen.h * 0.5f * platform::ads::kBannerShareOfHalfHeight;
    const float rowY = seen.y + banner + kRowGapAboveBanner + kPadTap;

    Layout layout;
    layout.thumbRow = rowY + kPadTap <= kPlayfieldFloor;
    if (layout.thumbRow) {
        auto row = [&](float dx, float tap, float disc) { return Place{{middle + dx, rowY}, tap, disc}; };
        layout.undo = row(-kRowOuter, kRowTap, kRowDisc);
        layout.hint = row(-kRowInner, kRowTap, kRowDisc);
        layout.rollPad = row(0, kPadTap, kPadDisc);
        layout.preview = row(kRowInner, kRowTap, kRowDisc);
        layout.gear = row(kRowOuter, kRowTap, kRowDisc);
        return layout;
    }
    auto side = [&](float dx, float y) { return Place{{middle + dx, y}, kSideTap, kSideDisc}; };
    layout.undo = side(-kSideX, 0.0f);
    layout.gear = side(kSideX, 0.75f);
    layout.hint = side(kSideX, 0.0f);
    layout.preview = side(kSideX, -0.7f);
    layout.rollPad = Place{{middle, rowY}, kPadTap, kPadDisc};
    return layout;
}

}  // namespace control_layout
