/*
 * Plays the game on damaged copies of the files it reads and judges each run against an intact
 * one. CheckDamagedFile keeps one Sweep per way of running; for each road and damage the Sweep
 * writes fresh settings, spoils one file, plays, and puts the asset's link back. A run happens
 * either in a child process or in this one, and both ways yield an Outcome whose log has the run's
 * folders masked. The cases of a Sweep share one asset tree, one settings file and one run folder,
 * so they must go one after another.
 */
#include "reliability/support/DamagedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/GameRunner.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace reliability {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Bounds child runs only; an in-process game runs to its end on the caller's thread.
constexpr auto kHangLimit = std::chrono::seconds(120);

// The folders differ from run to run; what the game said about them does not.
std::string WithoutPlaces(std::string log, const std::vector<std::string>& places) {
    // Places are replaced in the order given, so one that is a prefix of another must come after
    // it. None may be empty: find would match it at 0 for ever.
    for (const std::string& place : places)
        for (std::size_t at; (at = log.find(place)) != std::string::npos;) log.replace(at, place.size(), "<here>");
    return log;
}

}  // namespace

const Damage kDamages[4] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage};

const char* DamageName(Damage d) {
    switch (d) {
        case Damage::Missing: return "missing";
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
        case Damage::Garbage: return "garbage";
    }
    return "";
}

std::vector<std::string> FilesTheGameReads() {
    std::vector<std::string> files{kSettingsFile};
    // Paths are kept relative, such as scenes/game.json, because CheckDamagedFile picks its rules
    // by the leading folder.
    for (const auto& entry : fs::recursive_directory_iterator(DONUT_SOURCE_ASSETS))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), DONUT_SOURCE_ASSETS).string());
    // Directory iteration has no fixed order. Sorting from the second element gives a stable list
    // and leaves the settings file in front.
    std::sort(files.begin() + 1, files.end());
    return files;
}

void LinkAssets(const std::string& to) {
    for (const auto& entry : fs::recursive_directory_iterator(DONUT_SOURCE_ASSETS)) {
        // The folder `to` must already exist, and DONUT_SOURCE_ASSETS must be absolute, since a
        // relative link would be resolved from the link's own folder.
        const fs::path target = fs::path(to) / fs::relative(entry.path(), DONUT_SOURCE_ASSETS);
        // Folders are made for real and only files are linked, so replacing an entry never changes
        // the source tree. The iterator visits a folder before its contents, so the parent of each
        // link is there in time.
        if (entry.is_directory()) fs::create_directories(target);
        else fs::create_symlink(entry.path(), target);
    }
}

void Spoil(const std::string& path, Damage damage, std::uint64_t seed) {
    // Read before the removal: Truncated needs the content and Garbage the size.
    const std::string bytes = ReadFile(path);
    fs::remove(path);  // the link (or the file) goes; a new file takes its place
    switch (damage) {
        case Damage::Missing: break;
        case Damage::Empty: WriteFile(path, ""); break;
        // Half is rounded down: 7 bytes leave 3, and a file of 1 byte ends up empty.
        case Damage::Truncated: WriteFile(path, bytes.substr(0, bytes.size() / 2)); break;
        case Damage::Garbage: {
            std::mt19937_64 random(seed);
            // At least 512 bytes of noise, so a small or empty file still gets real garbage: 100
            // bytes become 512, while 2000 stay 2000.
            std::string noise(std::max<std::size_t>(bytes.size(), 512), '\0');
            for (char& c : noise) c = static_cast<char>(random());
            WriteFile(path, noise);
            break;
        }
    }
}

// The order matters: files outside the content folders are tried on the first road only, and
// Sweep::Intact keys its results by the index here.
const std::vector<Road> kRoads = {
    {"a level in play", 2, 6},
    {"no life left: the video offer", 2, 0},
    {"every level cleared: the final screen", 28, 6},
};

