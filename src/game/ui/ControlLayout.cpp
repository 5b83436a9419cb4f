#include "game/ui/ControlLayout.h"

#include <algorithm>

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

// The design's top edge and a little above it: Retry's tap area reaches to 0.15 below the
// edge, and keeps 12 pixels from the screen's on a picture made a little smaller.
constexpr float kTopKept = 5.0625f;
// The row's height above the banner's strip.
constexpr float kRowHeight = kRowGapAboveBanner + 2 * kPadTap;
constexpr float kBannerShare = platform::ads::kBannerShareOfHalfHeight;

// A framing made to fit the row exactly may miss it by a float's rounding.
constexpr float kRowFitSlack = 1e-4f;

}  // namespace

Layout For(const platform::Rect& seen) {
    const float middle = seen.x + seen.w * 0.5f;
    const float banner = seen.h * 0.5f * platform::ads::kBannerShareOfHalfHeight;
    const float rowY = seen.y + banner + kRowGapAboveBanner + kPadTap;

    Layout layout;
    layout.thumbRow = rowY + kPadTap <= kPlayfieldFloor + kRowFitSlack;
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

Framing FramingForThumbRow(float halfHeightOfShape) {
    // The row fits below the floor where centreY - (1 - banner share) * halfHeight + the row's
    // height <= the floor; the design's top stays in view where centreY + halfHeight >= the
    // top kept. Both at once need this much height at least:
    const float least = (kTopKept - kPlayfieldFloor + kRowHeight) / (2.0f - kBannerShare);
    const float halfHeight = std::max(halfHeightOfShape, least);
    const float highestCentreForRow = kPlayfieldFloor - kRowHeight + (1.0f - kBannerShare) * halfHeight;
    return {halfHeight, std::min(0.0f, highestCentreForRow)};
}

}  // namespace control_layout
