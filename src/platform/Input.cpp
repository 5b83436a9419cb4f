/*
 * Turns the pointer events, taps and key presses queued since the last frame into this frame's
 * input state, and calls the handlers of the PointerAreas they hit. BeginFrame works through
 * pointer events in order and taps last, hit-testing anew for each one because a handler may have
 * changed the scene. When a cover goes, holdOff_ starts counting down, and Press events are
 * swallowed until it runs out. ParseReplay stands apart: it turns a JSON list into events and
 * refuses the whole text at the first mistake.
 */
#include "platform/Input.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {
namespace {

// An object counts only when it and each of its ancestors are active and not destroyed, so
// switching off a parent takes its children's tap areas with it.
bool ActiveAndAliveInTree(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (!p->IsActive() || p->IsDestroyed()) return false;
    return true;
}

// Tests in the object's own space, so size, radius and offset are local units. Edges count as
// inside, and size is the full extent: a box 2 wide with no offset takes local x from -1 to 1.
bool Contains(const GameObject& o, const PointerArea& area, Vec2 world) {
    Vec2 local = o.WorldToLocal(world) - area.offset;
    if (area.circle) return local.Length() <= area.radius;
    return std::abs(local.x) <= area.size.x * 0.5f && std::abs(local.y) <= area.size.y * 0.5f;
}

void Fire(const std::function<void()>& handler) {
    if (handler) handler();
}

// The key a replayed key or gamepad event presses, as the keyboard or the gamepad names it.
std::string ReplayKey(const nlohmann::json& e, const std::string& kind, const std::string& at) {
    const char* field = kind == "key" ? "key" : "button";
    const char* other = kind == "key" ? "button" : "key";
    if (e.contains("world") || e.contains("screen") || e.contains(other))
        throw std::runtime_error(at + ": a " + kind + " event has only frame, event and " + field);
    if (!e.contains(field) || !e[field].is_string())
        throw std::runtime_error(at + "." + field + ": expected a name");
    const std::string name = e[field].get<std::string>();
    if (kind == "key") {
        if (name.empty() || name.size() > 32) throw std::runtime_error(at + ".key: expected a key name");
        return name;
    }
    static const char* const kButtons[] = {"A", "B", "X", "Y", "Start", "Back", "Up", "Down", "Left", "Right"};
    for (const char* button : kButtons)
        if (name == button) return std::string("Pad ") + button;
    throw std::runtime_error(at + ".button: expected A, B, X, Y, Start, Back, Up, Down, Left or Right");
}

}  // namespace

GameObject* Input::HitTest(Scene& scene, Vec2 world) {
    GameObject* best = nullptr;
    for (GameObject* o : scene.Objects()) {
        if (!o->pointer || !o->pointer->enabled || !ActiveAndAliveInTree(*o)) continue;
        if (!Contains(*o, *o->pointer, world)) continue;
        // Topmost: the highest order; among equals the one made last, as it draws on top.
        if (!best || o->pointer->sortingOrder > best->pointer->sortingOrder ||
            (o->pointer->sortingOrder == best->pointer->sortingOrder && o->Serial() > best->Serial()))
            best = o;
    }
    return best;
}

// One area has to hold all four corners by itself; two that each hide half of the view do not
// count. Box and circle are both convex, so one that holds the corners holds everything between
// them.
bool Input::Covered(Scene& scene, const Rect& view) {
    const Vec2 corners[] = {{view.x, view.y}, {view.x + view.w, view.y}, {view.x, view.y + view.h},
                            {view.x + view.w, view.y + view.h}};
    for (GameObject* o : scene.Objects()) {
        if (!o->pointer || !o->pointer->enabled || !ActiveAndAliveInTree(*o)) continue;
        bool spans = true;
        for (Vec2 corner : corners) spans = spans && Contains(*o, *o->pointer, corner);
        if (spans) return true;
    }
    return false;
}

