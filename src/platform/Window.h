#pragma once
// A desktop window that is also the engine's renderer: it draws scenes the same way the
// offscreen renderer does, at the window's drawable pixel size (high-DPI aware), and turns
// the platform's events into engine input.
//
//   auto window = std::make_unique<platform::Window>(templates);
//   platform::Window& w = *window;
//   services.renderer = std::move(window);        // the engine owns it from here
//   platform::Engine engine(std::move(services));
//   while (!engine.QuitRequested()) { w.PumpEvents(engine); engine.Frame(dt, true); w.Present(); }
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Renderer.h"

namespace platform {

class Engine;

struct WindowSettings {
    std::string title;  // shown in the title bar; the app names it
    std::string icon;   // the window's icon, an image file (SVG or PNG); none when empty
    int width = 540;   // window size in screen points; the drawable may be larger on high-DPI
    int height = 960;
    bool vsync = true;  // present at the display's pace when the accelerated renderer allows it
    // The widest shape (width / height) the game lays its picture out for; 0 for any. Used in a
    // browser page, whose canvas changes shape whenever the browser window does or the phone
    // turns while the game lays out once: there the game keeps the first canvas's shape made
    // no wider than this, and each frame is drawn as large as that shape fits, between bands.
    float widestShape = 0;
};

class Window final : public Renderer {
public:
    // Opens a resizable window; prefers an accelerated renderer and falls back to software.
    // Throws std::runtime_error when no window or renderer can be made.
    explicit Window(Templates& templates, WindowSettings settings = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Draws into the window's back frame; Present shows it. A scene that looks exactly as
    // when it was last drawn is not drawn again (unless the platform lost the picture), and
    // when only a few things changed, only where they were and are is drawn again.
    void Draw(Scene& scene) override;
    // Writes the last drawn frame, even after it has been presented.
    bool SaveScreenshot(const std::string& pngPath) override;
    // The drawable size in pixels.
    int Width() const override;
    int Height() const override;
    void SetTextLanguage(const std::string& language) override;

    // Takes every pending platform event: mouse buttons and motion become queued pointer
    // input, fingers become this frame's touches (drawable pixels, origin top-left), a size
    // change becomes the engine's screen size, and a close request asks the engine to quit.
    void PumpEvents(Engine& engine);
    // Shows the frame drawn since the last Present; nothing to do when none was.
    void Present();
    // Whether the platform lost the picture (exposed, resized, restored): draw even without
    // a new game frame.
    bool NeedsRedraw() const;
    // Whether the last Draw had more to show than ambient sprites' moves (see SpriteRenderer),
    // or must be drawn again to look right: while it does not, a host that can rest may.
    bool ShowedLastingChange() const;
    // How many times a scene was really drawn, and how many of those drew every pixel.
    std::uint64_t DrawCount() const;
    std::uint64_t WholeDrawCount() const;
    // Sleeps until a platform event arrives or the time is up.
    void WaitForEvents(int milliseconds);
    // Whether drawing runs on the GPU.
    bool Accelerated() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
