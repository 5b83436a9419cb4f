#pragma once
// Drawing a scene through its main camera: sprites by sorting order (ties by creation),
// mask interaction against the scene's sprite masks, tint, mirroring by negative scale,
// world-space text labels. SVG sprites are rasterised at the target's pixel density.
#include <memory>
#include <string>

namespace platform {

class Scene;
class Templates;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Scene& scene) = 0;
    // Writes the last drawn frame as a PNG; false on failure (logged).
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The language of the text to draw, a two-letter code as DetectLanguage gives ("en"):
    // text outside ASCII is drawn in the face for that language's script.
    virtual void SetTextLanguage(const std::string& language) = 0;
};

// Software renderer to an offscreen surface of the given size (headless screenshots).
std::unique_ptr<Renderer> MakeSoftwareRenderer(Templates& templates, int width, int height);

}  // namespace platform
