// donutdrop: the game, and its small settings tool.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/PageOptions.h"
#include "app/SettingsCommand.h"
#include "app/checker/LevelCheck.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Templates.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (platform::InBrowserPage()) args = KeepPageOptions(args);
    if (!args.empty() && args[0] == "settings") return RunSettingsCommand({args.begin() + 1, args.end()});

    CommandLine cl;
    try {
        cl = ParseCommandLine(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "donutdrop: %s\n", e.what());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLineHelp(), stdout);
        return 0;
    }
    try {
        const std::string assets = cl.assets.empty() ? platform::Templates::FindAssetsRoot(argv[0]) : cl.assets;
        if (cl.checkLevels) return checker::RunLevelCheck(assets, std::cout);
        if (!cl.solveLevels.empty()) return checker::RunLevelSolve(assets, cl.solveLevels, std::cout);
        // On the heap, not in main's frame: in a page, Run hands the frames to the browser and
        // main unwinds past the delete, while the game goes on.
        auto* runner = new GameRunner(cl);
        const int code = runner->Run();
        delete runner;
        return code;
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("cannot start the game: ") + e.what());
        return 3;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("cannot start the game: ") + e.what());
        return 3;
    }
}
