#pragma once
// The one drawing routine both renderers share: a scene through its main camera onto an
// SDL renderer of a given pixel size. Dark bands outside the camera's viewport, the
// viewport in the camera's background, then sprites and labels in sorting order; nothing
// is drawn where a later sprite's opaque pixels will cover it anyway.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/render/Placed.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TintedTexts.h"
#include "platform/render/TurnedCopies.h"

namespace platform {
class GameObject;
class Scene;
class Templates;
}  // namespace platform

namespace platform::render {

// The colour of the screen outside the camera's viewport.
inline constexpr Color kBandColor{0x2B, 0x1F, 0x18, 255};

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, Templates& templates);

    // Draws the scene onto the renderer's current target, width × height pixels; with
    // `part`, only the pixels inside it change (what was drawn outside it must still be there).
    void Draw(Scene& scene, int width, int height, const SDL_Rect* part = nullptr);
    // Where each item would land if the scene were drawn now, by ItemKey; draws nothing.
    std::unordered_map<std::uint64_t, SDL_Rect> Measure(Scene& scene, int width, int height);
    // Where an item landed in the last draw, by ItemKey (object serial * 2 + kind).
    std::optional<SDL_Rect> LastBounds(std::uint64_t key) const;
    void SetTextLanguage(const std::string& language) { scriptFace_ = FaceForLanguage(language); }
    // The face of text outside ASCII.
    FontFace ScriptFace() const { return scriptFace_; }
    // Whether the last draw showed a sprite from a stand-in of a nearby size: the same scene
    // drawn again a few frames on looks sharper.
    bool Settling() const { return settling_; }

private:
    struct Frame;
    // Where an item goes and how, or nothing when it shows nowhere in the frame's clip (or
    // the frame only measures). Both note the item's bounds.
    std::optional<Placed> PlaceSprite(const Frame& frame, GameObject& object);
    std::optional<Placed> PlaceText(const Frame& frame, GameObject& object);

    // Whether an item's on-screen size (a label's: its pixel size) is changing from frame to
    // frame; by ItemKey.
    bool Resizing(std::uint64_t key, int width, int height);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    TurnedCopies turned_;
    TintedTexts tinted_;
    FontFace scriptFace_ = FontFace::Latin;
    bool settling_ = false;
    struct DrawnSize {
        int width = 0, height = 0;
        std::uint64_t frame = 0;
        int steadyFrames = 0;
    };
    std::unordered_map<std::uint64_t, DrawnSize> drawnSizes_;  // by ItemKey
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, SDL_Rect> bounds_;  // by ItemKey: where the last draw put each item
};

}  // namespace platform::render
