#pragma once
// Sound playback. The SDL_mixer device plays clips; the silent device plays nothing but
// keeps the clips' lengths, so "is playing" behaves the same without a sound card.
#include <memory>
#include <string>

namespace platform {

class Templates;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip; returns its length in seconds (0 when it cannot be loaded, logged once).
    virtual double Play(const std::string& clip, float volume, int& channel) = 0;
    virtual void Stop(int channel) = 0;
    // The clip's length in seconds, or 0 when it cannot be read.
    virtual double ClipLength(const std::string& clip) = 0;
};

std::unique_ptr<AudioDevice> MakeSilentAudio(Templates& templates);
// Opens SDL_mixer; falls back to the silent device when no audio device can be opened.
std::unique_ptr<AudioDevice> MakeMixerAudio(Templates& templates);

}  // namespace platform
