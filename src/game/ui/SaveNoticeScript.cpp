#include "game/ui/SaveNoticeScript.h"

#include <algorithm>

#include "game/GameStore.h"
#include "game/ui/Opacity.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

constexpr const char* kPanel = "Panel";
constexpr float kDropHeight = 0.3f;  // how far above its place the notice starts
constexpr float kMargin = 0.1f;      // between the notice and the screen's top edge or the row

}  // namespace

void SaveNoticeScript::Update(float) {
    if (Showing()) {
        Animate();
        return;
    }
    // One look at the store every half second: the idle frame stays a counter's cost.
    if (told_ || --untilCheck_ > 0) return;
    untilCheck_ = CHECK_EVERY;
    if (!GameStore().Saving()) Show();
}

void SaveNoticeScript::Show() {
    platform::GameObject* panel = gameObject().Find(kPanel);
    if (panel == nullptr) {
        platform::Log::Error(gameObject().Name() + ": no " + kPanel + " to tell the player progress cannot be saved");
        told_ = true;
        return;
    }
    told_ = true;
    home_ = gameObject().LocalPosition();
    shownFor_ = 0;
    panel->SetActive(true);
    platform::Log::Info("settings: told the player progress cannot be saved");
    Animate();
}

platform::Vec3 SaveNoticeScript::Place() const {
    const platform::GameObject* panel = gameObject().Find(kPanel);
    const float height = panel && panel->sprite ? panel->sprite->size.y : 0.0f;
    platform::Engine& engine = platform::Engine::Current();
    const platform::Rect seen = scene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
    const float top = seen.y + seen.h;
    if (top - rowTop < height + 2 * kMargin) return home_;
    // A tall screen has room above the row: the notice stands in it, centred.
    return {seen.x + seen.w * 0.5f, std::max(rowTop + kMargin + height * 0.5f, (top + rowTop) * 0.5f), home_.z};
}

void SaveNoticeScript::Animate() {
    platform::GameObject* panel = gameObject().Find(kPanel);
    if (panel == nullptr) return;
    ++shownFor_;
    platform::Engine::Current().KeepAwake();  // it also holds still a while, then fades
    if (shownFor_ > LAST_FRAME) {
        panel->SetActive(false);
        gameObject().SetLocalPosition(home_);
        shownFor_ = -1;
        return;
    }
    // Drops in easing out, holds, then fades where it stands.
    const float in = std::min(1.0f, static_cast<float>(shownFor_) / DROP_FRAMES);
    const float drop = (1.0f - in) * (1.0f - in) * kDropHeight;
    const float fade = shownFor_ <= FADE_START ? 1.0f
                                               : 1.0f - static_cast<float>(shownFor_ - FADE_START) /
                                                            static_cast<float>(LAST_FRAME - FADE_START);
    gameObject().SetLocalPosition(Place() + platform::Vec3{0, drop, 0});
    SetOpacity(*panel, std::min(in, fade));
}
