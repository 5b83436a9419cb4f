#include "game/ui/SoundSettingsScript.h"

#include "game/GameStore.h"
#include "game/ui/LocalizeScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Renderer.h"
#include "platform/SettingsStore.h"

namespace {

constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kLanguageKey = "Language";

bool On(const char* key) { return GameStore().GetInt(key, 1) != 0; }

void Flip(const char* key) {
    GameStore().SetInt(key, On(key) ? 0 : 1);
    GameStore().Save();
}

std::string StoredLanguage() {
    const std::string l = GameStore().GetString(kLanguageKey, "device");
    return l == "ja" || l == "en" ? l : "device";
}

void SetLabel(platform::GameObject& root, const char* path, const std::string& text) {
    if (platform::GameObject* label = root.Find(path); label && label->text) label->text->text = text;
}

}  // namespace

void SoundSettingsScript::Apply(bool atStart) {
    platform::Engine& engine = platform::Engine::Current();
    engine.Audio().SetEffectsOn(On(kSoundKey));
    if (On(kMusicKey))
        engine.Audio().PlayMusic(kMusicClip, kMusicVolume);
    else
        engine.Audio().StopMusic();
    const std::string stored = StoredLanguage();
    // At start a language from the command line holds over the stored one; a choice made in
    // the menu holds at once.
    const bool useDevice = stored == "device" || (atStart && platform::HasLanguageOverride());
    const std::string language = useDevice ? platform::DetectLanguage() : stored;
    if (language != engine.Language()) {
        engine.SetLanguage(language);
        if (platform::Renderer* renderer = engine.GetRenderer()) renderer->SetTextLanguage(language);
    }
}

void SoundSettingsScript::Start() {
    Apply(true);
    ShowLabels();
}

void SoundSettingsScript::Update(float) {
    // The labels are seen only while the menu is open; then they follow the store each frame,
    // which a reset or another button may have changed since.
    platform::GameObject* panel = gameObject().Find("MenuPanel");
    if (panel && panel->IsActive()) ShowLabels();
}

void SoundSettingsScript::ShowLabels() {
    platform::GameObject& root = gameObject();
    const auto tr = LocalizeScript::TranslateWord;
    SetLabel(root, "MenuPanel/SoundButton/Label", On(kSoundKey) ? tr("効果音: オン", "Sound: on") : tr("効果音: オフ", "Sound: off"));
    SetLabel(root, "MenuPanel/MusicButton/Label", On(kMusicKey) ? tr("音楽: オン", "Music: on") : tr("音楽: オフ", "Music: off"));
    const std::string l = StoredLanguage();
    const std::string name = l == "ja" ? "日本語" : l == "en" ? "English" : tr("端末の言語", "Device");
    SetLabel(root, "MenuPanel/LanguageButton/Label", tr("言語: ", "Language: ") + name);
}

void SoundSettingsScript::OnClickSound() {
    Flip(kSoundKey);
    Apply(false);
}

void SoundSettingsScript::OnClickMusic() {
    Flip(kMusicKey);
    Apply(false);
}

void SoundSettingsScript::OnClickLanguage() {
    // Device, then Japanese, then English, then back to the device's.
    const std::string l = StoredLanguage();
    GameStore().SetString(kLanguageKey, l == "device" ? "ja" : l == "ja" ? "en" : "device");
    GameStore().Save();
    Apply(false);
}
