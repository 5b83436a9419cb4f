// The board's authored content as the game reads it: the tile, frame and piece templates, the
// sprites and sound clips they name. The builder, the board and the pieces rely on these
// shapes (a "Board" child carrying each slope, triggers on the warps, the black hole and the
// basket, an open frame piece), and the level set is winnable only with these colliders.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameRunner.h"
#include "platform/Engine.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kAssets = DONUT_SOURCE_ASSETS;

json LoadTemplate(const std::string& path) {
    std::ifstream in(kAssets + "/templates/" + path + ".json");
    if (!in) throw std::runtime_error("missing template " + path);
    return json::parse(in);  // throws on malformed JSON, which fails the test that asked
}

// The list under a key, by reference (value() would hand back a copy), or an empty list.
const json& ListAt(const json& object, const char* key) {
    // Static so that the reference handed back stays valid after the call. A key that is missing
    // or holds something other than an array gives this list, and loops over it simply do nothing.
    static const json empty = json::array();
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

// The matches are copies, so a caller can pass a temporary such as LoadTemplate(name) and still
// loop over the result once the template is gone.
std::vector<json> ComponentsOf(const json& object, const std::string& type) {
    std::vector<json> found;
    for (const auto& c : ListAt(object, "components"))
        if (c.value("type", "") == type) found.push_back(c);
    return found;
}

// Looks at direct children only and gives the first match, or null. The pointer leads into the
// object passed in, which therefore has to outlive it.
const json* ChildNamed(const json& object, const std::string& name) {
    for (const auto& c : ListAt(object, "children"))
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// A sprite is written either as a bare name or as an object with the name under "sprite"; both
// give the name here, and no sprite gives "".
std::string SpriteName(const json& object) {
    if (!object.contains("sprite")) return "";
    const json& s = object["sprite"];
    return s.is_string() ? s.get<std::string>() : s.value("sprite", "");
}

// The object must have a "sprite" key, since operator[] on a const json has no fallback for a
// missing one. A sprite written as a bare name counts as order 0.
int SpriteOrder(const json& object) {
    const json& s = object["sprite"];
    return s.is_object() ? s.value("order", 0) : 0;
}

struct Pt {
    double x, y;
};

// Boxes and planks both end up as four corners of a turned rectangle. A shape of another kind,
// such as a circle, gives an empty list.
std::vector<Pt> Corners(const json& collider) {
    // Corners of a box, plank or polygon collider in its object's frame.
    auto box = [](Pt c, double w, double h, double deg) {
        // Each corner is half the size along both sides, turned by the angle and then moved to the
        // centre. A box 2 wide and 1 high at 90 degrees has its (1, -0.5) corner land at (0.5, 1)
        // from the centre.
        double a = deg * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
        std::vector<Pt> out;
        for (auto [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            out.push_back({c.x + ca * u * w / 2 - sa * v * h / 2, c.y + sa * u * w / 2 + ca * v * h / 2});
        return out;
    };
    if (collider.contains("box")) {
        const json& b = collider["box"];
        // Offset and angle may be left out and then count as zero; the size has no default.
        json off = b.value("offset", json::array({0, 0}));
        return box({off[0], off[1]}, b["size"][0], b["size"][1], b.value("angle", 0.0));
    }
    if (collider.contains("plank")) {
        const json& p = collider["plank"];
        Pt a{p["from"][0], p["from"][1]}, e{p["to"][0], p["to"][1]};
        // A plank becomes a box centred halfway between its ends, as long as the segment and
        // turned along it. The thickness is split between both sides: from (-0.5, 0) to (0.5, 0)
        // at 0.1 thick it covers y from -0.05 to 0.05.
        double len = std::hypot(e.x - a.x, e.y - a.y);
        return box({(a.x + e.x) / 2, (a.y + e.y) / 2}, len, p["thickness"], std::atan2(e.y - a.y, e.x - a.x) * 180 / M_PI);
    }
    std::vector<Pt> out;
    for (const auto& p : ListAt(collider, "polygon")) out.push_back({p[0], p[1]});
    return out;
}

// Turns about the origin, counter-clockwise for positive angles: (0, -0.5) at 90 degrees becomes
// (0.5, 0).
Pt Rotated(Pt p, double deg) {
    double a = deg * M_PI / 180;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// Compares each axis on its own. The default tolerance suits the case table, whose coordinates are
// given to four decimals.
bool Near(Pt a, Pt b, double eps = 1e-4) { return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps; }

// ---------------------------------------------------------------------------------- tiles

enum class Slope { None, Plank, Polygon };

// What one tile template has to look like. Points is empty for a tile without a slope, holds two
// ends for a plank and the corners for a polygon.
struct TileCase {
    const char* name;
    Slope slope;
    // In cell coordinates (the "Board" child's position added): plank end points or polygon.
    std::vector<Pt> points;
    Pt pivot;                    // where the "Board" child stands, so where it turns
    const char* badge;           // "badge_rotate", "badge_flip" or nullptr
    // Rows that leave this out expect the wooden tile; the empty cell's row names its own sprite.
    const char* rootSprite = "tile_wood";
};

// Built on the first call and kept, so the parameter lists below and BoardTemplates() can ask for
// it at any time and share one table.
const std::vector<TileCase>& Tiles() {
    static const std::vector<Pt> midFlat{{-0.37, -0.0076}, {0.5, -0.0076}};
    static const std::vector<Pt> lowFlat{{-0.4702, -0.4180}, {0.5, -0.4180}};
    static const std::vector<Pt> midRight{{-0.5, 0.08}, {0.5, 0.2890}};
    // The mirror image of midRight: same heights, with each x negated.
    static const std::vector<Pt> midLeft{{0.5, 0.08}, {-0.5, 0.2890}};
    static const std::vector<Pt> triRight{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}};
    static const std::vector<Pt> triLeft{{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}};
    // Only the low flat slopes turn about a point other than the cell's centre. About this one,
    // half a turn takes the plank from y -0.4180 to 0.2370; about the centre it would end at
    // 0.4180.
    static const Pt centre{0, 0}, low{0, -0.0905};
    static const std::vector<TileCase> tiles{
        {"SpaceBlock_0_2_4", Slope::None, {}, centre, nullptr, "tile_hole"},
        {"BaseWoodTile_0_2", Slope::None, {}, centre, nullptr},
        {"SlopeMidFlat_0_2_1_1", Slope::Plank, midFlat, centre, nullptr},
        {"SlopeMidRight_0_2_1_4", Slope::Plank, midRight, centre, nullptr},
        {"SlopeMidLeft_0_2_1_5", Slope::Plank, midLeft, centre, nullptr},
        {"SlopeLowFlat_0_2_1_3", Slope::Plank, lowFlat, low, nullptr},
        {"WarpIn_0_2_7", Slope::None, {}, centre, nullptr},
        {"Warpout_0_2_7_1", Slope::None, {}, centre, nullptr},
        {"BlackHole_0_2_6", Slope::None, {}, centre, nullptr},
        {"RotateMidFlat_0_2_1_1_1", Slope::Plank, midFlat, centre, "badge_rotate"},
        {"RotateMidRight_0_2_1_4_1", Slope::Plank, midRight, centre, "badge_rotate"},
        {"RotateLowFlat_0_2_1_3_1", Slope::Plank, lowFlat, low, "badge_rotate"},
        {"FlipMidRight_0_2_1_4_2", Slope::Plank, midRight, centre, "badge_flip"},
        {"TriangleRight_0_2_1_5", Slope::Polygon, triRight, centre, nullptr},
        {"TriangleLeft_0_2_1_5_1", Slope::Polygon, triLeft, centre, nullptr},
        // The flip triangle starts left-handed: right-handed, three levels cannot be won.
        {"FlipTriangle_0_2_1_5_2", Slope::Polygon, triLeft, centre, "badge_flip"},
        {"RotateTriangle_0_2_1_5_3", Slope::Polygon, triRight, centre, "badge_rotate"},
    };
    return tiles;
}

// GoogleTest finds this by argument-dependent lookup when it prints a case; without it a failure
// would show the struct's raw bytes.
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class TileTemplate : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileTemplate, CarriesTheTapTheSoundTheMotionAndTheExit) {
    const TileCase& tc = GetParam();
    json t = LoadTemplate(tc.name);
    EXPECT_EQ(t.value("name", ""), tc.name);
    EXPECT_EQ(SpriteName(t), tc.rootSprite);
    EXPECT_EQ(SpriteOrder(t), 1);

    auto pointer = ComponentsOf(t, "PointerArea");
    ASSERT_EQ(pointer.size(), 1u);
    // One unit each way is exactly a cell, so the tap areas of neighbouring tiles meet without
    // overlapping.
    EXPECT_EQ(pointer[0]["box"], json::array({1, 1}));
    // The handler is a string of component and method; that it binds to something real is checked
    // by TemplateLoad below.
    EXPECT_EQ(pointer[0].value("press", ""), "BlockTouchScript.OnClickBlock");
    auto audio = ComponentsOf(t, "AudioSource");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].value("clip", ""), "slide");
    for (const char* behaviour : {"DefaultGOScript", "BlockScript", "BlockTouchScript"})
        EXPECT_EQ(ComponentsOf(t, behaviour).size(), 1u) << behaviour;
}

// Goes two levels down, children and their children, and no deeper.
TEST_P(TileTemplate, EveryChildAndGrandchildHasASpriteForTheMaskSwitch) {
    json t = LoadTemplate(GetParam().name);
    for (const auto& child : ListAt(t, "children")) {
        EXPECT_FALSE(SpriteName(child).empty()) << child.value("name", "?");
        for (const auto& grandchild : ListAt(child, "children"))
            EXPECT_FALSE(SpriteName(grandchild).empty()) << grandchild.value("name", "?");
    }
}

TEST_P(TileTemplate, SlopeLivesOnTheBoardChildWhereTheLevelsNeedIt) {
    const TileCase& tc = GetParam();
    json t = LoadTemplate(tc.name);
    // Pointers into t, so t has to stay alive and unchanged while they are used.
    std::vector<const json*> boards;
    for (const auto& child : ListAt(t, "children"))
        if (child.value("name", "").find("Board") != std::string::npos) boards.push_back(&child);

    if (tc.slope == Slope::None) {
        EXPECT_TRUE(boards.empty());
        return;
    }
    // Exactly one, and asserted before boards[0] is read: with two, it would be unclear which
    // child carries the slope.
    ASSERT_EQ(boards.size(), 1u);
    const json& board = *boards[0];
    EXPECT_FALSE(SpriteName(board).empty());
    EXPECT_EQ(SpriteOrder(board), 2);
    json pos = board.value("position", json::array({0, 0, 0}));
    // A tile that turns does so about this point, so a plank that is right at rest but hung on
    // another pivot would still be wrong after a turn.
    EXPECT_TRUE(Near({pos[0], pos[1]}, tc.pivot)) << "turn point " << pos.dump();
    // The points are compared after adding the child's position only, so a rotation here would
    // make that comparison meaningless.
    EXPECT_EQ(board.value("rotation", 0.0), 0.0);

    auto colliders = ComponentsOf(board, "Collider2D");
    ASSERT_EQ(colliders.size(), 1u);
    const json& c = colliders[0];
    // A missing trigger key counts as solid. For friction and bounce the fallback is -1, which no
    // expected value matches, so leaving them out fails.
    EXPECT_FALSE(c.value("trigger", false));
    EXPECT_NEAR(c.value("friction", -1.0), 0.400, 1e-6);
    EXPECT_NEAR(c.value("restitution", -1.0), 0.072, 1e-6);

    // From the child's frame to the cell's. On a low flat slope the child stands at y -0.0905, so
    // a plank end written at -0.3275 lands at -0.4180.
    auto inCell = [&](Pt p) { return Pt{p.x + double(pos[0]), p.y + double(pos[1])}; };
    if (tc.slope == Slope::Plank) {
        ASSERT_TRUE(c.contains("plank"));
        EXPECT_NEAR(c["plank"].value("thickness", 0.0), 0.0709, 1e-6);
        Pt a = inCell({c["plank"]["from"][0], c["plank"]["from"][1]});
        Pt b = inCell({c["plank"]["to"][0], c["plank"]["to"][1]});
        // Which end is "from" does not matter: the same segment either way.
        bool same = (Near(a, tc.points[0]) && Near(b, tc.points[1])) || (Near(a, tc.points[1]) && Near(b, tc.points[0]));
        EXPECT_TRUE(same) << "plank " << c["plank"].dump();
    } else {
        ASSERT_TRUE(c.contains("polygon"));
        std::vector<Pt> got;
        for (const auto& p : c["polygon"]) got.push_back(inCell({p[0], p[1]}));
        // Equal counts plus each wanted corner being present make the match complete, whichever
        // corner the polygon starts from and whichever way round it goes.
        ASSERT_EQ(got.size(), tc.points.size());
        for (const Pt& want : tc.points) {
            bool present = false;
            for (const Pt& g : got) present = present || Near(g, want);
            EXPECT_TRUE(present) << "corner (" << want.x << ", " << want.y << ") in " << c["polygon"].dump();
        }
    }
}

TEST_P(TileTemplate, TurningTilesShowABadgeThatNeverTurns) {
    const TileCase& tc = GetParam();
    json t = LoadTemplate(tc.name);
    // The badge is looked for beside the "Board" child, not inside it, so turning the slope
    // doesn't carry the badge along.
    const json* badge = ChildNamed(t, "badge");
    std::string name = tc.name;
    bool turns = name.find("Rotate") != std::string::npos || name.find("Flip") != std::string::npos;
    // Checks the table itself: a turning tile entered without a badge would otherwise take the
    // early return below and never be tested.
    ASSERT_EQ(turns, tc.badge != nullptr) << "the case table disagrees with the name";
    if (!tc.badge) {
        EXPECT_EQ(badge, nullptr);
        return;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(SpriteName(*badge), tc.badge);
    // Above the slope at 2 and the wood at 1, and still under the frame at 4.
    EXPECT_EQ(SpriteOrder(*badge), 3);
    EXPECT_TRUE(ComponentsOf(*badge, "Collider2D").empty());
}

TEST_P(TileTemplate, OnlyTheSlopeAndTheSpecialTriggersCollide) {
    const TileCase& tc = GetParam();
    json t = LoadTemplate(tc.name);
    // Made a std::string so that == below compares the text; on the table's char pointers it would
    // compare addresses.
    std::string name = tc.name;
    auto rootColliders = ComponentsOf(t, "Collider2D");
    auto warp = ComponentsOf(t, "WarpScript");
    auto hole = ComponentsOf(t, "BlackHoleScript");

    if (name == "WarpIn_0_2_7" || name == "BlackHole_0_2_6") {
        // Asserted because rootColliders[0] is read next; the circle is likewise asserted before
        // its radius is taken.
        ASSERT_EQ(rootColliders.size(), 1u);
        EXPECT_TRUE(rootColliders[0].value("trigger", false));
        ASSERT_TRUE(rootColliders[0].contains("circle"));
        EXPECT_NEAR(rootColliders[0]["circle"].value("radius", 0.0), name == "WarpIn_0_2_7" ? 0.224 : 0.254, 1e-6);
    } else {
        // The plain tile lets the donut fall through; the exit must not send it back to itself.
        EXPECT_TRUE(rootColliders.empty()) << name;
    }
    if (name == "WarpIn_0_2_7" || name == "Warpout_0_2_7_1") {
        ASSERT_EQ(warp.size(), 1u);
        // The fallback is the opposite of what is expected, so a missing key fails on both tiles:
        // the entrance expects true and falls back to false, the exit expects false and falls back
        // to true.
        EXPECT_EQ(warp[0].value("warpIn", !(name == "WarpIn_0_2_7")), name == "WarpIn_0_2_7");
    } else {
        EXPECT_TRUE(warp.empty());
    }
    EXPECT_EQ(hole.size(), name == "BlackHole_0_2_6" ? 1u : 0u);

    // Children other than the slope are there to be drawn; a collider on one would stop or deflect
    // the donut where no slope is shown.
    for (const auto& child : ListAt(t, "children")) {
        if (child.value("name", "").find("Board") == std::string::npos) {
            EXPECT_TRUE(ComponentsOf(child, "Collider2D").empty()) << child.value("name", "?");
        }
    }
}

// The template names serve as test names, which GoogleTest limits to letters, digits and
// underscores and requires to be unique.
INSTANTIATE_TEST_SUITE_P(Board, TileTemplate, ::testing::ValuesIn(Tiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------- frame

double Along(Pt p, Pt dir) { return p.x * dir.x + p.y * dir.y; }

TEST(FrameTemplates, SideAndTopBeamsCloseTheBoardEdgeTheyFace) {
    json nail = LoadTemplate("Nail_0_2_3");
    EXPECT_EQ(ComponentsOf(nail, "DefaultGOScript").size(), 1u);
    // The copies are turned in the loop below instead of loading a template for each side, since
    // one beam serves the top, left and right.
    auto colliders = ComponentsOf(nail, "Collider2D");
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_FALSE(colliders[0].value("trigger", false));
    EXPECT_NEAR(colliders[0].value("friction", -1.0), 0.39, 1e-6);

    // The builder turns the beam by these angles; the board then lies in this direction.
    struct Side { const char* where; double rotation; Pt toBoard; };
    // Unturned, the beam sits above the board and faces down. Turned by 90 degrees its (0, -0.5)
    // face point moves to (0.5, 0), which is where the board lies for a beam on the left.
    for (const Side& side : {Side{"top", 0, {0, -1}}, Side{"left", 90, {1, 0}}, Side{"right", -90, {-1, 0}}}) {
        SCOPED_TRACE(side.where);
        // The direction along the board's edge, at right angles to toBoard: (0, -1) gives (1, 0).
        Pt across{-side.toBoard.y, side.toBoard.x};
        // Each limit starts far on the wrong side, so the first corner replaces it. A collider
        // without corners leaves them there and fails the checks.
        double nearest = -1e9, farthest = 1e9, from = 1e9, to = -1e9;
        for (Pt p : Corners(colliders[0])) {
            Pt w = Rotated(p, side.rotation);
            nearest = std::max(nearest, Along(w, side.toBoard));
            farthest = std::min(farthest, Along(w, side.toBoard));
            from = std::min(from, Along(w, across));
            to = std::max(to, Along(w, across));
        }
        // The beam stands in the cell next to the board, whose edge is half a cell from that
        // cell's centre. A smaller reach leaves a gap and a larger one narrows the board.
        EXPECT_NEAR(nearest, 0.5, 1e-4) << "the beam's face must lie on the board's edge";
        EXPECT_GE(nearest - farthest, 0.1) << "too thin to stop a fast donut";
        // Lengthwise the beam has to cover its whole cell, -0.5 to 0.5, so that neighbouring beams
        // leave no gap; reaching further is allowed.
        EXPECT_LE(from, -0.5 + 1e-4);
        EXPECT_GE(to, 0.5 - 1e-4);
    }
}

TEST(FrameTemplates, CornersCloseTheRingAtTheBoardsCorners) {
    json corner = LoadTemplate("Nail3_0_2_3_2");
    EXPECT_EQ(ComponentsOf(corner, "DefaultGOScript").size(), 1u);
    auto colliders = ComponentsOf(corner, "Collider2D");
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_FALSE(colliders[0].value("trigger", false));
    EXPECT_NEAR(colliders[0].value("friction", -1.0), 0.39, 1e-6);
    // Rotation of each corner and the direction of the board from that corner's cell.
    struct Corner { const char* where; double rotation; Pt toBoard; };
    for (const Corner& k : {Corner{"top-left", 0, {1, -1}}, Corner{"top-right", -90, {-1, -1}},
                            Corner{"bottom-left", 90, {1, 1}}, Corner{"bottom-right", 180, {-1, 1}}}) {
        SCOPED_TRACE(k.where);
        // The point of the corner's cell that touches the board. For top-right it is (-0.5, -0.5),
        // which is where a turn of -90 degrees takes the unturned piece's (0.5, -0.5).
        Pt inner{0.5 * k.toBoard.x, 0.5 * k.toBoard.y};
        bool reaches = false;
        // One collider corner on that point is enough; the rest of the shape isn't prescribed.
        for (Pt p : Corners(colliders[0])) reaches = reaches || Near(Rotated(p, k.rotation), inner);
        EXPECT_TRUE(reaches) << "the corner piece must meet the board's corner";
    }
}

TEST(FrameTemplates, OpenPieceLetsTheDonutThrough) {
    json open = LoadTemplate("Nail2_0_2_3_1");
    EXPECT_EQ(ComponentsOf(open, "DefaultGOScript").size(), 1u);
    EXPECT_FALSE(SpriteName(open).empty()) << "the gap must still be drawn";
    // Passes with no collider at all as well: what is ruled out is a solid one, here or on a
    // direct child.
    for (const auto& c : ComponentsOf(open, "Collider2D")) EXPECT_TRUE(c.value("trigger", false));
    for (const auto& child : ListAt(open, "children"))
        for (const auto& c : ComponentsOf(child, "Collider2D")) EXPECT_TRUE(c.value("trigger", false));
}

// Tiles use orders 1 to 3, so at 4 the frame covers the edges of the tiles beside it.
TEST(FrameTemplates, FrameDrawsAboveTheTiles) {
    for (const char* name : {"Nail_0_2_3", "Nail2_0_2_3_1", "Nail3_0_2_3_2"})
        EXPECT_EQ(SpriteOrder(LoadTemplate(name)), 4) << name;
}

// ---------------------------------------------------------------------------------- pieces

TEST(PieceTemplates, DonutRollsWithTheTunedBody) {
    json d = LoadTemplate("Donuts_0_1");
    EXPECT_NE(d.value("name", "").find("Donuts"), std::string::npos);
    // Above the frame at 4 and the roll button's base at 5, but under the tongs at 7, which have
    // to show in front of the donut they hold.
    EXPECT_EQ(SpriteOrder(d), 6);
    auto body = ComponentsOf(d, "Rigidbody2D");
    ASSERT_EQ(body.size(), 1u);
    // Hangs from the moment it is made, also when a level is built in the middle of a frame.
    EXPECT_EQ(body[0].value("body", ""), "kinematic");
    EXPECT_NEAR(body[0].value("linearDamping", -1.0), 0.133, 1e-6);
    EXPECT_NEAR(body[0].value("angularDamping", -1.0), 0.297, 1e-6);
    auto colliders = ComponentsOf(d, "Collider2D");
    ASSERT_EQ(colliders.size(), 1u);
    // Refers into the colliders vector, which holds copies, so it stays valid as long as that
    // vector does.
    const json& c = colliders[0];
    EXPECT_FALSE(c.value("trigger", false));
    EXPECT_NEAR(c["circle"].value("radius", 0.0), 0.125, 1e-6);
    EXPECT_NEAR(c.value("density", 0.0), 1.0, 1e-6);
    EXPECT_NEAR(c.value("friction", 0.0), 0.569, 1e-6);
    EXPECT_NEAR(c.value("restitution", 0.0), 0.182, 1e-6);
    auto audio = ComponentsOf(d, "AudioSource");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].value("clip", ""), "bump");
    EXPECT_EQ(ComponentsOf(d, "DonutsScript").size(), 1u);
    EXPECT_EQ(ComponentsOf(d, "DefaultGOScript").size(), 1u);
    // The picture is the collider: 0.25 of a cell across.
    EXPECT_EQ(d["sprite"]["size"], json::array({0.25, 0.25}));
}

TEST(PieceTemplates, BasketCountsWhatFallsInAndHoldsIt) {
    json b = LoadTemplate("Basket_0_2_5");
    auto colliders = ComponentsOf(b, "Collider2D");
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_TRUE(colliders[0].value("trigger", false));
    // The half sizes below are taken as distances from the basket's own origin, which holds only
    // while the trigger is centred on it.
    EXPECT_EQ(colliders[0]["box"].value("offset", json::array({0, 0})), json::array({0, 0}));
    const double triggerHalfWidth = double(colliders[0]["box"]["size"][0]) / 2;
    // Negative, as y points up and the trigger is centred: one 0.4 high would have its bottom at
    // -0.2.
    const double triggerBottom = -double(colliders[0]["box"]["size"][1]) / 2;
    EXPECT_EQ(ComponentsOf(b, "BasketScript").size(), 1u);
    EXPECT_EQ(ComponentsOf(b, "DefaultGOScript").size(), 1u);
    EXPECT_GT(double(b["sprite"]["size"][0]), 1.0) << "wider than a cell";

    // The weave is solid, so a donut that got in stays in; its floor lies below the trigger,
    // so nothing touches the floor without having been counted, and the trigger spans the
    // floor, so a donut at rest inside is always inside the trigger.
    int solid = 0;
    for (const auto& child : ListAt(b, "children"))
        for (const auto& c : ComponentsOf(child, "Collider2D")) {
            ++solid;
            EXPECT_FALSE(c.value("trigger", false));
            ASSERT_TRUE(c.contains("plank"));
            const json& p = c["plank"];
            // A plank with both ends at the same height is the floor; the sloping or upright sides
            // skip these two checks.
            if (double(p["from"][1]) == double(p["to"][1])) {
                // The plank's line runs through its middle, so its top face is half the thickness
                // higher, and it is that face the donut rests on.
                EXPECT_LT(double(p["from"][1]) + double(p["thickness"]) / 2, triggerBottom);
                EXPECT_LE(std::abs(double(p["from"][0])), triggerHalfWidth);
            }
        }
    // Without this count a basket with no solid children would pass, as the loop would have had
    // nothing to check.
    EXPECT_EQ(solid, 3) << "a floor and two sides";
}

TEST(PieceTemplates, RollButtonWiresItsShadeAndSwingingCircle) {
    json r = LoadTemplate("RollButton_0_5");
    auto pointer = ComponentsOf(r, "PointerArea");
    ASSERT_EQ(pointer.size(), 1u);
    // A little larger than the drawn disc (0.9 across), so a 5-column board's button is still
    // a finger's size.
    EXPECT_NEAR(pointer[0].value("circle", 0.0), 0.5, 0.02);
    EXPECT_EQ(pointer[0].value("press", ""), "ButtonClickedScript.OnButtonDown");
    EXPECT_EQ(pointer[0].value("release", ""), "ButtonClickedScript.OnButtonUp");
    auto audio = ComponentsOf(r, "AudioSource");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].value("clip", ""), "pop");
    auto button = ComponentsOf(r, "ButtonClickedScript");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(ComponentsOf(r, "DefaultGOScript").size(), 1u);
    // The script names the children it drives, so they are looked up through its own fields. The
    // odd spelling "innerCirlce" is both the key and the child's name, and changing one alone
    // breaks the link.
    const json* shade = ChildNamed(r, button[0].value("shade", ""));
    const json* inner = ChildNamed(r, button[0].value("innerCirlce", ""));
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(shade->value("name", ""), "shade");
    EXPECT_EQ(inner->value("name", ""), "innerCirlce");
    EXPECT_EQ((*shade)["sprite"].value("mask", ""), "inside") << "the shade starts hidden";
    // Here a missing mask is accepted and counts as "none"; the shade's fallback is "", so its
    // mask has to be written out.
    EXPECT_EQ((*inner)["sprite"].value("mask", "none"), "none");
    EXPECT_EQ(SpriteOrder(r), 5);
    // A set, so either child may be on top, but they must differ: two equal orders would collapse
    // to one element and fail.
    EXPECT_EQ(std::set<int>({SpriteOrder(*shade), SpriteOrder(*inner)}), std::set<int>({6, 7}));
}

