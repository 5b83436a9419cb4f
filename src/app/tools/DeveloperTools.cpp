/*
 * Turns parsed command-line options into at most one developer tool run. An engaged result is the
 * exit code of a tool that has run; nullopt tells the caller to go on to the game. In RunLevelTool
 * the order of the tests is the precedence when several options are given.
 */
#include "app/DeveloperTools.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include <unistd.h>

#include "app/DailyOrderCommand.h"
#include "app/LevelCodeCommand.h"
#include "app/CommandLine.h"
#include "app/SettingsCommand.h"
#include "app/checker/LevelCheck.h"
#include "app/checker/LevelGenerator.h"
#include "app/checker/PackAutoplay.h"

std::optional<int> RunSettingsTool(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "settings") return std::nullopt;
    // The command word is dropped: {"settings", "x"} passes on {"x"}, and "settings" alone passes
    // an empty list.
    return RunSettingsCommand({args.begin() + 1, args.end()});
}

std::optional<int> RunLevelTool(const CommandLine& cl, const std::string& assets, RunnerOverrides& overrides) {
    if (!cl.printLevelCode.empty()) {
        try {
            PrintLevelCode(assets, cl.printLevelCode, std::cout);
        } catch (const std::invalid_argument& e) {
            // Only invalid_argument becomes exit code 2; other exceptions leave this function.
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
        // Start sizes are removed so that only the parsed ones count.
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
    // Must precede the plain solve below, which tests solveLevels alone. Without slidesGiven the
    // range is nullopt, not the values held in cl.
    if (!cl.solveLevels.empty() && !cl.packs.empty())
        return checker::RunPackSolve(assets, cl.packs, cl.solveLevels, cl.jobs,
                                     cl.slidesGiven ? std::optional{checker::SlideRange{cl.minSlides, cl.maxSlides}}
                                                    : std::nullopt,
                                     std::cout);
    if (!cl.solveLevels.empty()) return checker::RunLevelSolve(assets, cl.solveLevels, cl.jobs, std::cout);
    // Autoplay is no tool run: it fills overrides and falls through to nullopt, so the game starts
    // with them.
    if (cl.autoplay && !cl.packs.empty()) overrides = checker::PreparePackAutoplay(cl.packs);
    return std::nullopt;
}
