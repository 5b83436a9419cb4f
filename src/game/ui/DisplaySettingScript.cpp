#include "game/ui/DisplaySettingScript.h"

#include <string>

#include "game/ui/ControlLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// A window can report no size while it is being set up or minimised; fitting to it would
// leave the camera with an empty or NaN view for the whole scene.
bool HasArea(const platform::Engine& engine) { return engine.ScreenWidth() > 0 && engine.ScreenHeight() > 0; }

}  // namespace

void DisplaySettingScript::Awake() {
    auto& engine = platform::Engine::Current();
    if (!HasArea(engine)) {
        platform::Log::Error("display fitting skipped: screen is " + std::to_string(engine.ScreenWidth()) + "x" +
                             std::to_string(engine.ScreenHeight()));
        return;
    }
    const float a = verticalDisp ? kPortraitAspect : kLandscapeAspect;
    const float aspect = static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
    sw = static_cast<float>(engine.ScreenWidth());
    sh = static_cast<float>(engine.ScreenHeight());
    rectR = a / aspect;

    platform::Camera& camera = scene().MainCamera();
    if (rectR < 1.0f) {
        camera.viewport = {(1.0f - rectR) * 0.5f, 0.0f, rectR, 1.0f};
        sizeR = 1.0f;
    } else {
        // The camera may carry a narrowed viewport from an earlier, wider start.
        camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
        sizeR = 1.0f / (aspect / a);
        if (verticalDisp && rectR > 1.0f) {
            const control_layout::Framing framing =
                control_layout::FramingForThumbRow(sizeR * camera.orthographicSize);
            sizeR = framing.halfHeight / camera.orthographicSize;
            camera.position.y = framing.centreY;
        }
        camera.orthographicSize = sizeR * camera.orthographicSize;
    }
}

void DisplaySettingScript::SetDisplayRatio(float width, float height) {
    auto& engine = platform::Engine::Current();
    if (!HasArea(engine) || height == 0.0f) return;
    const float r = (width / height) /
                    (static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight()));
    engine.GetScene().MainCamera().viewport = {(1.0f - r) * 0.5f, 0.0f, r, 1.0f};
}
