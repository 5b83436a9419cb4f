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

    // With effects off, Play plays nothing but still reports the clip's length, so "is
    // playing" behaves the same.
    void SetEffectsOn(bool on) { effectsOn_ = on; }
    bool EffectsOn() const { return effectsOn_; }
    // One looping background clip at a time, on a channel of its own that the effects never
    // take; starting the clip that already plays changes only its volume.
    virtual void PlayMusic(const std::string& clip, float volume) { music_ = clip; (void)volume; }
    virtual void StopMusic() { music_.clear(); }
    // The looping clip, "" when none.
    const std::string& Music() const { return music_; }
    // Called once a frame, and with `wait` before the device goes: a device still opening in
    // the background takes over what was asked of it meanwhile once it is open; an open one
    // may load ahead what is to be played.
    virtual void Poll(bool wait) { (void)wait; }

protected:
    bool effectsOn_ = true;
    std::string music_;
};

std::unique_ptr<AudioDevice> MakeSilentAudio(Templates& templates);
// Opens SDL_mixer; falls back to the silent device when no audio device can be opened.
std::unique_ptr<AudioDevice> MakeMixerAudio(Templates& templates);
// The same, opened on a thread of its own so the game need not wait for it to start. SDL's
// other subsystems must be started before this is called and stopped only after the device
// is gone (or Poll(true) returned): SDL starts and stops subsystems without a lock.
std::unique_ptr<AudioDevice> MakeMixerAudioInBackground(Templates& templates);

}  // namespace platform
