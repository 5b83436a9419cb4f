#include "game/support/PiecesWorld.h"

#include <fstream>
#include <random>

#include "game/Registration.h"
#include "game/pieces/WarpScript.h"
#include "platform/SettingsStore.h"
#include "platform/Templates.h"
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
    // Process-wide state starts as a fresh game would have it.
    StatusControlScript::sGameStatus = GSE::BEFORE;
    StatusControlScript::sWarpIn = false;
    StatusControlScript::sWarpOutObject = platform::ObjectRef();
    StatusControlScript::sBlackHoleIn = false;
    StatusControlScript::sBlackHoleObject = platform::ObjectRef();
    StatusControlScript::gcs = nullptr;
    WarpScript::sWarpInObject = platform::ObjectRef();
    WarpScript::sWarpOutObject = platform::ObjectRef();

    std::random_device seed;
    root_ = fs::temp_directory_path() / ("pieces_test_" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(root_ / "templates");
    fs::create_directories(root_ / "sounds");
    fs::create_directories(root_ / "sprites");
    fs::create_directories(root_ / "scenes");

    RegisterPiecesBehaviours(registry_);
    platform::RegisterEngineBehaviours(registry_);
    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(root_.string());
    services.settings = platform::MakeMemorySettings();
    engine_ = std::make_unique<platform::Engine>(std::move(services), registry_);
    log_ = std::make_unique<platform::LogCapture>();
}

void PiecesWorld::TearDown() {
    log_.reset();
    engine_.reset();
    StatusControlScript::sWarpOutObject = platform::ObjectRef();
    StatusControlScript::sBlackHoleObject = platform::ObjectRef();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void PiecesWorld::WriteDonutTemplates() {
    WriteTemplate("Donuts_0_1", DonutTemplate());
    json floating = DonutTemplate(0.0f);
    floating["name"] = "Donuts_floating";
    WriteTemplate("FloatingDonut", floating);
}

void PiecesWorld::WriteTemplate(const std::string& name, const json& description) {
    std::ofstream(root_ / "templates" / (name + ".json")) << description.dump(2);
}

void PiecesWorld::CopyGameTemplate(const std::string& name) {
    fs::copy_file(fs::path(DONUT_SOURCE_ASSETS) / "templates" / (name + ".json"),
                  root_ / "templates" / (name + ".json"), fs::copy_options::overwrite_existing);
}

void PiecesWorld::WriteSilentClip(const std::string& clip, int samples) {
    auto put32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(samples) * 2;
    std::ofstream f(root_ / "sounds" / (clip + ".wav"), std::ios::binary);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, rate);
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
