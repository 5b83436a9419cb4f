#pragma once
// Reads the keys of a settings file SQLite wrote (the store a browser page kept before it
// carried no database engine) from the file's bytes alone: the header, the schema table, the
// settings table's b-tree with its overflow pages, and the commits still in the
// write-ahead log beside it. Read only; anything damaged, cyclic or out of bounds is
// refused with a reason, never followed.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.h"

namespace platform {

struct SqliteFileRead {
    std::map<std::string, SettingsStore::Value> values;
    // Keys whose value is neither integer nor text (a real, a blob), which the store cannot
    // hold; the SQLite store skips them the same way.
    std::vector<std::string> skipped;
    // Whether committed frames of the log were laid over the file.
    bool logApplied = false;
};

// `file`: the database's bytes; `log`: its "-wal" file's bytes, empty when there is none.
// A log whose header or first frame does not match is ignored, as SQLite ignores one.
std::optional<SqliteFileRead> ReadSqliteSettingsFile(std::string_view file, std::string_view log, std::string& why);

}  // namespace platform
