#include "app/CommandLine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/ParseNumber.h"

namespace {

long long ParseInteger(const std::string& option, const std::string& text, long long low, long long high) {
    if (const auto number = platform::ParseNumber<long long>(text, low, high)) return *number;
    throw std::invalid_argument(option + ": expected a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", got '" + text + "'");
}

}  // namespace

std::vector<std::pair<int, int>> ParseBoardSizes(const std::string& text) {
    std::vector<std::pair<int, int>> sizes;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string one = text.substr(from, comma - from);
        const auto x = one.find('x');
        if (x == std::string::npos) throw std::invalid_argument("--size: expected CxL (columns x lines), got '" + one + "'");
        sizes.push_back({static_cast<int>(ParseInteger("--size", one.substr(0, x), 3, 6)),
                         static_cast<int>(ParseInteger("--size", one.substr(x + 1), 3, 6))});
        from = comma + 1;
    }
    return sizes;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string sizeText;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + ": needs a value");
            return args[++i];
        };
        if (a == "--headless") cl.headless = true;
        else if (a == "--frames") cl.frames = ParseInteger(a, value(), 0, 1'000'000'000);
        else if (a == "--screenshot") cl.screenshot = value();
        else if (a == "--scene") cl.scene = value();
        else if (a == "--seed") cl.seed = static_cast<std::uint64_t>(ParseInteger(a, value(), 0, 1LL << 62));
        else if (a == "--size") sizeText = value();
        else if (a == "--settings") cl.settingsPath = value();
        else if (a == "--log") cl.logFile = value();
        else if (a == "--lang") {
            cl.language = value();
            if (cl.language != "ja" && cl.language != "en") throw std::invalid_argument("--lang: expected ja or en");
        } else if (a == "--dump-scene") cl.dumpScene = value();
        else if (a == "--input") cl.inputFile = value();
        else if (a == "--assets") cl.assets = value();
        else if (a == "--dev") cl.dev = true;
        else if (a.rfind("--ads", 0) == 0) {
            const std::string& v = value();
            std::string error;
            if (!platform::ads::ApplyAdsOption(cl.ads, a, v, error)) throw std::invalid_argument("unknown option '" + a + "' (see --help)");
            if (!error.empty()) throw std::invalid_argument(error);
        } else if (a == "--autoplay") cl.autoplay = true;
        else if (a == "--check-levels") cl.checkLevels = true;
        else if (a == "--solve-levels") cl.solveLevels = value();
        else if (a == "--pack") cl.packs.push_back(value());
        else if (a == "--generate-levels") cl.generateLevels = value();
        else if (a == "--count") cl.count = static_cast<int>(ParseInteger(a, value(), 1, 100'000));
        else if (a == "--slides") {
            const std::string& s = value();
            const auto dash = s.find('-');
            cl.minSlides = static_cast<int>(ParseInteger(a, s.substr(0, dash), 1, 40));
            cl.maxSlides = dash == std::string::npos ? 99 : static_cast<int>(ParseInteger(a, s.substr(dash + 1), cl.minSlides, 40));
        } else if (a == "--name") cl.packName = value();
        else if (a == "--sample") cl.sample = static_cast<int>(ParseInteger(a, value(), 1, 100'000));
        else if (a == "--merge-packs") {
            cl.mergePacks = value();
            // Every argument after the output file is an input pack.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.mergeInputs.push_back(args[++i]);
            if (cl.mergeInputs.empty()) throw std::invalid_argument("--merge-packs: needs OUT and at least one IN");
        } else if (a == "--help" || a == "-h") cl.help = true;
        else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    if (!sizeText.empty()) {
        // A level generator's --size is the board's, in cells; otherwise the screen's, in pixels.
        if (!cl.generateLevels.empty()) {
            cl.boardSizes = sizeText;
            ParseBoardSizes(sizeText);
        } else {
            auto x = sizeText.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--size: expected WxH, got '" + sizeText + "'");
            cl.width = static_cast<int>(ParseInteger("--size", sizeText.substr(0, x), 16, 8192));
            cl.height = static_cast<int>(ParseInteger("--size", sizeText.substr(x + 1), 16, 8192));
        }
    }
    if (cl.scene.empty()) throw std::invalid_argument("--scene: needs a name");
    return cl;
}

const char* CommandLineHelp() {
    return R"(usage: donutdrop [options]
       donutdrop settings list|get KEY|set [--int|--string] KEY VALUE|reset [--settings PATH]

Running
  --headless           no window and no audio device; fixed 1/60 s frames
  --frames N           stop after N frames
  --scene NAME         scene to open (default: game; the ad test scene is adtest)
  --size WxH           window or headless screen size in pixels (default 540x960)
  --lang ja|en         language instead of the device's
  --seed N             seed of the game's random source (default 1)
  --settings PATH      settings file (default: the user's data folder)
  --assets DIR         content folder (default: found next to the binary)
  --dev                show the developer controls (reset, level jump, refill)
  --ads MODE           simulated ad network: ok, none, fail, a-only, b-only (default ok)
  --ads-delay SECONDS  how long a simulated ad takes to load (default 1)
  --ads-app-id ID, --ads-video-unit ID, --ads-banner-unit ID, --ads-test-app-id ID,
  --ads-test-video-unit ID
                       the ad services' ids (else read from the settings store)
  --autoplay           play every level through the real input path, to the final screen
  --check-levels       prove every level winnable with the real game, headless
  --solve-levels FILE  search every level's winning taps afresh and write them to FILE
  --pack FILE          with --check-levels or --autoplay: that level pack (may repeat);
                       --check-levels alone checks the 29 levels and every shipped pack
  --sample K           with --check-levels: only every K-th level of each pack
  --generate-levels FILE --count N [--size CxL[,CxL...]] [--slides MIN[-MAX]] [--seed S] [--name NAME]
                       make N new levels, proved by the real game, into the pack FILE
  --merge-packs OUT IN... [--slides MIN[-MAX]] [--name NAME]
                       every level of the IN packs once, easiest first, into OUT

Testing and bug reports
  --screenshot FILE    PNG of the last frame (software renderer; works headless)
  --dump-scene FILE    JSON of every live object after the last frame
  --input FILE         replay pointer events: [{"frame": 120, "event": "press", "world": [x, y]}, ...]
                       ("screen": [px, py] instead of "world"; events press, release, move)
  --log FILE           also write the log to FILE
  --help               this text

--input files over 32 MiB and --pack files over 16 MiB are refused.
Exit codes: 0 done, 1 the screenshot or the scene dump not written, 2 bad usage,
3 the game cannot start, 4 autoplay gave up on a level it cannot win
)";
}
