// Which face draws text outside ASCII for the language the renderer is told.
#include <gtest/gtest.h>

#include "platform/render/FontFinder.h"

namespace {

using platform::render::FaceForLanguage;
using platform::render::FaceForText;
using platform::render::FontFace;

TEST(FaceForLanguage, JapaneseTextGetsTheFaceWithItsScript) { EXPECT_EQ(FaceForLanguage("ja"), FontFace::Japanese); }

TEST(FaceForLanguage, ALanguageWithoutAFaceOfItsOwnGetsTheLatinFace) {
    for (const char* language : {"en", "de", "", "device"}) EXPECT_EQ(FaceForLanguage(language), FontFace::Latin) << language;
}

TEST(FaceForText, KanaAndKanjiTakeTheJapaneseFaceInEveryLanguage) {
    struct Case {
        const char* text;
        FontFace latin, japanese;  // the face under the Latin and under the Japanese language face
    };
    for (const Case& c : {Case{"Language: 日本語", FontFace::Japanese, FontFace::Japanese},
                          Case{"ひらがな", FontFace::Japanese, FontFace::Japanese},
                          Case{"Ｅ１", FontFace::Japanese, FontFace::Japanese},
                          Case{"★★★ ≤ 3", FontFace::Latin, FontFace::Japanese},
                          Case{"Café", FontFace::Latin, FontFace::Japanese}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FaceForText(c.text, FontFace::Latin), c.latin);
        EXPECT_EQ(FaceForText(c.text, FontFace::Japanese), c.japanese);
    }
}

}  // namespace
