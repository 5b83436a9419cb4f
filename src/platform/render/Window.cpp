#include "platform/Window.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Engine.h"
#include "platform/Gamepads.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SceneLook.h"

namespace platform {

namespace {

// Holds SDL's video subsystem for as long as a window needs it.
struct VideoSubsystem {
    VideoSubsystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// The software renderer draws into the window's own surface. Shown as it is (X11 shared
// memory) that costs one copy; by default SDL would upload it to a GL texture first, which
// without a GPU is a second software renderer at work. A setting from outside still wins.
void ShowSoftwareFramesAsTheyAre() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

render::RendererPtr MakeRenderer(SDL_Window* window, bool vsync) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) ShowSoftwareFramesAsTheyAre();
    const Uint32 gpu = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    for (Uint32 flags : {gpu | SDL_RENDERER_TARGETTEXTURE, gpu, Uint32{SDL_RENDERER_SOFTWARE}}) {
        if (flags == SDL_RENDERER_SOFTWARE) ShowSoftwareFramesAsTheyAre();
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return render::RendererPtr(renderer);
    }
    throw std::runtime_error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
}

}  // namespace

struct Window::Impl {
    VideoSubsystem video;  // first in, last out
    render::WindowPtr window;
    render::RendererPtr renderer;
    // Frames are drawn into this texture and copied to the window on Present, so the last
    // drawn frame can still be read back for a screenshot after it was shown.
    render::TexturePtr frame;
    std::unique_ptr<render::SceneDrawer> drawer;
    Gamepads gamepads;  // plugged in and out while the window is open
    render::SceneLook look;
    bool accelerated = false;
    bool drawn = false;
    bool mustRedraw = false;   // the platform lost what was shown (exposed, resized, restored)
    bool unshown = false;      // drawn since the last Present
    bool shownOnce = false;    // a frame has been presented
    std::optional<SDL_Rect> unshownPart;  // all that changed since then, when not everything
    bool frameFresh = false;   // the back frame was just made: it holds nothing yet
    bool lastingChange = true; // the last Draw showed more than ambient sprites' moves
    std::uint64_t draws = 0;
    std::uint64_t wholeDraws = 0;
    int reportedW = -1, reportedH = -1;
    std::vector<Touch> touches;
    // A page's canvas changes size whenever the browser window does or the phone turns, while
    // the game fits its picture to the screen once, at the start. There the game keeps the
    // first size, no wider than the widest shape it lays out for (a page opened on a phone
    // held sideways still gets an upright picture), and each frame is drawn as large as that
    // shape fits the canvas, centred between bands. A desktop window reports every new size
    // to the game instead.
    const bool keepFirstShape = InBrowserPage();
    const float widestShape;
    SDL_Point firstShape{0, 0};
    // Where the host's own touch handlers stand in for SDL's (a page), no mouse events are
    // made of touches: a touch is a tap when it lifts over what it came down on, and none when
    // the browser cancelled it. Elsewhere SDL's mouse events of a touch press at once.
    bool tapsOnLift = false;
    struct Tapping {
        long long finger;
        Vec2 downAt;
    };
    std::optional<Tapping> tapping;  // the first finger down, while it is

