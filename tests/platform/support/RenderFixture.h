#pragma once
// A small scene drawn by the offscreen renderer and read back as a PNG: 180 × 320 pixels
// with the default camera (half-height 5), so one world unit is 32 pixels and the world
// origin is at pixel (90, 160).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/BehaviourRegistry.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "support/TempAssets.h"

// SDL_Color is a global type, so its comparison lives beside it for the test macros to find.
inline bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
    return out << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

namespace render_test {

constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr float kPixelsPerUnit = 32;

// A 256 × 256 SVG (one world unit) with the given body.
inline std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">" + body +
           "</svg>";
}
inline std::string SolidSvg(const std::string& fill) {
    return Svg("<rect x=\"0\" y=\"0\" width=\"256\" height=\"256\" fill=\"" + fill + "\"/>");
}

// A drawn frame read back from its PNG.
class Shot {
public:
    explicit Shot(const std::string& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (loaded != nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The pixel at a world point under the default camera.
    SDL_Color AtWorld(float x, float y) const {
        return At(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit), static_cast<int>(kHeight / 2 - y * kPixelsPerUnit));
    }
    // Pixels that differ from `background` in a rectangle, and their bounding box.
    struct Ink {
        int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    Ink InkAgainst(SDL_Color background) const {
        Ink ink;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                if (At(x, y) == background) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class RenderTest : public ::testing::Test {
protected:
    RenderTest()
        : templates(assets.Root()),
          scene(templates, registry),
          renderer(platform::MakeSoftwareRenderer(templates, kWidth, kHeight)) {}

    void WriteSprite(const std::string& name, const std::string& svg) { assets.Write("sprites/" + name + ".svg", svg); }

    platform::GameObject& Sprite(const std::string& name, const std::string& sprite, platform::Vec3 at = {},
                                 int order = 0) {
        auto& o = scene.CreateObject(name);
        o.SetLocalPosition(at);
        platform::SpriteRenderer s;
        s.sprite = sprite;
        s.sortingOrder = order;
        o.sprite = s;
        return o;
    }

    // Draws the scene and reads the frame back.
    std::unique_ptr<Shot> Draw() {
        renderer->Draw(scene);
        const std::string png = assets.Root() + "/shot" + std::to_string(++shots_) + ".png";
        EXPECT_TRUE(renderer->SaveScreenshot(png));
        auto shot = std::make_unique<Shot>(png);
        EXPECT_TRUE(shot->Loaded()) << IMG_GetError();
        return shot;
    }

    SDL_Color Background() const {
        const platform::Color c = scene.MainCamera().background;
        return {c.r, c.g, c.b, 255};
    }

    TempAssets assets;
    platform::Templates templates;
    platform::BehaviourRegistry registry;
    platform::Scene scene;
    std::unique_ptr<platform::Renderer> renderer;

private:
    int shots_ = 0;
};

inline const SDL_Color kRed{255, 0, 0, 255};
inline const SDL_Color kBlue{0, 0, 255, 255};
inline const SDL_Color kGreen{0, 255, 0, 255};
inline const SDL_Color kBand{0x2B, 0x1F, 0x18, 255};

}  // namespace render_test
