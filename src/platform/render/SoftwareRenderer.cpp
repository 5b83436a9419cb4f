// The headless renderer: draws into an offscreen surface, so screenshots work with no
// display at all (SDL_VIDEODRIVER=dummy).
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneDrawer.h"

namespace platform {

namespace {

// Holds the surface, the SDL renderer that draws on it and the scene drawer that Draw hands each
// scene to, each built on the one before. The surface is plain memory, so a screenshot is a matter
// of writing out its pixels, with no window to read back from.
class SoftwareRenderer final : public Renderer {
public:
    SoftwareRenderer(Templates& templates, int width, int height) {
        if (width <= 0 || height <= 0)
            throw std::invalid_argument("software renderer needs a positive size, got " + std::to_string(width) +
                                        "x" + std::to_string(height));
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        // A step that fails throws with SDL's own message, and the handles filled so far release
        // what they hold as the exception leaves.
        if (!surface_) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!renderer_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
        drawer_ = std::make_unique<render::SceneDrawer>(renderer_.get(), templates);
    }

    ~SoftwareRenderer() override {
        drawer_.reset();  // its textures belong to the renderer
    }

    void Draw(Scene& scene) override {
        drawer_->Draw(scene, surface_->w, surface_->h);
        // SDL may queue draw commands; flushing runs them, so the surface holds the finished frame
        // when this returns.
        SDL_RenderFlush(renderer_.get());
    }

    bool SaveScreenshot(const std::string& pngPath) override {
        SDL_RenderFlush(renderer_.get());
        std::string why;
        if (!render::SavePngFile(surface_.get(), pngPath, why)) {
            Log::Error("screenshot not saved to " + pngPath + ": " + why);
            return false;
        }
        return true;
    }

    int Width() const override { return surface_->w; }
    int Height() const override { return surface_->h; }
    void SetTextLanguage(const std::string& language) override { drawer_->SetTextLanguage(language); }

private:
    // Declared in order of dependence: members are destroyed last to first, so the renderer goes
    // before the surface it draws on.
    render::SurfacePtr surface_;
    render::RendererPtr renderer_;
    std::unique_ptr<render::SceneDrawer> drawer_;
};

}  // namespace

std::unique_ptr<Renderer> MakeSoftwareRenderer(Templates& templates, int width, int height) {
    return std::make_unique<SoftwareRenderer>(templates, width, height);
}

}  // namespace platform
