// The desktop window under SDL's dummy video driver: it draws like the offscreen renderer
// and turns platform events into engine input.
#include "platform/support/RenderFixture.h"

#include <functional>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace render_test {
namespace {

// Runs a real engine and window together without a display. Tests push SDL events into the queue,
// PumpEvents hands them to the engine, Frame advances and draws, and Present shows the result.
// They then read the engine's input, the window's draw counters or a saved screenshot. Nothing
// pushed reaches the engine before the next PumpEvents. The engine owns the window as its
// renderer, and the fixture keeps a plain pointer for calls that belong to the window.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp skips the test body, so no test goes on to use a null engine
        // or window.
        ASSERT_STREQ(SDL_getenv("SDL_VIDEODRIVER"), "dummy") << "the window tests run without a display";
        assets.Write("sprites/red.svg", SolidSvg("#FF0000"));
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        // The window is built on the templates object itself, which stays at the same address when
        // the services are moved into the engine.
        auto made = std::make_unique<platform::Window>(*s.templates);
        // Take the pointer before the move below empties made; it is valid for as long as the
        // engine lives.
        window = made.get();
        s.renderer = std::move(made);
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    // SDL_PushEvent copies the event and returns 1 only if it was queued; 0 means a filter dropped
    // it. The assertion leaves just this helper, so the calling test runs on after a failure.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window, not pixels: (0.5, 0.25) in a 540 ×
    // 960 window is the point (270, 240).
    void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    // Members are destroyed in reverse order, so the engine and its window go before the registry
    // and the asset folder.
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
    platform::Window* window = nullptr;
};

TEST_F(WindowTest, OpensAtThePortraitDefaultAndReportsItsSize) {
    EXPECT_EQ(window->Width(), 540);
    EXPECT_EQ(window->Height(), 960);
    // A deliberately wrong size, so the right one afterwards can only have come from PumpEvents.
    engine->SetScreenSize(1, 1);
    window->PumpEvents(*engine);
    EXPECT_EQ(engine->ScreenWidth(), 540);
    EXPECT_EQ(engine->ScreenHeight(), 960);
}

TEST_F(WindowTest, DrawsTheSceneAndKeepsTheFrameForScreenshotsAfterPresenting) {
    platform::LogCapture log;
    // No frame has been drawn yet, so there is nothing to save.
    EXPECT_FALSE(window->SaveScreenshot(assets.Root() + "/early.png"));

    auto& o = engine->GetScene().CreateObject("Tile");
    platform::SpriteRenderer s;
    s.sprite = "red";
    o.sprite = s;
    o.SetLocalPosition({1, 0, 0});
    engine->Frame(platform::kFrameTime, true);
    // SDL leaves the back buffer's contents undefined after presenting, so the screenshot below
    // works only if the window holds on to the frame itself.
    window->Present();

    const std::string png = assets.Root() + "/window.png";
    ASSERT_TRUE(window->SaveScreenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    // 96 pixels a unit at 960 pixels for ten units.
    EXPECT_EQ(shot.At(270 + 96, 480), kRed);
    EXPECT_EQ(shot.At(270 - 96, 480), (SDL_Color{246, 235, 217, 255}));
}

// Drawing is only for a changed look: an idle scene is drawn once, then not again however
// many frames run, and each kind of change is drawn exactly once.
TEST_F(WindowTest, DrawsOnlyWhenTheSceneLooksDifferent) {
    auto& tile = engine->GetScene().CreateObject("Tile");
    platform::SpriteRenderer s;
    s.sprite = "red";
    tile.sprite = s;
    auto& label = engine->GetScene().CreateObject("Label");
    label.text = platform::TextLabel{};
    label.text->text = "7";
    // One round of the run loop per frame, with input, update and draw, then present, so any
    // needless redraw would show in the draw count.
    auto idle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            window->PumpEvents(*engine);
            engine->Frame(platform::kFrameTime, true);
            window->Present();
        }
    };
    idle(10);
    // The baseline is taken after ten frames and need only be at least one; the checks below
    // compare against it.
    const std::uint64_t first = window->DrawCount();
    ASSERT_GE(first, 1u);
    idle(120);
    EXPECT_EQ(window->DrawCount(), first) << "an idle scene was drawn again";

    // Setting a place to where the object already is changes nothing on screen.
    tile.SetLocalPosition(tile.LocalPosition());
    idle(5);
    EXPECT_EQ(window->DrawCount(), first);

    // The changes are applied in turn to the same scene and add up, so order matters: the label
    // gets its new text while still visible, because a change to a hidden label would alter
    // nothing on screen.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a move", [&] { tile.SetLocalPosition({1, 0, 0}); }},
        {"a turn", [&] { tile.Rotate(10); }},
        {"a tint", [&] { tile.sprite->tint.a = 128; }},
        {"a new text", [&] { label.text->text = "8"; }},
        {"a hidden object", [&] { label.SetActive(false); }},
        {"the camera", [&] { engine->GetScene().MainCamera().position.x = 0.5f; }},
    };
    std::uint64_t before = first;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Thirty frames per change: one has to draw it, and the other 29 must not draw again.
        idle(30);
        EXPECT_EQ(window->DrawCount(), before + 1);
        before = window->DrawCount();
    }
}

