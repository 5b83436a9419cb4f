#pragma once
// A sound source on an object: one clip (a file under assets/sounds), played from its
// beginning. Without an audio device it still reports playing for the clip's length.
#include <string>

namespace platform {

class AudioSource {
public:
    std::string clip;            // path under assets/sounds without extension, e.g. "BGM/rotateSound"
    bool playOnAwake = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetClip(const std::string& path) { clip = path; }

    // Engine side: the time (engine seconds) when playback ends; < 0 when idle.
    double playingUntil = -1;
    int channel = -1;
};

}  // namespace platform
