// The layout followed is SQLite's documented file format: a 100-byte header on page 1, table
// b-trees of interior and leaf pages, records of varint serial types, payloads spilling onto
// chains of overflow pages, and a write-ahead log of frames each checked by a running
// checksum. Every read is bounds-checked and every page is visited at most once, so a
// hostile file ends in a refusal, never a crash or a loop.
#include "platform/settings/SqliteFileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Thrown inside the reader only, for the one reason a read fails.
struct SqliteDamage {
    const char* why;
};

[[noreturn]] void FailRead(const char* why) { throw SqliteDamage{why}; }

std::uint64_t ReadBigEndian(std::string_view bytes, std::size_t at, int size) {
    if (at > bytes.size() || bytes.size() - at < static_cast<std::size_t>(size)) FailRead("a read past the end of a page");
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A varint at `at` (1 to 9 bytes); moves `at` past it.
std::uint64_t ReadVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        const auto byte = static_cast<std::uint64_t>(ReadBigEndian(bytes, at++, 1));
        if (i == 8) return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return value;
    }
    return value;
}

struct WalFrames {
    // The frames of the last commit in the log: page number to the page's bytes.
    struct Frame {
        std::uint32_t page;
        std::string_view bytes;
    };
    // The frames up to the last commit, in the log's order: a later frame of a page wins.
    std::vector<Frame> frames;
    std::uint32_t pageCount = 0;
};

// The committed frames of a write-ahead log; an empty result when it holds none for this file.
WalFrames ReadLog(std::string_view log, std::uint32_t pageSize) {
    WalFrames result;
    if (log.size() < 32) return result;
    const auto magic = static_cast<std::uint32_t>(ReadBigEndian(log, 0, 4));
    if ((magic & ~1u) != 0x377f0682u || ReadBigEndian(log, 8, 4) != pageSize) return result;
    const bool bigEndian = magic & 1u;
    std::uint32_t s0 = 0, s1 = 0;
    auto sum = [&](std::string_view bytes) {
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            std::uint32_t x[2];
            for (int k = 0; k < 2; ++k) {
                const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i + 4 * k);
                x[k] = bigEndian ? (std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3])
                                 : (std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0]);
            }
            s0 += x[0] + s1;
            s1 += x[1] + s0;
        }
    };
    sum(log.substr(0, 24));
    if (s0 != ReadBigEndian(log, 24, 4) || s1 != ReadBigEndian(log, 28, 4)) return result;
    std::vector<WalFrames::Frame> frames;
    std::size_t committed = 0;
    for (std::size_t at = 32; log.size() - at >= 24 + std::size_t{pageSize}; at += 24 + pageSize) {
        const std::string_view frame = log.substr(at, 24 + pageSize);
        // A frame of another generation of the log, or one cut short, ends what is valid.
        if (frame.substr(8, 8) != log.substr(16, 8)) break;
        sum(frame.substr(0, 8));
        sum(frame.substr(24));
        if (s0 != ReadBigEndian(frame, 16, 4) || s1 != ReadBigEndian(frame, 20, 4)) break;
        const auto page = static_cast<std::uint32_t>(ReadBigEndian(frame, 0, 4));
        if (page == 0) break;
        frames.push_back({page, frame.substr(24)});
        if (const auto commitSize = static_cast<std::uint32_t>(ReadBigEndian(frame, 4, 4))) {
            committed = frames.size();
            result.pageCount = commitSize;
        }
    }
    frames.resize(committed);
    result.frames = std::move(frames);
    return result;
}

