// The reader of the SQLite settings file a page kept before it carried no database engine:
// what it reads is what SQLite itself reads from the same bytes, log included, and a damaged
// file is refused, never read as fewer keys.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/settings/SqliteFileReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, platform::SettingsStore::Value>;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// A database file and its write-ahead log taken at the same moment. They belong together, since a
// commit may so far be in the log alone; an empty log stands for no log file.
struct Bytes {
    std::string file;
    std::string log;
};

// Runs SQL on a file of its own connection; `keepOpen` leaves the connection open while the
// bytes are taken, so the log still holds what was not checkpointed.
Bytes MadeWith(const std::string& path, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& sql : statements) EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // Read before the close: when the last connection closes, SQLite moves the log into the file
    // and deletes it, and the cases that need a log would lose theirs.
    Bytes bytes{ReadFile(path), fs::exists(path + "-wal") ? ReadFile(path + "-wal") : ""};
    sqlite3_close(db);
    return bytes;
}

// What the desktop's store reads from the same bytes, in a folder of its own.
Values Oracle(const Bytes& bytes) {
    // A copy is opened because opening may change the file, fold in the log or set the file aside,
    // while the caller's bytes must stay as the reader saw them.
    TempFolder folder;
    const std::string path = folder.File("copy.sqlite");
    WriteFile(path, bytes.file);
    // SQLite finds a log by its name, the database's path with -wal added.
    if (!bytes.log.empty()) WriteFile(path + "-wal", bytes.log);
    platform::LogCapture quiet;
    return platform::OpenSqliteSettings(path)->All();
}

// The value goes in as an SQL expression, so the caller picks the stored type: 1 is an integer,
// 'x' a text, x'00ff' a blob. The key is quoted but not escaped, so it must hold no single quote.
std::string Insert(const std::string& key, const std::string& value) {
    return "INSERT OR REPLACE INTO settings VALUES ('" + key + "', " + value + ")";
}

// The value column has no declared type, so SQLite keeps each value in the type it was inserted
// with.
const std::string kTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

struct Case {
    const char* name;
    std::function<Bytes(const std::string& path)> make;
};

