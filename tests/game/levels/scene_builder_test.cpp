// Laying out a level: positions, scale, registration order, fixed and turned tiles, masks.
#include <gtest/gtest.h>

#include "game/support/GameSceneKit.h"

namespace {

using S = StatusControlScript;
using SMS = SceneMakeScript;
using flowtest::GameSceneKit;
using nlohmann::json;

// A loaded game scene whose controller has not started: the builder is called directly and
// no reaction runs, so each case sees exactly one build.
class SceneBuilderTest : public ::testing::Test {
protected:
    void Open(GameSceneKit::Options options = {}) {
        kit = std::make_unique<GameSceneKit>(std::move(options));
        // Has to come before MakeSceneData, which sets a status. With a controller listening, that
        // status would start the chain that builds a level by itself, and the pieces would be
        // registered twice.
        S::gcs = nullptr;
        kit->sms().MakeSceneData();
    }
    GameSceneKit& k() { return *kit; }
    // The builder still registers into the controller's own list although the static pointer is
    // null. This is the live list, so it grows with each further build.
    std::vector<platform::ObjectRef>& pieces() { return kit->gcs().allPieces; }
    std::unique_ptr<GameSceneKit> kit;
};

void ExpectAt(const platform::GameObject* go, float x, float y) {
    // A fatal check inside a helper ends only the helper: the null pointer is not followed, and
    // the calling test goes on.
    ASSERT_NE(go, nullptr);
    EXPECT_FLOAT_EQ(go->WorldPosition().x, x) << go->Name();
    EXPECT_FLOAT_EQ(go->WorldPosition().y, y) << go->Name();
}

// Gives null for a cell that was left without an object, which ExpectAt reports.
platform::GameObject* Tile(const SMS::SceneData& sd, int line, int column) {
    return sd.blockArray.at(line, column).sceneObject.get();
}

TEST_F(SceneBuilderTest, FourByFourLevelPlacesEveryPieceOnItsCell) {
    Open();
    SMS::SceneData sd = k().sms().MakeScene(15);  // level 16: donut column 3, basket column 0
    // On the square boards the scale is 4 divided by the number of columns: 4/3 for three, 1 for
    // four and 0.8 for five.
    EXPECT_FLOAT_EQ(S::sUnitScale, 1.0f);
    ExpectAt(Tile(sd, 0, 0), -1.5f, 1.5f);
    ExpectAt(Tile(sd, 3, 3), 1.5f, -1.5f);

    auto& p = pieces();
    // 16 tiles, then the donut, tongs, roll button and counter board, two frame rows of six with
    // their corners, four frame pieces on each side, and the basket: 41 in all.
    ASSERT_EQ(p.size(), 16u + 4u + 2u * 6u + 2u * 4u + 1u);
    // Tiles take indices 0 to 15, so the loose pieces start at 16. The donut sits a quarter unit
    // right of its column: 1.5 + 0.25 = 1.75.
    ExpectAt(p[16].get(), 1.75f, 3.0f);  // donut
    ExpectAt(p[17].get(), 1.75f, 3.0f);  // tongs
    ExpectAt(p[18].get(), 0.5f, 3.0f);   // roll button
    ExpectAt(p[19].get(), -0.5f, 3.0f);  // move counter board
    ExpectAt(p[20].get(), -2.5f, 2.5f);  // top-left corner
    ExpectAt(p.back().get(), 2.5f, -2.5f);
    ExpectAt(k().scene().Find("Basket_0_2_5(Clone)"), -1.5f, -3.0f);

    EXPECT_FLOAT_EQ(SMS::sFingerDiff.x, 0.0f);
    EXPECT_FLOAT_EQ(SMS::sFingerDiff.y, -1.0f / 3.0f);
    EXPECT_FLOAT_EQ(SMS::sFingerVector1.x, -1.5f);
    EXPECT_FLOAT_EQ(SMS::sFingerVector1.y, -0.8333334f);
}

TEST_F(SceneBuilderTest, ThreeByThreeLevelRegistersThirtyPiecesInPlacementOrder) {
    Open();
    SMS::SceneData sd = k().sms().MakeScene(0);
    EXPECT_FLOAT_EQ(S::sUnitScale, 4.0f / 3.0f);
    EXPECT_EQ(S::sCurrentSceneNumber, 0);
    EXPECT_EQ(S::sMoveCounter, 1);

    const std::vector<std::pair<std::string, float>> expected = {
        {"SlopeMidFlat_0_2_1_1", 0}, {"SlopeMidFlat_0_2_1_1", 0}, {"SlopeMidRight_0_2_1_4", 0},
        {"SlopeMidLeft_0_2_1_5", 0}, {"SlopeMidFlat_0_2_1_1", 0}, {"SlopeMidFlat_0_2_1_1", 0},
        {"SpaceBlock_0_2_4", 0},     {"SlopeMidFlat_0_2_1_1", 0}, {"SlopeMidRight_0_2_1_4", 0},
        {"Donuts_0_1", 0},           {"Tong_0_4", 0},             {"RollButton_0_5", 0},
        {"CounterBoard_0_6", 0},
        // frame, row by row: the opening above the donut's column (2) is the second kind
        {"Nail3_0_2_3_2", 0},        {"Nail_0_2_3", 0},           {"Nail_0_2_3", 0},
        {"Nail2_0_2_3_1", 0},        {"Nail3_0_2_3_2", 270},
        {"Nail_0_2_3", 90},          {"Nail_0_2_3", 270},
        {"Nail_0_2_3", 90},          {"Nail_0_2_3", 270},
        {"Nail_0_2_3", 90},          {"Nail_0_2_3", 270},
        {"Nail3_0_2_3_2", 90},       {"Basket_0_2_5", 0},         {"Nail2_0_2_3_1", 180},
        {"Nail2_0_2_3_1", 180},      {"Nail2_0_2_3_1", 180},      {"Nail3_0_2_3_2", 180},
    };
    // The order of this list is part of what is tested: tiles line by line, the four pieces above
    // the board, then the frame from top to bottom.
    auto& p = pieces();
    ASSERT_EQ(p.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i]->Name(), expected[i].first + "(Clone)") << i;
        EXPECT_FLOAT_EQ(p[i]->LocalRotation(), expected[i].second) << i;
    }
    // The empty cell has an object of its own and is registered like any tile, at 2 x 3 + 0 = 6.
    EXPECT_EQ(p[6].get(), Tile(sd, 2, 0));

    // The quarter-unit offset grows with the scale: column 2 lies at 1.3333, plus 0.25 x 4/3 gives
    // 1.6667.
    ExpectAt(p[9].get(), 1.6666667f, 3.3333333f);
    ExpectAt(p[11].get(), 0.0f, 3.3333333f);
    ExpectAt(p[12].get(), -1.3333334f, 3.3333333f);
    // The basket is registered inside the bottom frame row, after the left corner and just before
    // the nail of its own column, 0.
    ExpectAt(p[25].get(), -1.3333334f, -3.5f);
    EXPECT_FLOAT_EQ(SMS::sFingerVector1.x, -1.3333334f);
    // One third of a scaled unit, 0.4444, below the centre of cell (2, 0): -1.3333 - 0.4444 =
    // -1.7778. The second vector lies as far below the roll button: 3.3333 - 0.4444 = 2.8889.
    EXPECT_FLOAT_EQ(SMS::sFingerVector1.y, -1.777778f);
    EXPECT_FLOAT_EQ(SMS::sFingerVector2.x, 0.0f);
    EXPECT_FLOAT_EQ(SMS::sFingerVector2.y, 2.8888888f);
    // The status stays here because no controller is listening to carry the chain on to the next
    // step.
    EXPECT_EQ(S::sGameStatus, S::SCENE_DATA_MADE);
}

