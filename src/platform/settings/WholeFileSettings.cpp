// The file: a first line naming the format, one line a key, and a last line with a checksum of
// everything before it, so a file cut short or changed by hand reads as damaged, not as fewer
// keys. Keys and texts are written with their length before them and may hold any byte:
//
//     donutdrop settings 1
//     i 13:CompleteScene 4
//     s 9:StartTime 19:5249980183776919552
//     end 9f3a52c01b7e4d66
//
// A commit writes the next file beside the file and renames it over the file, so the file is
// always one commit's whole.
#include "platform/settings/WholeFileSettings.h"

#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/settings/CachedSettings.h"
#include "platform/settings/SetAside.h"
#include "platform/settings/SqliteFileReader.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <iterator>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, SettingsStore::Value>;

constexpr std::string_view kFirstLine = "donutdrop settings 1\n";
constexpr std::string_view kEnd = "end ";

// Bytes are taken as unsigned char so that 0x80 and above give the same hash whether or not plain
// char is signed. The multiplication wraps modulo 2^64, as the hash needs.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// Zero-padded to sixteen lowercase digits plus the terminator, hence 17 chars. Read compares this
// text exactly, so the padding and the letter case are part of the format.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The count is in bytes, so Counted can take the text back without looking inside it: a newline, a
// colon or "end " within a key does no harm.
void PutCounted(std::string& out, const std::string& text) {
    out += std::to_string(text.size());
    out += ':';
    out += text;
}

// The map is ordered by key, so equal values give equal text. The type letter tells Read whether a
// bare number or a counted text follows the key.
std::string FileText(const Values& values) {
    std::string out(kFirstLine);
    for (const auto& [key, value] : values) {
        out += std::holds_alternative<std::int64_t>(value) ? "i " : "s ";
        PutCounted(out, key);
        out += ' ';
        if (const auto* number = std::get_if<std::int64_t>(&value))
            out += std::to_string(*number);
        else
            PutCounted(out, std::get<std::string>(value));
        out += '\n';
    }
    out += kEnd;
    // The hash is taken before its digits are appended and covers "end " too; Read must hash
    // exactly the same stretch.
    out += Hex(Checksum(out));
    out += '\n';
    return out;
}

// Reads the file's text; nothing, with `why` set, when it is damaged.
class FileReader {
public:
    explicit FileReader(std::string_view text) : text_(text) {}

    // The frame is checked first (first line, end line, checksum) and only then the lines between.
    // Values are returned only when every line parsed, so a damaged file never gives part of its
    // keys.
    std::optional<Values> Read(std::string& why) {
        if (text_.substr(0, kFirstLine.size()) != kFirstLine) return Damaged(why, "not a settings file");
        // Searched from the back: a key or text may contain "end ", but the hex digits and newline
        // after the real one cannot, so the last match is the end line.
        const std::size_t endLine = text_.rfind(kEnd);
        if (endLine == std::string_view::npos || endLine < kFirstLine.size() || text_.back() != '\n')
            return Damaged(why, "cut short");
        // Comparing the whole rest of the text also refuses extra bytes after the checksum.
        if (text_.substr(endLine + kEnd.size()) != Hex(Checksum(text_.substr(0, endLine + kEnd.size()))) + "\n")
            return Damaged(why, "checksum does not match");
        Values values;
        at_ = kFirstLine.size();
        while (at_ < endLine) {
            const char type = Next();
            std::string key;
            // Each call moves at_ on, so the order of the conditions is the order of the line. For
            // "i 13:CompleteScene 4" Next takes "i" and the space, Counted takes "13:" and
            // thirteen bytes, Next takes the second space, and the number 4 is left for the branch
            // below.
            if ((type != 'i' && type != 's') || Next() != ' ' || !Counted(key) || Next() != ' ')
                return Damaged(why, "a line that is not a key");
            SettingsStore::Value value;
            if (type == 'i') {
                std::int64_t number = 0;
                if (!Number(number)) return Damaged(why, "a key without its number");
                value = number;
            } else {
                std::string textValue;
                if (!Counted(textValue)) return Damaged(why, "a key without its text");
                value = std::move(textValue);
            }
            // emplace refuses a key already present, so a file naming a key twice is damaged
            // rather than one value winning silently.
            if (Next() != '\n' || !values.emplace(std::move(key), std::move(value)).second)
                return Damaged(why, "a line that is not a key");
        }
        // A counted text may reach past endLine, since Counted checks only against the whole text;
        // that ends the loop with at_ beyond the end line and is caught here.
        if (at_ != endLine) return Damaged(why, "a line that is not a key");
        return values;
    }

private:
    static std::optional<Values> Damaged(std::string& why, const char* what) {
        why = what;
        return std::nullopt;
    }
    // At the end it gives '\0', which matches none of the characters Read expects, and does not
    // move, so at_ never passes the size of the text.
    char Next() { return at_ < text_.size() ? text_[at_++] : '\0'; }
    // Takes an optional minus and digits and leaves at_ on the first character after them. No
    // digits, or a number that does not fit 64 bits, is a failure.
    bool Number(std::int64_t& number) {
        const char* first = text_.data() + at_;
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), number);
        at_ += static_cast<std::size_t>(end - first);
        return error == std::errc{} && end != first;
    }
    bool Counted(std::string& out) {
        std::int64_t size = 0;
        // The size is compared with what is left only after the colon is taken, and before the
        // cast to size_t, so a huge or negative count fails instead of reading past the text.
        if (!Number(size) || size < 0 || Next() != ':' || static_cast<std::uint64_t>(size) > text_.size() - at_)
            return false;
        out.assign(text_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        return true;
    }

    // Only a view: the text must outlive the reader. The values returned hold their own copies.
    std::string_view text_;
    std::size_t at_ = 0;
};

