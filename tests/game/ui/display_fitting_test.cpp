// Display fitting: the portrait design on phones and tablets of other shapes.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/DisplaySettingScript.h"
#include "game/support/PresentationKit.h"
#include "support/TempAssets.h"

namespace {

using presentationtest::PresentationKit;

// Fits a camera to a given screen size and reads back its viewport and orthographic size. A screen
// wider than the design keeps its view height and gets a narrower, centred viewport; a taller one
// keeps the full viewport and gets a larger orthographic size. The fitting takes place while the
// behaviour is being added, so verticalDisp and the camera size have to be set beforehand, and the
// results can be read without running a frame.
DisplaySettingScript& Fit(PresentationKit& kit, bool verticalDisp = true) {
    auto script = std::make_unique<DisplaySettingScript>();
    script->verticalDisp = verticalDisp;
    auto& object = kit.scene().CreateObject("DisplaySetting");
    return static_cast<DisplaySettingScript&>(object.AddBehaviour(std::move(script)));
}

struct Screen {
    int w, h;
    bool portrait;
    float rectR;
    platform::Rect viewport;
    float sizeFactor;
    float across;   // world units seen across
    float centreY;  // of the picture
};

TEST(DisplayFitting, EachScreenShapeGetsItsViewportOrItsTallerView) {
    const Screen screens[] = {
        {1080, 1920, true, 1.0f, {0, 0, 1, 1}, 1.0f, 5.625f, 0},             // exactly 9:16: nothing changes
        {720, 1280, true, 1.0f, {0, 0, 1, 1}, 1.0f, 5.625f, 0},
        {1080, 2304, true, 1.2f, {0, 0, 1, 1}, 1.2f, 5.625f, 0},             // taller phones see more height
        {1080, 2340, true, 1.21875f, {0, 0, 1, 1}, 1.21875f, 5.625f, 0},
        // Not tall enough for the thumb row below the board with the picture centred: moved up,
        // and where even then it is not, a little smaller too, showing more than the width.
        {1080, 2160, true, 1.125f, {0, 0, 1, 1}, 1.125f, 5.625f, -0.315f},
        {1080, 2280, true, 1.1875f, {0, 0, 1, 1}, 1.1875f, 5.625f, -0.0525f},
        {1080, 1930, true, 1.0052084f, {0, 0, 1, 1}, 1.0980978f, 6.1447961f, -0.4279891f},
        {1536, 2048, true, 0.75f, {0.125f, 0, 0.75f, 1}, 1.0f, 5.625f, 0},  // 3:4 tablet: centred, bands beside
        {1920, 1080, false, 1.0f, {0, 0, 1, 1}, 1.0f, 17.777778f, 0},       // a landscape design on 16:9
        {2560, 1080, false, 0.75f, {0.125f, 0, 0.75f, 1}, 1.0f, 17.777778f, 0},
        {1440, 1080, false, 1.3333334f, {0, 0, 1, 1}, 1.3333334f, 17.777778f, 0},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << (s.portrait ? " portrait" : " landscape"));
        PresentationKit kit({.width = s.w, .height = s.h});
        kit.camera().orthographicSize = 5.0f;
        DisplaySettingScript& fit = Fit(kit, s.portrait);
        EXPECT_FLOAT_EQ(fit.sw, static_cast<float>(s.w));
        EXPECT_FLOAT_EQ(fit.sh, static_cast<float>(s.h));
        EXPECT_FLOAT_EQ(fit.rectR, s.rectR);
        EXPECT_NEAR(fit.sizeR, s.sizeFactor, 1e-5f);
        const platform::Rect& vp = kit.camera().viewport;
        EXPECT_FLOAT_EQ(vp.x, s.viewport.x);
        EXPECT_FLOAT_EQ(vp.y, s.viewport.y);
        EXPECT_FLOAT_EQ(vp.w, s.viewport.w);
        EXPECT_FLOAT_EQ(vp.h, s.viewport.h);
        EXPECT_NEAR(kit.camera().orthographicSize, 5.0f * s.sizeFactor, 1e-5f);
        EXPECT_NEAR(kit.camera().position.y, s.centreY, 1e-5f);
        EXPECT_FLOAT_EQ(kit.camera().position.x, 0.0f);
        // The whole design is on screen either way: at least 9 units across per 16 up, its top
        // edge and its bottom one in view.
        const float visibleWidth = 2 * kit.camera().orthographicSize * (vp.w * s.w) / s.h;
        EXPECT_NEAR(visibleWidth, s.across, 1e-4f);
        EXPECT_GE(kit.camera().position.y + kit.camera().orthographicSize + 1e-5f, 5.0f);
        EXPECT_LE(kit.camera().position.y - kit.camera().orthographicSize, -5.0f);
    }
}