TEST_F(SceneBuilderTest, ADonutOverColumnOnePutsTheCounterBoardOverTheLeftFrame) {
    Open();
    k().sms().MakeScene(17);  // level 18, 4 x 4
    // The board hangs two columns left of the donut. From column 1 that is one step beyond column
    // 0: -1.5 - 1 = -2.5, the x of the left frame.
    ExpectAt(pieces()[19].get(), -2.5f, 3.0f);
}

TEST_F(SceneBuilderTest, FiveByFiveLevelScalesEveryPieceByFourFifths) {
    json basket = flowtest::StandInTemplates()["Basket_0_2_5"];
    // A template scale other than 1 tells multiplying from overwriting: 2 x 0.8 gives 1.6, while a
    // builder that simply set the scale would leave 0.8.
    basket["scale"] = {2, 1, 1};
    Open({.replace = {{"Basket_0_2_5", basket}}});
    k().sms().MakeScene(23);
    EXPECT_FLOAT_EQ(S::sUnitScale, 0.8f);
    ASSERT_EQ(pieces().size(), 25u + 4u + 2u * 7u + 2u * 5u + 1u);
    for (auto& piece : pieces()) {
        platform::Vec3 s = piece->LocalScale();
        bool isBasket = piece->Name() == "Basket_0_2_5(Clone)";
        EXPECT_FLOAT_EQ(s.x, isBasket ? 1.6f : 0.8f) << piece->Name();
        EXPECT_FLOAT_EQ(s.y, 0.8f) << piece->Name();
        EXPECT_FLOAT_EQ(s.z, 0.8f) << piece->Name();
    }
}

