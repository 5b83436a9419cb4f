/*
 * Records the donut's path during a roll and draws paths as dots over the board. Update follows
 * the game status: it adds a point each frame in GAME_START, draws the last trail in MADE_PUZZLE,
 * and clears the drawing in other states. EndOfTry moves the finished recording into statics that
 * outlive this object. It must run before Update sees the status leave GAME_START, because Update
 * then drops the recording flag and EndOfTry would keep nothing. Trail and preview share one list
 * of drawn objects, so only one shows at a time.
 */
#include "game/ui/RollTrailScript.h"

#include <cmath>

#include "platform/Scene.h"

using S = StatusControlScript;

namespace {

constexpr const char* kDonutName = "Donuts_0_1(Clone)";
// Dots this far apart along the path, in world units, and their size.
constexpr float kDotSpacing = 0.14f;
constexpr float kDotSize = 0.08f;
constexpr float kMarkSize = 0.3f;
// Above the tiles and their slopes, below the donut and the controls.
constexpr int kOrder = 40;
// The last trail is faint walnut; the preview bright tomato.
constexpr platform::Color kTrailColour{0x6B, 0x42, 0x26, 110};
constexpr platform::Color kPreviewColour{0xFF, 0x6B, 0x5A, 235};

RollTrace::End EndOf(S::GSE how) {
    switch (how) {
        case S::BASKET_IN: return RollTrace::End::Basket;
        case S::DONUTS_SLEEP: return RollTrace::End::Stuck;
        case S::DONUTS_FALL: return RollTrace::End::Fell;
        case S::DONUTS_LOOP: return RollTrace::End::Looped;
        default: return RollTrace::End::Unfinished;
    }
}

// Where the drawing stops: a donut that left the board is drawn until it is clear of the
// frame and the basket, and marked there.
bool OnThePlayfield(platform::Vec2 p) {
    // The limits grow with the cell: at a scale of 0.5 the bottom lies 5.25 below DEFAULT_VECTOR_Y
    // and the sides at 2.5 either way. There is no upper limit.
    const float cell = S::sUnitScale;
    const float bottom = S::DEFAULT_VECTOR_Y - 4.0f - 2.5f * cell;
    return p.y >= bottom && std::fabs(p.x) <= 2.0f + cell;
}

}  // namespace

void RollTrailScript::Update(float dt) {
    (void)dt;
    if (S::sGameStatus == S::GAME_START) {
        if (!recording) {
            // The player rolled: whatever was drawn goes, and this roll is recorded.
            Clear();
            recording_ = {};
            recording = true;
            donut_ = scene().Find(kDonutName);
        }
        if (platform::GameObject* donut = donut_.get()) {
            if (S::sBlackHoleIn && S::sBlackHoleObject) recording_.Capture(S::sBlackHoleObject->WorldPosition().xy());
            recording_.Add(donut->WorldPosition().xy());
        }
        return;
    }
    recording = false;
    if (S::sGameStatus != S::MADE_PUZZLE) {
        Clear();
        return;
    }
    // Drawn once, not every frame, since Draw changes showing_. After ClearPreview it is Nothing
    // again, so the trail returns on the next Update.
    if (showing_ == Showing::Nothing && sLastLevel == S::sCurrentSceneNumber && sLastTrace.Closed())
        Draw(sLastTrace, Showing::Trail);
}

void RollTrailScript::EndOfTry(platform::Scene& scene, S::GSE how) {
    platform::GameObject* holder = scene.Find(kObjectName);
    auto* self = holder ? holder->GetBehaviour<RollTrailScript>() : nullptr;
    // The flag also makes a second call for the same try harmless: the first one has already
    // cleared it.
    if (self == nullptr || !self->recording) return;
    platform::GameObject* donut = self->donut_.get();
    if (donut == nullptr) return;
    self->recording_.Close(EndOf(how), donut->WorldPosition().xy());
    self->recording = false;
    sLastTrace = self->recording_;
    sLastLevel = S::sCurrentSceneNumber;
}

void RollTrailScript::ShowPreview(const RollTrace& preview) { Draw(preview, Showing::Preview); }

void RollTrailScript::ClearPreview() {
    if (showing_ == Showing::Preview) Clear();
}

void RollTrailScript::Clear() {
    for (platform::ObjectRef& d : drawn_)
        if (platform::GameObject* o = d.get()) scene().Destroy(o);
    drawn_.clear();
    showing_ = Showing::Nothing;
}

void RollTrailScript::Draw(const RollTrace& trace, Showing as) {
    Clear();
    // Set before the check for an empty trace, so that a trace without points counts as shown and
    // is not tried again each frame.
    showing_ = as;
    const platform::Color colour = as == Showing::Preview ? kPreviewColour : kTrailColour;
    auto put = [&](platform::Vec2 at, const char* sprite, float size) {
        platform::GameObject& o = scene().CreateObject(sprite, &gameObject());
        o.SetWorldPosition({at.x, at.y, 0});
        o.sprite.emplace();
        o.sprite->sprite = sprite;
        o.sprite->sortingOrder = kOrder;
        o.sprite->size = {size, size};
        o.sprite->tint = colour;
        drawn_.push_back(&o);
    };
    if (trace.points.empty()) return;
    platform::Vec2 last = trace.points.front();
    platform::Vec2 markAt = trace.mark;
    float carried = 0;
    put(last, "trail_dot", kDotSize);
    for (platform::Vec2 p : trace.points) {
        if (!OnThePlayfield(p)) {
            // The mark moves from the trace's own place to the last point in view, and the rest of
            // the path is dropped even if it comes back.
            markAt = last;  // where it fell out of sight
            break;
        }
        const float dx = p.x - last.x, dy = p.y - last.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // carried is the distance since the last dot. With a spacing of 0.14, a step of 0.20 puts
        // a dot at 0.14 and carries 0.06; a next step of 0.10 puts one at 0.08 and carries 0.02.
        // As carried stays below the spacing, a step of length zero never enters the loop and
        // nothing is divided by zero.
        for (float at = kDotSpacing - carried; at <= length; at += kDotSpacing)
            put({last.x + dx * at / length, last.y + dy * at / length}, "trail_dot", kDotSize);
        carried = length > 0 ? std::fmod(carried + length, kDotSpacing) : carried;
        last = p;
    }
    // A roll that ended in the basket gets dots but no end mark.
    if (trace.end != RollTrace::End::Basket) put(markAt, "trail_mark", kMarkSize);
}