// A few things moving are drawn again only where they were and are, and the frame that
// results is the one a whole draw of the scene gives, pixel for pixel.
TEST_F(WindowTest, DrawsOnlyWhereThingsChangedAndEndsAsAWholeDrawWould) {
    assets.Write("sprites/blue.svg", SolidSvg("#0000FF"));
    auto& scene = engine->GetScene();
    std::vector<platform::GameObject*> tiles;
    // Tiles are one unit wide but only 0.6 apart across and 0.3 up, so neighbours overlap. With
    // alternating colours and rising orders, a region redrawn in the wrong order gives wrong
    // pixels.
    for (int i = 0; i < 6; ++i) {
        auto& o = scene.CreateObject("Tile" + std::to_string(i));
        platform::SpriteRenderer s;
        s.sprite = i % 2 ? "red" : "blue";
        s.sortingOrder = i;
        o.sprite = s;
        o.SetLocalPosition({-1.5f + 0.6f * i, 0.3f * i, 0});
        tiles.push_back(&o);
    }
    auto& label = scene.CreateObject("Label");
    label.text = platform::TextLabel{};
    label.text->text = "12";
    label.SetLocalPosition({0, -2, 0});
    auto& far = scene.CreateObject("Far");
    far.sprite = platform::SpriteRenderer{};
    far.sprite->sprite = "red";
    far.SetLocalPosition({2, -3.5f, 0});
    auto frame = [&] {
        window->PumpEvents(*engine);
        engine->Frame(platform::kFrameTime, true);
        window->Present();
    };
    frame();
    // The first frame has no earlier picture to build on, so the count is taken after it.
    const std::uint64_t whole = window->WholeDrawCount();
    for (int i = 0; i < 20; ++i) {
        tiles[1]->Rotate(7);                                                // turns over its neighbours
        // Over 20 frames this tile drifts from (0.9, 1.2) to (1.9, 0.4), so every frame has to
        // repair the strip it leaves as well as draw its new place.
        tiles[4]->SetLocalPosition(tiles[4]->LocalPosition() + platform::Vec3{0.05f, -0.04f, 0});
        if (i == 8) label.text->text = "13";
        if (i == 12) tiles[2]->SetActive(false);                            // goes, uncovering others
        if (i == 15) tiles[2]->SetActive(true);
        if (i == 17) tiles[0]->sprite->sortingOrder = 10;                  // now on top of the others
        if (i == 18) far.SetActive(false);                                  // goes, far from the rest
        if (i == 19) tiles[5]->SetLocalPosition({-2, -3.5f, 0});            // jumps far away
        frame();
    }
    // Without this check the pixel comparison could pass simply because each frame was drawn
    // whole.
    EXPECT_EQ(window->WholeDrawCount(), whole) << "small changes drew the whole scene";

    const std::string partial = assets.Root() + "/partial.png";
    ASSERT_TRUE(window->SaveScreenshot(partial));
    // A fresh renderer of the same size has no earlier frame, so its picture of the final scene
    // cannot contain leftovers.
    auto reference = platform::MakeSoftwareRenderer(engine->GetTemplates(), 540, 960);
    reference->Draw(scene);
    const std::string full = assets.Root() + "/full.png";
    ASSERT_TRUE(reference->SaveScreenshot(full));
    Shot a(partial), b(full);
    ASSERT_TRUE(a.Loaded() && b.Loaded());
    int differing = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const SDL_Color p = a.At(x, y), q = b.At(x, y);
            // Only colour is compared; a difference in alpha alone does not count.
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowTest, MouseButtonsAndMotionBecomePointerInput) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    window->PumpEvents(*engine);
    engine->Frame();
    EXPECT_TRUE(engine->GetInput().MouseDownThisFrame());
    EXPECT_TRUE(engine->GetInput().MouseHeld());
    EXPECT_EQ(engine->GetInput().MouseScreen(), (platform::Vec2{100, 200}));

    // A right press must not count as the pointer going down; if it did, MouseDownThisFrame would
    // be true after this pump.
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    Push(right);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 220;
    Push(motion);
    // Press, motion and release arrive in one pump and are taken in order, so the release's
    // position is the one that remains.
    PushMouseButton(SDL_MOUSEBUTTONUP, 130, 230);
    window->PumpEvents(*engine);
    engine->Frame();
    EXPECT_FALSE(engine->GetInput().MouseDownThisFrame());
    EXPECT_FALSE(engine->GetInput().MouseHeld());
    EXPECT_EQ(engine->GetInput().MouseScreen(), (platform::Vec2{130, 230}));
}