// Acts only on the change from covered to not covered, so calling it again while nothing covers
// the view does not restart the countdown. If two covers overlap and one goes, the view still
// counts as covered and no hold-off starts.
void Input::NoticeCover(Scene& scene, const Rect& view) {
    const bool covered = Covered(scene, view);
    if (covered_ && !covered) holdOff_ = kHoldOffAfterCover;
    covered_ = covered;
}

// Removing the name first keeps it in the list at most once, so repeated downs of a key are undone
// by a single up.
void Input::SetKeyHeld(const std::string& key, bool held) {
    std::erase(heldKeys_, key);
    if (held) heldKeys_.push_back(key);
}

// Looks at what is still waiting or held, not at keys_ or downThisFrame_, which describe the frame
// already begun.
bool Input::Quiet() const {
    return queued_.empty() && queuedTaps_.empty() && queuedKeys_.empty() && heldKeys_.empty() && touches_.empty() &&
           !held_ && !HoldingOffPresses();
}

bool Input::KeyHeld(const std::string& key) const {
    return std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end();
}

bool Input::KeyPressed(const std::string& key) const {
    for (const std::string& k : keys_)
        if (k == key) return true;
    return false;
}

void Input::BeginFrame(Scene& scene, int screenW, int screenH, float dt) {
    downThisFrame_ = false;
    // Counted down before NoticeCover can set it, so a new hold-off does not lose this frame's
    // time. With dt 0.2 it goes 0.5, 0.3, 0.1, -0.1, and presses pass again in the third frame
    // after the one that set it.
    if (holdOff_ > 0) holdOff_ -= dt;
    const Rect view = scene.MainCamera().VisibleWorld(screenW, screenH);
    NoticeCover(scene, view);
    keys_.clear();
    // Last frame's presses are dropped and the waiting ones take their place. Whatever a handler
    // queues from here on waits for the next frame.
    keys_.swap(queuedKeys_);
    std::vector<PointerInput> events;
    events.swap(queued_);
    for (const PointerInput& e : events) {
        mouse_ = e.screen;
        Vec3 w = scene.MainCamera().ScreenToWorld(e.screen.x, e.screen.y, screenW, screenH);
        // Handlers may destroy objects (a button removes its board): look them up again by
        // reference after each call, never through a pointer kept across a handler.
        ObjectRef under(HitTest(scene, w.xy()));
        switch (e.kind) {
        case PointerInput::Press:
            if (HoldingOffPresses()) {
                // Not a press at all for what lies under the cover that just went: its
                // release and leave reach nothing either.
                pressed_ = ObjectRef();
                hovered_ = ObjectRef();
                Log::Info("press held off: a cover has just closed");
                break;
            }
            held_ = true;
            downThisFrame_ = true;
            pressed_ = under;
            hovered_ = under;
            if (GameObject* o = under.get(); o && o->pointer) Fire(o->pointer->onPress);
            break;
        case PointerInput::Move:
            // pressed_ stays untouched, so an area that took the press still gets its release
            // after the pointer has slid off it.
            if (hovered_.get() != under.get()) {
                if (GameObject* o = hovered_.get(); o && o->pointer) Fire(o->pointer->onLeave);
                hovered_ = under;
            }
            break;
        case PointerInput::Release: {
            held_ = false;
            // Copied and cleared before any handler runs, so a second release without a press in
            // between gives no area a release or a click.
            ObjectRef pressed = pressed_;
            pressed_ = ObjectRef();
            if (GameObject* o = pressed.get(); o && o->pointer) Fire(o->pointer->onRelease);
            // A click needs the press and the lift over the same object, while onRelease above
            // fires wherever the pointer lifts. The reference is read again because onRelease may
            // have removed the object.
            if (GameObject* o = pressed.get(); o && o->pointer && pressed.get() == under.get()) Fire(o->pointer->onClick);
            // A finger that lifts has left whatever it was over.
            if (GameObject* o = hovered_.get(); o && o->pointer) Fire(o->pointer->onLeave);
            hovered_ = ObjectRef();
            break;
        }
        }
        // A handler may have closed a cover (a board's button removes its board): the
        // events after it in this frame are held off already.
        NoticeCover(scene, view);
    }
    ApplyTaps(scene, screenW, screenH);
}