TEST_F(SceneBuilderTest, FixedTilesShowTheFixedSpriteAndBoardPartsTurnByTheCellAngle) {
    json flat = flowtest::StandInTemplates()["SlopeMidFlat_0_2_1_1"];
    // The board part starts at 30 degrees so that adding the cell angle can be told from replacing
    // it: 30 + 90 = 120, not 90.
    flat["children"][0]["rotation"] = 30;
    Open({.replace = {{"SlopeMidFlat_0_2_1_1", flat}}});
    SMS::SceneData sd = k().sms().MakeScene(0);

    platform::GameObject* fixedTile = Tile(sd, 0, 2);  // [MR]
    EXPECT_EQ(fixedTile->sprite->sprite, "fix_block_tile");
    // Only the sprite of the tile itself is swapped when it is fixed; the board part keeps its
    // own.
    EXPECT_EQ(fixedTile->Find("Board")->sprite->sprite, "plank");
    EXPECT_EQ(Tile(sd, 0, 1)->sprite->sprite, "tile_frame");

    platform::GameObject* turned = Tile(sd, 0, 0);  // MF:90 over the template's own 30
    EXPECT_FLOAT_EQ(turned->Find("Board")->LocalRotation(), 120.0f);
    // The turn goes to the board part alone. The badge and the tile stay upright, so code that
    // looks for a tile's angle has to read the child.
    EXPECT_FLOAT_EQ(turned->Find("Badge")->LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(turned->LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(Tile(sd, 0, 1)->Find("Board")->LocalRotation(), 30.0f);

    k().sms().MakeScene(3);  // level 4: MF:-90 at (0,1)
    // 30 - 90 = -60, which reads back as 300. The tile is fetched through the table because the
    // returned record was dropped.
    EXPECT_FLOAT_EQ(SMS::sSceneArray[3].blockArray.at(0, 1).sceneObject->Find("Board")->LocalRotation(), 300.0f);
}

TEST_F(SceneBuilderTest, TilesShowOnlyInsideMasksDownToTheirGrandchildren) {
    Open();
    SMS::SceneData sd = k().sms().MakeScene(0);
    using platform::MaskInteraction;
    platform::GameObject* tile = Tile(sd, 1, 1);
    EXPECT_EQ(tile->sprite->mask, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(tile->Find("Board")->sprite->mask, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(tile->Find("Badge")->sprite->mask, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(tile->Find("Board/Edge")->sprite->mask, MaskInteraction::VisibleInsideMask);
    // Tip is one level below the grandchildren and keeps its setting, which marks how deep the
    // builder goes.
    EXPECT_EQ(tile->Find("Board/Edge/Tip")->sprite->mask, MaskInteraction::None);
    EXPECT_EQ(k().scene().Find("Nail_0_2_3(Clone)")->sprite->mask, MaskInteraction::None);
}

TEST_F(SceneBuilderTest, ASecondBuildLeavesTheTableReferringToTheNewTiles) {
    Open();
    SMS::SceneData first = k().sms().MakeScene(0);
    platform::GameObject* firstTile = Tile(first, 1, 1);
    SMS::SceneData second = k().sms().MakeScene(0);
    // The returned record is not a copy of the cells, so building a level again changes what every
    // earlier record of that level shows.
    EXPECT_TRUE(second.blockArray.SharesCellsWith(SMS::sSceneArray[0].blockArray));
    platform::GameObject* secondTile = SMS::sSceneArray[0].blockArray.at(1, 1).sceneObject.get();
    ASSERT_NE(secondTile, nullptr);
    EXPECT_NE(secondTile, firstTile);
    EXPECT_EQ(Tile(first, 1, 1), secondTile);  // the records share the same cells
    // Two builds of 30 pieces: the builder adds to the list and does not empty it, so the pieces
    // of the first build are still registered.
    EXPECT_EQ(pieces().size(), 60u);
}

TEST_F(SceneBuilderTest, ACellWithoutATemplateIsLoggedAndLeftEmpty) {
    Open();
    // Changed after Open has built the table and before the level is laid out; another
    // MakeSceneData in between would undo it.
    SMS::sSceneArray[0].blockArray.at(0, 0).kind = SMS::ROTATE_MID_LEFT;
    SMS::SceneData sd = k().sms().MakeScene(0);
    EXPECT_FALSE(sd.blockArray.at(0, 0).sceneObject);
    // One fewer than the usual 30. The cell is skipped without a placeholder, so the pieces after
    // it move up one index.
    EXPECT_EQ(pieces().size(), 29u);
    bool logged = false;
    for (const auto& line : k().log().Lines()) logged |= line.find("no template") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SceneBuilderTest, AnIndexPastTheTableBuildsNothing) {
    Open();
    // The first index past the 29 levels, and one before the start. Both give an empty grid, and
    // not even a frame piece is registered.
    for (int index : {29, -1}) {
        SMS::SceneData sd = k().sms().MakeScene(index);
        EXPECT_EQ(sd.blockArray.Lines(), 0);
        EXPECT_TRUE(pieces().empty());
    }
}

TEST_F(SceneBuilderTest, MakeSceneWithoutAnIndexBuildsTheLevelAfterTheLastCleared) {
    Open({.storedCompleteScene = 4});
    // Stored progress is the index of the last cleared level, so 4 leads to index 5, and the move
    // allowance is read from that same entry.
    k().sms().MakeScene();
    EXPECT_EQ(S::sCurrentSceneNumber, 5);
    EXPECT_EQ(S::sMoveCounter, SMS::sMoveCounter[5]);
}

}  // namespace