    Impl(Templates& templates, const WindowSettings& settings) : widestShape(settings.widestShape) {
        window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        if (!settings.icon.empty()) SetIcon(settings.icon);
        renderer = MakeRenderer(window.get(), settings.vsync);
        // After the renderer, which may make the window again with SDL's handlers.
        tapsOnLift = TakeOverTouches();
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
            accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            Log::Info(std::string("window renderer: ") + info.name);
        }
        drawer = std::make_unique<render::SceneDrawer>(renderer.get(), templates);
        // Before the scene is made, which fits its picture to the size the game works in.
        KeepFirstShape();
    }

    void KeepFirstShape() {
        const SDL_Point drawable = DrawableSize();
        if (!keepFirstShape || firstShape.x > 0 || drawable.x <= 0 || drawable.y <= 0) return;
        firstShape = drawable;
        const float widest = widestShape * static_cast<float>(drawable.y);
        if (widestShape > 0 && static_cast<float>(drawable.x) > widest)
            firstShape.x = std::max(1, static_cast<int>(widest + 0.5f));
    }

    // A missing or unreadable icon leaves the system's: the game plays on.
    void SetIcon(const std::string& file) {
        SDL_Surface* image = IMG_Load(file.c_str());
        if (image == nullptr) {
            Log::Error("no window icon: " + file + ": " + IMG_GetError());
            return;
        }
        SDL_SetWindowIcon(window.get(), image);
        SDL_FreeSurface(image);
    }

    ~Impl() {
        drawer.reset();  // textures go before their renderer
        frame.reset();
    }

    SDL_Point DrawableSize() const {
        SDL_Point size{0, 0};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    // The size the game works in: the drawable, or in a page the first one.
    SDL_Point GameSize() const { return firstShape.x > 0 ? firstShape : DrawableSize(); }

    // Where the frame goes in the drawable: all of it, or the game's shape fitted and centred.
    SDL_Rect Picture() const {
        const SDL_Point drawable = DrawableSize();
        const SDL_Point game = GameSize();
        if (game.x == drawable.x && game.y == drawable.y) return {0, 0, drawable.x, drawable.y};
        const float scale = std::min(static_cast<float>(drawable.x) / game.x, static_cast<float>(drawable.y) / game.y);
        const int w = std::max(1, static_cast<int>(game.x * scale + 0.5f));
        const int h = std::max(1, static_cast<int>(game.y * scale + 0.5f));
        return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
    }

    // A drawable pixel to the game's screen pixels.
    Vec2 ToGame(Vec2 drawable) const {
        const SDL_Rect picture = Picture();
        const SDL_Point game = GameSize();
        if (picture.x == 0 && picture.y == 0 && picture.w == game.x && picture.h == game.y) return drawable;
        return {(drawable.x - picture.x) * game.x / static_cast<float>(picture.w),
                (drawable.y - picture.y) * game.y / static_cast<float>(picture.h)};
    }

    // Mouse events come in window points; the game works in its screen pixels.
    Vec2 ToDrawable(int x, int y) const {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window.get(), &windowW, &windowH);
        const SDL_Point drawable = DrawableSize();
        const float sx = windowW > 0 ? static_cast<float>(drawable.x) / windowW : 1.0f;
        const float sy = windowH > 0 ? static_cast<float>(drawable.y) / windowH : 1.0f;
        return ToGame({x * sx, y * sy});
    }

    bool EnsureFrame(SDL_Point size) {
        if (!SDL_RenderTargetSupported(renderer.get())) return false;
        int w = 0, h = 0;
        if (frame && SDL_QueryTexture(frame.get(), nullptr, nullptr, &w, &h) == 0 && w == size.x && h == size.y)
            return true;
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
        // Every pixel of a frame is opaque: showing it is a plain copy.
        if (frame) SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        frameFresh = true;
        return frame != nullptr;
    }

    // Returns where the finger is, in the game's screen pixels.
    Vec2 UpdateTouch(const SDL_TouchFingerEvent& e, TouchPhase phase) {
        const SDL_Point drawable = DrawableSize();
        const Vec2 at = ToGame({e.x * drawable.x, e.y * drawable.y});
        auto found = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.id == static_cast<long long>(e.fingerId); });
        if (found == touches.end()) {
            touches.push_back({static_cast<long long>(e.fingerId), phase == TouchPhase::Moved ? TouchPhase::Began : phase, at});
            return at;
        }
        found->screen = at;
        // A finger that came down this frame still reads as beginning, however it moved.
        if (!(phase == TouchPhase::Moved && found->phase == TouchPhase::Began)) found->phase = phase;
        return at;
    }

    // The first finger's way, from down to up: a tap of its own when it lifted (not cancelled).
    void FollowTap(const SDL_TouchFingerEvent& e, Vec2 at, TouchPhase phase, Input& input) {
        if (!tapsOnLift) return;
        const auto finger = static_cast<long long>(e.fingerId);
        if (phase == TouchPhase::Began) {
            if (!tapping) tapping = Tapping{finger, at};
            return;
        }
        if (!tapping || tapping->finger != finger) return;
        if (phase == TouchPhase::Ended) input.QueueTap(tapping->downAt, at);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) tapping.reset();
    }
};

