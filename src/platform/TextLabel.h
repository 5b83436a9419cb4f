#pragma once
// A world-space text label, drawn with the UI font (for text outside ASCII, a face for the
// script of the renderer's text language). Lines are separated by '\n'.
#include <string>

#include "platform/Vec.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextLabel {
    std::string text;
    float fontSize = 0.3f;       // line height in world units before the object's scale
    Color color{59, 42, 32, 255};
    TextAlign align = TextAlign::Center;
    int sortingOrder = 100;
    bool bold = false;
    // The widest the text may be drawn, in world units before the object's scale; a longer
    // text is drawn smaller to fit. 0: no limit.
    float maxWidth = 0.0f;
    friend bool operator==(const TextLabel&, const TextLabel&) = default;
};

// Marks a world-space UI layer. Behaviours hand it the main camera, as a phone engine wants;
// here drawing always uses the main camera, so the reference only records that it was set.
struct Canvas {
    bool cameraSet = false;
};

}  // namespace platform