// Start treats these differently: Missing may carry over an old file, Damaged is set aside, and
// Unreadable says nothing about the contents, so the file is left alone and read again later.
enum class Found { Values, Missing, Damaged, Unreadable };

// Fills `values` only for Found::Values and sets `why` only for Damaged and Unreadable; in the
// other cases they stay as the caller passed them.
Found ReadSettingsFile(const std::string& path, Values& values, std::string& why) {
    if (!PathExists(path)) return Found::Missing;
    if (IsFolder(path)) return (why = "it is a folder", Found::Unreadable);
    std::ifstream in(path, std::ios::binary);
    if (!in) return (why = std::strerror(errno), Found::Unreadable);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return (why = std::strerror(errno), Found::Unreadable);
    // An empty file is a new one, as a database of no pages is.
    if (text.empty()) return Found::Missing;
    std::optional<Values> read = FileReader(text).Read(why);
    if (!read) return Found::Damaged;
    values = std::move(*read);
    return Found::Values;
}

// Keeps the file's whole contents in stored_, because each commit rewrites the file from it:
// Persist applies the changes to a copy, writes that, and only then makes it the new stored_.
// Three flags hold writing back or add work to it: failing_ spaces out the tries, keepOff_ stops
// them for good, and unread_ makes Persist read the file first.
class WholeFileSettings final : public CachedSettings, public FollowsStoredCopies {
public:
    WholeFileSettings(std::string path, WholeFileSettingsOptions options) : path_(std::move(path)), options_(options) {
        if (options_.followStoredCopies) {
            RememberCommits();
            FollowCopies();
        }
    }

    void Start() {
        Values values;
        std::string why;
        Found found = ReadSettingsFile(path_, values, why);
        if (found == Found::Damaged) {
            auto aside = SetAside(path_);
            if (!aside) {
                Log::Error("settings: " + path_ + " is damaged (" + why + ") and cannot be moved aside; progress is not saved");
                keepOff_ = true;
                return;
            }
            Log::Error("settings: " + path_ + " is damaged (" + why + "); moved to " + *aside +
                       " and starting with empty settings");
            // The file has been renamed, which is a change to the files even though nothing is
            // committed yet.
            PersistFiles();
        } else if (found == Found::Missing && HoldsBytes(options_.carryOverFrom)) {
            // False means the first write failed and CarryOver has already set stored_ and loaded
            // the values. They have been moved from by then, so the lines at the end must not run.
            if (!CarryOver(values)) return;
        } else if (found == Found::Unreadable) {
            Log::Error("settings: cannot read " + path_ + " (" + why + "); changes are not saved until it can be written");
            failing_ = true;
            // Without this the first commit would build on an empty stored_ and replace keys that
            // were merely out of reach at the start.
            unread_ = true;
            nextTry_ = Clock::now() + options_.retryEvery;
            return;
        }
        // Copied before the move: a key missing from stored_ would be dropped from the file by the
        // next commit.
        stored_ = values;
        Load(std::move(values));
    }