Window::Window(Templates& templates, WindowSettings settings)
    : impl_(std::make_unique<Impl>(templates, settings)) {}

Window::~Window() = default;

void Window::Draw(Scene& scene) {
    const SDL_Rect picture = impl_->Picture();
    const SDL_Point size{picture.w, picture.h};
    if (size.x <= 0 || size.y <= 0) return;
    render::SceneDrawer& drawer = *impl_->drawer;
    // A scene that looks as it did when last drawn is on screen already; one where a few
    // things changed is drawn again only where they were and where they are now. That needs
    // the last frame kept whole in the back frame.
    const render::LookChange change = impl_->look.Compare(scene, size.x, size.y, drawer.ScriptFace());
    const bool toFrame = impl_->EnsureFrame(size);
    const bool whole = !impl_->drawn || impl_->mustRedraw || drawer.Settling() || change.whole || !toFrame ||
                       impl_->frameFresh;
    impl_->lastingChange = whole || change.lasting;
    if (!whole && !change.any) return;

    SDL_Rect damage{0, 0, 0, 0};
    if (!whole) {
        const auto now = drawer.Measure(scene, size.x, size.y);
        for (std::uint64_t key : change.items) {
            std::optional<SDL_Rect> places[] = {drawer.LastBounds(key), std::nullopt};
            if (auto it = now.find(key); it != now.end()) places[1] = it->second;
            for (const auto& r : places) {
                if (!r) continue;
                if (damage.w <= 0 || damage.h <= 0) damage = *r;
                else SDL_UnionRect(&damage, &*r, &damage);
            }
        }
        // What changed is off screen: nothing to draw.
        if (damage.w <= 0 || damage.h <= 0) return;
    }

    if (toFrame) SDL_SetRenderTarget(impl_->renderer.get(), impl_->frame.get());
    drawer.Draw(scene, size.x, size.y, whole ? nullptr : &damage);
    if (toFrame) SDL_SetRenderTarget(impl_->renderer.get(), nullptr);
    if (whole || (impl_->unshown && !impl_->unshownPart)) {
        impl_->unshownPart.reset();
    } else if (impl_->unshown) {
        SDL_UnionRect(&*impl_->unshownPart, &damage, &*impl_->unshownPart);
    } else {
        impl_->unshownPart = damage;
    }
    impl_->drawn = true;
    impl_->mustRedraw = false;
    impl_->frameFresh = false;
    impl_->unshown = true;
    ++impl_->draws;
    if (whole) ++impl_->wholeDraws;
}

void Window::Present() {
    // Nothing new since the last Present: the screen still shows it.
    if (!impl_->unshown) return;
    impl_->unshown = false;
    SDL_Renderer* renderer = impl_->renderer.get();
    // The software renderer's window surface keeps what it was last shown, so when the frame
    // fills the window one to one only what changed is copied; a GPU's back buffer holds
    // nothing worth keeping after a present.
    std::optional<SDL_Rect> part = impl_->accelerated ? std::nullopt : impl_->unshownPart;
    impl_->unshownPart.reset();
    if (impl_->frame) {
        const SDL_Rect picture = impl_->Picture();
        const SDL_Point drawable = impl_->DrawableSize();
        const bool fills = picture.x == 0 && picture.y == 0 && picture.w == drawable.x && picture.h == drawable.y;
        if (!fills) {
            // Bands are cleared only where the picture leaves the window uncovered.
            part.reset();
            SDL_SetRenderDrawColor(renderer, render::kBandColor.r, render::kBandColor.g, render::kBandColor.b, 255);
            SDL_RenderClear(renderer);
        }
        if (part) SDL_RenderCopy(renderer, impl_->frame.get(), &*part, &*part);
        else SDL_RenderCopy(renderer, impl_->frame.get(), nullptr, &picture);
    }
    SDL_RenderPresent(renderer);
    // The moment a player first sees the game: start-up is timed to this line.
    if (!impl_->shownOnce) {
        impl_->shownOnce = true;
        Log::Info("window: first frame shown");
    }
}

