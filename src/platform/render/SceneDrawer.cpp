#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/DisjointRects.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuarterTurn.h"
#include "platform/render/RectMath.h"

namespace platform::render {

namespace {

// SVG sprites are authored at 256 pixels per world unit: a 256 × 256 viewBox is one cell.
constexpr float kSvgPixelsPerUnit = 256.0f;

int RoundPixels(float v) { return static_cast<int>(std::lround(v)); }

// What is left of an area once the opaque parts of what comes over it are taken out is cut
// into at most about this many pieces; past that the rest is drawn even where covered.
constexpr std::size_t kMostPieces = 24;

// No texture is made larger than this on a side. A background may reach past the screen (a
// 7.2 x 12 unit kitchen on a 10 unit high view), and one made smaller than it is drawn is
// stretched on every draw, so twice the screen is allowed.
int LargestRaster(int width, int height) { return std::max(512, 2 * std::max(width, height)); }


// The pixels a quad can cover when turned about a point `reach` away from its farthest
// corner, with a pixel to spare for the edge's smoothing.
SDL_Rect Around(Vec2 point, float reach) {
    const int l = static_cast<int>(std::floor(point.x - reach)) - 1, t = static_cast<int>(std::floor(point.y - reach)) - 1;
    const int r = static_cast<int>(std::ceil(point.x + reach)) + 1, b = static_cast<int>(std::ceil(point.y + reach)) + 1;
    return {l, t, r - l, b - t};
}


bool HasSize(SDL_Texture* texture, SDL_Point size) {
    int w = 0, h = 0;
    return texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == size.x && h == size.y;
}

// The viewport in whole pixels, origin top-left (the viewport's own y runs from the bottom).
SDL_Rect ViewportOnScreen(const Camera& camera, int width, int height) {
    const Rect& vp = camera.viewport;
    const float top = height - (vp.y + vp.h) * height;
    const int l = RoundPixels(vp.x * width), t = RoundPixels(top);
    const int r = RoundPixels((vp.x + vp.w) * width), b = RoundPixels(top + vp.h * height);
    return {l, t, r - l, b - t};
}

}  // namespace

struct SceneDrawer::Frame {
    const Camera* camera;
    int width, height;
    float unitsPerPixel;
    SDL_Rect view;                 // the camera's viewport on screen; nothing draws outside it
    SDL_Rect clip;                 // the part of the view drawn this time
    bool measureOnly;              // find where each item lands; draw nothing
    std::vector<SDL_Rect> masks;   // the sprite masks on screen, within the view, not overlapping
    int largestRaster;             // no texture is made larger than this on a side

    // The screen rectangle of a world-space box (its corners go through the camera).
    SDL_Rect ToScreen(const WorldBox& box) const {
        const Vec2 a = camera->WorldToScreen(box.min, width, height);
        const Vec2 b = camera->WorldToScreen(box.max, width, height);
        const int left = RoundPixels(std::min(a.x, b.x)), right = RoundPixels(std::max(a.x, b.x));
        const int top = RoundPixels(std::min(a.y, b.y)), bottom = RoundPixels(std::max(a.y, b.y));
        return {left, top, right - left, bottom - top};
    }

    // Whether a quad of this size centred here, at any rotation, can touch the view.
    bool MayShow(Vec2 centre, float w, float h) const {
        const float reach = 0.5f * std::sqrt(w * w + h * h);
        return centre.x + reach >= view.x && centre.x - reach <= view.x + view.w &&
               centre.y + reach >= view.y && centre.y - reach <= view.y + view.h;
    }
};

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Templates& templates)
    : renderer_(renderer), sprites_(renderer, templates), texts_(renderer), turned_(renderer), tinted_(renderer) {}

