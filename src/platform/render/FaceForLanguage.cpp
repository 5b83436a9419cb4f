#include "platform/render/FontFinder.h"

namespace platform::render {

FontFace FaceForLanguage(const std::string& language) { return language == "ja" ? FontFace::Japanese : FontFace::Latin; }

}  // namespace platform::render