void MakeSettings(const std::string& path, const Road& road) {
    // The side files must go with the database, or SQLite could apply a previous run's journal or
    // write-ahead log to the new one. Removing a file that is not there does nothing.
    for (const char* side : {"", "-wal", "-shm", "-journal"}) fs::remove(path + side);
    auto store = platform::OpenSqliteSettings(path);
    store->SetInt("CompleteScene", road.completeScene);
    store->SetInt("RemainLife", road.lives);
    store->Save();
}

namespace {

Outcome RunChild(const std::string& assets, const std::string& settings, const std::string& folder, bool draw,
                 const std::string& language, const std::string& fonts) {
    const std::string log = folder + "/log.txt", shot = folder + "/shot.png";
    // The folder is reused from run to run; an old log would pass for this run's if the child died
    // before writing its own.
    fs::remove(log);
    pid_t child = fork();
    if (child == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // Set after the fork, so the test process keeps its own font configuration.
        if (!fonts.empty()) setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        std::vector<std::string> args{DONUTDROP_BINARY, "--headless", "--frames", "120", "--seed", "5",
                                      "--assets", assets, "--settings", settings, "--log", log, "--lang", language};
        if (draw) args.insert(args.end(), {"--screenshot", shot});
        // These pointers lead into the strings of args, which must not change from here on.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(DONUTDROP_BINARY, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 shows up as a non-zero exit.
        _exit(127);
    }
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs; once it has ended, the call reaps it and
    // fills status.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A hung child also ended by a signal, but it was the SIGKILL sent above, so it is not counted
    // as a crash.
    if (!outcome.hung && WIFSIGNALED(status)) {
        outcome.crashed = true;
        outcome.signal = WTERMSIG(status);
    }
    // After a crash or a hang exitCode keeps its default 0, so callers must look at those flags
    // first.
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.log = WithoutPlaces(ReadFile(log), {assets, folder});
    return outcome;
}

}  // namespace

Outcome RunBinary(const std::string& assets, const std::string& settings, const std::string& folder, bool draw) {
    return RunChild(assets, settings, folder, draw, "en", "");
}

Outcome RunBinaryWithFonts(const std::string& assets, const std::string& settings, const std::string& folder,
                           const std::string& language, const std::string& fonts) {
    return RunChild(assets, settings, folder, true, language, fonts);
}

Outcome RunInProcess(const std::string& assets, const std::string& settings, const std::string& folder, bool draw) {
    // Frames, seed and language repeat those RunBinary passes on the command line; change them
    // together.
    CommandLine cl;
    cl.headless = true;
    cl.frames = 120;
    cl.seed = 5;
    cl.assets = assets;
    cl.settingsPath = settings;
    cl.language = "en";
    if (draw) cl.screenshot = folder + "/shot.png";
    Outcome outcome;
    std::string log;
    {
        platform::LogCapture capture;
        RunnerOverrides overrides;
        overrides.quietLog = true;
        outcome.exitCode = RunGame(cl, std::move(overrides));
        for (const std::string& line : capture.Lines()) log += line + "\n";
    }
    platform::Log::SetStderr(true);
    outcome.log = WithoutPlaces(log, {assets, folder});
    return outcome;
}

namespace {

// One linked copy of the assets for every case of a process: each case damages one file
// and puts its link back, whatever the case found.
class Sweep {
public:
    // folder_ is declared before assets_ and settings_ because their initialisers ask it for
    // paths.
    explicit Sweep(GameRun run) : run_(run), assets_(folder_.File("assets")), settings_(folder_.File(kSettingsFile)) {
        fs::create_directories(assets_);
        LinkAssets(assets_);
        fs::create_directories(runs_());
    }

    // The intact game on a road, drawing or not, played once.
    const Outcome& Intact(int road, bool draw) {
        // Two keys per road: road 2 gives 4 without drawing and 5 with it.
        const int key = road * 2 + (draw ? 1 : 0);
        auto it = intact_.find(key);
        if (it != intact_.end()) return it->second;
        MakeSettings(settings_, kRoads[road]);
        // The reference stays valid while other results are added, since std::map does not move
        // its elements.
        return intact_.emplace(key, run_(assets_, settings_, runs_(), draw)).first->second;
    }