// Rasterising an SVG costs about a millisecond a tile, too much to repeat every frame
// for a sprite that grows or shrinks; such a sprite is drawn from a texture of a nearby
// size until its size has held for a few frames. New and steady sprites are always crisp.
bool SceneDrawer::Resizing(std::uint64_t key, int width, int height) {
    constexpr int kSettleFrames = 3;
    DrawnSize& drawn = drawnSizes_[key];
    const bool drawnLastFrame = drawn.frame + 1 == frame_ && drawn.width > 0;
    if (!drawnLastFrame)
        drawn.steadyFrames = kSettleFrames;
    else if (drawn.width == width && drawn.height == height)
        ++drawn.steadyFrames;
    else
        drawn.steadyFrames = 0;
    drawn.width = width;
    drawn.height = height;
    drawn.frame = frame_;
    return drawn.steadyFrames < kSettleFrames;
}

std::optional<SDL_Rect> SceneDrawer::LastBounds(std::uint64_t key) const {
    auto it = bounds_.find(key);
    if (it == bounds_.end()) return std::nullopt;
    return it->second;
}

std::unordered_map<std::uint64_t, SDL_Rect> SceneDrawer::Measure(Scene& scene, int width, int height) {
    const Camera& camera = scene.MainCamera();
    Frame frame{&camera, width, height, camera.UnitsPerPixel(height), {}, {}, true, {}, LargestRaster(width, height)};
    frame.view = Intersect(ViewportOnScreen(camera, width, height), {0, 0, width, height});
    frame.clip = frame.view;
    std::unordered_map<std::uint64_t, SDL_Rect> bounds;
    if (Empty(frame.view) || frame.unitsPerPixel <= 0) return bounds;
    std::swap(bounds, bounds_);
    for (const DrawItem& item : CollectDrawItems(scene)) {
        if (item.kind == DrawItem::Sprite) PlaceSprite(frame, *item.object);
        else PlaceText(frame, *item.object);
    }
    std::swap(bounds, bounds_);
    return bounds;
}