std::vector<Case> Cases() {
    return {
        {"written by the store",
         [](const std::string& path) {
             {
                 // The inner scope closes the store before the bytes are read, unlike the next
                 // case, which reads them while the store is open.
                 auto store = platform::OpenSqliteSettings(path);
                 store->RaiseInt("CompleteScene", 37);
                 store->SetInt("RemainLife", -3);
                 store->SetString("StartTime", "5249980183776919552");
                 store->SetString("Name", "ドーナツ");
                 EXPECT_TRUE(store->Save());
             }
             return Bytes{ReadFile(path), fs::exists(path + "-wal") ? ReadFile(path + "-wal") : ""};
         }},
        {"commits still in the log of a store left open",
         [](const std::string& path) {
             auto store = platform::OpenSqliteSettings(path);
             store->RaiseInt("CompleteScene", 5);
             EXPECT_TRUE(store->Save());
             store->RaiseInt("CompleteScene", 6);
             store->SetString("Later", "in the log");
             EXPECT_TRUE(store->Save());
             Bytes bytes{ReadFile(path), ReadFile(path + "-wal")};
             EXPECT_FALSE(bytes.log.empty());
             return bytes;
         }},
        {"log never checkpointed, a row rewritten and one deleted",
         [](const std::string& path) {
             // With automatic checkpoints off, each commit stays in the log and the same page
             // occurs there several times. The reader must take the last committed copy: a is 'now
             // text', b is gone and c is 3.
             return MadeWith(path, {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0", kTable,
                                    Insert("a", "1"), Insert("b", "2"), Insert("a", "'now text'"),
                                    "DELETE FROM settings WHERE key = 'b'", "BEGIN", Insert("c", "3"), "COMMIT"});
         }},
        {"integers of every width, both signs",
         [](const std::string& path) {
             std::vector<std::string> sql{kTable};
             // SQLite stores an integer in as few bytes as its size allows, so these sit around
             // the limits: 127 fits one byte, 200 needs two, -40000 three, 2147483647 four, 1 <<
             // 40 six and the 64-bit maximum eight.
             const std::int64_t numbers[] = {0, 1, -1, 127, -128, 200, -40000, 8388607, -8388608, 2147483647,
                                             std::numeric_limits<std::int32_t>::min(), 1ll << 40, -(1ll << 47),
                                             std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::min() + 1};
             for (std::int64_t n : numbers) sql.push_back(Insert("n" + std::to_string(n), std::to_string(n)));
             sql.push_back(Insert("min", "-9223372036854775807 - 1"));
             return MadeWith(path, sql);
         }},
        {"long texts over chains of overflow pages",
         [](const std::string& path) {
             // A table leaf of 512 bytes keeps a record of up to 477 bytes whole. "just over"
             // makes 491: 4 of header, 9 of key and 478 of text, so its end spills to an overflow
             // page. The random text differs at each run, which is why results are compared with
             // SQLite's own reading and not with fixed values.
             return MadeWith(path, {"PRAGMA page_size=512", kTable, Insert("short", "'x'"),
                                    Insert("long", "printf('%.*c', 3000, 'y') || 'end'"),
                                    Insert("longer", "hex(randomblob(40000))"),
                                    Insert("just over", "printf('%.*c', 478, 'z')")});
         }},
        {"many keys over interior pages, large pages",
         [](const std::string& path) {
             // 65536 does not fit the header's two-byte page size field, where SQLite writes 1 for
             // it. Even keys hold integers and odd ones texts: key2 is 2, key3 is 'v3'.
             std::vector<std::string> sql{"PRAGMA page_size=65536", kTable,
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                                          "INSERT INTO settings SELECT 'key' || i, CASE i % 2 WHEN 0 THEN i ELSE 'v' || i END FROM n"};
             return MadeWith(path, sql);
         }},
        {"many keys over interior pages, small pages",
         [](const std::string& path) {
             return MadeWith(path, {"PRAGMA page_size=1024", kTable,
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                    "INSERT INTO settings SELECT 'key' || i, i * -7 FROM n"});
         }},
        {"reals and blobs, which the store skips",
         [](const std::string& path) {
             return MadeWith(path, {kTable, Insert("real", "2.5"), Insert("blob", "x'00ff'"), Insert("kept", "4")});
         }},
        {"bytes reserved at the end of each page",
         [](const std::string& path) {
             // A fresh file with 32 reserved bytes a page, as an encrypting build would leave.
             sqlite3* db = nullptr;
             EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
             int reserve = 32;
             sqlite3_file_control(db, nullptr, SQLITE_FCNTL_RESERVE_BYTES, &reserve);
             // VACUUM rewrites the file with the reserve, and MadeWith's new connection takes the
             // layout from there. Cells then end 32 bytes before the end of the page, so page size
             // and usable size differ.
             sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return MadeWith(path, {kTable, Insert("a", "'" + std::string(600, 'q') + "'"), Insert("b", "9")});
         }},
        {"a file with no settings table yet",
         [](const std::string& path) { return MadeWith(path, {"CREATE TABLE other (x)", "INSERT INTO other VALUES (1)"}); }},
    };
}

TEST(SqliteFileReader, ReadsWhatSqliteReads) {
    for (const Case& c : Cases()) {
        TempFolder folder;
        const Bytes bytes = c.make(folder.File("old.sqlite"));
        std::string why;
        const auto read = platform::ReadSqliteSettingsFile(bytes.file, bytes.log, why);
        // Stops at the first case refused, since the result is dereferenced next. A file without a
        // settings table must pass here too: it has no keys, but it is not damaged.
        ASSERT_TRUE(read) << c.name << ": " << why;
        EXPECT_EQ(read->values, Oracle(bytes)) << c.name;
        // The log's header takes 32 bytes, so a log no longer than that holds no frame to apply.
        EXPECT_EQ(read->logApplied, !bytes.log.empty() && bytes.log.size() > 32) << c.name;
    }
}

