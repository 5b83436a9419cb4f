/*
 * Finds a shipped level from the text that names it and prints its level code. Text without a
 * colon is a number into model::Sheets(), with the mark looked up in the solutions read from the
 * assets folder. Text with a colon picks a pack by key, and the level comes from that pack's file.
 * Both ways end in a CodedLevel, which PrintLevelCode encodes.
 */
#include "app/LevelCodeCommand.h"

#include <cctype>
#include <stdexcept>

#include "model/levels/LevelPack.h"
#include "model/levels/LevelSheets.h"
#include "model/levels/ShippedPacks.h"
#include "model/levels/Solutions.h"
#include "platform/text/ParseNumber.h"

namespace {

bool SameKey(const std::string& a, const char* b) {
    const std::string other = b;
    if (a.size() != other.size()) return false;
    // std::tolower is undefined for a negative char, hence the casts to unsigned char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i]))) return false;
    return true;
}

}  // namespace

model::CodedLevel ShippedLevel(const std::string& assets, const std::string& which) {
    const std::size_t colon = which.find(':');
    if (colon == std::string::npos) {
        const int levels = static_cast<int>(model::Sheets().size());
        const auto number = platform::ParseNumber<int>(which, 1, levels);
        if (!number) throw std::invalid_argument("--level-code: expected a level from 1 to " + std::to_string(levels) + " or PACK:N");
        // The mark starts at -1 and keeps that value when the solutions have no entry. Sheets and
        // solutions both count from 0, so "12" reads index 11 in each.
        model::CodedLevel coded{levelpack::ToTableLevel(model::Sheets()[*number - 1]), -1};
        const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(assets));
        if (auto it = solutions.find(*number - 1); it != solutions.end()) coded.fewestSlides = it->second.fewestSlides;
        return coded;
    }
    const std::string key = which.substr(0, colon);
    for (const levelpack::ShippedPack& pack : levelpack::kShipped) {
        if (!SameKey(key, pack.key)) continue;
        const levelpack::LevelPack read = levelpack::ReadPack(assets + "/" + pack.file);
        // The upper bound is the pack's own level count, so the pack must be read first. "Easy:5"
        // is read at index 4.
        const auto number = platform::ParseNumber<int>(which.substr(colon + 1), 1, static_cast<int>(read.levels.size()));
        if (!number)
            throw std::invalid_argument("--level-code: " + std::string(pack.key) + " has levels 1 to " +
                                        std::to_string(read.levels.size()));
        const levelpack::PackLevel& level = read.levels[static_cast<std::size_t>(*number - 1)];
        // A slides value of zero or less becomes -1, the same mark as a numbered level without a
        // solution.
        return {levelpack::ToTableLevel(level), level.slides > 0 ? level.slides : -1};
    }
    throw std::invalid_argument("--level-code: no pack named " + key + " (Easy, Medium or Hard)");
}

void PrintLevelCode(const std::string& assets, const std::string& which, std::ostream& out) {
    out << model::EncodeLevel(ShippedLevel(assets, which)) << "\n";
}