TEST(PieceTemplates, CounterBoardHasItsLabelAtCanvasCounterText) {
    json c = LoadTemplate("CounterBoard_0_6");
    EXPECT_EQ(ComponentsOf(c, "CounterBoardScript").size(), 1u);
    EXPECT_EQ(ComponentsOf(c, "DefaultGOScript").size(), 1u);
    EXPECT_EQ(SpriteOrder(c), 5);
    // The label is reached by name, one level at a time: the root, then "Canvas", then
    // "CounterText". Renaming or moving either child breaks that path.
    const json* canvas = ChildNamed(c, "Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ComponentsOf(*canvas, "Canvas").size(), 1u);
    const json* text = ChildNamed(*canvas, "CounterText");
    ASSERT_NE(text, nullptr);
    auto label = ComponentsOf(*text, "TextLabel");
    ASSERT_EQ(label.size(), 1u);
    // Far above the board's own order of 5, so the number isn't drawn behind it.
    EXPECT_EQ(label[0].value("order", 0), 100);
}

TEST(PieceTemplates, TongsHangOverTheDonut) {
    json t = LoadTemplate("Tong_0_4");
    EXPECT_EQ(ComponentsOf(t, "DefaultGOScript").size(), 1u);
    EXPECT_EQ(SpriteOrder(t), 7);
    // A collider here would lie right around the hanging donut and catch it at the moment it is
    // let go.
    EXPECT_TRUE(ComponentsOf(t, "Collider2D").empty()) << "the tongs must not hold the falling donut";
}

// ---------------------------------------------------------------------------------- files

const std::vector<std::string>& BoardTemplates() {
    // Filled once by the lambda. It starts from Tiles(), so a tile added to that table is also
    // built and has its art and sounds checked without being named again.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& t : Tiles()) n.push_back(t.name);
        for (const char* extra : {"Nail_0_2_3", "Nail2_0_2_3_1", "Nail3_0_2_3_2", "Donuts_0_1", "Tong_0_4",
                                  "RollButton_0_5", "CounterBoard_0_6", "Basket_0_2_5"})
            n.push_back(extra);
        return n;
    }();
    return names;
}