    std::uint64_t CommitCount() const override { return commits_; }
    bool Saving() const override { return !failing_ && !keepOff_ && FilesKept(); }
    void CopyHolds(std::uint64_t commit) override { ForgetCommitsUpTo(commit); }
    bool FilesReplaced(const std::string& incomingRoot) override;

protected:
    bool Persist(const Changes& changes) override;
    // Nothing else writes the file: an update is a plain commit.
    bool BeginUpdate() override { return true; }

private:
    bool Fail(const std::string& why);
    bool CarryOver(Values& values);
    bool WriteFile(const Values& values);
    void RetireCarriedOver();

    std::string path_;
    WholeFileSettingsOptions options_;
    // What the file holds.
    Values stored_;
    std::uint64_t commits_ = 0;
    bool failing_ = false;
    // A damaged file that could not be set aside is never written over.
    bool keepOff_ = false;
    // The file could not be read at the start: what it holds is read before it is written.
    bool unread_ = false;
    Clock::time_point nextTry_{};
    // Keys were carried over from the old file but are not written yet.
    bool carryingOver_ = false;
};

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the old file into `values`; false when the store starts as it is (nothing to take).
bool WholeFileSettings::CarryOver(Values& values) {
    // Reached only when the new file is missing or empty, so a new file that holds keys wins over
    // the old one.
    const std::string& old = options_.carryOverFrom;
    const std::string file = ReadWhole(old);
    // The old store's latest commits may be in the log only, so it is read together with the file.
    const std::string log = HoldsBytes(old + "-wal") ? ReadWhole(old + "-wal") : std::string();
    // The old store kept a write-ahead log; a rollback journal is only ever a stray one.
    if (HoldsBytes(old + "-journal"))
        Log::Error("settings: " + old + "-journal is not applied; reading " + old + " as it stands");
    std::string why;
    std::optional<SqliteFileRead> read = ReadSqliteSettingsFile(file, log, why);
    if (!read) {
        const auto aside = SetAside(old);
        Log::Error("settings: " + old + " is damaged (" + why + "); " +
                   (aside ? "moved to " + *aside : std::string("left where it is")) + " and nothing carried over");
        if (aside) PersistFiles();
        // `values` is still empty here, so Start goes on with empty settings. If the old file
        // could not be moved, the next start tries it again as long as the new file is still
        // missing or empty.
        return true;
    }
    for (const std::string& key : read->skipped)
        Log::Error("settings: " + old + ": key \"" + key + "\" has a value that is neither integer nor text; ignored");
    values = std::move(read->values);
    Log::Info("settings: carrying " + std::to_string(values.size()) + " keys over from " + old +
              (read->logApplied ? " and its log" : ""));
    // Set before the write, so that if it fails the flag stays and the first commit that succeeds
    // retires the old file.
    carryingOver_ = true;
    if (!WriteFile(values)) {
        // Kept as what the file should hold: the next commit writes them with its own changes.
        stored_ = values;
        Load(std::move(values));
        return false;
    }
    // Writing the carried keys counts as a commit of its own, though it does not go through
    // Persist.
    ++commits_;
    RetireCarriedOver();
    return true;
}

// Renamed, not removed: never carried over twice, and there to look at.
void WholeFileSettings::RetireCarriedOver() {
    // Call only once path_ holds the carried keys. Renaming the old file earlier would leave a
    // moment in which a killed process finds the keys under neither name. If the rename fails, the
    // written path_ still keeps Start from carrying over again.
    carryingOver_ = false;
    if (const auto moved = MoveWithSideFiles(options_.carryOverFrom, "imported"))
        Log::Info("settings: " + options_.carryOverFrom + " carried over; kept as " + *moved);
    else
        Log::Error("settings: cannot rename " + options_.carryOverFrom + " once carried over; " + path_ + " wins from now on");
    PersistFiles();
}

