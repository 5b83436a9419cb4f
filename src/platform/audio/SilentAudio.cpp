// The device for machines without sound: nothing is heard, but every clip lasts as long as
// its file says, so whatever waits for a sound to end waits just as long.
#include <map>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/audio/ClipName.h"
#include "platform/audio/OggFile.h"
#include "platform/audio/WavFile.h"

namespace platform {
namespace {

class SilentAudio : public AudioDevice {
public:
    explicit SilentAudio(Templates& templates) : templates_(templates) {}

    double Play(const std::string& clip, float, int& channel) override {
        channel = -1;
        return ClipLength(clip);
    }

    void Stop(int) override {}

    // Each clip is read once; a bad one is logged once and then stays silent at 0.
    double ClipLength(const std::string& clip) override {
        auto found = lengths_.find(clip);
        if (found != lengths_.end()) return found->second;
        double seconds = 0;
        if (!IsSafeClipName(clip)) {
            Log::Error("audio: refused clip name \"" + clip + "\"");
        } else {
            std::string file = templates_.SoundFile(clip);
            WavLength wav = IsOggFile(file) ? ReadOggVorbisLength(file) : ReadWavLength(file);
            if (!wav.problem.empty()) Log::Error("audio: " + file + " " + wav.problem);
            seconds = wav.seconds;
        }
        lengths_.emplace(clip, seconds);
        return seconds;
    }

private:
    Templates& templates_;
    std::map<std::string, double> lengths_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudio(Templates& templates) {
    return std::make_unique<SilentAudio>(templates);
}

}  // namespace platform
