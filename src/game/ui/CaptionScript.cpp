/*
 * Makes short messages from templates and steps a caption through its life: one frame counter
 * drives the pop, the stay, the fade and the removal. The held flag ties the static calls to
 * Update. ShowAhead sets it, Update stops the counter at the end of the pop while it is set, and
 * Show either clears it or replaces the caption. The static calls keep no pointer between them;
 * the held caption is found again by searching the scene.
 */
#include "game/ui/CaptionScript.h"

#include <algorithm>

#include "game/ui/Opacity.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

const char* const kCaptionTemplate = "Caption";
const char* const kNoticeTemplate = "Notice";

platform::GameObject* MakeCaption(platform::Scene& scene, const char* path) {
    try {
        return &scene.Instantiate(path);
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("cannot show ") + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

platform::GameObject* CaptionScript::ShowNotice(platform::Scene& scene, const std::string& text) {
    platform::GameObject* notice = MakeCaption(scene, kNoticeTemplate);
    if (notice == nullptr) return nullptr;
    if (platform::GameObject* label = notice->Find("Text"); label && label->text) label->text->text = text;
    platform::Log::Info("notice:" + text);
    return notice;
}

namespace {

// Sets script only when it returns an object, so a caller may use it just when the result is not
// null. Destroyed objects are skipped so that a dropped caption cannot be taken over.
platform::GameObject* HeldCaption(platform::Scene& scene, CaptionScript*& script) {
    for (platform::GameObject* o : scene.Objects())
        if (o != nullptr && !o->IsDestroyed())
            if (auto* c = o->GetBehaviour<CaptionScript>(); c != nullptr && c->Held()) {
                script = c;
                return o;
            }
    return nullptr;
}

std::string TextOf(platform::GameObject& caption) {
    platform::GameObject* label = caption.Find("Text");
    return label && label->text ? label->text->text : std::string();
}

}  // namespace

platform::GameObject* CaptionScript::ShowAhead(platform::Scene& scene, const std::string& text) {
    // Dropping the earlier one first keeps at most one caption held; HeldCaption stops at the
    // first it finds.
    DropAhead(scene);
    platform::GameObject* caption = MakeCaption(scene, kCaptionTemplate);
    if (caption == nullptr) return nullptr;
    if (platform::GameObject* label = caption->Find("Text"); label && label->text) label->text->text = text;
    if (auto* script = caption->GetBehaviour<CaptionScript>()) script->held = true;
    return caption;
}

void CaptionScript::DropAhead(platform::Scene& scene) {
    CaptionScript* script = nullptr;
    if (platform::GameObject* held = HeldCaption(scene, script)) scene.Destroy(held);
}

platform::GameObject* CaptionScript::Show(platform::Scene& scene, const std::string& text, const std::string& clip) {
    CaptionScript* aheadScript = nullptr;
    platform::GameObject* caption = HeldCaption(scene, aheadScript);
    if (caption != nullptr && TextOf(*caption) == text) {
        // The frame counter is left as it stands, so a caption that has already popped goes on to
        // its stay without popping twice.
        aheadScript->held = false;
    } else {
        if (caption != nullptr) scene.Destroy(caption);
        caption = MakeCaption(scene, kCaptionTemplate);
        if (caption == nullptr) return nullptr;
        if (platform::GameObject* label = caption->Find("Text"); label && label->text) label->text->text = text;
    }
    if (!clip.empty()) {
        caption->AddAudio().SetClip(clip);
        caption->audio->Play();
    }
    platform::Log::Info("caption:" + text);
    return caption;
}

void CaptionScript::Start() {
    fullScale = gameObject().LocalScale();
    gameObject().SetLocalScale(fullScale * 0.6f);
}

void CaptionScript::Update(float) {
    // Held, it waits popped in until the status that ends the try takes it over.
    if (held && frame >= static_cast<float>(POP_FRAMES)) return;
    frame = std::min(frame + platform::Engine::Current().GetPace().RealShare(), static_cast<float>(LAST_FRAME));
    platform::Engine::Current().KeepAwake();  // it also stands still a while before it fades
    if (held) frame = std::min(frame, static_cast<float>(POP_FRAMES));
    if (frame <= POP_FRAMES) {
        // A small overshoot makes it pop rather than grow.
        const float t = frame / static_cast<float>(POP_FRAMES);
        // Halfway, t = 0.5 gives 0.6 + 0.2 + 0.15 = 0.95; the curve peaks near 1.017 at t = 0.83
        // and comes back to 1 at t = 1. At t = 0 it equals the 0.6 set in Start.
        const float grow = 0.6f + 0.4f * t + 0.15f * t * (1.0f - t) * 4.0f;
        gameObject().SetLocalScale(fullScale * grow);
    }
    // Frame 94 gives 1 - 10 / 20 = 0.5. The clamp to LAST_FRAME above keeps the opacity from going
    // below 0.
    if (frame > FADE_START)
        SetOpacity(gameObject(), 1.0f - (frame - static_cast<float>(FADE_START)) / static_cast<float>(LAST_FRAME - FADE_START));
    if (frame >= LAST_FRAME) scene().Destroy(&gameObject());
}
