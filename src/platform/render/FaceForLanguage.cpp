#include "platform/render/FontFinder.h"

#include <cstddef>

namespace platform::render {

FontFace FaceForLanguage(const std::string& language) { return language == "ja" ? FontFace::Japanese : FontFace::Latin; }

FontFace FaceForText(const std::string& text, FontFace languageFace) {
    // In UTF-8, U+3000 to U+9FFF (punctuation, kana, kanji) start with the bytes E3 to E9,
    // and the full-width forms U+FF00 to U+FFEF with EF BC to EF BF.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool cjk = lead >= 0xE3 && lead <= 0xE9;
        const bool fullWidth = lead == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBC;
        if (cjk || fullWidth) return FontFace::Japanese;
    }
    return languageFace;
}

}  // namespace platform::render
