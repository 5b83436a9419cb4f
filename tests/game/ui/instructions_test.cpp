// The two instruction images beside the board: their words, and the levels they show on.
#include <gtest/gtest.h>

#include "game/flow/StatusControlScript.h"
#include "game/support/PresentationKit.h"

namespace {

using presentationtest::PresentationKit;

// The images as the game scene holds them: named after their template, not "(Clone)".
platform::GameObject& Place(PresentationKit& kit, const std::string& name) {
    auto& image = kit.scene().Instantiate(name);
    // The words depend on the object's exact name, so the "(Clone)" ending has to go before the
    // first frame runs.
    image.SetName(name);
    return image;
}

std::string Label(platform::GameObject& image) { return image.Find("Text")->text->text; }

TEST(Instructions, TheWordsFollowTheDeviceLanguageAndTheImagesName) {
    struct Row {
        const char* language;
        const char* can;
        const char* cannot;
    } rows[] = {
        {"ja", "動く", "動かない"},
        {"en", "Can move", "Can't move"},
        {"zh", "Can move", "Can't move"},
        {"ko", "Can move", "Can't move"},
        {"fr", "Can move", "Can't move"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        PresentationKit kit({.language = row.language});
        auto& can = Place(kit, "ImageCan");
        auto& cannot = Place(kit, "ImageCannot");
        // The labels are read only after a frame has run with the final names and the kit's
        // language in place.
        kit.Frame();
        EXPECT_EQ(Label(can), row.can);
        EXPECT_EQ(Label(cannot), row.cannot);
    }
}

TEST(Instructions, AnyOtherNameMeansATileThatStaysPut) {
    PresentationKit kit;
    auto& image = kit.scene().Instantiate("ImageCan");  // "ImageCan(Clone)"
    kit.Frame();
    EXPECT_EQ(Label(image), "Can't move");
}

TEST(Instructions, TheyShowOnTheFirstThreeLevelsAndGoInTheFirstFrameOfTheFourth) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        PresentationKit kit;
        // Levels count from 0, so 0, 1 and 2 are the first three and 3 is the fourth. The number
        // is static and is set before the images are made, so that their first frame already sees
        // it.
        StatusControlScript::sCurrentSceneNumber = level;
        Place(kit, "ImageCan");
        Place(kit, "ImageCannot");
        kit.Frames(5);
        EXPECT_EQ(kit.Count("ImageCan"), 1);
        EXPECT_EQ(kit.Count("ImageCannot"), 1);
    }

    PresentationKit kit;
    StatusControlScript::sCurrentSceneNumber = 3;
    Place(kit, "ImageCan");
    Place(kit, "ImageCannot");
    kit.Frame();
    EXPECT_EQ(kit.Count("ImageCan"), 0);
    EXPECT_EQ(kit.Count("ImageCannot"), 0);
    // Each image has a child named "Text", so finding none in the whole scene shows that both
    // labels are gone, not just their parents.
    EXPECT_EQ(kit.scene().Find("Text"), nullptr) << "their labels go with them";
}

TEST(Instructions, ReachingTheFourthLevelRemovesThemMidGame) {
    PresentationKit kit;
    StatusControlScript::sCurrentSceneNumber = 2;
    Place(kit, "ImageCan");
    kit.Frames(3);
    EXPECT_EQ(kit.Count("ImageCan"), 1);
    // The image has already lived through three frames on level 2, so its removal shows that the
    // level is looked at again during play and not only when the image starts.
    StatusControlScript::sCurrentSceneNumber = 3;
    kit.Frame();
    EXPECT_EQ(kit.Count("ImageCan"), 0);
}

}  // namespace