void SceneDrawer::Draw(Scene& scene, int width, int height, const SDL_Rect* part) {
    ++frame_;
    const Camera& camera = scene.MainCamera();
    Frame frame{&camera, width, height, camera.UnitsPerPixel(height), {}, {}, false, {}, LargestRaster(width, height)};

    frame.view = Intersect(ViewportOnScreen(camera, width, height), {0, 0, width, height});
    const SDL_Rect whole{0, 0, width, height};
    const SDL_Rect area = part ? Intersect(*part, whole) : whole;
    frame.clip = Intersect(frame.view, area);
    bounds_.clear();

    settling_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool showsView = !Empty(frame.view) && frame.unitsPerPixel > 0;
    // Each pixel of the area is filled once: the bands around the view, then the view's
    // background.
    SDL_SetRenderDrawColor(renderer_, kBandColor.r, kBandColor.g, kBandColor.b, 255);
    if (!showsView) {
        SDL_RenderFillRect(renderer_, &area);
    } else {
        const SDL_Rect& v = frame.view;
        const SDL_Rect bands[] = {{0, 0, width, v.y},
                                  {0, v.y + v.h, width, height - (v.y + v.h)},
                                  {0, v.y, v.x, v.h},
                                  {v.x + v.w, v.y, width - (v.x + v.w), v.h}};
        for (const SDL_Rect& band : bands) {
            const SDL_Rect fill = Intersect(band, area);
            if (!Empty(fill)) SDL_RenderFillRect(renderer_, &fill);
        }
    }

    if (showsView && !Empty(frame.clip)) {
        std::vector<SDL_Rect> masks;
        for (const WorldBox& box : CollectMaskBoxes(scene)) {
            const SDL_Rect onScreen = Intersect(frame.ToScreen(box), frame.clip);
            if (!Empty(onScreen)) masks.push_back(onScreen);
        }
        frame.masks = DisjointRects(masks);
        std::vector<Placed> placed;
        for (const DrawItem& item : CollectDrawItems(scene)) {
            std::optional<Placed> p = item.kind == DrawItem::Sprite ? PlaceSprite(frame, *item.object)
                                                                    : PlaceText(frame, *item.object);
            if (p) placed.push_back(*p);
        }
        // From the top down: each item shows only where nothing above it is opaque.
        std::vector<SDL_Rect> hidden;
        std::vector<std::vector<SDL_Rect>> shown(placed.size());
        for (std::size_t i = placed.size(); i-- > 0;) {
            shown[i] = Uncovered(Intersect(placed[i].bounds, frame.clip), hidden, kMostPieces);
            const SDL_Rect hides = Intersect(placed[i].Hides(), frame.clip);
            if (!Empty(hides)) hidden.push_back(hides);
        }
        // The background only where no opaque art comes over it: often nowhere at all.
        SDL_SetRenderDrawColor(renderer_, camera.background.r, camera.background.g, camera.background.b, 255);
        for (const SDL_Rect& piece : Uncovered(frame.clip, hidden, kMostPieces)) SDL_RenderFillRect(renderer_, &piece);
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (const SDL_Rect& piece : shown[i]) DrawPlaced(renderer_, placed[i], piece, frame.masks);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::erase_if(drawnSizes_, [this](const auto& item) { return item.second.frame != frame_; });
    sprites_.EndFrame();
    turned_.EndFrame([this](SDL_Texture* texture) { return sprites_.Facts(texture) != nullptr; });
    texts_.EndFrame();
    tinted_.EndFrame();
}

std::optional<Placed> SceneDrawer::PlaceSprite(const Frame& frame, GameObject& object) {
    const SpriteRenderer& sprite = *object.sprite;
    const bool insideMaskOnly = sprite.mask == MaskInteraction::VisibleInsideMask;

    const std::optional<Vec2> natural = sprites_.NaturalSize(sprite.sprite);
    if (!natural) return std::nullopt;
    Vec2 size = sprite.size;
    if (size.x == 0 && size.y == 0) size = *natural * (1.0f / kSvgPixelsPerUnit);
    else if (size.x == 0) size.x = size.y * natural->x / natural->y;  // one side given: keep the art's aspect
    else if (size.y == 0) size.y = size.x * natural->y / natural->x;

    const Vec3 scale = object.WorldScale();
    const float w = std::fabs(size.x * scale.x * sprite.drawWidth) / frame.unitsPerPixel;
    const float h = std::fabs(size.y * scale.y) / frame.unitsPerPixel;
    if (w < 0.5f || h < 0.5f) return std::nullopt;
    const Vec2 centre = frame.camera->WorldToScreen(object.WorldPosition().xy(), frame.width, frame.height);
    if (!frame.MayShow(centre, w, h)) return std::nullopt;

    const SDL_Rect bounds = Around(centre, 0.5f * std::sqrt(w * w + h * h));
    bounds_[ItemKey(object.Serial(), DrawItem::Sprite)] = bounds;
    if (frame.measureOnly || (insideMaskOnly && frame.masks.empty())) return std::nullopt;
    // World angles turn counter-clockwise with y up; SDL turns clockwise on a y-down screen.
    const double angle = -static_cast<double>(object.WorldRotation() + sprite.drawTurn);
    const bool mirrored = (scale.x < 0) != (sprite.drawWidth < 0);
    const auto flip = static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    const std::optional<QuarterTurn> quarter = AsQuarterTurn(angle, flip);
    const bool swaps = quarter && quarter->SwapsSides();
    // A sprite's edges go to the whole pixels nearest its true edges, so sprites that meet in
    // the world meet on screen: two frame pieces side by side share the pixel line between
    // them, with no hairline of the background left between (a size rounded on its own and
    // centred could leave one). Its size in whole pixels follows from its edges.
    const float screenW = swaps ? h : w, screenH = swaps ? w : h;
    const int edgeL = RoundPixels(centre.x - screenW * 0.5f), edgeT = RoundPixels(centre.y - screenH * 0.5f);
    const int onScreenW = std::max(1, RoundPixels(centre.x + screenW * 0.5f) - edgeL);
    const int onScreenH = std::max(1, RoundPixels(centre.y + screenH * 0.5f) - edgeT);
    int wholeW = swaps ? onScreenH : onScreenW, wholeH = swaps ? onScreenW : onScreenH;
    // Square art stays square (its image is made square): the larger side, which reaches a
    // pixel over onto its neighbour rather than short of it.
    if (std::fabs(w - h) < 0.5f) wholeW = wholeH = std::max(wholeW, wholeH);
    const int rasterW = std::clamp(wholeW, 1, frame.largestRaster);
    const int rasterH = std::clamp(wholeH, 1, frame.largestRaster);
    const bool resizing = Resizing(ItemKey(object.Serial(), DrawItem::Sprite), rasterW, rasterH);
    settling_ = settling_ || resizing;

    // The texture is made at the drawn size in whole pixels: placed on whole pixels too,
    // showing it is a copy, where a fraction of a pixel either way would be a slow stretch
    // that blurs it. Turned by quarter turns or mirrored, it is made so.
    const bool exact = !resizing && rasterW == wholeW && rasterH == wholeH;
    std::optional<QuarterTurn> turn = exact ? quarter : std::nullopt;
    SDL_Texture* texture = sprites_.Texture(sprite.sprite, rasterW, rasterH, resizing, turn.value_or(QuarterTurn{}));
    // Art of another shape than the drawn one is made as large as fits and then stretched.
    if (turn && !HasSize(texture, turn->SwapsSides() ? SDL_Point{rasterH, rasterW} : SDL_Point{rasterW, rasterH})) {
        if (!turn->Upright()) texture = sprites_.Texture(sprite.sprite, rasterW, rasterH, resizing);
        turn.reset();
    }
    if (texture == nullptr || !SDL_HasIntersection(&bounds, &frame.clip)) return std::nullopt;

    Placed placed;
    placed.texture = texture;
    placed.facts = sprites_.Facts(texture);
    placed.tint = {sprite.tint.r, sprite.tint.g, sprite.tint.b, sprite.tint.a};
    placed.bounds = bounds;
    placed.insideMaskOnly = insideMaskOnly;
    // The unturned rectangle: at the edges, or (drawn turned from upright art) centred.
    const int left = swaps ? RoundPixels(centre.x - rasterW * 0.5f) : edgeL;
    const int top = swaps ? RoundPixels(centre.y - rasterH * 0.5f) : edgeT;
    if (turn) {
        placed.straight = true;
        placed.place = swaps ? SDL_Rect{edgeL, edgeT, rasterH, rasterW} : SDL_Rect{left, top, rasterW, rasterH};
        // A straight copy touches its own rectangle only, not the circle it could turn in,
        // and of that only where its art is not wholly see-through.
        placed.bounds = placed.facts ? Intersect(Moved(placed.facts->visible, placed.place.x, placed.place.y), placed.place)
                                     : placed.place;
    } else {
        placed.dst = exact ? SDL_FRect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(rasterW),
                                       static_cast<float>(rasterH)}
                           : SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        placed.angle = angle;
        placed.flip = flip;
        // Turned by a free angle, it is copied straight from an image already turned so
        // once that angle has been seen before. One colour throughout carries its alpha
        // in its facts, which the turned image would not.
        const bool freeAngle = std::fmod(angle, 360.0) != 0;
        if (freeAngle && placed.facts != nullptr && !placed.facts->uniform) {
            if (std::optional<TurnedCopies::Turned> turned = turned_.Find(texture, placed.dst, angle, flip)) {
                if (turned->texture == nullptr) return std::nullopt;
                placed.texture = turned->texture;
                placed.facts = nullptr;
                placed.straight = true;
                placed.place = turned->place;
                placed.bounds = turned->place;
            }
        }
    }
    return placed;
}

