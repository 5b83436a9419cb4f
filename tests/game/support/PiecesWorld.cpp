/*
 * Builds a headless game around a scratch assets folder and fills that folder with templates and
 * sound files made in code. SetUp points the game at the folder and registers the piece and engine
 * behaviours. A test then writes or copies the templates it wants and passes their file names to
 * Make, which instantiates them in the game's scene. A template's file therefore has to be in the
 * folder before Make asks for it.
 */
#include "game/support/PiecesWorld.h"

#include <filesystem>
#include <fstream>

#include "game/Registration.h"
#include "platform/effects/EngineBehaviours.h"

namespace pieces_test {

namespace fs = std::filesystem;
using nlohmann::json;

json DonutTemplate(float gravityScale) {
    return {
        {"name", "Donuts_0_1"},
        {"components",
         json::array({
             {{"type", "Rigidbody2D"}, {"body", "dynamic"}, {"gravityScale", gravityScale},
              {"linearDamping", 0.133}, {"angularDamping", 0.297}},
             {{"type", "Collider2D"}, {"circle", {{"radius", 0.13}}}, {"density", 1},
              {"friction", 0.569}, {"restitution", 0.182}},
             {{"type", "AudioSource"}, {"clip", "bump"}},
             {{"type", "DonutsScript"}},
             {{"type", "DefaultGOScript"}},
         })},
    };
}

json BoxTemplate(float width, float height, bool trigger) {
    return {{"components", json::array({{{"type", "Collider2D"},
                                         {"box", {{"size", {width, height}}}},
                                         {"trigger", trigger}}})}};
}

void PiecesWorld::SetUp() {
    game_ = std::make_unique<testing_support::TestGame>(testing_support::TestGameBuilder().Assets(assets_.Root()).BareEngine(
        [](platform::BehaviourRegistry& registry) {
            RegisterPiecesBehaviours(registry);
            platform::RegisterEngineBehaviours(registry);
        }));
    log_ = &game_->Log();
}

void PiecesWorld::TearDown() {
    // The log belongs to the game, so the pointer is cleared before the game that owns it goes
    // away.
    log_ = nullptr;
    game_.reset();
}

void PiecesWorld::WriteDonutTemplates() {
    WriteTemplate("Donuts_0_1", DonutTemplate());
    json floating = DonutTemplate(0.0f);
    // The object's name differs from its file name: Make takes "FloatingDonut", while the
    // description inside says "Donuts_floating".
    floating["name"] = "Donuts_floating";
    WriteTemplate("FloatingDonut", floating);
}

void PiecesWorld::WriteTemplate(const std::string& name, const json& description) {
    assets_.Write("templates/" + name + ".json", description.dump(2));
}

void PiecesWorld::CopyGameTemplate(const std::string& name) {
    // Overwriting lets the game's own template replace one that the test wrote earlier under the
    // same name; without it the copy would throw.
    fs::copy_file(fs::path(DONUT_SOURCE_ASSETS) / "templates" / (name + ".json"),
                  fs::path(assets_.Root()) / "templates" / (name + ".json"), fs::copy_options::overwrite_existing);
}

void PiecesWorld::WriteSilentClip(const std::string& clip, int samples) {
    auto put32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // Each sample is one 16-bit value, so 100 samples give 200 data bytes.
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(samples) * 2;
    std::ofstream f(fs::path(assets_.Root()) / "sounds" / (clip + ".wav"), std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36. With 200 data bytes it is 236, in a file of 244.
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, rate);
    // Bytes per second: 22050 frames of 2 bytes, 44100.
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    const std::string silence(bytes, '\0');
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

platform::GameObject& PiecesWorld::Make(const std::string& templ, platform::Vec3 at) {
    return scene().Instantiate(templ, at);
}

}  // namespace pieces_test
