/*
 * Turns the text of a level pack into checked levels and writes levels back as text. ParsePack
 * fills a PackLevel from each JSON entry and passes it through ToTableLevel, so each level in a
 * pack it returns can be converted for the table. The game's own sheets take the same route and
 * meet the same tests. WritePack does not test the levels it is given; a bad one shows up when the
 * pack is next read.
 */
#include "model/levels/LevelPack.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "model/levels/CellCode.h"
#include "model/levels/LevelFaults.h"
#include "model/levels/ShippedPacks.h"
#include "platform/files/ReadAtMost.h"
#include "platform/text/JsonRange.h"

namespace levelpack {

using nlohmann::json;

namespace {

// Splits on any run of white space, so padding used to line up the cells of a board has no effect.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

int Int(const json& v, const std::string& where) {
    if (!platform::checked::FitsInt(v)) throw std::runtime_error(where + ": expected an integer");
    return v.get<int>();
}

// Tests only the shape and that the numbers fit an int; whether a tap is on the board is left to
// ToTableLevel, which knows its size.
std::vector<Tap> Taps(const json& v, const std::string& where) {
    if (!v.is_array()) throw std::runtime_error(where + ": expected a list of [line, column]");
    std::vector<Tap> out;
    for (const json& t : v) {
        if (!t.is_array() || t.size() != 2) throw std::runtime_error(where + ": expected [line, column]");
        out.push_back({Int(t[0], where), Int(t[1], where)});
    }
    return out;
}

json TapsJson(const std::vector<Tap>& taps) {
    json out = json::array();
    for (auto [l, c] : taps) out.push_back({l, c});
    return out;
}

}  // namespace

// Lines are split and joined again, so spacing does not count: donut 1, basket 2 and the line "a
// b" give "1/2|a b ". Budget, scramble and solution are left out, so levels differing only in
// those share a key.
std::string PackLevel::BoardKey() const {
    std::string key = std::to_string(donut) + "/" + std::to_string(basket);
    for (const std::string& line : board) {
        key += "|";
        for (const std::string& w : Words(line)) key += w + " ";
    }
    return key;
}

TableLevel ToTableLevel(const PackLevel& level) {
    TableLevel out;
    const int lines = static_cast<int>(level.board.size());
    // The first line sets the width that the others are held to; a pack without lines gives 0 and
    // is refused below.
    const int columns = lines > 0 ? static_cast<int>(Words(level.board[0]).size()) : 0;
    if (lines < 2 || columns < 2 || lines > 8 || columns > 8) throw std::runtime_error("the board is not 2 to 8 cells a side");
    out.board = Grid<model::Cell>(lines, columns);
    for (int l = 0; l < lines; ++l) {
        const std::vector<std::string> words = Words(level.board[l]);
        if (static_cast<int>(words.size()) != columns)
            throw std::runtime_error("line " + std::to_string(l) + " is not " + std::to_string(columns) + " cells wide");
        for (int c = 0; c < columns; ++c) {
            auto cell = ParseCellCode(words[c]);
            if (!cell) throw std::runtime_error("unknown tile code " + words[c]);
            out.board.at(l, c) = *cell;
        }
    }
    out.donut = level.donut;
    out.basket = level.basket;
    out.moves = level.moves;
    out.taps.assign(level.scramble.begin(), level.scramble.end());
    // Covers what the parsing above does not: the single empty cell, donut and basket columns,
    // budget and scramble taps.
    if (std::optional<std::string> fault = model::BoardFault(out)) throw std::runtime_error(*fault);
    // The solution does not go into the result, yet its taps are tested here because BoardFault
    // sees only the table's fields.
    for (auto [l, c] : level.solution)
        if (l < 0 || l >= lines || c < 0 || c >= columns) throw std::runtime_error("a tap off the board");
    return out;
}

TableLevel ToTableLevel(const model::LevelSheet& sheet) {
    // Going through a PackLevel gives sheets the same parsing and tests as packs. The solution
    // stays empty, so its test has nothing to do.
    PackLevel written;
    for (const char* line : sheet.lines) written.board.push_back(line);
    written.donut = sheet.donut;
    written.basket = sheet.basket;
    written.moves = sheet.moves;
    written.scramble.assign(sheet.taps.begin(), sheet.taps.end());
    return ToTableLevel(written);
}

std::string ReadPackBytes(const std::string& path) {
    return platform::ReadFileAtMost(path, kMaxPackBytes, "a level pack");
}

LevelPack ReadPack(const std::string& path) { return ParsePack(ReadPackBytes(path), path); }

// The first bad level throws and the whole pack is lost; no shortened pack is returned.
LevelPack ParsePack(const std::string& text, const std::string& path) {
    LevelPack pack;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        throw std::runtime_error(path + ": expected {\"pack\": NAME, \"levels\": [...]}");
    pack.name = doc.value("pack", std::string());
    int number = 0;
    for (const json& l : doc["levels"]) {
        // Counted from 1 in messages, while the same level's index in pack.levels starts at 0.
        const std::string where = path + ": level " + std::to_string(++number);
        try {
            PackLevel level;
            for (const json& line : l.at("board")) level.board.push_back(line.get<std::string>());
            level.donut = Int(l.at("donut"), where + ": donut");
            level.basket = Int(l.at("basket"), where + ": basket");
            level.moves = Int(l.at("moves"), where + ": moves");
            level.scramble = Taps(l.at("taps"), where + ": taps");
            level.solution = Taps(l.at("solution"), where + ": solution");
            // Optional, with 0 when absent. The contains test has to come first, because [] on a
            // const json object requires the key to exist.
            level.slides = l.contains("slides") ? Int(l["slides"], where + ": slides") : 0;
            level.sideways = l.value("sideways", 0.0f);
            level.frames = l.contains("frames") ? Int(l["frames"], where + ": frames") : 0;
            level.known = tapboard::ReadKnownWins(l, where);
            // Called only for its exceptions; the converted level is thrown away.
            ToTableLevel(level);
            pack.levels.push_back(std::move(level));
        } catch (const json::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // Messages from Int, Taps and ReadKnownWins already begin with the path, those from
            // ToTableLevel do not. The test adds file and level number only to the latter, so they
            // do not appear twice.
            throw std::runtime_error(what.rfind(path, 0) == 0 ? what : where + ": " + what);
        }
    }
    return pack;
}

// The text is finished in memory before the file is opened, so an exception while building it
// leaves an existing file as it was. False means the file could not be opened or the stream
// reported a failed write.
bool WritePack(const std::string& path, const LevelPack& pack) {
    // One level a line, so a change to one level reads as a one-line difference.
    std::ostringstream s;
    s << "{\"pack\": " << json(pack.name).dump() << ", \"levels\": [\n";
    for (std::size_t i = 0; i < pack.levels.size(); ++i) {
        const PackLevel& l = pack.levels[i];
        // The sideways figure is rounded to hundredths as a double, so 1.23456 is written as 1.23
        // and a level read back may differ slightly from the one written.
        json entry = {{"board", l.board},
                      {"donut", l.donut},
                      {"basket", l.basket},
                      {"moves", l.moves},
                      {"taps", TapsJson(l.scramble)},
                      {"solution", TapsJson(l.solution)},
                      {"slides", l.slides},
                      {"sideways", std::round(static_cast<double>(l.sideways) * 100.0) / 100.0},
                      {"frames", l.frames}};
        tapboard::WriteKnownWins(l.known, entry);
        // JSON allows no comma after the last entry, hence the test.
        s << "  " << entry.dump() << (i + 1 < pack.levels.size() ? ",\n" : "\n");
    }
    s << "]}\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << s.str();
    return static_cast<bool>(out);
}

std::vector<std::string> ShippedPackPaths(const std::string& assetsRoot) {
    std::vector<std::string> out;
    for (const ShippedPack& pack : kShipped) {
        const std::string path = assetsRoot + "/" + pack.file;
        // Opening the file is the test for its presence. A pack that cannot be opened is skipped
        // without an error, so a position in the result need not match the one in kShipped.
        if (std::ifstream(path)) out.push_back(path);
    }
    return out;
}

}  // namespace levelpack