// Every sprite a template names, with its description and whether it is cell-sized art (a
// tile's root or its "Board" slope, which must cover exactly one cell to sit on its collider).
struct SpriteUse {
    std::string sprite;
    json description;
    bool cellSized;
};

// Depth is 0 at the root, so for a tile the root and each "Board" descendant are marked as
// cell-sized, and badges and other children aren't. With isTile false nothing is marked.
void CollectSprites(const json& object, bool isTile, int depth, std::vector<SpriteUse>& out) {
    if (object.contains("sprite")) {
        bool cell = isTile && (depth == 0 || object.value("name", "").find("Board") != std::string::npos);
        out.push_back({SpriteName(object), object["sprite"], cell});
    }
    for (const auto& child : ListAt(object, "children")) CollectSprites(child, isTile, depth + 1, out);
}

// The SVG root's width and height, in pixels at 256 a world unit.
std::pair<double, double> SvgSize(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    auto attribute = [&](const std::string& key) {
        // The search starts at the svg tag, and the leading space keeps "width" from matching
        // inside "stroke-width".
        auto at = text.find(" " + key + "=\"", text.find("<svg"));
        // -1 stands for a missing attribute and fails the greater-than-zero checks of the caller.
        if (at == std::string::npos) return -1.0;
        // Skips the space, the key, the equals sign and the quote: 5 + 3 = 8 characters for width.
        // stod stops at the first character that isn't part of the number, so "256px" reads as
        // 256.
        return std::stod(text.substr(at + key.size() + 3));
    };
    return {attribute("width"), attribute("height")};
}

