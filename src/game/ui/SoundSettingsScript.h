#pragma once
// The player's settings in the menu: sound effects on or off, the background music on or
// off, and the language (the device's, Japanese or English), each applied at once and kept
// in the store ("SoundOn", "MusicOn": 1 or 0; "Language": "device", "ja" or "en"). A language
// given on the command line holds for that run over the stored choice.
#include <string>

#include "platform/Behaviour.h"

class SoundSettingsScript : public platform::Behaviour {
public:
    static constexpr const char* kMusicClip = "music";
    static constexpr float kMusicVolume = 0.35f;

    void Start() override;
    void Update(float dt) override;

    void OnClickSound();
    void OnClickMusic();
    void OnClickLanguage();

    // Applies what the store holds to the audio device and the language.
    static void Apply(bool atStart);

private:
    void ShowLabels();
};
