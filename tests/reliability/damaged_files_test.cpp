// Every file the game reads, damaged: missing, empty, cut in half and filled with garbage,
// each on a copy of the assets (--assets) or of the settings file, with the real binary
// playing headless and drawing its last frame. The game must neither crash nor hang. When
// it stops, it stops with a non-zero exit and names the file (a damaged scene or template
// always stops it); when it goes on, either it
// plays exactly as with the sound file (the file was not needed on this road), or its log
// names the file it had trouble with: never a silently different game. Each file is tried
// on three roads: a level in play, the video offer with no life left, the final screen.
// The game scene's camera block is also spoiled value by value, loaded in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRunner.h"
#include "platform/Engine.h"
#include "platform/settings/TempFolder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr const char* kSettings = "settings.sqlite";
constexpr auto kHangLimit = std::chrono::seconds(120);

enum class Damage { Missing, Empty, Truncated, Garbage };
const char* DamageName(Damage d) {
    switch (d) {
        case Damage::Missing: return "missing";
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
        case Damage::Garbage: return "garbage";
    }
    return "";
}

// Every file under the assets folder, relative to it, and the settings file.
std::vector<std::string> FilesTheGameReads() {
    std::vector<std::string> files{kSettings};
    for (const auto& entry : fs::recursive_directory_iterator(DONUT_SOURCE_ASSETS))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), DONUT_SOURCE_ASSETS).string());
    std::sort(files.begin() + 1, files.end());
    return files;
}

// A copy of the assets made of links to the real files: cheap, and the file to damage is
// replaced, never written through.
void LinkAssets(const std::string& to) {
    for (const auto& entry : fs::recursive_directory_iterator(DONUT_SOURCE_ASSETS)) {
        const fs::path target = fs::path(to) / fs::relative(entry.path(), DONUT_SOURCE_ASSETS);
        if (entry.is_directory()) fs::create_directories(target);
        else fs::create_symlink(entry.path(), target);
    }
}

void Spoil(const std::string& path, Damage damage, std::uint64_t seed) {
    const std::string bytes = ReadFile(path);
    fs::remove(path);  // the link (or the file) goes; a new file takes its place
    switch (damage) {
        case Damage::Missing: break;
        case Damage::Empty: WriteFile(path, ""); break;
        case Damage::Truncated: WriteFile(path, bytes.substr(0, bytes.size() / 2)); break;
        case Damage::Garbage: {
            std::mt19937_64 random(seed);
            std::string noise(std::max<std::size_t>(bytes.size(), 512), '\0');
            for (char& c : noise) c = static_cast<char>(random());
            WriteFile(path, noise);
            break;
        }
    }
}

struct Outcome {
    bool crashed = false;
    bool hung = false;
    int exitCode = 0;
    int signal = 0;
    std::string log;
};

// One headless game: a few seconds of play on the first level, then its last frame drawn.
// `fonts` names a fontconfig file to use instead of the system's.
// `draw`: draw the last frame too (the only time sprites and fonts are read headless).
Outcome RunGame(const std::string& assets, const std::string& settings, const std::string& folder, bool draw,
                const std::string& language = "en", const std::string& fonts = "") {
    const std::string log = folder + "/log.txt", shot = folder + "/shot.png";
    fs::remove(log);
    pid_t child = fork();
    if (child == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        if (!fonts.empty()) setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        std::vector<std::string> args{DONUTDROP_BINARY, "--headless", "--frames", "120", "--seed", "5",
                                      "--assets", assets, "--settings", settings, "--log", log, "--lang", language};
        if (draw) args.insert(args.end(), {"--screenshot", shot});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(DONUTDROP_BINARY, argv.data());
        _exit(127);
    }
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!outcome.hung && WIFSIGNALED(status)) {
        outcome.crashed = true;
        outcome.signal = WTERMSIG(status);
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    // The folders differ from run to run; what the game said about them does not.
    outcome.log = ReadFile(log);
    for (const std::string& place : {assets, folder}) {
        for (std::size_t at; (at = outcome.log.find(place)) != std::string::npos;)
            outcome.log.replace(at, place.size(), "<here>");
    }
    return outcome;
}

// Where the game is when it starts: each road reads other templates and sprites.
struct Road {
    const char* name;
    int completeScene;
    int lives;
};
const Road kRoads[] = {
    {"a level in play", 2, 6},
    {"no life left: the video offer", 2, 0},
    {"every level cleared: the final screen", 28, 6},
};
constexpr int kRoadCount = sizeof kRoads / sizeof kRoads[0];

