#include "game/levels/LevelPacks.h"

#include <array>
#include <map>
#include <stdexcept>

#include "game/levels/ExtraLevels.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/LevelPack.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

using levelpack::kShipped;

struct LoadedPack {
    // As read: most games only count them (the final screen), so they become table levels
    // only when the packs join the table.
    std::vector<levelpack::PackLevel> levels;
    int first = -1;  // table index of its first level while installed
};

struct Packs {
    bool read = false;
    bool installed = false;
    std::array<LoadedPack, LevelPacks::kPacks> packs;
};

Packs& PackState() {
    static Packs state;
    return state;
}

bool IsPack(int pack) { return pack >= 0 && pack < LevelPacks::kPacks; }

// A pack file's bytes the last time this process read it, and what they gave. The level
// checker and the tests start many games on the same files, and parsing the three packs was
// most of a game's start; a file whose bytes changed is read afresh.
struct ReadPackFile {
    std::string bytes;
    LoadedPack loaded;
    std::string error;  // why it could not be read; empty when it was
};

ReadPackFile ParsePackFile(std::string bytes, const std::string& path) {
    ReadPackFile read{std::move(bytes), {}, {}};
    try {
        read.loaded.levels = levelpack::ParsePack(read.bytes, path).levels;
    } catch (const std::runtime_error& e) {
        read.loaded = {};
        read.error = e.what();
    }
    return read;
}

LoadedPack ReadPackAt(const std::string& path) {
    static std::map<std::string, ReadPackFile> cache;
    std::string bytes = levelpack::ReadPackBytes(path);
    auto it = cache.find(path);
    if (it == cache.end() || it->second.bytes != bytes)
        it = cache.insert_or_assign(path, ParsePackFile(std::move(bytes), path)).first;
    if (!it->second.error.empty()) throw std::runtime_error(it->second.error);
    return it->second.loaded;
}

Packs& ReadPacks() {
    Packs& s = PackState();
    if (s.read) return s;
    s.read = true;
    const std::string root = platform::Engine::Current().GetTemplates().Root();
    for (int p = 0; p < LevelPacks::kPacks; ++p) {
        LoadedPack& loaded = s.packs[p];
        try {
            loaded = ReadPackAt(root + "/" + kShipped[p].file);
        } catch (const std::runtime_error& e) {
            // The game goes on without the pack; the packs that could be read still play.
            loaded = {};
            platform::Log::Error(std::string("level pack left out: ") + e.what());
        }
    }
    return s;
}

// The packs' levels go after every level the table holds, in the packs' order.
Packs& InstalledPacks() {
    Packs& s = ReadPacks();
    if (s.installed) return s;
    s.installed = true;
    for (LoadedPack& pack : s.packs) {
        pack.first = static_cast<int>(SceneMakeScript::sSceneArray.size());
        for (std::size_t n = 0; n < pack.levels.size(); ++n)
            PutLevelInTable(pack.first + n, levelpack::ToTableLevel(pack.levels[n]));
    }
    return s;
}

}  // namespace

const LevelPacks::Shipped& LevelPacks::Info(int pack) { return kShipped[IsPack(pack) ? pack : 0]; }

int LevelPacks::PackNamed(const std::string& key) {
    for (int p = 0; p < kPacks; ++p)
        if (key == kShipped[p].key) return p;
    return -1;
}

int LevelPacks::Size(int pack) { return IsPack(pack) ? static_cast<int>(ReadPacks().packs[pack].levels.size()) : 0; }

int LevelPacks::TableIndex(int pack, int number) {
    if (number < 0 || number >= Size(pack)) return -1;
    return InstalledPacks().packs[pack].first + number;
}

int LevelPacks::PackOf(int level) {
    // Before the packs are installed no level of the table is theirs.
    const Packs& s = PackState();
    if (!s.installed) return -1;
    for (int p = 0; p < kPacks; ++p) {
        const LoadedPack& pack = s.packs[p];
        if (level >= pack.first && level < pack.first + static_cast<int>(pack.levels.size())) return p;
    }
    return -1;
}

int LevelPacks::NumberOf(int level) {
    const int pack = PackOf(level);
    return pack < 0 ? -1 : level - PackState().packs[pack].first;
}

std::size_t LevelPacks::LevelsBeforeThePacks() {
    const Packs& s = PackState();
    return s.installed ? static_cast<std::size_t>(s.packs[0].first) : SceneMakeScript::sSceneArray.size();
}

const std::vector<tapboard::Tap>* LevelPacks::WinningTaps(int level) {
    const int pack = PackOf(level);
    return pack < 0 ? nullptr : &PackState().packs[pack].levels[level - PackState().packs[pack].first].solution;
}

void LevelPacks::PutInTable() { InstalledPacks(); }

const tapboard::KnownWins* LevelPacks::KnownWinsOf(int level) {
    const int pack = PackOf(level);
    return pack < 0 ? nullptr : &PackState().packs[pack].levels[level - PackState().packs[pack].first].known;
}

void LevelPacks::TableRebuilt() {
    PackState().installed = false;
    for (LoadedPack& pack : PackState().packs) pack.first = -1;
}

void LevelPacks::ResetStatics() { PackState() = Packs{}; }
