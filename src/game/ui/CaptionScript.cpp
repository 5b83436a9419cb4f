#include "game/ui/CaptionScript.h"

#include "game/ui/Opacity.h"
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

platform::GameObject* CaptionScript::Show(platform::Scene& scene, const std::string& text, const std::string& clip) {
    platform::GameObject* caption = MakeCaption(scene, kCaptionTemplate);
    if (caption == nullptr) return nullptr;
    if (platform::GameObject* label = caption->Find("Text"); label && label->text) label->text->text = text;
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
    ++frame;
    if (frame <= POP_FRAMES) {
        // A small overshoot makes it pop rather than grow.
        const float t = static_cast<float>(frame) / static_cast<float>(POP_FRAMES);
        const float grow = 0.6f + 0.4f * t + 0.15f * t * (1.0f - t) * 4.0f;
        gameObject().SetLocalScale(fullScale * grow);
    }
    if (frame > FADE_START)
        SetOpacity(gameObject(), 1.0f - static_cast<float>(frame - FADE_START) / static_cast<float>(LAST_FRAME - FADE_START));
    if (frame >= LAST_FRAME) scene().Destroy(&gameObject());
}