std::optional<Placed> SceneDrawer::PlaceText(const Frame& frame, GameObject& object) {
    const TextLabel& label = *object.text;
    const Vec3 scale = object.WorldScale();
    if (scale.y == 0 || scale.x == 0) return std::nullopt;
    int pixelSize = std::min(RoundPixels(label.fontSize * std::fabs(scale.y) / frame.unitsPerPixel), 1024);
    if (pixelSize < 1) return std::nullopt;

    // Text made only of ASCII keeps the Latin face in every language, so "Score:1" looks the
    // same in all of them; anything else needs the glyphs of the language's script.
    const bool ascii = std::all_of(label.text.begin(), label.text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const FontFace face = ascii ? FontFace::Latin : FaceForText(label.text, scriptFace_);
    // A label whose size changes from frame to frame (one that pops in) is drawn from an image
    // of a nearby size, stretched, until its size holds: crisp once it stands still.
    const bool resizing = !frame.measureOnly && Resizing(ItemKey(object.Serial(), DrawItem::Text), pixelSize, pixelSize);
    settling_ = settling_ || resizing;
    int madeAt = pixelSize;  // the pixel size the image was made at
    const auto imageAt = [&](int size) {
        if (resizing)
            if (auto nearby = texts_.Nearby(label.text, size, label.bold, label.align, face)) {
                madeAt = nearby->second;
                return std::optional<TextImage>(nearby->first);
            }
        madeAt = size;
        return texts_.Image(label.text, size, label.bold, label.align, face);
    };
    std::optional<TextImage> image = imageAt(pixelSize);
    if (!image) return std::nullopt;
    if (label.maxWidth > 0) {
        // Too wide for its place: the same text at the size that fits.
        const float widest = label.maxWidth * std::fabs(scale.y) / frame.unitsPerPixel;
        const float wide = image->width * static_cast<float>(pixelSize) / madeAt;
        if (wide > widest) {
            const int fitting = std::max(1, static_cast<int>(pixelSize * widest / wide));
            image = imageAt(fitting);
            if (!image) return std::nullopt;
            pixelSize = fitting;
        }
    }
    const float stretch = static_cast<float>(pixelSize) / madeAt;

    const float w = image->width * stretch * std::fabs(scale.x / scale.y);
    const float h = image->height * stretch;
    const Vec2 anchor = frame.camera->WorldToScreen(object.WorldPosition().xy(), frame.width, frame.height);
    // A mirrored label grows the other way from its anchor.
    TextAlign align = label.align;
    if (scale.x < 0 && align != TextAlign::Center) align = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    const float left = align == TextAlign::Left ? anchor.x : align == TextAlign::Right ? anchor.x - w : anchor.x - w * 0.5f;
    const SDL_FRect dst{left, anchor.y - h * 0.5f, w, h};
    if (!frame.MayShow({dst.x + w * 0.5f, anchor.y}, 2 * w, h)) return std::nullopt;
    const SDL_FPoint pivot{anchor.x - left, h * 0.5f};
    // A label turns about its anchor; its far corner is the reach.
    const float farX = std::max(pivot.x, w - pivot.x);
    const SDL_Rect bounds = Around(anchor, std::sqrt(farX * farX + 0.25f * h * h));
    bounds_[ItemKey(object.Serial(), DrawItem::Text)] = bounds;
    if (frame.measureOnly || !SDL_HasIntersection(&bounds, &frame.clip)) return std::nullopt;

    Placed placed;
    placed.texture = image->texture;
    placed.tint = {label.color.r, label.color.g, label.color.b, label.color.a};
    const std::string drawn = label.text + '\n' + std::to_string(madeAt) + (label.bold ? "b" : "") + '\n' +
                              std::to_string(static_cast<int>(label.align)) + std::to_string(static_cast<int>(face));
    if (SDL_Texture* tinted = tinted_.Find(image->texture, drawn, placed.tint)) {
        placed.texture = tinted;
        placed.tint = {255, 255, 255, 255};
    }
    placed.dst = dst;
    placed.angle = -static_cast<double>(object.WorldRotation());
    placed.pivot = pivot;
    placed.flip = static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    placed.bounds = bounds;
    // Upright, a label covers its own rectangle (a pixel more for smoothing), not the
    // circle it could turn in.
    if (placed.angle == 0 && placed.flip == SDL_FLIP_NONE) {
        const int l = static_cast<int>(std::floor(dst.x)) - 1, t = static_cast<int>(std::floor(dst.y)) - 1;
        const int r = static_cast<int>(std::ceil(dst.x + w)) + 1, b = static_cast<int>(std::ceil(dst.y + h)) + 1;
        placed.bounds = Intersect({l, t, r - l, b - t}, bounds);
    }
    return placed;
}

}  // namespace platform::render
