// The SDL_mixer device: each clip is loaded once and kept until the device goes; every play
// takes a free channel. Without a usable audio device the game runs on the silent one.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Audio.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/audio/ClipName.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;

class MixerAudio : public AudioDevice {
public:
    explicit MixerAudio(Templates& templates) : templates_(templates) {
        Mix_AllocateChannels(kChannels);
        // The first channel is kept for the music; effects take the others.
        Mix_ReserveChannels(1);
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &outChannels_);
        bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    }

    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    double Play(const std::string& clip, float volume, int& channel) override {
        channel = -1;
        Mix_Chunk* chunk = Load(clip);
        if (!chunk) return 0;
        if (!effectsOn_) return Length(chunk);
        channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0)
            Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        // With every channel busy the sound is dropped, but it still counts as playing for its
        // length, as it does on the silent device.
        return Length(chunk);
    }

    void Stop(int channel) override {
        if (channel >= 0 && channel < kChannels && channel != kMusicChannel) Mix_HaltChannel(channel);
    }

    // In a page, music asked for before the first frame is shown is started on the frame
    // after it: loading it decodes the whole clip, which would otherwise hold back the first
    // frame (the desktop opens the device in the background, and has it meanwhile).
    void PlayMusic(const std::string& clip, float volume) override {
        if (InBrowserPage() && polls_ < kFramesBeforeMusic) {
            wantedMusic_ = Wanted{clip, volume};
            music_ = clip;
            return;
        }
        const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        if (clip == music_ && Mix_Playing(kMusicChannel)) {
            Mix_Volume(kMusicChannel, level);
            return;
        }
        StopMusic();
        Mix_Chunk* chunk = Load(clip);
        if (!chunk) return;
        // Looped by the mixer sample for sample: a clip made to loop plays without a seam.
        if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0) return;
        Mix_Volume(kMusicChannel, level);
        music_ = clip;
    }

    void StopMusic() override {
        wantedMusic_.reset();
        Mix_HaltChannel(kMusicChannel);
        music_.clear();
    }

    double ClipLength(const std::string& clip) override { return Length(Load(clip)); }

    // Loads the clips not played yet ahead of their first play, one a frame once the first
    // frames are shown: loading a clip decodes it, a few milliseconds each, which would
    // otherwise land on the frame that first plays it (a win plays several at once).
    void Poll(bool) override {
        if (++polls_ == kFramesBeforeMusic && wantedMusic_) {
            const Wanted wanted = *wantedMusic_;
            wantedMusic_.reset();
            music_.clear();
            PlayMusic(wanted.clip, wanted.volume);
        }
        if (polls_ <= kFramesBeforePreload) return;
        if (!preloadListed_) ListClips();
        while (!unloaded_.empty()) {
            const std::string clip = std::move(unloaded_.back());
            unloaded_.pop_back();
            if (chunks_.count(clip)) continue;
            Load(clip);
            return;
        }
    }

private:
    static constexpr int kFramesBeforePreload = 30;
    // Polled before each frame's drawing: the second poll comes after the first frame.
    static constexpr int kFramesBeforeMusic = 2;
    struct Wanted {
        std::string clip;
        float volume = 1;
    };

    void ListClips() {
        preloadListed_ = true;
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(templates_.SoundFile("x")).parent_path();
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
            unloaded_.push_back(fs::relative(it->path(), folder, ec).replace_extension().generic_string());
        }
    }

    Mix_Chunk* Load(const std::string& clip) {
        auto found = chunks_.find(clip);
        if (found != chunks_.end()) return found->second;
        Mix_Chunk* chunk = nullptr;
        if (!IsSafeClipName(clip)) {
            Log::Error("audio: refused clip name \"" + clip + "\"");
        } else {
            std::string file = templates_.SoundFile(clip);
            chunk = Mix_LoadWAV(file.c_str());
            if (!chunk) Log::Error("audio: " + file + " cannot be loaded: " + Mix_GetError());
        }
        chunks_.emplace(clip, chunk);
        return chunk;
    }

    double Length(const Mix_Chunk* chunk) const {
        int frameBytes = bytesPerSample_ * outChannels_;
        if (!chunk || frameBytes <= 0 || rate_ <= 0) return 0;
        return static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes)) / rate_;
    }

    Templates& templates_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for clips that failed to load
    std::vector<std::string> unloaded_;         // clips of the sounds folder to load ahead
    std::optional<Wanted> wantedMusic_;
    bool preloadListed_ = false;
    int polls_ = 0;
    int rate_ = 0;
    int outChannels_ = 0;
    int bytesPerSample_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudio(Templates& templates) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no sound device, playing silently: ") + SDL_GetError());
        return MakeSilentAudio(templates);
    }
    // A compressed clip's last block is padded; its fact chunk holds the true length, so a
    // looped clip repeats without a gap.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("audio: the mixer cannot open, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeSilentAudio(templates);
    }
    return std::make_unique<MixerAudio>(templates);
}

}  // namespace platform
