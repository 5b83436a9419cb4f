/*
 * Holds the table of command-line options and the functions that store their values in a
 * CommandLine. The parser finds an entry by name, gathers the values its takes asks for and calls
 * its apply, so an entry that takes a value can count on having one. Checks made here look at one
 * option alone and throw std::invalid_argument; what a size means depends on a second option, so
 * its text is stored unread. The same table is handed out read-only to code that lists the
 * options.
 */
#include "app/GameOptions.h"

#include <algorithm>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/OptionNumbers.h"
#include "model/daily/CivilDate.h"

namespace {

// Both bounds are ints, so a number held between them fits the cast. The option's name comes from
// the use, which lets several entries share this helper.
int OptionInt(const OptionUse& use, int low, int high) {
    return static_cast<int>(OptionWholeNumber(use.option, use.Value(), low, high));
}

// Shared by all the --ads entries: the option's name travels with the value, and ApplyAdsOption
// picks the setting from it. A new ad entry in the table therefore needs a matching name there.
void ApplyAdsUse(CommandLine& line, const OptionUse& use) {
    std::string error;
    // Refused only were this table to name an ad option the ads configuration does not know.
    if (!platform::ads::ApplyAdsOption(line.ads, use.option, use.Value(), error))
        throw std::invalid_argument("unknown option '" + use.option + "' (see --help)");
    // Checked after the name: a known option can still carry a value that was turned down, and the
    // message then comes from the ads configuration.
    if (!error.empty()) throw std::invalid_argument(error);
}

// Splits at the first dash: "5-12" sets 5 and 12. "7" has no dash, so substr takes the whole text
// as the minimum and the maximum becomes 99, above any limit that can be typed.
void ApplySlidesUse(CommandLine& line, const OptionUse& use) {
    const std::string& text = use.Value();
    const auto dash = text.find('-');
    line.minSlides = static_cast<int>(OptionWholeNumber(use.option, text.substr(0, dash), 1, 40));
    // The minimum has to be stored first, because it is the lower bound for the maximum: in "8-5"
    // the 5 is held against the range 8 to 40.
    line.maxSlides = dash == std::string::npos
                         ? 99
                         : static_cast<int>(OptionWholeNumber(use.option, text.substr(dash + 1), line.minSlides, 40));
    // "--slides 3" leaves 3 and 99, the same as the defaults, so only this flag tells that the
    // option was given.
    line.slidesGiven = true;
}

// Designated initialisers have to follow the order of GameOption's members, and what an entry
// leaves out takes its default: without .inPage an option is closed to a browser page. The lambdas
// capture nothing, which lets them convert to the plain function pointer. A switch gets no values,
// so its lambda must not call Value(). When an option is repeated the later use overwrites the
// earlier, except for --pack, which adds to its list.
constexpr GameOption kGameOptions[] = {
    {.name = "--headless", .takes = OptionTakes::Nothing, .group = OptionGroup::Running,
     .meaning = "no window and no audio device; fixed 1/60 s frames (deterministic)",
     .apply = [](CommandLine& line, const OptionUse&) { line.headless = true; }},
    {.name = "--frames", .valueName = "N", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "stop after N frames",
     .apply = [](CommandLine& line, const OptionUse& use) {
         // 0 is a real value, distinct from leaving the option out: a headless run then plays no
         // frame and goes straight to Finish, while a windowed one stops after its first frame.
         line.frames = OptionWholeNumber(use.option, use.Value(), 0, 1'000'000'000);
     }},
    {.name = "--scene", .valueName = "NAME", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "the scene to open: `game` (default), `editor` (the level editor) or `adtest`",
     .apply = [](CommandLine& line, const OptionUse& use) { line.scene = use.Value(); }},
    {.name = "--size", .valueName = "WxH", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "window (or headless screen) size in pixels, default 540x960; with `--generate-levels`, "
                "the boards to make instead, `CxL[,CxL...]` in cells, default 3x3",
     .inPage = InPage::Link,
     .apply = [](CommandLine& line, const OptionUse& use) { line.sizeText = use.Value(); }},
    {.name = "--lang", .valueName = "ja|en", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "language instead of the device's", .inPage = InPage::Link,
     .apply = [](CommandLine& line, const OptionUse& use) {
         line.language = use.Value();
         // An empty value is refused too, although an empty language field is what stands for the
         // device's own: to get that, the option is left out.
         if (line.language != "ja" && line.language != "en") throw std::invalid_argument("--lang: expected ja or en");
     }},
    {.name = "--seed", .valueName = "N", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "seed of the game's random source (and of `--generate-levels`), default 1",
     .inPage = InPage::Developer,
     .apply = [](CommandLine& line, const OptionUse& use) {
         // The upper bound is 2^62 because the number travels as a signed long long, where 2^63
         // would not fit. As the lower bound is 0, the cast to unsigned changes nothing.
         line.seed = static_cast<std::uint64_t>(OptionWholeNumber(use.option, use.Value(), 0, 1LL << 62));
     }},
    {.name = "--settings", .valueName = "PATH", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "settings file instead of the one in the user's data folder",
     .apply = [](CommandLine& line, const OptionUse& use) { line.settingsPath = use.Value(); }},
    {.name = "--assets", .valueName = "DIR", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "content folder instead of the one found next to the binary",
     .apply = [](CommandLine& line, const OptionUse& use) { line.assets = use.Value(); }},
    {.name = "--dev", .takes = OptionTakes::Nothing, .group = OptionGroup::Running,
     .meaning = "show the developer controls (reset, level jump, refill)", .inPage = InPage::Developer,
     .apply = [](CommandLine& line, const OptionUse&) { line.dev = true; }},
    {.name = "--ads", .valueName = "MODE", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "simulated ad network: `ok` (default), `none`, `fail`, `a-only`, `b-only`",
     .inPage = InPage::Developer,
     .apply = ApplyAdsUse},
    {.name = "--ads-delay", .valueName = "SECONDS", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "how long a simulated ad takes to load, 0 to 3600, default 1", .inPage = InPage::Developer,
     .apply = ApplyAdsUse},
    {.name = "--ads-app-id", .valueName = "ID", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "ad service A's application id (else the settings key `AdsAppIdA`)", .apply = ApplyAdsUse},
    {.name = "--ads-video-unit", .valueName = "ID", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "ad service A's rewarded-video unit (else `AdsRewardedUnitIdA`)", .apply = ApplyAdsUse},
    {.name = "--ads-banner-unit", .valueName = "ID", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "ad service A's banner unit (else `AdsBannerUnitIdA`)", .apply = ApplyAdsUse},
    {.name = "--ads-test-app-id", .valueName = "ID", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "the ad test scene's application id (else `AdsTestAppIdA`)", .apply = ApplyAdsUse},
    {.name = "--ads-test-video-unit", .valueName = "ID", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "the ad test scene's rewarded-video unit (else `AdsTestRewardedUnitIdA`)", .apply = ApplyAdsUse},
    {.name = "--autoplay", .takes = OptionTakes::Nothing, .group = OptionGroup::Running,
     .meaning = "play every level through the real input path to the final screen",
     .inPage = InPage::Developer,
     .apply = [](CommandLine& line, const OptionUse&) { line.autoplay = true; }},

    {.name = "--level", .valueName = "CODE", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "play the level a level code holds (its stars kept under its own key; progress untouched), "
                "then the level due",
     .inPage = InPage::Link, .apply = [](CommandLine& line, const OptionUse& use) { line.levelCode = use.Value(); }},

    {.name = "--daily", .valueName = "YYYY-MM-DD", .takes = OptionTakes::OneValue, .group = OptionGroup::Running,
     .meaning = "play that day's daily puzzle (as the daily until it is won, then as a replay), then the level due",
     .apply = [](CommandLine& line, const OptionUse& use) {
         // Parsed only to turn away a malformed date early; the text is what is kept, and
         // GameRunner::StartGame parses it again. Whether that day has a puzzle is decided there,
         // by DailyLevels::Play.
         if (!model::ParseIsoDate(use.Value())) throw std::invalid_argument("--daily: expected a date YYYY-MM-DD");
         line.dailyDate = use.Value();
     }},

    {.name = "--level-code", .valueName = "N|PACK:N", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "print the level code of the game's level N (1 to 29) or of a pack's level (`Easy:5`)",
     .apply = [](CommandLine& line, const OptionUse& use) { line.printLevelCode = use.Value(); }},
    {.name = "--check-levels", .takes = OptionTakes::Nothing, .group = OptionGroup::LevelTools,
     .meaning = "prove every level winnable with the real game, headless",
     .apply = [](CommandLine& line, const OptionUse&) { line.checkLevels = true; }},
    {.name = "--solve-levels", .valueName = "FILE", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "search every level's winning layouts afresh and write them with the winning taps to FILE; "
                "with `--pack IN`: that pack's levels, written as a pack to FILE",
     .apply = [](CommandLine& line, const OptionUse& use) { line.solveLevels = use.Value(); }},
    {.name = "--jobs", .valueName = "N", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--solve-levels`: search N levels at once, in processes of their own, default 1",
     .apply = [](CommandLine& line, const OptionUse& use) { line.jobs = OptionInt(use, 1, 64); }},
    {.name = "--pack", .valueName = "FILE", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--check-levels`, `--solve-levels` or `--autoplay`: that level pack instead (may repeat); "
                "`--check-levels` alone checks the 29 levels and every shipped pack",
     .apply = [](CommandLine& line, const OptionUse& use) { line.packs.push_back(use.Value()); }},
    {.name = "--sample", .valueName = "K", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--check-levels`: only every K-th level of each pack",
     .apply = [](CommandLine& line, const OptionUse& use) { line.sample = OptionInt(use, 1, 100'000); }},
    {.name = "--generate-levels", .valueName = "FILE", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "make new levels, proved by the real game, into the pack FILE "
                "(with `--count`, `--size`, `--slides`, `--seed`, `--name`)",
     .apply = [](CommandLine& line, const OptionUse& use) { line.generateLevels = use.Value(); }},
    {.name = "--count", .valueName = "N", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--generate-levels`: how many levels to make, default 10",
     .apply = [](CommandLine& line, const OptionUse& use) { line.count = OptionInt(use, 1, 100'000); }},
    {.name = "--slides", .valueName = "MIN[-MAX]", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--generate-levels` or `--merge-packs`: only levels whose fewest slides lie from MIN "
                "to MAX, default 3 or more; with `--solve-levels --pack`: a level that wins with fewer slides "
                "than it says is kept when its fewest lie there, marked with them",
     .apply = ApplySlidesUse},
    {.name = "--name", .valueName = "NAME", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "with `--generate-levels` or `--merge-packs`: the new pack's name, default `generated`",
     .apply = [](CommandLine& line, const OptionUse& use) { line.packName = use.Value(); }},
    {.name = "--merge-packs", .valueName = "OUT IN...", .takes = OptionTakes::OneThenWords,
     .group = OptionGroup::LevelTools,
     .meaning = "every level of the IN packs once, easiest first, into OUT",
     .apply = [](CommandLine& line, const OptionUse& use) {
         line.mergePacks = use.Value();
         // Skipping the first value is valid because the parser never gets here without one.
         // "--merge-packs all.json a.json b.json" writes to all.json and reads the other two.
         line.mergeInputs.assign(use.values.begin() + 1, use.values.end());
         // The parser insists on one value only, so a lone OUT gets this far and is refused here.
         if (line.mergeInputs.empty()) throw std::invalid_argument("--merge-packs: needs OUT and at least one IN");
     }},

    {.name = "--order-daily", .valueName = "DIR", .takes = OptionTakes::OneValue, .group = OptionGroup::LevelTools,
     .meaning = "order the daily puzzle's seven pools in DIR (`Mon.json` to `Sun.json`) so that no two days in a row "
                "share their special pieces; each keeps as many levels as the smallest",
     .apply = [](CommandLine& line, const OptionUse& use) { line.orderDaily = use.Value(); }},

    {.name = "--screenshot", .valueName = "FILE.png", .takes = OptionTakes::OneValue, .group = OptionGroup::Testing,
     .meaning = "draw the last frame offscreen (software renderer, window size) and write a PNG; works headless",
     .apply = [](CommandLine& line, const OptionUse& use) { line.screenshot = use.Value(); }},
    {.name = "--dump-scene", .valueName = "FILE.json", .takes = OptionTakes::OneValue, .group = OptionGroup::Testing,
     .meaning = "after the last frame, write every live object as JSON",
     .apply = [](CommandLine& line, const OptionUse& use) { line.dumpScene = use.Value(); }},
    {.name = "--input", .valueName = "FILE.json", .takes = OptionTakes::OneValue, .group = OptionGroup::Testing,
     .meaning = "replay pointer, key and gamepad events through the input path real ones take: "
                "`[{\"frame\": 120, \"event\": \"press\", \"world\": [x, y]}, "
                "{\"frame\": 130, \"event\": \"key\", \"key\": \"Left\"}, ...]`",
     .apply = [](CommandLine& line, const OptionUse& use) { line.inputFile = use.Value(); }},
    {.name = "--log", .valueName = "FILE", .takes = OptionTakes::OneValue, .group = OptionGroup::Testing,
     .meaning = "also write the log to FILE",
     .apply = [](CommandLine& line, const OptionUse& use) { line.logFile = use.Value(); }},
    {.name = "--help", .shortName = "-h", .takes = OptionTakes::Nothing, .group = OptionGroup::Testing,
     .meaning = "this list of options",
     .apply = [](CommandLine& line, const OptionUse&) { line.help = true; }},
};

}  // namespace

// The span takes its length from the array, so a new entry needs no count changed, and it stays
// valid for the whole run because the table is static.
std::span<const GameOption> GameOptions() { return kGameOptions; }

// A linear search for an exact match: "--frames=10" finds nothing, as a value has to be an
// argument of its own. The pointer leads into the static table, so callers may keep it and must
// not free it.
const GameOption* FindGameOption(std::string_view name) {
    const auto found = std::find_if(std::begin(kGameOptions), std::end(kGameOptions), [name](const GameOption& option) {
        // Without the empty check, an empty argument would equal the missing short name of the
        // first entry and switch on --headless.
        return option.name == name || (!option.shortName.empty() && option.shortName == name);
    });
    // The end iterator points one past the table, so it is turned into nullptr before a caller
    // could read through it.
    return found == std::end(kGameOptions) ? nullptr : found;
}