TEST(BoardArtFiles, EverySpriteExistsAtTheSizeItIsDrawn) {
    std::vector<SpriteUse> sprites;
    for (const auto& t : Tiles()) CollectSprites(LoadTemplate(t.name), true, 0, sprites);
    // This list holds the tiles too, so they come round a second time with isTile false, which
    // adds no cell-size demand; the first pass is the one that marks them.
    for (const auto& name : BoardTemplates()) CollectSprites(LoadTemplate(name), false, 0, sprites);
    sprites.push_back({"fix_block_tile", json("fix_block_tile"), true});  // put on fixed tiles by the builder
    for (const auto& use : sprites) {
        SCOPED_TRACE(use.sprite);
        std::string file = kAssets + "/sprites/" + use.sprite + ".svg";
        // Asserted, since a file that can't be read would only give sizes of -1 and hide the real
        // cause.
        ASSERT_TRUE(fs::exists(file));
        auto [w, h] = SvgSize(file);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        if (use.cellSized) {
            // One cell is one world unit, drawn at 256 pixels.
            EXPECT_NEAR(w, 256, 0.01);
            EXPECT_NEAR(h, 256, 0.01);
        }
        // A size in the template and the SVG's own size must agree, so either draws the same.
        if (use.description.is_object() && use.description.contains("size")) {
            // The donut, for example, is 0.25 units wide, so its SVG has to be 64 pixels wide.
            EXPECT_NEAR(w, double(use.description["size"][0]) * 256, 0.01);
            EXPECT_NEAR(h, double(use.description["size"][1]) * 256, 0.01);
        }
    }
}

