// Level codes: every shipped level survives the trip through its code, and a text that is not
// a level's code is refused with the reason, never taken for another level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/levels/CellCode.h"
#include "model/levels/LevelCode.h"
#include "model/levels/LevelPack.h"
#include "model/levels/LevelSheets.h"

namespace {

using model::CodedLevel;
using model::DecodeLevel;
using model::EncodeLevel;

// The sheets come first and the packs after them; later tests pick levels 0 and 4 by position, so
// a new order would change what they work on.
std::vector<CodedLevel> ShippedLevels() {
    std::vector<CodedLevel> levels;
    // Half the sheet's moves, rounded down, fills the fewestSlides field. The round trip only
    // needs the same number to come back.
    for (const model::LevelSheet& sheet : model::Sheets()) levels.push_back({levelpack::ToTableLevel(sheet), sheet.moves / 2});
    for (const std::string& path : levelpack::ShippedPackPaths(DONUT_SOURCE_ASSETS))
        for (const levelpack::PackLevel& level : levelpack::ReadPack(path).levels)
            levels.push_back({levelpack::ToTableLevel(level), level.slides});
    return levels;
}

// Angles a whole number of turns apart count as equal: -90 and 270 differ by -360, which leaves 0,
// while -90 and 90 leave -180 and do not match.
bool SameTurn(float a, float b) { return std::lround(a - b) % 360 == 0; }

TEST(LevelCode, EveryShippedLevelComesBackWhole) {
    const std::vector<CodedLevel> levels = ShippedLevels();
    // Without this floor the loop below would pass on an empty list, for example when no pack was
    // found.
    ASSERT_GT(levels.size(), 29u + 300u);
    std::size_t longest = 0;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        SCOPED_TRACE("shipped level " + std::to_string(n + 1));
        const CodedLevel& level = levels[n];
        const std::string code = EncodeLevel(level);
        longest = std::max(longest, code.size());
        const model::DecodedLevel back = DecodeLevel(code);
        // Stops the test here on a refusal, since back.level is read just below.
        ASSERT_TRUE(back.level) << back.error;
        const TableLevel& a = level.level;
        const TableLevel& b = back.level->level;
        // The sizes must agree before the loop indexes both boards with a's lines and columns.
        ASSERT_EQ(a.board.Lines(), b.board.Lines());
        ASSERT_EQ(a.board.Columns(), b.board.Columns());
        for (int l = 0; l < a.board.Lines(); ++l)
            for (int c = 0; c < a.board.Columns(); ++c) {
                EXPECT_EQ(a.board.at(l, c).kind, b.board.at(l, c).kind);
                EXPECT_EQ(a.board.at(l, c).fixed, b.board.at(l, c).fixed);
                EXPECT_TRUE(SameTurn(a.board.at(l, c).angle, b.board.at(l, c).angle)) << CellCode(a.board.at(l, c));
            }
        EXPECT_EQ(a.donut, b.donut);
        EXPECT_EQ(a.basket, b.basket);
        EXPECT_EQ(a.moves, b.moves);
        EXPECT_EQ(a.taps, b.taps);
        EXPECT_EQ(level.fewestSlides, back.level->fewestSlides);
        // A decoded angle may be written differently, such as 270 for -90, yet it must encode to
        // the same text and give the same id on the next line.
        EXPECT_EQ(EncodeLevel(*back.level), code) << "one level, one code";
        EXPECT_EQ(model::LevelCodeId(level), model::LevelCodeId(*back.level));
    }
    EXPECT_LE(longest, 80u) << "a code short enough to paste";
}

// A code with one byte changed and its checksum made good again: only the field is wrong.
std::string WithByte(const std::string& code, std::size_t index, std::uint8_t value) {
    // The index counts from the first byte and must lie before the last four, which are the
    // checksum. LevelCodeText puts a new one on, so the decoder gets past that check and reaches
    // the field under test.
    std::vector<std::uint8_t> bytes = *model::LevelCodeBytes(code);
    bytes.resize(bytes.size() - 4);
    bytes[index] = value;
    return model::LevelCodeText(bytes);
}

TEST(LevelCode, ATextThatIsNoLevelIsRefusedWithTheReason) {
    const std::string good = EncodeLevel(ShippedLevels()[4]);
    std::string flipped = good;
    // The letter is picked by what stands there, so the text changes whatever the level's code
    // holds.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    struct Case { std::string code; const char* says; };
    // The cut, flipped and lengthened codes must fail on the checksum. The WithByte rows carry a
    // matching checksum and must each be refused for the field's own value.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"abc def", "character"},
        {"AAAA", "too short"},
        {good.substr(0, good.size() - 3), "damaged"},
        {flipped, "damaged"},
        {good + "A", "damaged"},
        {std::string(2000, 'A'), "longer"},
        {WithByte(good, 0, 2), "version 2"},
        {WithByte(good, 1, 0x99), "larger than 8 by 8"},
        {WithByte(good, 7, 31 << 3), "no kind of tile"},
        {WithByte(good, 2, 7), "outside the board"},
        {WithByte(good, 5, 200), "three-star mark"},
    };
    for (const Case& c : cases) {
        const model::DecodedLevel d = DecodeLevel(c.code);
        EXPECT_FALSE(d.level) << c.code;
        EXPECT_NE(d.error.find(c.says), std::string::npos) << c.code << ": " << d.error;
        // A search from the end that may only match at position 0 is a test for a prefix, so each
        // reason must begin with these words.
        EXPECT_EQ(d.error.rfind("not a level code: ", 0), 0u) << d.error;
    }
}

TEST(LevelCode, ALevelTheCodeCannotHoldIsNamed) {
    CodedLevel level = ShippedLevels()[0];
    // 45 degrees is no quarter turn. The encoder must throw and not round, or the code would stand
    // for a different level.
    level.level.board.at(0, 0).angle = 45;
    EXPECT_THROW(EncodeLevel(level), std::invalid_argument);
}

}  // namespace