class SqliteReader {
public:
    SqliteReader(std::string_view file, std::string_view log) : file_(file) {
        if (file.size() < 100 || file.substr(0, 16) != std::string_view("SQLite format 3\0", 16))
            FailRead("not a SQLite file");
        const auto size = static_cast<std::uint32_t>(ReadBigEndian(file, 16, 2));
        pageSize_ = size == 1 ? 65536 : size;
        if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1))) FailRead("a page size that is not a power of two");
        const auto reserved = static_cast<std::uint32_t>(ReadBigEndian(file, 20, 1));
        usable_ = pageSize_ - reserved;
        if (usable_ < 480) FailRead("too little of each page usable");
        const auto encoding = ReadBigEndian(file, 56, 4);
        if (encoding != 0 && encoding != 1) FailRead("text not in UTF-8");
        pageCount_ = static_cast<std::uint32_t>(file.size() / pageSize_);
        log_ = ReadLog(log, pageSize_);
        // The header's page count holds while its change counter matches the one beside it.
        if (!log_.pageCount && ReadBigEndian(file, 24, 4) == ReadBigEndian(file, 92, 4) && ReadBigEndian(file, 28, 4) > pageCount_)
            FailRead("cut short");
        // The log's commit names the file's size then; no page past the last one kept anywhere.
        filePages_ = pageCount_;
        if (log_.pageCount) pageCount_ = log_.pageCount;
        fileVisited_.assign(std::size_t{filePages_} + 1, '\0');
        logVisited_.assign(log_.frames.size(), '\0');
    }

    bool LogApplied() const { return log_.pageCount != 0; }

    // Each record's payload of the table b-tree rooted at `root`.
    std::vector<std::string> Rows(std::uint32_t root) {
        std::vector<std::string> rows;
        std::vector<std::uint32_t> toVisit{root};
        while (!toVisit.empty()) {
            const std::uint32_t number = toVisit.back();
            toVisit.pop_back();
            const std::string_view page = Visit(number);
            const std::size_t head = number == 1 ? 100 : 0;
            const auto type = ReadBigEndian(page, head, 1);
            if (type != 0x05 && type != 0x0d) FailRead("a page of the table that is not a table page");
            const bool leaf = type == 0x0d;
            const auto cells = ReadBigEndian(page, head + 3, 2);
            const std::size_t pointers = head + (leaf ? 8 : 12);
            if (!leaf) toVisit.push_back(PageNumber(page, head + 8));
            for (std::uint64_t i = 0; i < cells; ++i) {
                std::size_t at = ReadBigEndian(page, pointers + 2 * i, 2);
                if (!leaf) {
                    toVisit.push_back(PageNumber(page, at));
                    continue;
                }
                const std::uint64_t payload = ReadVarint(page, at);
                ReadVarint(page, at);  // the row id
                rows.push_back(Payload(page, at, payload));
            }
        }
        return rows;
    }

private:
    // A page not seen before: each page of a file is in one place of one tree at most.
    std::string_view Visit(std::uint32_t number) {
        if (number == 0 || number > pageCount_) FailRead("a page number out of the file");
        std::string_view page;
        char* seen = nullptr;
        for (std::size_t i = log_.frames.size(); i-- > 0 && !seen;)
            if (log_.frames[i].page == number) page = log_.frames[i].bytes, seen = &logVisited_[i];
        if (!seen) {
            if (number > filePages_) FailRead("a page past the end of the file");
            page = file_.substr(std::size_t{number - 1} * pageSize_, pageSize_);
            seen = &fileVisited_[number];
        }
        if (*seen) FailRead("a page reached twice");
        *seen = 1;
        return page.substr(0, usable_);
    }

    static std::uint32_t PageNumber(std::string_view page, std::size_t at) {
        return static_cast<std::uint32_t>(ReadBigEndian(page, at, 4));
    }

    std::string Payload(std::string_view page, std::size_t at, std::uint64_t size) {
        const std::uint64_t most = usable_ - 35;
        const std::uint64_t least = (usable_ - 12) * 32 / 255 - 23;
        std::uint64_t local = size;
        if (size > most) {
            local = least + (size - least) % (usable_ - 4);
            if (local > most) local = least;
        }
        if (local > page.size() || page.size() - local < at) FailRead("a cell past the end of its page");
        std::string bytes(page.substr(at, local));
        if (local == size) return bytes;
        // Never more than the file holds: the chain is checked page by page against it.
        std::uint32_t next = PageNumber(page, at + local);
        while (bytes.size() < size) {
            const std::string_view overflow = Visit(next);
            next = PageNumber(overflow, 0);
            bytes.append(overflow.substr(4, static_cast<std::size_t>(std::min<std::uint64_t>(size - bytes.size(), usable_ - 4))));
        }
        return bytes;
    }

    std::string_view file_;
    std::uint32_t pageSize_ = 0;
    std::uint32_t usable_ = 0;
    std::uint32_t pageCount_ = 0;
    WalFrames log_;
    std::uint32_t filePages_ = 0;
    // Pages seen, in the file and in the log; sized by what each holds, never by a page number.
    std::string fileVisited_;
    std::string logVisited_;
};

