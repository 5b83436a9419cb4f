#pragma once
// The game's command line: what its options (app/GameOptions.h) set.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdsConfig.h"

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames;   // stop after this many frames
    std::string screenshot;            // PNG of the last frame
    std::string scene = "game";
    std::uint64_t seed = 1;
    int width = 540, height = 960;
    std::string sizeText;              // --size as given: read once it is known whether levels are made
    std::string settingsPath;          // empty: the user's data folder
    std::string logFile;
    std::string language;              // empty: the device's
    std::string dumpScene;             // JSON of every object after the last frame
    std::string inputFile;             // replay of pointer events
    std::string assets;                // empty: found next to the binary
    bool dev = false;                  // show the developer controls
    platform::ads::AdsConfig ads;      // --ads MODE, --ads-delay S, --ads-*-id ...
    bool autoplay = false;
    std::string levelCode;             // --level CODE: play the level the code holds
    std::string printLevelCode;        // --level-code N|PACK:N: print a shipped level's code
    std::string dailyDate;             // --daily YYYY-MM-DD: play that day's daily puzzle
    std::string orderDaily;            // --order-daily DIR: order the daily puzzle's pools for variety
    bool checkLevels = false;
    std::string solveLevels;           // search every level and write the tap sequences here
    std::vector<std::string> packs;    // --pack FILE: the level packs to check or autoplay
    std::string generateLevels;        // make new levels and write them to this pack file
    int count = 10;                    // levels to generate
    std::string boardSizes = "3x3";    // CxL[,CxL...]: the boards to generate
    int minSlides = 3, maxSlides = 99; // --slides MIN[-MAX]: fewest slides a generated level needs
    bool slidesGiven = false;          // --slides named: --solve-levels --pack keeps re-marked levels in it
    std::string packName = "generated";
    std::string mergePacks;            // --merge-packs OUT IN...: the packs' levels, once each, by difficulty
    std::vector<std::string> mergeInputs;
    int jobs = 1;                      // --jobs N: level searches at once
    int sample = 1;                    // --sample K: check every K-th level of a pack
    bool help = false;
};

// Parses argv (without the program name); options may come in any order. Throws
// std::invalid_argument with a message.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// "3x3,5x4" as (columns, lines) pairs; throws std::invalid_argument.
std::vector<std::pair<int, int>> ParseBoardSizes(const std::string& text);
