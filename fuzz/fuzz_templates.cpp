// Any bytes as a scene file and as a template file: a damaged or hand-edited file must end in
// a clear error (as the game reports it and stops), or in a scene that runs; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "game/GameStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace fs = std::filesystem;

namespace {

// The folder for the content under test: $DONUT_FUZZ_ASSETS when set, else a fresh
// temporary one. A run that must repeat exactly names a fixed folder, because the folder's
// name is in every file path the loader compares, and libFuzzer feeds the bytes of those
// comparisons back into its mutations.
std::string MakeRootFolder() {
    if (const char* fixed = std::getenv("DONUT_FUZZ_ASSETS"); fixed && *fixed) {
        fs::remove_all(fixed);
        fs::create_directories(fixed);
        return fixed;
    }
    std::string pattern = (fs::temp_directory_path() / "donut-fuzz-assets-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A content folder of the game's own files (linked) plus the file under test, so that a
// fuzzed object may refer to real templates, sprites and sounds, and to itself.
const std::string& Root() {
    static const std::string root = [] {
        const std::string folder = MakeRootFolder();
        for (const char* kind : {"templates", "scenes", "sprites", "sounds"}) {
            fs::create_directories(fs::path(folder) / kind);
            const fs::path real = fs::path(DONUT_SOURCE_ASSETS) / kind;
            for (const auto& entry : fs::directory_iterator(real))
                fs::create_symlink(entry.path(), fs::path(folder) / kind / entry.path().filename());
        }
        return folder;
    }();
    // Gone with the process (libFuzzer leaves through exit()).
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    } cleanup;
    return root;
}

void Write(const std::string& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        RegisterAllBehaviours();
        platform::Log::SetStderr(false);
        return true;
    }();
    (void)ready;
    Write(Root() + "/templates/fuzz.json", data, size);
    Write(Root() + "/scenes/fuzz.json", data, size);

    ResetGameStatics();
    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(Root());
    services.clock = std::make_unique<platform::ManualClock>(639'000'000'000'000'000);
    platform::Engine engine(std::move(services));
    // As the game starts: a scene it cannot load stops it with the error.
    try {
        engine.GetScene().LoadScene("fuzz");
    } catch (const std::exception&) {
    }
    // As the game shows a template: a template it cannot load is logged and skipped.
    try {
        engine.GetScene().Instantiate("fuzz");
    } catch (const platform::TemplateError&) {
    }
    for (int frame = 0; frame < 3; ++frame) engine.Frame();
    return 0;
}