// The fields stay zero when the file isn't a WAV or lacks a chunk, and zero fails the checks made
// on them.
struct WavFormat {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, dataBytes = 0;
};

// Walks the chunks of a RIFF file and keeps only the format and the length of the sound data; the
// samples themselves aren't looked at.
WavFormat ReadWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    WavFormat f;
    // WAV numbers are little-endian, so the low byte comes first; putting them together by hand
    // gives the same result on any machine.
    auto u16 = [&](std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at) | std::uint32_t(u16(at + 2)) << 16); };
    // The length is tested first, as the two comparisons read the first 12 bytes.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return f;
    // A chunk is four bytes of name and four of size, then its content, so at least 8 bytes have
    // to be left to read the next header.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        std::uint32_t size = u32(at + 4);
        // The last field read is two bytes at offset 22 of the chunk, hence the need for 24 bytes.
        if (id == "fmt " && at + 24 <= b.size()) {
            f.format = u16(at + 8), f.channels = u16(at + 10), f.rate = u32(at + 12), f.bits = u16(at + 22);
        } else if (id == "data") {
            f.dataBytes = size;
        }
        // Chunks start on even offsets, with a padding byte that the size leaves out: a chunk of 5
        // bytes takes 8 + 5 + 1 = 14. Without the last term the walk would lose its place after an
        // odd chunk.
        at += 8 + size + (size & 1);
    }
    return f;
}

