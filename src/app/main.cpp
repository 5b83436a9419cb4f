// donutdrop: the game, and its small settings tool.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppIdentity.h"
#include "app/CommandLine.h"
#include "app/DailyOrderCommand.h"
#include "app/GameRunner.h"
#include "app/LevelCodeCommand.h"
#include "app/OptionsHelp.h"
#include "app/PageOptions.h"
#include "app/SettingsCommand.h"
#include "app/checker/LevelCheck.h"
#include "app/checker/LevelGenerator.h"
#include "app/checker/PackAutoplay.h"
#include "model/levels/LevelCode.h"
#include "platform/Host.h"
#include "platform/Log.h"

// Runs the first mode whose option is set, in the order tested below, and returns its exit code;
// the game itself starts when none of them returns. Arguments that do not parse and level codes
// that do not decode give 2, while other failures caught during preparation give kExitCannotStart.
int main(int argc, char** argv) {
    NameDataFolder();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (platform::InBrowserPage()) args = KeepPageOptions(args, platform::ArgumentsFromLink());
    // Recognised only as the first argument, and handled before ParseCommandLine, which never sees
    // the words after it.
    if (!args.empty() && args[0] == "settings") return RunSettingsCommand({args.begin() + 1, args.end()});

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
    // Decoded here only to report a bad code before assets are looked for. The decoded level is
    // dropped, and `cl` carries the code on to RunGame.
    if (!cl.levelCode.empty())
        if (const model::DecodedLevel decoded = model::DecodeLevel(cl.levelCode); !decoded.level) {
            std::fprintf(stderr, "donutdrop: --level: %s\n", decoded.error.c_str());
            return 2;
        }
    // Declared outside the try block because RunGame takes it at the end. It keeps its defaults
    // unless autoplay is given packs.
    RunnerOverrides overrides;
    try {
        const std::string assets = cl.assets.empty() ? FindGameAssets(argv[0]) : cl.assets;
        if (!cl.printLevelCode.empty()) {
            // This inner catch makes an invalid argument return 2. Other exceptions pass on to the
            // outer catch and return kExitCannotStart.
            try {
                PrintLevelCode(assets, cl.printLevelCode, std::cout);
            } catch (const std::invalid_argument& e) {
                std::fprintf(stderr, "donutdrop: %s\n", e.what());
                return 2;
            }
            return 0;
        }
        if (!cl.orderDaily.empty()) return RunDailyOrder(cl.orderDaily, std::cout, std::cerr);
        if (cl.checkLevels) return checker::RunLevelCheck(assets, cl.packs, cl.sample, std::cout);
        if (!cl.generateLevels.empty()) {
            checker::GenerateOptions g;
            g.path = cl.generateLevels;
            g.count = cl.count;
            // Drops whatever sizes the options start with, so that only those parsed from the
            // command line are used.
            g.sizes.clear();
            for (auto [columns, lines] : ParseBoardSizes(cl.boardSizes)) g.sizes.push_back({columns, lines});
            g.minSlides = cl.minSlides;
            g.maxSlides = cl.maxSlides;
            g.seed = cl.seed;
            g.name = cl.packName;
            return checker::RunLevelGenerate(assets, g, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
        }
        if (!cl.mergePacks.empty())
            return checker::RunPackMerge(cl.mergePacks, cl.mergeInputs, cl.packName, cl.minSlides, cl.maxSlides,
                                         std::cout);
        // Must come before the plain solve below, which tests `solveLevels` alone and would take
        // pack runs too. The slide range is passed only if it was given, so that the callee can
        // tell a chosen range from the defaults.
        if (!cl.solveLevels.empty() && !cl.packs.empty())
            return checker::RunPackSolve(assets, cl.packs, cl.solveLevels, cl.jobs,
                                         cl.slidesGiven ? std::optional{checker::SlideRange{cl.minSlides, cl.maxSlides}}
                                                        : std::nullopt,
                                         std::cout);
        if (!cl.solveLevels.empty()) return checker::RunLevelSolve(assets, cl.solveLevels, cl.jobs, std::cout);
        // The one branch here that does not return: it prepares the overrides and goes on to
        // RunGame.
        if (cl.autoplay && !cl.packs.empty()) overrides = checker::PreparePackAutoplay(cl.packs);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("cannot start the game: ") + e.what());
        return kExitCannotStart;
    }
    // Outside the try block, so an exception leaving RunGame is not reported as a failed start.
    return RunGame(cl, std::move(overrides));
}
