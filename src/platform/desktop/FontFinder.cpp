#include "platform/render/FontFinder.h"

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <mutex>

#include <fontconfig/fontconfig.h>

namespace platform::render {

namespace {

struct Wanted {
    const char* family;
    const char* lang;  // null: any language
};

std::string MatchFile(FcConfig* config, const Wanted& wanted) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    if (wanted.lang != nullptr)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(wanted.lang));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr)
        file = reinterpret_cast<const char*>(path);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// Both faces' files from one loaded configuration: loading it (reading every configuration
// file and font cache) is most of a lookup's time.
using Found = std::array<std::vector<std::string>, 2>;

Found LookUp() {
    static const Wanted kLatin[] = {{"Quicksand", nullptr}, {"DejaVu Sans", nullptr}, {"sans-serif", nullptr}};
    static const Wanted kJapanese[] = {{"VL Gothic", "ja"}, {"sans-serif", "ja"}};
    Found found;
    // A private configuration, released after the lookup: fontconfig's process-wide one is
    // never freed, and the lookup happens only once.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return found;
    auto add = [config](std::vector<std::string>& files, const Wanted* begin, const Wanted* end) {
        for (const Wanted* w = begin; w != end; ++w) {
            std::string file = MatchFile(config, *w);
            if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(std::move(file));
        }
    };
    add(found[static_cast<int>(FontFace::Latin)], std::begin(kLatin), std::end(kLatin));
    add(found[static_cast<int>(FontFace::Japanese)], std::begin(kJapanese), std::end(kJapanese));
    FcConfigDestroy(config);
    return found;
}

// The one lookup of the process, started ahead or at the first question.
std::shared_future<Found> Lookup(bool ahead) {
    static std::mutex mutex;
    static std::shared_future<Found> lookup;
    std::lock_guard lock(mutex);
    if (!lookup.valid()) lookup = std::async(ahead ? std::launch::async : std::launch::deferred, LookUp).share();
    return lookup;
}

}  // namespace

void LookUpFontsAhead() { Lookup(true); }

std::vector<std::string> FontFilesFor(FontFace face) { return Lookup(false).get()[static_cast<int>(face)]; }

}  // namespace platform::render
