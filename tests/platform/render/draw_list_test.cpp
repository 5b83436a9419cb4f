// Which objects a frame draws and in what order.
#include <gtest/gtest.h>

#include "platform/BehaviourRegistry.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "platform/render/DrawList.h"
#include "support/TempAssets.h"

namespace {

using platform::render::DrawItem;

class DrawList : public ::testing::Test {
protected:
    DrawList() : templates(assets.Root()), scene(templates, registry) {}
    platform::GameObject& WithSprite(const std::string& name, int order, platform::GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent);
        platform::SpriteRenderer s;
        // Any name that is not empty will do here; an object whose sprite name is empty is left
        // out of the list, as the NoArt case shows.
        s.sprite = "tile";
        s.sortingOrder = order;
        o.sprite = s;
        return o;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        // An object with both a sprite and a label gives two items, so the label's gets a suffix
        // to tell them apart.
        for (const DrawItem& item : platform::render::CollectDrawItems(scene))
            names.push_back(item.object->Name() + (item.kind == DrawItem::Text ? ":text" : ""));
        return names;
    }
    // The order of these members matters: templates is built from the assets' root, and scene from
    // templates and registry, so each must be declared after what it uses.
    TempAssets assets;
    platform::Templates templates;
    platform::BehaviourRegistry registry;
    platform::Scene scene;
};

TEST_F(DrawList, SortsByOrderThenCreationWithLabelsByTheirOwnOrder) {
    WithSprite("B", 2);
    WithSprite("A", 1);
    WithSprite("C", 2);
    auto& label = WithSprite("Sign", 0);
    label.text = platform::TextLabel{};
    label.text->text = "3";
    label.text->sortingOrder = 2;
    WithSprite("Low", -5);
    // Three items share order 2. B and C were created before Sign, so Sign's label follows them,
    // although its sprite, at order 0, is drawn second.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Sign", "A", "B", "C", "Sign:text"}));
}

TEST_F(DrawList, SkipsWhatCannotShow) {
    auto& hiddenParent = scene.CreateObject("HiddenParent");
    hiddenParent.SetActive(false);
    // Middle is itself active, so Grandchild is hidden only if the check climbs past its direct
    // parent.
    auto& middle = scene.CreateObject("Middle", &hiddenParent);
    WithSprite("Grandchild", 0, &middle);
    WithSprite("Disabled", 0).sprite->enabled = false;
    WithSprite("NoArt", 0).sprite->sprite.clear();
    auto& emptyLabel = scene.CreateObject("EmptyLabel");
    emptyLabel.text = platform::TextLabel{};
    auto& gone = WithSprite("Gone", 0);
    // The list is collected with no scene update in between, so a destroyed object must drop out
    // at once.
    scene.Destroy(&gone);
    WithSprite("Shown", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Shown"}));
}

TEST_F(DrawList, MaskBoxesCombineOffsetAndScaleAroundTheWorldPosition) {
    auto& parent = scene.CreateObject("Parent");
    parent.SetLocalPosition({1, 1, 0});
    // The negative x scale moves the centre left, 1 + 0.5 × -2 = 0, yet the box's width must still
    // come out positive, with min below max.
    parent.SetLocalScale({-2, 3, 1});
    auto& m = scene.CreateObject("Mask", &parent);
    m.mask = platform::SpriteMask{{1, 2}, {0.5f, -0.5f}};
    auto& off = scene.CreateObject("Off");
    off.mask = platform::SpriteMask{};
    off.SetActive(false);

    const auto boxes = platform::render::CollectMaskBoxes(scene);
    // Stops the test here if the count is wrong, since the lines below read the first box. The
    // inactive Off must add none.
    ASSERT_EQ(boxes.size(), 1u);
    // Centre (1 - 1, 1 - 1.5); size 2 × 6.
    EXPECT_FLOAT_EQ(boxes[0].min.x, -1);
    EXPECT_FLOAT_EQ(boxes[0].max.x, 1);
    EXPECT_FLOAT_EQ(boxes[0].min.y, -3.5f);
    EXPECT_FLOAT_EQ(boxes[0].max.y, 2.5f);
}

}  // namespace
