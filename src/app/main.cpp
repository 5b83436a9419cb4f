// donutdrop: the game, and its small settings tool.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/AppIdentity.h"
#include "app/CommandLine.h"
#include "app/DeveloperTools.h"
#include "app/GameRunner.h"
#include "app/OptionsHelp.h"
#include "app/PageOptions.h"
#include "model/levels/LevelCode.h"
#include "platform/Host.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    NameDataFolder();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (platform::InBrowserPage()) args = KeepPageOptions(args, platform::ArgumentsFromLink());
    if (std::optional<int> code = RunSettingsTool(args)) return *code;

    CommandLine cl;
    try {
        cl = ParseCommandLine(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "donutdrop: %s\n", e.what());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (!cl.levelCode.empty())
        if (const model::DecodedLevel decoded = model::DecodeLevel(cl.levelCode); !decoded.level) {
            std::fprintf(stderr, "donutdrop: --level: %s\n", decoded.error.c_str());
            return 2;
        }
    RunnerOverrides overrides;
    try {
        const std::string assets = cl.assets.empty() ? FindGameAssets(argv[0]) : cl.assets;
        if (std::optional<int> code = RunLevelTool(cl, assets, overrides)) return *code;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("cannot start the game: ") + e.what());
        return kExitCannotStart;
    }
    return RunGame(cl, std::move(overrides));
}