// Cut short anywhere, a file is refused: every page of a freshly written file is in use.
TEST(SqliteFileReader, RefusesAFileCutShort) {
    TempFolder folder;
    const Bytes bytes = MadeWith(folder.File("old.sqlite"), {"PRAGMA page_size=512", kTable,
                                                             Insert("long", "printf('%.*c', 2000, 'y')"),
                                                             Insert("CompleteScene", "12")});
    ASSERT_GT(bytes.file.size(), 2000u);
    // Steps of 7 make the cuts fall at varying places within the 512-byte pages. Size 0 is
    // included: an empty file is refused as well.
    for (std::size_t size = 0; size < bytes.file.size(); size += 7) {
        std::string why;
        EXPECT_FALSE(platform::ReadSqliteSettingsFile(bytes.file.substr(0, size), "", why)) << size;
    }
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    // Fills from the last byte back, lowest bits first: 1000 in two bytes becomes 0x03 0xe8. The
    // string must already reach at + size.
    for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

TEST(SqliteFileReader, RefusesDamagedFiles) {
    TempFolder folder;
    const Bytes many = MadeWith(folder.File("many.sqlite"),
                                {"PRAGMA page_size=512", kTable,
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                 "INSERT INTO settings SELECT 'key' || i, i FROM n"});
    // The settings table's root page, an interior page here, is page 2 of a fresh file.
    ASSERT_EQ(static_cast<unsigned char>(many.file[512]), 0x05);
    // Page 2 starts at byte 512. In an interior page, byte 8 begins the rightmost child's number
    // and byte 12 the first cell pointer. Writing 2 at 512 + 8 thus makes the page its own child,
    // and a cell pointer of 600 lies beyond a 512-byte page.
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* why;
    } cases[] = {
        {"not a database", [](std::string& f) { f[0] = 'X'; }, "not a SQLite file"},
        {"page size not a power of two", [](std::string& f) { PutBigEndian(f, 16, 1000, 2); }, "a page size that is not a power of two"},
        {"text in UTF-16", [](std::string& f) { PutBigEndian(f, 56, 2, 4); }, "text not in UTF-8"},
        {"an interior page pointing at itself", [](std::string& f) { PutBigEndian(f, 512 + 8, 2, 4); }, "a page reached twice"},
        {"a child past the file", [](std::string& f) { PutBigEndian(f, 512 + 8, 99999, 4); }, "a page number out of the file"},
        {"a table page of another kind", [](std::string& f) { f[512] = 0x0a; }, "a page of the table that is not a table page"},
        {"a cell pointer past its page", [](std::string& f) { PutBigEndian(f, 512 + 12, 600, 2); }, "a read past the end of a page"},
    };
    for (const auto& c : cases) {
        std::string file = many.file;
        c.damage(file);
        std::string why;
        EXPECT_FALSE(platform::ReadSqliteSettingsFile(file, "", why)) << c.name;
        // The exact reason is compared, so a file refused for some other fault does not pass.
        EXPECT_EQ(why, c.why) << c.name;
    }
}

// A log of another file, or damaged, is not laid over the file: SQLite drops such frames too.
TEST(SqliteFileReader, IgnoresALogThatDoesNotCheckOut) {
    TempFolder folder;
    const Bytes bytes = MadeWith(folder.File("old.sqlite"), {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0",
                                                             kTable, Insert("a", "1"), Insert("a", "2")});
    ASSERT_GT(bytes.log.size(), 32u);
    // Bytes 0 and 20 lie in the log's header, so the whole log is dropped, and with it the table,
    // as nothing was checkpointed. The last byte belongs to the last frame, so only the second
    // insert is lost and a stays 1.
    for (std::size_t at : {std::size_t{0}, std::size_t{20}, bytes.log.size() - 1}) {
        Bytes damaged = bytes;
        damaged.log[at] = static_cast<char>(damaged.log[at] ^ 0x40);
        std::string why;
        const auto read = platform::ReadSqliteSettingsFile(damaged.file, damaged.log, why);
        ASSERT_TRUE(read) << at << ": " << why;
        EXPECT_EQ(read->values, Oracle(damaged)) << at;
    }
}

}  // namespace