TEST(BoardArtFiles, EverySoundIsAShortMonoClipTheEngineCanPlay) {
    // Clips listed by hand, to which those named by the templates are added; the set keeps a clip
    // in both from being checked twice.
    std::set<std::string> clips{"slide", "BGM/rotateSound", "bump", "pop", "ng", "chime", "fanfare", "refuse", "roll", "roll_low", "roll_high", "land"};
    for (const auto& name : BoardTemplates())
        for (const auto& a : ComponentsOf(LoadTemplate(name), "AudioSource")) clips.insert(a.value("clip", ""));
    platform::Templates templates(kAssets);
    auto audio = platform::MakeSilentAudio(templates);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip);
        std::string file = kAssets + "/sounds/" + clip + ".wav";
        ASSERT_TRUE(fs::exists(file));
        WavFormat f = ReadWav(file);
        EXPECT_EQ(f.format, 1) << "plain PCM";
        EXPECT_EQ(f.channels, 1);
        EXPECT_EQ(f.rate, 22050u);
        EXPECT_EQ(f.bits, 16);
        EXPECT_GT(f.dataBytes, 0u);
        // The rate times 2 bytes a sample times 2 seconds is 88200 bytes, so a clip has to be
        // shorter than two seconds.
        EXPECT_LT(f.dataBytes, 22050u * 2 * 2) << "an effect, not a song";
        // Besides the header checks above, the engine's own reader has to find the clip and give
        // it a length.
        EXPECT_GT(audio->ClipLength(clip), 0.0);
    }
}

