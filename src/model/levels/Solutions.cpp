/*
 * Turns the solutions file into a map from level index to solution and back. Reading parses the
 * whole text, then passes each entry to ReadSolution, which can also be called alone for one
 * entry. Levels count from 1 in the file and from 0 in memory, so reading subtracts one and
 * writing adds it back. Optional keys that are absent read as defaults, and the writer leaves out
 * values equal to them.
 */
#include "model/levels/Solutions.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/text/JsonRange.h"

namespace tapboard {

using nlohmann::json;

namespace {

// An int from the file; a number out of an int's range is refused, not cut down to one.
int Int(const json& v, const std::string& path, const char* key) {
    if (!platform::checked::FitsInt(v)) throw std::runtime_error(path + ": " + key + ": expected an integer");
    return v.get<int>();
}

Tap Cell(const json& v, const std::string& path, const char* key) {
    if (!v.is_array() || v.size() != 2) throw std::runtime_error(path + ": " + key + ": expected [line, column]");
    return {Int(v[0], path, key), Int(v[1], path, key)};
}

}  // namespace

std::string SolutionsPath(const std::string& assetsRoot) { return assetsRoot + "/solutions.json"; }

// A missing key or wrong type may surface here as a JSON exception without the path; callers catch
// it and add the file's name.
Solution ReadSolution(const json& l, const std::string& path) {
    Solution s;
    const int level = Int(l.at("level"), path, "level");
    if (level < 1) throw std::runtime_error(path + ": level: expected a level number from 1");
    s.level = level - 1;
    for (const json& t : l.at("taps")) s.taps.push_back(Cell(t, path, "taps"));
    // The check must come first: operator[] on a const JSON object may not be used with an absent
    // key.
    if (l.contains("turns"))
        for (const json& t : l["turns"]) {
            TurnSetting ts;
            ts.home = Cell(t.at("cell"), path, "cell");
            ts.quarterTurns = t.contains("quarterTurns") ? Int(t["quarterTurns"], path, "quarterTurns") : 0;
            ts.mirrored = t.value("mirrored", false);
            s.turns.push_back(ts);
        }
    // An absent key leaves -1, meaning unknown, so a negative number in the file is refused rather
    // than mistaken for it.
    if (l.contains("fewestSlides")) {
        s.fewestSlides = Int(l["fewestSlides"], path, "fewestSlides");
        if (s.fewestSlides < 0) throw std::runtime_error(path + ": fewestSlides: expected a count from 0");
    }
    s.known = ReadKnownWins(l, path + ": level " + std::to_string(level));
    return s;
}

Solutions ReadSolutions(const std::string& path) {
    Solutions out;
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    // Parsed from a string as every other JSON of the game is: one parser in the program.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only JSON exceptions are caught: the std::runtime_error thrown for a bad number already
    // names the path and passes through unchanged.
    try {
        json doc = json::parse(text);
        for (const json& l : doc.at("levels")) {
            Solution s = ReadSolution(l, path);
            // If a level is listed twice, the later entry replaces the earlier one.
            out[s.level] = std::move(s);
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    return out;
}

// The text is completed in memory before the file is opened, because opening truncates it; an
// exception while building leaves the old file intact.
bool WriteSolutions(const std::string& path, const Solutions& solutions) {
    // One level a line, so a change to one level reads as a one-line difference.
    std::ostringstream s;
    s << "{\"levels\": [\n";
    bool first = true;
    for (const auto& [level, sol] : solutions) {
        if (!first) s << ",\n";
        first = false;
        json taps = json::array();
        for (auto [l, c] : sol.taps) taps.push_back({l, c});
        json turns = json::array();
        for (const TurnSetting& t : sol.turns) {
            json j = {{"cell", {t.home.first, t.home.second}}};
            if (t.quarterTurns) j["quarterTurns"] = t.quarterTurns;
            if (t.mirrored) j["mirrored"] = true;
            turns.push_back(j);
        }
        json entry = {{"level", level + 1}, {"taps", taps}};
        if (!turns.empty()) entry["turns"] = turns;
        // Zero is a real count and is written; only the unknown -1 is left out.
        if (sol.fewestSlides >= 0) entry["fewestSlides"] = sol.fewestSlides;
        WriteKnownWins(sol.known, entry);
        s << "  " << entry.dump();
    }
    s << "\n]}\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << s.str();
    return static_cast<bool>(out);
}

}  // namespace tapboard