TEST(DisplayFitting, TheSceneTemplateFitsOnCreationAndIsPortrait) {
    PresentationKit kit({.width = 1536, .height = 2048});
    auto& object = kit.scene().Instantiate("DisplaySetting");
    auto* fit = object.GetBehaviour<DisplaySettingScript>();
    ASSERT_NE(fit, nullptr);
    EXPECT_TRUE(fit->verticalDisp);
    // The viewport is 0.75 wide, and the remaining 0.25 is split evenly between the two sides.
    EXPECT_FLOAT_EQ(kit.camera().viewport.x, 0.125f);
    EXPECT_FLOAT_EQ(kit.camera().viewport.w, 0.75f);
}

TEST(DisplayFitting, AResizedScreenIsFittedAgainAtTheNextSceneStartOnly) {
    TempAssets assets;
    assets.Write("templates/DisplaySetting.json",
                 R"({"name": "DisplaySetting", "components": [{"type": "DisplaySettingScript"}]})");
    // The scene states its own camera size, so the fit after a reload starts from 5 again and not
    // from an already enlarged value.
    assets.Write("scenes/fit.json", R"({"camera": {"size": 5}, "objects": [{"template": "DisplaySetting"}]})");
    PresentationKit kit({.width = 1536, .height = 2048, .assets = assets.Root()});
    kit.scene().LoadScene("fit");
    EXPECT_FLOAT_EQ(kit.camera().viewport.w, 0.75f);

    // Mid-scene the fitting stays as it was.
    kit.engine().SetScreenSize(1080, 2160);
    kit.Frames(3);
    EXPECT_FLOAT_EQ(kit.camera().viewport.w, 0.75f);
    EXPECT_FLOAT_EQ(kit.camera().orthographicSize, 5.0f);

    // The next start of the scene fits the new shape, bands from the old one gone.
    kit.scene().LoadScene("fit");
    EXPECT_FLOAT_EQ(kit.camera().viewport.x, 0.0f);
    EXPECT_FLOAT_EQ(kit.camera().viewport.w, 1.0f);
    // 5 * 1.125 for the 1080x2160 screen.
    EXPECT_FLOAT_EQ(kit.camera().orthographicSize, 5.625f);
}

TEST(DisplayFitting, AScreenWithoutAreaLeavesTheCameraAsItWas) {
    // Without a width or a height there is no aspect ratio to work with. Each zero is tried alone,
    // then both together.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1080, 0}, std::pair{0, 1920}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        PresentationKit kit({.width = w, .height = h});
        // Capturing starts after the kit is built, so the single line counted below comes from the
        // fitting.
        platform::LogCapture log;
        Fit(kit);
        EXPECT_FLOAT_EQ(kit.camera().orthographicSize, 5.0f);
        EXPECT_FLOAT_EQ(kit.camera().viewport.w, 1.0f);
        EXPECT_FLOAT_EQ(kit.camera().viewport.x, 0.0f);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(DisplayFitting, SetDisplayRatioCentresTheDesignAspectEvenWhenItIsWiderThanTheScreen) {
    struct Case {
        int w, h;
        float dw, dh;
        float x, width;
    } cases[] = {
        {1536, 2048, 9, 16, 0.125f, 0.75f},
        {1080, 1920, 9, 16, 0.0f, 1.0f},
        {1080, 1920, 3, 4, -0.1666667f, 1.3333334f},  // wider than the screen: spills both sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " for " << c.dw << ":" << c.dh);
        PresentationKit kit({.width = c.w, .height = c.h});
        // No camera is passed in; the static function reaches the kit's camera, so the kit has to
        // exist first.
        DisplaySettingScript::SetDisplayRatio(c.dw, c.dh);
        EXPECT_NEAR(kit.camera().viewport.x, c.x, 1e-6f);
        EXPECT_FLOAT_EQ(kit.camera().viewport.y, 0.0f);
        EXPECT_NEAR(kit.camera().viewport.w, c.width, 1e-6f);
        EXPECT_FLOAT_EQ(kit.camera().viewport.h, 1.0f);
        // Unlike the fitting at start, this call changes the viewport alone, even for a design
        // that does not fit.
        EXPECT_FLOAT_EQ(kit.camera().orthographicSize, 5.0f);
    }
}

}  // namespace
