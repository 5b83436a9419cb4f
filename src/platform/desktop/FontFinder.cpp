#include "platform/render/FontFinder.h"

#include <algorithm>
#include <iterator>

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

}  // namespace

std::vector<std::string> FontFilesFor(FontFace face) {
    static const Wanted kLatin[] = {{"Quicksand", nullptr}, {"DejaVu Sans", nullptr}, {"sans-serif", nullptr}};
    static const Wanted kJapanese[] = {{"VL Gothic", "ja"}, {"sans-serif", "ja"}};
    std::vector<std::string> files;
    // A private configuration, released after the lookup: fontconfig's process-wide one is
    // never freed, and the lookup happens only once per face.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return files;
    auto add = [&files, config](const Wanted* begin, const Wanted* end) {
        for (const Wanted* w = begin; w != end; ++w) {
            std::string file = MatchFile(config, *w);
            if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(std::move(file));
        }
    };
    if (face == FontFace::Japanese)
        add(std::begin(kJapanese), std::end(kJapanese));
    else
        add(std::begin(kLatin), std::end(kLatin));
    FcConfigDestroy(config);
    return files;
}

}  // namespace platform::render
