#include "model/levels/CellCode.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/text/ParseNumber.h"

namespace {

namespace SMS = model;

const std::pair<const char*, SMS::BN> kCodes[] = {
    {"SP", SMS::SPACE},           {"NO", SMS::NONE},
    {"MF", SMS::SLOPE_MID_FLAT},  {"MR", SMS::SLOPE_MID_RIGHT},
    {"ML", SMS::SLOPE_MID_LEFT},  {"LF", SMS::SLOPE_LOW_FLAT},
    {"WI", SMS::WARP_IN},         {"WO", SMS::WARP_OUT},
    {"BH", SMS::BLACK_HOLE},      {"RMF", SMS::ROTATE_MID_FLAT},
    {"RLF", SMS::ROTATE_LOW_FLAT}, {"FMR", SMS::FLIP_MID_RIGHT},
    {"TR", SMS::TRIANGLE_RIGHT},  {"TL", SMS::TRIANGLE_LEFT},
    {"FT", SMS::FLIP_TRIANGLE},   {"RT", SMS::ROTATE_TRIANGLE},
};

}  // namespace

std::optional<model::Cell> ParseCellCode(std::string word) {
    model::Cell cell;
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

std::string CellCode(const model::Cell& cell) {
    std::string word = "?";
    for (const auto& [text, value] : kCodes)
        if (cell.kind == value) word = text;
    const long angle = std::lround(cell.angle);
    if (angle != 0) word += ":" + std::to_string(angle);
    return cell.fixed ? "[" + word + "]" : word;
}
