#include "game/ui/FinishScript.h"

#include "game/flow/GameControlScript.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "game/ui/LocalizedTextScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using S = StatusControlScript;

void FinishScript::Start() {
    if (auto* canvas = gameObject().Find("CanvasThanks"); canvas && canvas->canvas) canvas->canvas->cameraSet = true;
    ShowPacks();
}

void FinishScript::ShowPacks() {
    // After the last level of a pack the screen says which pack is done.
    if (const int done = PackProgress::Playing(); done >= 0) {
        const LevelPacks::Shipped& pack = LevelPacks::Info(done);
        const std::string levels = std::to_string(LevelPacks::Size(done));
        if (platform::GameObject* title = gameObject().Find("CanvasThanks/Title"))
            LocalizedTextScript::Set(*title, "やったね！", "Well done!");
        if (platform::GameObject* message = gameObject().Find("CanvasThanks/Message"))
            LocalizedTextScript::Set(*message, std::string("「") + pack.jpn + "」の" + levels + "レベルを\n全部クリア！\nほかのパックもどうぞ",
                                     "All " + levels + " " + pack.eng + " levels\ncleared!\nTry another pack:");
    }
    for (int p = 0; p < LevelPacks::kPacks; ++p) {
        const LevelPacks::Shipped& pack = LevelPacks::Info(p);
        platform::GameObject* button = gameObject().Find(std::string("PackButton_") + pack.key);
        if (button == nullptr) continue;
        // A pack that could not be read is not offered.
        const int size = LevelPacks::Size(p);
        button->SetActive(size > 0);
        if (platform::GameObject* name = button->Find("Label")) LocalizedTextScript::Set(*name, pack.jpn, pack.eng);
        if (platform::GameObject* progress = button->Find("Progress"); progress && progress->text)
            progress->text->text = std::to_string(PackProgress::Cleared(p)) + "/" + std::to_string(size);
        if (button->pointer) button->pointer->onClick = [this, p] { ChoosePack(p); };
    }
}

void FinishScript::ChoosePack(std::int32_t pack) {
    if (LevelPacks::Size(pack) == 0) return;
    platform::Log::Info(std::string("final screen: pack ") + LevelPacks::Info(pack).key);
    PackProgress::Play(pack);
    if (S::gcs != nullptr) S::gcs->PlayOnFromTheFinalScreen();
}

void FinishScript::OnClickStartOver() { SetConfirmShown(true); }

void FinishScript::OnClickKeep() { SetConfirmShown(false); }

void FinishScript::SetConfirmShown(bool shown) {
    if (auto* confirm = gameObject().Find("Confirm")) confirm->SetActive(shown);
    platform::Log::Info(shown ? "asking before starting over" : "start over declined");
}

void FinishScript::OnClickReset() {
    auto& engine = platform::Engine::Current();
    engine.Settings().DeleteAll();
    engine.Settings().Save();
    // The game runs to the end of this frame, and the refill step writes the lives it holds
    // every frame: forget the held copies so that step stores a fresh start, not the old count.
    S::sCompleteSceneNumber = S::Start::sCompleteSceneNumber;
    S::sRemainlifeCount = S::Start::sRemainlifeCount;
    PackProgress::Forget();
    platform::Log::Info("settings cleared, quitting");
    engine.Quit();
}