// ---------------------------------------------------------------------------------- engine

// Builds each template with the game's real behaviours, as the scene builder will. Every
// behaviour a template names must be registered, or the builder could not place the piece.
class TemplateLoad : public ::testing::TestWithParam<std::string> {};

TEST_P(TemplateLoad, BuildsWithTheGamesBehavioursAndBindsItsHandlers) {
    // Has to come before the registry is searched, or the game's own component types would be
    // reported as missing.
    RegisterAllBehaviours();
    const auto& registry = platform::BehaviourRegistry::Global();
    // Component types that don't have to be in the behaviour registry; a name found neither here
    // nor there is reported as missing.
    const std::set<std::string> engineParts{"PointerArea", "AudioSource", "Collider2D", "Rigidbody2D",
                                            "TextLabel", "Canvas", "SpriteMask"};
    std::vector<std::string> missing;
    // A std::function rather than a plain auto lambda, because the body calls itself by name to go
    // down through the children at any depth.
    std::function<void(const json&)> scan = [&](const json& o) {
        for (const auto& c : ListAt(o, "components")) {
            std::string type = c.value("type", "");
            if (!engineParts.count(type) && !registry.Find(type)) missing.push_back(type);
        }
        for (const auto& child : ListAt(o, "children")) scan(child);
    };
    json description = LoadTemplate(GetParam());
    scan(description);
    std::string list;
    for (const auto& m : missing) list += " " + m;
    // The names are gathered first, so one failure lists them all, and the test ends before trying
    // to build a piece that can't be complete.
    ASSERT_TRUE(missing.empty()) << "not registered:" << list;

    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(kAssets);
    // The services are moved into the engine, so they mustn't be used here afterwards.
    platform::Engine engine(std::move(services), registry);
    platform::GameObject* made = nullptr;
    // The object is kept as a pointer because the assignment sits inside the macro, while the
    // checks after it need the result.
    ASSERT_NO_THROW(made = &engine.GetScene().Instantiate(GetParam(), {0, 0, 0}));
    EXPECT_EQ(made->Name(), GetParam() + "(Clone)");
    if (made->pointer) {
        // The handler has to be bound exactly when the template names one: a name that finds no
        // method and a handler without a name both fail.
        EXPECT_EQ(bool(made->pointer->onPress), !made->pointer->pressName.empty());
        EXPECT_TRUE(made->pointer->onPress) << "a tappable piece must answer the press";
    }
    for (platform::GameObject* child : made->Children()) {
        if (child->Name().find("Board") != std::string::npos) {
            // Ties the template to the built object: the slope's collider has to arrive on the
            // "Board" child itself, since that is the part that turns.
            EXPECT_EQ(child->colliders.size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Board, TemplateLoad, ::testing::ValuesIn(BoardTemplates()),
                         [](const auto& info) { return info.param; });

}  // namespace
