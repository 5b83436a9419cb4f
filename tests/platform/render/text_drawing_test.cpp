// World-space text labels: drawn in the Latin and the Japanese face, aligned around their
// object, sized by the world scale, several lines tall.
#include "platform/support/RenderFixture.h"

#include "platform/render/FontFinder.h"

namespace render_test {
namespace {

class TextDrawing : public RenderTest {
protected:
    platform::GameObject& Label(const std::string& text, platform::TextAlign align = platform::TextAlign::Center,
                                platform::Vec3 at = {}) {
        auto& o = scene.CreateObject("Label");
        o.SetLocalPosition(at);
        platform::TextLabel label;
        label.text = text;
        label.fontSize = 0.5f;  // 16 pixels
        label.align = align;
        o.text = label;
        return o;
    }
    Shot::Ink InkOf(const Shot& shot) const { return shot.InkAgainst(Background()); }
};

TEST_F(TextDrawing, LatinAndJapaneseLabelsDrawInk) {
    Label("Can move");
    auto latin = Draw();
    EXPECT_GT(InkOf(*latin).count, 20);

    // Kana are drawn in the Japanese face whatever the language.
    scene.FindPath("Label")->text->text = "動く";
    const auto inEnglish = InkOf(*Draw());
    renderer->SetTextLanguage("ja");
    auto japanese = Draw();
    const auto ink = InkOf(*japanese);
    EXPECT_GT(ink.count, 20);
    EXPECT_EQ(ink.count, inEnglish.count);
    // Two full-width glyphs of 16 pixels, centred on the origin.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, kWidth / 2.0, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, kHeight / 2.0, 4);

    // Other text beyond ASCII takes the language's face: the Japanese one draws it differently.
    scene.FindPath("Label")->text->text = "Café";
    const auto accentedInJapanese = InkOf(*Draw());
    renderer->SetTextLanguage("en");
    EXPECT_NE(InkOf(*Draw()).count, accentedInJapanese.count);
}

// The Japanese face draws Latin descenders below its own descent: the "g" of "English" in
// a Japanese menu must reach below the line of letters without one, not be cut off there.
TEST_F(TextDrawing, LatinDescendersInTheJapaneseFaceAreDrawnWhole) {
    renderer->SetTextLanguage("ja");
    auto& label = Label("言語: Enlish");
    const auto flat = InkOf(*Draw());
    label.text->text = "言語: English";
    const auto descending = InkOf(*Draw());
    EXPECT_GE(descending.bottom - descending.top, flat.bottom - flat.top + 2) << "the g's tail is drawn";
}

TEST_F(TextDrawing, FacesComeFromDifferentFontFiles) {
    const auto latin = platform::render::FontFilesFor(platform::render::FontFace::Latin);
    const auto japanese = platform::render::FontFilesFor(platform::render::FontFace::Japanese);
    ASSERT_FALSE(latin.empty());
    ASSERT_FALSE(japanese.empty());
    EXPECT_NE(latin.front(), japanese.front());
}

TEST_F(TextDrawing, LabelTakesItsColour) {
    Label("MMMM").text->color = {0, 0, 255, 255};
    auto shot = Draw();
    // Glyph cores are the label's colour (blending may round a step); edges mix with the background.
    int blue = 0, other = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = shot->At(x, y);
            if (c.r <= 3 && c.g <= 3 && c.b >= 250) ++blue;
            // Every other pixel lies between the background and blue.
            else if (c.r > 246 || c.g > 235 || c.b < 217) ++other;
        }
    EXPECT_GE(blue, 4);
    EXPECT_EQ(other, 0);
}

TEST_F(TextDrawing, AlignmentPlacesTheTextAroundTheAnchor) {
    struct Case {
        platform::TextAlign align;
        bool leftOfAnchor, rightOfAnchor;
    };
    for (const Case c : {Case{platform::TextAlign::Left, false, true}, Case{platform::TextAlign::Center, true, true},
                         Case{platform::TextAlign::Right, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto& label = Label("Level 12", c.align);
        const auto ink = InkOf(*Draw());
        const int anchor = kWidth / 2;
        EXPECT_EQ(ink.left < anchor - 4, c.leftOfAnchor);
        EXPECT_EQ(ink.right > anchor + 4, c.rightOfAnchor);
        scene.Destroy(&label);
        scene.FlushDestroyed();
    }
}

TEST_F(TextDrawing, ScaleAndLinesMakeTheTextLarger) {
    auto& label = Label("Aa");
    const auto small = InkOf(*Draw());
    label.SetLocalScale({2, 2, 1});
    const auto large = InkOf(*Draw());
    EXPECT_NEAR(large.bottom - large.top, 2.0 * (small.bottom - small.top), 3);
    EXPECT_NEAR(large.right - large.left, 2.0 * (small.right - small.left), 3);

    label.SetLocalScale({1, 1, 1});
    label.text->text = "Aa\nAa";
    const auto twoLines = InkOf(*Draw());
    EXPECT_GT(twoLines.bottom - twoLines.top, 1.8 * (small.bottom - small.top));
    EXPECT_NEAR(twoLines.right - twoLines.left, small.right - small.left, 1);
}

TEST_F(TextDrawing, AWidestWidthShrinksOnlyTextThatIsWider) {
    auto& label = Label("Lost in the warp!");
    const auto natural = InkOf(*Draw());
    const float naturalUnits = static_cast<float>(natural.right - natural.left) / kPixelsPerUnit;
    label.text->maxWidth = 0.5f * naturalUnits;
    const auto fitted = InkOf(*Draw());
    EXPECT_LE(fitted.right - fitted.left, 0.5 * (natural.right - natural.left) + 1);
    EXPECT_LT(fitted.bottom - fitted.top, natural.bottom - natural.top) << "smaller, not squeezed";
    label.text->maxWidth = 2.0f * naturalUnits;
    const auto roomy = InkOf(*Draw());
    EXPECT_EQ(roomy.right - roomy.left, natural.right - natural.left);
}

TEST_F(TextDrawing, BoldTextHasMoreInk) {
    auto& label = Label("Donut");
    const int regular = InkOf(*Draw()).count;
    label.text->bold = true;
    const int bold = InkOf(*Draw()).count;
    EXPECT_GT(bold, regular);
}

}  // namespace
}  // namespace render_test
