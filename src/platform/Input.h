#pragma once
// Pointer input for one frame: the primary mouse button, touches with their phase, and the
// press/release/click/leave events that the engine hit-tests against PointerAreas (topmost
// first). Real SDL events and the --input replay feed the same queue.
// A full-screen cover (a board or a video whose tap area spans the whole view) hides what
// lies under it. When the last cover goes, a tap aimed at it (its close mark, a button on
// it) may already be on its way, so presses are held off for a moment: such a tap reaches
// nothing rather than whatever the cover hid.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace platform {

class Scene;
class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    long long id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 screen;  // pixels, origin top-left
};

// One queued raw pointer event, in screen pixels.
struct PointerInput {
    enum Kind { Press, Release, Move } kind = Press;
    Vec2 screen;
};

class Input {
public:
    // Queues an event for the next frame's input step.
    void Queue(PointerInput event) { queued_.push_back(event); }
    // Queues a touch that has lifted, as a page's touches come: a press and a release at once,
    // which press and click what the touch came down on only when it lifted over that too (a
    // finger that slid off a tile taps nothing). After the frame's other pointer events.
    void QueueTap(Vec2 downAt, Vec2 liftedAt) { queuedTaps_.push_back({downAt, liftedAt}); }
    // Queues a key press for the next frame, by its key name ("Escape", "Backspace", "U").
    void QueueKey(std::string key) { queuedKeys_.push_back(std::move(key)); }
    // Whether a key is down now, by its key name: a press held (the platform's key down and
    // up; replays only press keys, so nothing of a replay holds one).
    void SetKeyHeld(const std::string& key, bool held);
    bool KeyHeld(const std::string& key) const;
    // Touches as the platform reports them this frame (SDL finger events).
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

    // Engine: applies the queued events for this frame and dispatches pointer events; `dt`
    // is the frame time, which counts down the hold-off after a cover.
    void BeginFrame(Scene& scene, int screenW, int screenH, float dt);

    bool MouseDownThisFrame() const { return downThisFrame_; }
    // Whether the key went down in this frame (desktop keyboards; none on touch screens).
    bool KeyPressed(const std::string& key) const;
    bool MouseHeld() const { return held_; }
    Vec2 MouseScreen() const { return mouse_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    // The topmost enabled pointer area under a world point, or null.
    static GameObject* HitTest(Scene& scene, Vec2 world);

    // How long presses are held off after the last full-screen cover went, in seconds.
    static constexpr float kHoldOffAfterCover = 0.5f;
    // Whether a press now would be held off because a cover has just gone.
    bool HoldingOffPresses() const { return holdOff_ > 0; }
    // Nothing waiting or held: no queued input, no finger down, no button or key held, no
    // presses held off.
    bool Quiet() const;
    // Whether an enabled tap area spans the whole world rectangle `view`.
    static bool Covered(Scene& scene, const Rect& view);

private:
    void ApplyTaps(Scene& scene, int screenW, int screenH);

    std::vector<PointerInput> queued_;
    struct Tap {
        Vec2 downAt, liftedAt;
    };
    std::vector<Tap> queuedTaps_;
    std::vector<std::string> queuedKeys_, keys_, heldKeys_;
    std::vector<Touch> touches_;
    bool downThisFrame_ = false;
    bool held_ = false;
    Vec2 mouse_;
    ObjectRef pressed_;   // the area that took the press; gets release and click
    ObjectRef hovered_;   // the area under the pointer; gets leave when the pointer goes
    bool covered_ = false;
    float holdOff_ = 0;

    // Starts the hold-off when the view was covered and no longer is.
    void NoticeCover(Scene& scene, const Rect& view);
};

// A replay file: [{"frame": 120, "event": "press", "world": [x, y]} | "screen": [px, py]],
// and keys: {"frame": 130, "event": "key", "key": "Left"} (SDL's key names) or a gamepad's
// button {"frame": 140, "event": "pad", "button": "A"} (A, B, X, Y, Start, Back, Up, Down,
// Left, Right), each queued as the keyboard or the gamepad queues it.
struct ReplayEvent {
    int frame = 0;
    PointerInput::Kind kind = PointerInput::Press;
    bool world = true;
    Vec2 point;
    std::string key;  // a key press instead of a pointer event when not empty
};
// Parses a replay; throws std::runtime_error with a clear message on bad input.
std::vector<ReplayEvent> ParseReplay(const std::string& jsonText);

}  // namespace platform