TEST_F(WindowTest, FingersBecomeTouchesWithTheirPhases) {
    using platform::TouchPhase;
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    window->PumpEvents(*engine);
    auto touches = engine->GetInput().Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].id, 7);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].screen, (platform::Vec2{270, 240}));

    // A pump without finger events still moves the phase on: a finger that began and then rests
    // becomes stationary.
    window->PumpEvents(*engine);
    ASSERT_EQ(engine->GetInput().Touches().size(), 1u);
    EXPECT_EQ(engine->GetInput().Touches()[0].phase, TouchPhase::Stationary);

    // Finger 7 moves to (0.1 × 540, 0.5 × 960) = (54, 480) in the same pump in which finger 8
    // lands, and each keeps its own phase.
    PushFinger(SDL_FINGERMOTION, 7, 0.1f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    window->PumpEvents(*engine);
    touches = engine->GetInput().Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].screen, (platform::Vec2{54, 480}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);

    PushFinger(SDL_FINGERUP, 7, 0.1f, 0.5f);
    window->PumpEvents(*engine);
    touches = engine->GetInput().Touches();
    // A lifted finger is still listed for one pump, so game code can see it end; the next pump
    // drops it.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);

    window->PumpEvents(*engine);
    touches = engine->GetInput().Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].id, 8);
}

TEST_F(WindowTest, ResizingChangesTheScreenSizeAndTheDrawing) {
    window->PumpEvents(*engine);
    // The one open window; ids grow with every window this process has opened.
    SDL_Window* sdlWindow = nullptr;
    for (Uint32 id = 1; id < 1000 && sdlWindow == nullptr; ++id) sdlWindow = SDL_GetWindowFromID(id);
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 300, 400);
    // The engine learns the new size from the pump, not from the call that resizes the window.
    window->PumpEvents(*engine);
    EXPECT_EQ(engine->ScreenWidth(), 300);
    EXPECT_EQ(engine->ScreenHeight(), 400);
    EXPECT_EQ(window->Width(), 300);

    // A frame has to be drawn at the new size before the screenshot can have it.
    engine->Frame(platform::kFrameTime, true);
    const std::string png = assets.Root() + "/resized.png";
    ASSERT_TRUE(window->SaveScreenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 300);
    EXPECT_EQ(shot.Height(), 400);
}

TEST_F(WindowTest, CloseRequestQuitsTheEngine) {
    EXPECT_FALSE(engine->QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The pump alone passes the request on; no frame has to run.
    window->PumpEvents(*engine);
    EXPECT_TRUE(engine->QuitRequested());
}

// An ambient sprite's moves are drawn like any change, but they alone are no lasting change
// (a run loop that can rest may); its coming or going, and any other change, are.
TEST_F(WindowTest, AmbientSpritesMovesAloneAreNoLastingChange) {
    auto& scene = engine->GetScene();
    auto& swing = scene.CreateObject("Swing");
    swing.sprite = platform::SpriteRenderer{};
    swing.sprite->sprite = "red";
    swing.sprite->ambient = true;
    auto& tile = scene.CreateObject("Tile");
    tile.sprite = platform::SpriteRenderer{};
    tile.sprite->sprite = "red";
    tile.SetLocalPosition({2, 0, 0});
    auto frame = [&] {
        window->PumpEvents(*engine);
        engine->Frame(platform::kFrameTime, true);
        window->Present();
    };
    frame();
    // The second frame has nothing new to show, and the flag speaks of the latest frame, so the
    // first frame's appearance of both sprites no longer counts.
    frame();
    EXPECT_FALSE(window->ShowedLastingChange()) << "nothing changed";
    // Each entry starts from the state the one before left: the ambient sprite has to be hidden
    // before its return can be a change.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool lasting;
    } changes[] = {
        {"the ambient sprite turns", [&] { swing.Rotate(5); }, false},
        {"it moves and shows another picture", [&] {
             swing.SetLocalPosition({0.1f, 0, 0});
             swing.sprite->sprite = "red2";
         }, false},
        {"another sprite moves", [&] { tile.SetLocalPosition({2, 1, 0}); }, true},
        {"the ambient sprite goes", [&] { swing.SetActive(false); }, true},
        {"it comes back", [&] { swing.SetActive(true); }, true},
    };
    // Must be written before the loop, where the second change switches the swing to this picture.
    assets.Write("sprites/red2.svg", SolidSvg("#EE0000"));
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const std::uint64_t draws = window->DrawCount();
        c.apply();
        frame();
        // Ambient moves still cost exactly one draw; only the lasting flag tells them apart from
        // other changes.
        EXPECT_EQ(window->DrawCount(), draws + 1) << "drawn";
        EXPECT_EQ(window->ShowedLastingChange(), c.lasting);
    }
}

}  // namespace
}  // namespace render_test
