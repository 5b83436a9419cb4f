// Which face draws text outside ASCII for the language the renderer is told.
#include <gtest/gtest.h>

#include "platform/render/FontFinder.h"

namespace {

using platform::render::FaceForLanguage;
using platform::render::FontFace;

TEST(FaceForLanguage, JapaneseTextGetsTheFaceWithItsScript) { EXPECT_EQ(FaceForLanguage("ja"), FontFace::Japanese); }

TEST(FaceForLanguage, ALanguageWithoutAFaceOfItsOwnGetsTheLatinFace) {
    for (const char* language : {"en", "de", "", "device"}) EXPECT_EQ(FaceForLanguage(language), FontFace::Latin) << language;
}

}  // namespace