// Returns false so that callers can return its result directly. Each call moves the next try a
// full retryEvery ahead.
bool WholeFileSettings::Fail(const std::string& why) {
    // Logged once per run of failures: the game saves every frame.
    if (!failing_) Log::Error("settings: saving " + path_ + " failed: " + why + "; trying again");
    failing_ = true;
    nextTry_ = Clock::now() + options_.retryEvery;
    return false;
}

bool WholeFileSettings::Persist(const Changes& changes) {
    // Returns without calling Fail: a save tried every frame would otherwise keep pushing nextTry_
    // ahead and the retry would never come due.
    if (keepOff_ || (failing_ && Clock::now() < nextTry_)) return false;
    if (unread_) {
        Values values;
        std::string why;
        const Found found = ReadSettingsFile(path_, values, why);
        // The file is not written over while its contents are unknown. unread_ stays set, so the
        // next due try reads it again; a file that has gone missing counts as read and empty.
        if (found == Found::Damaged || found == Found::Unreadable) return Fail(why);
        unread_ = false;
        stored_ = values;
        TakeIn(values);
    }
    // After a delete-all the changes start from nothing, so a KeepLarger write finds no old number
    // and is simply stored.
    Values next = changes.deleteAll ? Values{} : stored_;
    for (const auto& [key, write] : changes.writes) {
        auto old = next.find(key);
        const auto* oldNumber = old != next.end() ? std::get_if<std::int64_t>(&old->second) : nullptr;
        const auto* newNumber = std::get_if<std::int64_t>(&write.value);
        // With 7 stored, a KeepLarger write of 5 leaves 7 and a write of 9 replaces it. If either
        // side is a text, or the key is new, the write is taken.
        const bool keepOld = write.rule == Rule::KeepLarger && oldNumber && newNumber && *oldNumber > *newNumber;
        if (!keepOld) next[key] = write.value;
    }
    // WriteFile has already called Fail. stored_ is untouched, so the next try starts from what
    // the file still holds.
    if (!WriteFile(next)) return false;
    stored_ = std::move(next);
    if (failing_) Log::Info("settings: saving " + path_ + " works again");
    failing_ = false;
    ++commits_;
    // Keys carried over at the start but not written then were in stored_, so this commit has just
    // written them and the old file can go.
    if (carryingOver_) RetireCarriedOver();
    PersistFiles();
    return true;
}

// Reports its own failure through Fail, so callers only pass the false on. Until the rename the
// file itself is not touched; a failed write leaves the previous commit in place.
bool WholeFileSettings::WriteFile(const Values& next) {
    const std::string temporary = path_ + ".next";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string text = FileText(next);
        // The flush brings out errors such as a full disk while they can still be reported;
        // without it they would show only at the close, which nobody checks.
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
            // Taken before the remove, which may change errno.
            const std::string why = std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Fail(why);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return Fail(ec.message());
    }
    return true;
}

bool WholeFileSettings::FilesReplaced(const std::string& incomingRoot) {
    Log::Info("settings: another tab stored newer settings; taking them in");
    const std::string incoming = incomingRoot + path_;
    std::error_code ec;
    // No incoming file means the other tab's copy has none, so this one is removed too and then
    // reads as Missing, with no keys.
    if (PathExists(incoming))
        std::filesystem::rename(incoming, path_, ec);
    else
        std::filesystem::remove(path_, ec);
    PendAgainWhatIsNotKept();
    Values values;
    std::string why;
    const Found found = ReadSettingsFile(path_, values, why);
    if (found == Found::Damaged || found == Found::Unreadable) {
        Log::Error("settings: cannot read " + path_ + " as another tab stored it (" + why + ")");
        failing_ = true;
        return false;
    }
    stored_ = values;
    TakeIn(values);
    // failing_ may still be set from earlier; clearing the wait keeps Persist from turning this
    // save away.
    nextTry_ = Clock::time_point{};
    return Save();
}

}  // namespace

std::unique_ptr<SettingsStore> OpenWholeFileSettings(const std::string& path, const WholeFileSettingsOptions& options) {
    const std::string file = path.empty() ? DefaultSettingsPath("settings.store") : path;
    auto store = std::make_unique<WholeFileSettings>(file, options);
    // An exception from Start is logged and the caller still gets a store.
    try {
        store->Start();
    } catch (const std::exception& e) {
        Log::Error("settings: cannot open " + file + " (" + e.what() + "); progress is not saved");
    }
    return store;
}

}  // namespace platform
