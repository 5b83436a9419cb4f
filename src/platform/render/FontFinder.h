#pragma once
// Finds the UI fonts: a rounded sans for Latin text and a Japanese gothic face. On the desktop
// fontconfig finds them, each with fallbacks, so text still shows on a bare system; in a page
// they are files the build packed.
#include <string>
#include <vector>

namespace platform::render {

enum class FontFace { Latin, Japanese };

// The face for text outside ASCII in `language` (a two-letter code): the one for its script
// where there is one, else the Latin face.
FontFace FaceForLanguage(const std::string& language);

// The face that draws `text` (UTF-8, not only ASCII) under a language's face: kana and kanji
// need the Japanese face in any language ("日本語" named in an English menu).
FontFace FaceForText(const std::string& text, FontFace languageFace);

// Font files for the face, best first, without duplicates; empty when none is found. The
// fonts are looked up once a process.
std::vector<std::string> FontFilesFor(FontFace face);
// Starts that lookup in the background, so that text drawn later need not wait for it.
void LookUpFontsAhead();

}  // namespace platform::render
