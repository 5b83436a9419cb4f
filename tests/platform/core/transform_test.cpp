// World placement through parents: turned, scaled and mirrored parents.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TempAssets.h"

namespace {

// Checks how local position, turn and scale combine through a parent into world values, and how
// objects are found by name or path. The fixture builds a scene directly, without an engine,
// because the results are read straight after the setters and no frame has to run.
class TransformTest : public ::testing::Test {
protected:
    TempAssets assets;
    platform::Templates templates{assets.Root()};
    platform::BehaviourRegistry registry;
    // Members are built in the order they are declared, so templates and registry must stay above
    // the scene that takes them.
    platform::Scene scene{templates, registry};
};

TEST_F(TransformTest, ChildWorldPositionFollowsTurnedScaledParent) {
    auto& parent = scene.CreateObject("p");
    parent.SetLocalPosition({1, 1, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    auto& child = scene.CreateObject("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    auto w = child.WorldPosition();
    EXPECT_NEAR(w.x, 1, 1e-5);
    // Local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (1, 1) to
    // (1, 3).
    EXPECT_NEAR(w.y, 3, 1e-5);
    EXPECT_NEAR(child.WorldRotation(), 90, 1e-4);
    // The way back undoes those steps in reverse, which gives the child a local position of (-0.5,
    // 0.5).
    child.SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(child.WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 0, 1e-5);
}

TEST_F(TransformTest, MirroredParentMirrorsChildPositionAndScale) {
    auto& parent = scene.CreateObject("p");
    parent.SetLocalScale({-1, 1, 1});
    auto& child = scene.CreateObject("c", &parent);
    child.SetLocalPosition({0.25f, 0.1f, 0});
    child.SetLocalRotation(30);
    EXPECT_NEAR(child.WorldPosition().x, -0.25f, 1e-6);
    EXPECT_LT(child.WorldScale().x, 0);
    EXPECT_NEAR(child.WorldRotation(), 330, 1e-3);  // a mirrored turn runs the other way
}

TEST_F(TransformTest, LocalRotationReadsBackFrom0ToUnder360) {
    auto& o = scene.CreateObject("o");
    // Whole turns are added or removed: -90 + 360 is 270, and 450 - 360 is 90. 360 itself reads as
    // 0.
    for (auto [set, read] : std::vector<std::pair<float, float>>{{-90, 270}, {360, 0}, {450, 90}, {-1, 359}, {0, 0}}) {
        o.SetLocalRotation(set);
        EXPECT_FLOAT_EQ(o.LocalRotation(), read) << set;
    }
}

TEST_F(TransformTest, FindByChildPathAndByName) {
    auto& root = scene.CreateObject("Canvas");
    auto& text = scene.CreateObject("Text", &root);
    EXPECT_EQ(root.Find("Text"), &text);
    EXPECT_EQ(root.Find("Nope"), nullptr);
    // FindPath starts at the top of the scene and includes the root's name, root.Find starts below
    // the root, and scene.Find needs only the name at any depth.
    EXPECT_EQ(scene.FindPath("Canvas/Text"), &text);
    EXPECT_EQ(scene.Find("Text"), &text);
}

}  // namespace
