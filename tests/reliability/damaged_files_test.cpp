// The real binary on damaged files: one file of each kind the game reads (the settings
// store, the scene, a template, an SVG sprite, a sound, a level pack) missing, empty, cut in half and
// filled with garbage, on each road that reads it; and the fonts, which come from the system,
// with fontconfig shown only damaged copies. The sweep over every other file runs the same
// cases in-process (damaged_files_sweep.cpp). The game scene's camera block is also spoiled
// value by value, loaded in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Registration.h"
#include "platform/Scene.h"
#include "platform/effects/EngineBehaviours.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "reliability/support/DamagedFiles.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

class DamagedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedFile, IsReportedByNameOrChangesNothing) { CheckDamagedFile(GetParam(), RunBinary); }

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, DamagedFile,
                         ::testing::Values(kSettingsFile, "scenes/game.json", "templates/BaseWoodTile_0_2.json",
                                           "sprites/tile_wood.svg", "sounds/slide.wav", "packs/easy.json"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(DamagedFiles, OneOfEachKindStandsForEveryFileOfItsFolder) {
    // The in-process sweep covers the rest; a new folder of content needs a file here too.
    std::set<std::string> folders;
    for (const std::string& file : FilesTheGameReads()) folders.insert(fs::path(file).parent_path().string());
    EXPECT_EQ(folders, (std::set<std::string>{"", "scenes", "templates", "sprites", "sounds", "sounds/BGM", "packs"}));
}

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

    testing_support::TestGame game(testing_support::TestGameBuilder().Assets(assets).BareEngine(
        [](platform::BehaviourRegistry& registry) {
            platform::RegisterEngineBehaviours(registry);
            RegisterGameBehaviours(registry);
        }));
    try {
        game.Scene().LoadScene("game");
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
    const std::string settings = folder.File(kSettingsFile);
    MakeSettings(settings, kRoads[0]);

    const Outcome run = RunBinaryWithFonts(DONUT_SOURCE_ASSETS, settings, folder.Path().string(), c.language, config);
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
