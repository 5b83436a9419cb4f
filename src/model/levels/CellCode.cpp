/*
 * Turns a board cell into its short written code and back, both ways through one table, so a kind
 * added there can be both read and written.
 */
#include "model/levels/CellCode.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/text/ParseNumber.h"

namespace {

const std::pair<const char*, model::BN> kCodes[] = {
    {"SP", model::SPACE},           {"NO", model::NONE},
    {"MF", model::SLOPE_MID_FLAT},  {"MR", model::SLOPE_MID_RIGHT},
    {"ML", model::SLOPE_MID_LEFT},  {"LF", model::SLOPE_LOW_FLAT},
    {"WI", model::WARP_IN},         {"WO", model::WARP_OUT},
    {"BH", model::BLACK_HOLE},      {"RMF", model::ROTATE_MID_FLAT},
    {"RLF", model::ROTATE_LOW_FLAT}, {"FMR", model::FLIP_MID_RIGHT},
    {"TR", model::TRIANGLE_RIGHT},  {"TL", model::TRIANGLE_LEFT},
    {"FT", model::FLIP_TRIANGLE},   {"RT", model::ROTATE_TRIANGLE},
};

}  // namespace

std::optional<model::Cell> ParseCellCode(std::string word) {
    model::Cell cell;
    // The brackets come off before the colon is looked for, else the closing one would end up in
    // the angle's text. [MF:90] becomes a fixed MF cell at 90 degrees.
    if (word.size() >= 2 && word.front() == '[' && word.back() == ']') {
        cell.fixed = true;
        word = word.substr(1, word.size() - 2);
    }
    auto colon = word.find(':');
    if (colon != std::string::npos) {
        // A turn either way at most: the sheets write -90 as readily as 270.
        const auto angle = platform::ParseNumber<float>(std::string_view(word).substr(colon + 1), -360, 360);
        if (!angle) return std::nullopt;
        cell.angle = *angle;
        word.resize(colon);
    }
    for (const auto& [text, value] : kCodes)
        if (word == text) {
            cell.kind = value;
            return cell;
        }
    return std::nullopt;
}

// Degrees are rounded to whole numbers, and 0 is left out. A kind that is not in the table is
// written as ?, which ParseCellCode refuses.
std::string CellCode(const model::Cell& cell) {
    std::string word = "?";
    for (const auto& [text, value] : kCodes)
        if (cell.kind == value) word = text;
    const long angle = std::lround(cell.angle);
    if (angle != 0) word += ":" + std::to_string(angle);
    return cell.fixed ? "[" + word + "]" : word;
}
