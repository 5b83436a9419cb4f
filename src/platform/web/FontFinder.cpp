#include "platform/render/FontFinder.h"

namespace platform::render {

// A page has no font configuration: the build packs one file per face, cut down to the
// characters the game's texts use, at a fixed place in the page's file system.
std::vector<std::string> FontFilesFor(FontFace face) {
    return {face == FontFace::Japanese ? "/fonts/japanese.ttf" : "/fonts/latin.ttf"};
}

// Nothing to look up.
void LookUpFontsAhead() {}

}  // namespace platform::render
