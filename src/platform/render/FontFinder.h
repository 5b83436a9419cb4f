#pragma once
// Finds the UI fonts on this machine through fontconfig: a rounded sans for Latin text and
// a Japanese gothic face, each with fallbacks, so text still shows on a bare system.
#include <string>
#include <vector>

namespace platform::render {

enum class FontFace { Latin, Japanese };

// Font files for the face, best first, without duplicates; empty when fontconfig finds none.
std::vector<std::string> FontFilesFor(FontFace face);

}  // namespace platform::render