void Input::ApplyTaps(Scene& scene, int screenW, int screenH) {
    std::vector<Tap> taps;
    taps.swap(queuedTaps_);
    const Camera& camera = scene.MainCamera();
    for (const Tap& tap : taps) {
        // Both ends of the tap are tested against the scene as it is now, after this frame's
        // pointer events and earlier taps. A tap that finds nothing, or two different objects, is
        // dropped before it touches the mouse state.
        ObjectRef under(HitTest(scene, camera.ScreenToWorld(tap.downAt.x, tap.downAt.y, screenW, screenH).xy()));
        if (!under.get() || under.get() != HitTest(scene, camera.ScreenToWorld(tap.liftedAt.x, tap.liftedAt.y, screenW, screenH).xy()))
            continue;
        downThisFrame_ = true;
        mouse_ = tap.liftedAt;
        // As a press and a release over the same area, in one frame; a handler may remove it.
        if (GameObject* o = under.get(); o && o->pointer) Fire(o->pointer->onPress);
        if (GameObject* o = under.get(); o && o->pointer) Fire(o->pointer->onRelease);
        if (GameObject* o = under.get(); o && o->pointer) Fire(o->pointer->onClick);
        if (GameObject* o = under.get(); o && o->pointer) Fire(o->pointer->onLeave);
    }
}

std::vector<ReplayEvent> ParseReplay(const std::string& jsonText) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("input: not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_array()) throw std::runtime_error("input: expected a list of events");
    std::vector<ReplayEvent> events;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& e = doc[i];
        std::string at = "input[" + std::to_string(i) + "]";
        if (!e.is_object()) throw std::runtime_error(at + ": expected an object");
        for (auto& [key, value] : e.items())
            if (key != "frame" && key != "event" && key != "world" && key != "screen" && key != "key" && key != "button")
                throw std::runtime_error(at + "." + key + ": unknown key");
        ReplayEvent r;
        // Checked as long long before the narrowing to int below; the upper limit of 100,000,000
        // fits a 32-bit int.
        if (!e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<long long>() < 0 ||
            e["frame"].get<long long>() > 100'000'000)
            throw std::runtime_error(at + ".frame: expected a frame number from 0");
        r.frame = e["frame"].get<int>();
        std::string kind = e.contains("event") && e["event"].is_string() ? e["event"].get<std::string>() : "";
        if (kind == "key" || kind == "pad") {
            // The event's kind keeps its default Press here; the non-empty key is what marks it as
            // a key press.
            r.key = ReplayKey(e, kind, at);
            events.push_back(r);
            continue;
        }
        if (kind == "press") r.kind = PointerInput::Press;
        else if (kind == "release") r.kind = PointerInput::Release;
        else if (kind == "move") r.kind = PointerInput::Move;
        else throw std::runtime_error(at + ".event: expected press, release, move, key or pad");
        bool world = e.contains("world"), screen = e.contains("screen");
        if (world == screen) throw std::runtime_error(at + ": needs exactly one of world or screen");
        const auto& p = world ? e["world"] : e["screen"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            throw std::runtime_error(at + (world ? ".world" : ".screen") + ": expected [x, y]");
        r.world = world;
        r.point = {p[0].get<float>(), p[1].get<float>()};
        // A JSON number can be finite as a double and too large for a float, such as 1e39, so the
        // check comes after the conversion.
        if (!std::isfinite(r.point.x) || !std::isfinite(r.point.y)) throw std::runtime_error(at + ": coordinates must be finite");
        events.push_back(r);
    }
    return events;
}

}  // namespace platform
