// The SDL_mixer device opened on a thread of its own. Opening a sound system can take a
// tenth of a second or more (ALSA reading its configuration, a sound server answering, a
// device that is not there), and nothing of that is needed to show the first frame. Until
// the device is open, music asked for is remembered and started once it is; a sound or a
// clip's length asked for waits for the opening, so every sound plays and lasts as before.
#include <chrono>
#include <future>
#include <optional>

#include <SDL.h>

#include "platform/Audio.h"
#include "platform/Host.h"

namespace platform {
namespace {

class BackgroundOpening : public AudioDevice {
public:
    explicit BackgroundOpening(Templates& templates)
        : opening_(std::async(std::launch::async, [&templates] {
              std::unique_ptr<AudioDevice> device = MakeMixerAudio(templates);
              // SDL keeps per-thread state (its error text) that only its own threads free.
              SDL_TLSCleanup();
              return device;
          })) {}

    ~BackgroundOpening() override { Poll(true); }

    double Play(const std::string& clip, float volume, int& channel) override {
        return Open().Play(clip, volume, channel);
    }

    // A channel comes only from a Play, which found the device open.
    void Stop(int channel) override {
        if (device_) device_->Stop(channel);
    }

    double ClipLength(const std::string& clip) override { return Open().ClipLength(clip); }

    void PlayMusic(const std::string& clip, float volume) override {
        music_ = clip;
        if (Opened()) {
            Open().PlayMusic(clip, volume);
            return;
        }
        wantedMusic_ = Wanted{clip, volume};
    }

    void StopMusic() override {
        music_.clear();
        wantedMusic_.reset();
        if (Opened()) Open().StopMusic();
    }

    void Poll(bool wait) override {
        if (device_ || wait || Opened()) Open();
    }

private:
    struct Wanted {
        std::string clip;
        float volume = 1;
    };

    bool Opened() {
        return device_ || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The open device, waited for when still opening; what was asked of it meanwhile is
    // handed over first.
    AudioDevice& Open() {
        if (!device_) {
            device_ = opening_.get();
            if (wantedMusic_) device_->PlayMusic(wantedMusic_->clip, wantedMusic_->volume);
            wantedMusic_.reset();
        }
        device_->SetEffectsOn(EffectsOn());
        return *device_;
    }

    std::future<std::unique_ptr<AudioDevice>> opening_;
    std::unique_ptr<AudioDevice> device_;
    std::optional<Wanted> wantedMusic_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudioInBackground(Templates& templates) {
    // A page has one thread, and its browser opens sound at once.
    if (InBrowserPage()) return MakeMixerAudio(templates);
    return std::make_unique<BackgroundOpening>(templates);
}

}  // namespace platform