// A settings file as a player's would be at the start of that road.
void MakeSettings(const std::string& path, const Road& road) {
    fs::remove(path);
    for (auto [key, value] : {std::pair{"CompleteScene", road.completeScene}, std::pair{"RemainLife", road.lives}}) {
        const std::string text = std::to_string(value);
        pid_t child = fork();
        if (child == 0) {
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execl(DONUTDROP_BINARY, DONUTDROP_BINARY, "settings", "set", "--settings", path.c_str(), "--", key,
                  text.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
}

// The log of the intact game on each road, drawing or not, made once.
const Outcome& Intact(int road, bool draw) {
    static const std::vector<Outcome> intact = [] {
        std::vector<Outcome> runs;
        testing_support::TempFolder folder;
        const std::string settings = folder.File(kSettings);
        const std::string assets = folder.File("assets");
        fs::create_directories(assets);
        LinkAssets(assets);
        for (bool drawing : {false, true}) {
            for (const Road& r : kRoads) {
                MakeSettings(settings, r);
                runs.push_back(RunGame(assets, settings, folder.Path().string(), drawing));
            }
        }
        return runs;
    }();
    return intact[static_cast<std::size_t>(road + (draw ? kRoadCount : 0))];
}

class DamagedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedFile, IsReportedByNameOrChangesNothing) {
    const std::string file = GetParam();
    const std::string name = fs::path(file).filename().string();
    // The settings file and the sounds matter on the first road; the content on all.
    const bool content = file.rfind("templates/", 0) == 0 || file.rfind("sprites/", 0) == 0 || file.rfind("scenes/", 0) == 0;
    // Drawing costs a third of a second a run; only sprites need it.
    const bool draw = file.rfind("sprites/", 0) == 0;
    // The game cannot run without its scene and its templates.
    const bool needed = file.rfind("templates/", 0) == 0 || file == "scenes/game.json";
    for (int road = 0; road < (content ? kRoadCount : 1); ++road) {
        const Outcome& intact = Intact(road, draw);
        ASSERT_FALSE(intact.crashed || intact.hung) << "the intact game does not run: " << kRoads[road].name;
        ASSERT_EQ(intact.exitCode, 0) << intact.log;
        for (Damage damage : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage}) {
            SCOPED_TRACE(file + " " + DamageName(damage) + ", " + kRoads[road].name);
            testing_support::TempFolder folder;
            const std::string assets = folder.File("assets");
            const std::string settings = folder.File(kSettings);
            fs::create_directories(assets);
            LinkAssets(assets);
            MakeSettings(settings, kRoads[road]);
            Spoil(file == kSettings ? settings : assets + "/" + file, damage, std::hash<std::string>{}(file));

            const Outcome run = RunGame(assets, settings, folder.Path().string(), draw);
            ASSERT_FALSE(run.crashed) << "crashed with signal " << run.signal << "\n" << run.log;
            ASSERT_FALSE(run.hung) << "still running after " << kHangLimit.count() << " s\n" << run.log;
            const bool named = run.log.find(name) != std::string::npos;
            if (needed) {
                // Every template is built or checked as the game scene loads, so a damaged one
                // stops the game at once instead of leaving a hole in some later level.
                EXPECT_NE(run.exitCode, 0) << "a damaged " << name << " must stop the game:\n" << run.log;
                EXPECT_TRUE(named) << run.log;
            } else if (run.exitCode != 0) {
                EXPECT_TRUE(named) << "stopped (exit " << run.exitCode << ") without naming " << name << ":\n" << run.log;
            } else if (file == kSettings && (damage == Damage::Missing || damage == Damage::Empty)) {
                // No file, or one made and never written to (a first run killed at once): a
                // new player, who starts from the first level with nothing to report.
                EXPECT_NE(run.log.find("status:MADE_PUZZLE"), std::string::npos) << run.log;
            } else if (run.log != intact.log) {
                EXPECT_TRUE(named) << "played differently without naming " << name << ":\n" << run.log;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFile, ::testing::ValuesIn(FilesTheGameReads()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

struct DamagedCameraCase {
    const char* key;    // the camera key given the value; empty for the whole block
    const char* value;  // JSON
};

class DamagedCamera : public ::testing::TestWithParam<DamagedCameraCase> {};

// The game scene's camera block spoiled value by value, loaded in-process as the game
// starts: the scene is refused with the file and the key, and nothing past an array's end
// is read (the sanitizer build would stop at it).
TEST_P(DamagedCamera, StopsTheSceneNamingTheFileAndTheKey) {
    const DamagedCameraCase c = GetParam();
    testing_support::TempFolder folder;
    const std::string assets = folder.File("assets");
    fs::create_directories(assets);
    LinkAssets(assets);
    const std::string file = assets + "/scenes/game.json";
    nlohmann::json scene = nlohmann::json::parse(ReadFile(file));
    const std::string key = *c.key ? std::string("camera.") + c.key : "camera";
    if (*c.key) scene["camera"][c.key] = nlohmann::json::parse(c.value);
    else scene["camera"] = nlohmann::json::parse(c.value);
    fs::remove(file);
    WriteFile(file, scene.dump(2));

    RegisterAllBehaviours();
    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(assets);
    platform::Engine engine(std::move(services));
    try {
        engine.GetScene().LoadScene("game");
        FAIL() << "the scene loaded with camera " << scene["camera"].dump();
    } catch (const platform::TemplateError& e) {
        const std::string error = e.what();
        EXPECT_NE(error.find("scenes/game.json: " + key), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedCamera, ::testing::Values(
    DamagedCameraCase{"position", "[0]"}, DamagedCameraCase{"position", "[]"},
    DamagedCameraCase{"position", "[0, 0, 0]"}, DamagedCameraCase{"position", "[null, 0]"},
    DamagedCameraCase{"position", "0"}, DamagedCameraCase{"size", "\"5\""}, DamagedCameraCase{"size", "0"},
    DamagedCameraCase{"size", "[5]"}, DamagedCameraCase{"background", "\"#F6EB\""},
    DamagedCameraCase{"background", "null"}, DamagedCameraCase{"sizu", "5"}, DamagedCameraCase{"", "[5, [0, 0]]"},
    DamagedCameraCase{"", "\"camera\""}));

struct DamagedFonts {
    const char* name;
    double keep;          // share of each real font file kept; 0 for no font at all
    bool garbage;         // files of noise named like fonts, besides
    const char* language;
};

class DamagedFont : public ::testing::TestWithParam<DamagedFonts> {};

// The fonts come from the system; here fontconfig sees only a folder of damaged copies.
// Labels then draw with what is usable, or not at all with the trouble logged.
TEST_P(DamagedFont, DrawsWithWhatIsUsableOrSaysSo) {
    const DamagedFonts c = GetParam();
    testing_support::TempFolder folder;
    const std::string fonts = folder.File("fonts");
    fs::create_directories(fonts);
    for (const char* face : {"/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                             "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (c.keep <= 0 || !fs::exists(face)) continue;
        const std::string bytes = ReadFile(face);
        WriteFile(fonts + "/" + fs::path(face).filename().string(),
                  bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * c.keep)));
    }
    if (c.garbage) {
        std::mt19937_64 random(3);
        std::string noise(4096, '\0');
        for (char& ch : noise) ch = static_cast<char>(random());
        WriteFile(fonts + "/Quicksand-Bold.ttf", noise);
        WriteFile(fonts + "/empty.ttf", "");
    }
    const std::string config = folder.File("fonts.conf");
    WriteFile(config, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" + fonts +
                          "</dir><cachedir>" + folder.File("cache") + "</cachedir></fontconfig>\n");
    const std::string settings = folder.File(kSettings);
    MakeSettings(settings, kRoads[0]);

    const Outcome run = RunGame(DONUT_SOURCE_ASSETS, settings, folder.Path().string(), true, c.language, config);
    ASSERT_FALSE(run.crashed) << "crashed with signal " << run.signal << "\n" << run.log;
    ASSERT_FALSE(run.hung) << run.log;
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("font"), std::string::npos) << "nothing said about the fonts:\n" << run.log;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFont,
                         ::testing::Values(DamagedFonts{"None", 0, false, "en"}, DamagedFonts{"NoneJapanese", 0, false, "ja"},
                                           DamagedFonts{"Garbage", 0, true, "en"},
                                           DamagedFonts{"Tenth", 0.1, false, "en"}, DamagedFonts{"Half", 0.5, true, "en"},
                                           DamagedFonts{"HalfJapanese", 0.5, false, "ja"},
                                           DamagedFonts{"MostJapanese", 0.9, false, "ja"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