// The columns of a record: a text, an integer, or neither (NULL, a real, a blob).
struct RecordColumn {
    enum Kind { Null, Integer, Text, Other } kind = Null;
    std::int64_t number = 0;
    std::string_view text;
};

std::vector<RecordColumn> ReadRecord(std::string_view payload) {
    std::size_t at = 0;
    const std::uint64_t headerSize = ReadVarint(payload, at);
    if (headerSize > payload.size() || headerSize < at) FailRead("a record whose header runs past it");
    std::size_t body = static_cast<std::size_t>(headerSize);
    std::vector<RecordColumn> columns;
    while (at < headerSize) {
        const std::uint64_t type = ReadVarint(payload, at);
        RecordColumn column;
        std::uint64_t size = 0;
        if (type >= 1 && type <= 6) {
            static constexpr int kSizes[] = {1, 2, 3, 4, 6, 8};
            const int bytes = kSizes[type - 1];
            auto value = ReadBigEndian(payload, body, bytes);
            // Sign-extended from the top bit of its width.
            if (bytes < 8 && (value >> (8 * bytes - 1))) value |= ~std::uint64_t{0} << (8 * bytes);
            column = {RecordColumn::Integer, static_cast<std::int64_t>(value), {}};
            size = static_cast<std::uint64_t>(bytes);
        } else if (type == 8 || type == 9) {
            column = {RecordColumn::Integer, static_cast<std::int64_t>(type - 8), {}};
        } else if (type == 7) {
            column.kind = RecordColumn::Other;
            size = 8;
        } else if (type >= 12) {
            size = (type - 12) / 2;
            column.kind = type % 2 ? RecordColumn::Text : RecordColumn::Other;
        } else if (type != 0) {
            FailRead("a column of a reserved type");
        }
        if (size > payload.size() || payload.size() - size < body) FailRead("a column past the end of its record");
        if (column.kind == RecordColumn::Text) column.text = payload.substr(body, static_cast<std::size_t>(size));
        body += static_cast<std::size_t>(size);
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

std::optional<SqliteFileRead> ReadSqliteSettingsFile(std::string_view file, std::string_view log, std::string& why) {
    try {
        SqliteReader reader(file, log);
        std::uint32_t root = 0;
        for (const std::string& payload : reader.Rows(1)) {
            const auto row = ReadRecord(payload);  // type, name, table name, root page, sql
            if (row.size() >= 4 && row[0].text == "table" && row[1].text == "settings") {
                if (row[3].kind != RecordColumn::Integer || row[3].number <= 0 || row[3].number > 0xffffffffll)
                    FailRead("a settings table without a root page");
                root = static_cast<std::uint32_t>(row[3].number);
            }
        }
        SqliteFileRead read;
        read.logApplied = reader.LogApplied();
        // No settings table: a file the store opened but never wrote to.
        if (root == 0) return read;
        for (const std::string& payload : reader.Rows(root)) {
            const auto row = ReadRecord(payload);
            if (row.size() < 2 || row[0].kind != RecordColumn::Text) FailRead("a row of the settings table without its key");
            std::string key(row[0].text);
            if (row[1].kind == RecordColumn::Integer)
                read.values.emplace(std::move(key), row[1].number);
            else if (row[1].kind == RecordColumn::Text)
                read.values.emplace(std::move(key), std::string(row[1].text));
            else
                read.skipped.push_back(std::move(key));
        }
        return read;
    } catch (const SqliteDamage& damaged) {
        why = damaged.why;
        return std::nullopt;
    }
}

}  // namespace platform
