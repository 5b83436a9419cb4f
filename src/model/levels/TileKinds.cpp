/*
 * Maps each tile kind to the name of the template it is made from, as a fixed table without state.
 */
#include "model/levels/TileKinds.h"

namespace model {

// Names are spelled out whole because they follow no rule from the enum: SLOPE_MID_LEFT and
// TRIANGLE_RIGHT both end in 1_5. Callers must handle "", which ROTATE_MID_LEFT returns.
std::string TileTemplateName(BN bn) {
    switch (bn) {
        case SPACE: return "SpaceBlock_0_2_4";
        case NONE: return "BaseWoodTile_0_2";
        case NAIL: return "Nail_0_2_3";
        case NAIL2: return "Nail2_0_2_3_1";
        case NAIL3: return "Nail3_0_2_3_2";
        case SLOPE_MID_FLAT: return "SlopeMidFlat_0_2_1_1";
        case SLOPE_MID_RIGHT: return "SlopeMidRight_0_2_1_4";
        case SLOPE_MID_LEFT: return "SlopeMidLeft_0_2_1_5";
        case SLOPE_LOW_FLAT: return "SlopeLowFlat_0_2_1_3";
        case WARP_IN: return "WarpIn_0_2_7";
        case WARP_OUT: return "Warpout_0_2_7_1";
        case BLACK_HOLE: return "BlackHole_0_2_6";
        case ROTATE_MID_FLAT: return "RotateMidFlat_0_2_1_1_1";
        case ROTATE_MID_RIGHT: return "RotateMidRight_0_2_1_4_1";
        case ROTATE_MID_LEFT: return "";
        case ROTATE_LOW_FLAT: return "RotateLowFlat_0_2_1_3_1";
        case FLIP_MID_RIGHT: return "FlipMidRight_0_2_1_4_2";
        case TRIANGLE_RIGHT: return "TriangleRight_0_2_1_5";
        case TRIANGLE_LEFT: return "TriangleLeft_0_2_1_5_1";
        case FLIP_TRIANGLE: return "FlipTriangle_0_2_1_5_2";
        case ROTATE_TRIANGLE: return "RotateTriangle_0_2_1_5_3";
    }
    // Reached only by a number cast to BN that matches no kind, such as 21.
    return "";
}

}  // namespace model