    Outcome Damaged(const std::string& file, Damage damage, int road, bool draw) {
        MakeSettings(settings_, kRoads[road]);
        const bool asset = file != kSettingsFile;
        const std::string path = asset ? assets_ + "/" + file : settings_;
        struct PutBack {
            std::string link, source;
            ~PutBack() {
                if (link.empty()) return;
                // Clears whatever stands at the path, as create_symlink fails on an existing name;
                // after Missing there is nothing to clear. The destructor runs once the game has
                // returned, or if it throws. The settings file has no link to restore because
                // MakeSettings rewrites it before the next run.
                fs::remove(link);
                fs::create_symlink(source, link);
            }
        } putBack{asset ? path : "", asset ? std::string(DONUT_SOURCE_ASSETS) + "/" + file : ""};
        // Seeded by the file's name, so within a process a file gets the same garbage on every
        // road.
        Spoil(path, damage, std::hash<std::string>{}(file));
        return run_(assets_, settings_, runs_(), draw);
    }

private:
    std::string runs_() const { return folder_.File("run"); }
    GameRun run_;
    testing_support::TempFolder folder_;
    std::string assets_, settings_;
    std::map<int, Outcome> intact_;
};

}  // namespace

void CheckDamagedFile(const std::string& file, GameRun run) {
    // One sweep for each way of running, for the life of the process.
    static std::map<GameRun, std::unique_ptr<Sweep>> sweeps;
    auto& sweep = sweeps[run];
    // The assets are linked on the first call only. If that throws, the entry stays null and the
    // next call tries again.
    if (!sweep) sweep = std::make_unique<Sweep>(run);

    // Only the last part of the path is looked for in the log, so a message with the full path and
    // one with the bare name both count.
    const std::string name = fs::path(file).filename().string();
    auto startsWith = [&](const char* folder) { return file.rfind(folder, 0) == 0; };
    // The settings file and the sounds matter on the first road; the content on all.
    const bool content = startsWith("templates/") || startsWith("sprites/") || startsWith("scenes/");
    // Drawing costs far more than the frames; only sprites need it.
    const bool draw = startsWith("sprites/");
    // The game cannot run without its scene and its templates.
    const bool needed = startsWith("templates/") || file == "scenes/game.json";
    // A sprite gets 3 roads of 4 damages, 12 damaged runs; a sound gets 4.
    for (int road = 0; road < (content ? static_cast<int>(kRoads.size()) : 1); ++road) {
        const Outcome& intact = sweep->Intact(road, draw);
        ASSERT_FALSE(intact.crashed || intact.hung) << "the intact game does not run: " << kRoads[road].name;
        ASSERT_EQ(intact.exitCode, 0) << intact.log;
        for (Damage damage : kDamages) {
            SCOPED_TRACE(file + " " + DamageName(damage) + ", " + kRoads[road].name);
            // A crash in this process takes the test with it: say first what was tried.
            std::fprintf(stderr, "damaged: %s %s, %s\n", file.c_str(), DamageName(damage), kRoads[road].name);
            const Outcome run = sweep->Damaged(file, damage, road, draw);
            // ASSERT returns from the function, dropping this file's remaining cases; the EXPECT
            // checks below let them go on.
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
            } else if (file == kSettingsFile && (damage == Damage::Missing || damage == Damage::Empty)) {
                // No file, or one made and never written to (a first run killed at once): a
                // new player, who starts from the first level with nothing to report.
                EXPECT_NE(run.log.find("status:MADE_PUZZLE"), std::string::npos) << run.log;
            } else if (run.log != intact.log) {
                EXPECT_TRUE(named) << "played differently without naming " << name << ":\n" << run.log;
            }
        }
    }
}

}  // namespace reliability