std::uint64_t Window::DrawCount() const { return impl_->draws; }
std::uint64_t Window::WholeDrawCount() const { return impl_->wholeDraws; }
bool Window::NeedsRedraw() const { return impl_->mustRedraw; }
bool Window::ShowedLastingChange() const { return impl_->lastingChange; }

void Window::WaitForEvents(int milliseconds) {
    // A page's frames come from the browser, and its one thread must never block.
    if (milliseconds > 0 && !InBrowserPage()) SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool Window::SaveScreenshot(const std::string& pngPath) {
    if (!impl_->drawn) {
        Log::Error("screenshot not saved to " + pngPath + ": nothing has been drawn yet");
        return false;
    }
    SDL_Renderer* renderer = impl_->renderer.get();
    int w = 0, h = 0;
    if (impl_->frame) {
        SDL_QueryTexture(impl_->frame.get(), nullptr, nullptr, &w, &h);
        SDL_SetRenderTarget(renderer, impl_->frame.get());
    } else {
        const SDL_Point size = impl_->DrawableSize();
        w = size.x;
        h = size.y;
    }
    render::SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    const bool read = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                                   shot->pitch) == 0;
    if (impl_->frame) SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        Log::Error("screenshot not saved to " + pngPath + ": cannot read the frame: " + SDL_GetError());
        return false;
    }
    std::string why;
    if (!render::SavePngFile(shot.get(), pngPath, why)) {
        Log::Error("screenshot not saved to " + pngPath + ": " + why);
        return false;
    }
    return true;
}

int Window::Width() const { return impl_->GameSize().x; }
int Window::Height() const { return impl_->GameSize().y; }
void Window::SetTextLanguage(const std::string& language) { impl_->drawer->SetTextLanguage(language); }
bool Window::Accelerated() const { return impl_->accelerated; }

void Window::PumpEvents(Engine& engine) {
    // Touches that ended are gone by the next frame; the others rest until a finger moves.
    auto& touches = impl_->touches;
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) t.phase = TouchPhase::Stationary;

    std::vector<PointerInput> pointer;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (impl_->gamepads.Handle(e, engine.GetInput())) continue;
        switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            impl_->mustRedraw = true;  // the back frame's pixels are gone
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                impl_->mustRedraw = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Press : PointerInput::Release,
                                   impl_->ToDrawable(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION: {
            const PointerInput move{PointerInput::Move, impl_->ToDrawable(e.motion.x, e.motion.y)};
            // Only where the pointer ended up between two button events matters.
            if (!pointer.empty() && pointer.back().kind == PointerInput::Move)
                pointer.back() = move;
            else
                pointer.push_back(move);
            break;
        }
        case SDL_KEYDOWN:
            // SDL's key names: "Escape", "Backspace", "U"; a held key repeats, which is not a new press.
            if (!e.key.repeat) engine.GetInput().QueueKey(SDL_GetKeyName(e.key.keysym.sym));
            engine.GetInput().SetKeyHeld(SDL_GetKeyName(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            engine.GetInput().SetKeyHeld(SDL_GetKeyName(e.key.keysym.sym), false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase =
                e.type == SDL_FINGERDOWN     ? TouchPhase::Began
                : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                : TouchWasCancelled(static_cast<long long>(e.tfinger.fingerId)) ? TouchPhase::Canceled
                                                                                : TouchPhase::Ended;
            impl_->FollowTap(e.tfinger, impl_->UpdateTouch(e.tfinger, phase), phase, engine.GetInput());
            break;
        }
        default:
            break;
        }
    }

    Input& input = engine.GetInput();
    for (const PointerInput& p : pointer) input.Queue(p);
    input.SetTouches(touches);

    impl_->KeepFirstShape();
    const SDL_Point size = impl_->GameSize();
    if (size.x != impl_->reportedW || size.y != impl_->reportedH) {
        impl_->reportedW = size.x;
        impl_->reportedH = size.y;
        engine.SetScreenSize(size.x, size.y);
    }
}

}  // namespace platform
