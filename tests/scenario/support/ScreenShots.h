#pragma once
// Screenshots of the real game for the scenarios that look at the screen: PNGs kept in the
// build folder (screenshots/*.png) for a person to look at, read back for their pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {

namespace fs = std::filesystem;

inline fs::path ShotFile(const std::string& name) {
    fs::path dir = fs::path(DONUTDROP_BINARY).parent_path() / "screenshots";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// A saved screenshot read back, for its pixels.
class Picture {
public:
    explicit Picture(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    platform::Color At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

inline bool Same(platform::Color a, platform::Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline bool NearWhite(platform::Color c) { return c.r > 235 && c.g > 235 && c.b > 235; }
// The contrast of two colours as legibility guidelines measure it, 1 to 21.
inline double ContrastRatio(platform::Color a, platform::Color b) {
    const auto channel = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](platform::Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline bool Darker(platform::Color c, platform::Color than) { return c.r + c.g + c.b + 60 < than.r + than.g + than.b; }

// Pixels within `half` pixels of `centre` that pass `test`.
template <class Test>
int CountAround(const Picture& picture, platform::Vec2 centre, int half, Test test) {
    int n = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
            if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() && test(picture.At(x, y))) ++n;
    return n;
}

class Screenshots : public ::testing::Test {
protected:
    void Open(PlayOptions options, int completeScene = -1, int lives = 6, bool metPieces = true) {
        settings.Seed([&](platform::SettingsStore& s) {
            if (!metPieces) s.DeleteAll();  // a new player: the settings file starts as one who met them all
            s.SetInt("CompleteScene", completeScene);
            s.SetInt("RemainLife", lives);
        });
        game = std::make_unique<PlayedGame>(settings, options);
    }
    // Saves the current frame under `name` and reads it back.
    std::unique_ptr<Picture> Shoot(const std::string& name) {
        const fs::path file = ShotFile(name);
        EXPECT_TRUE(game->runner().SaveScreenshot(file.string())) << file;
        auto picture = std::make_unique<Picture>(file);
        EXPECT_TRUE(picture->Loaded()) << file << ": " << IMG_GetError();
        return picture;
    }
    platform::Vec2 OnScreen(platform::Vec3 world) {
        auto& engine = game->engine();
        return engine.GetScene().MainCamera().WorldToScreen(world.xy(), engine.ScreenWidth(), engine.ScreenHeight());
    }
    platform::GameObject* Only(const std::string& name) {
        platform::GameObject* found = nullptr;
        int n = 0;
        for (auto* o : game->scene().Objects())
            if (o->Name() == name && !o->IsDestroyed()) {
                found = o;
                ++n;
            }
        EXPECT_EQ(n, 1) << name;
        return found;
    }

    SettingsFile settings;
    std::unique_ptr<PlayedGame> game;
};

}  // namespace lives_ads
