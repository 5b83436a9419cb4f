/*
 * Runs the settings subcommands against a settings store. Parse splits the arguments into flags
 * and words, RunSettingsCommand checks that the words form a known command, and only then is the
 * store opened and the command run. Results go to `out` and complaints to `err`, while the
 * returned number is the exit code. Commands that change the store end in Save, whose outcome
 * decides that code.
 */
#include "app/SettingsCommand.h"

#include "platform/SettingsStore.h"
#include "platform/text/ParseNumber.h"

#include <cstdint>
#include <limits>
#include <variant>
#include <iostream>
#include <optional>
#include <ostream>

namespace {

constexpr int kOk = 0;
// For a well-formed command that could not be carried out: `get` found no such key, or the store
// could not be written.
constexpr int kFailed = 1;
// For arguments that are refused, including a value that `set` cannot take as an integer.
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: donutdrop settings <command> [--settings PATH]\n"
    "  list                              every key: KEY<TAB>int|string<TAB>VALUE, sorted by key\n"
    "  get KEY                           the value of KEY (exit 1 when there is none)\n"
    "  set [--int|--string] KEY VALUE    store VALUE under KEY; without a flag the key keeps\n"
    "                                    its type, and a new key is an integer when VALUE is one\n"
    "  reset                             delete every key\n"
    "  --settings PATH                   use this settings file instead of the default one\n"
    "  --                                what follows is not an option (for values such as --int)\n";

// Keep means that no type flag was given; Set then settles on one of the other two.
enum class Type { Keep, Int, String };

struct Request {
    // Empty means the default path. Parse refuses an empty path given by the user, so the two
    // cases cannot be confused.
    std::string settingsPath;
    Type type = Type::Keep;
    bool help = false;
    std::vector<std::string> words;  // the command and its operands
};

// Options may stand anywhere; "-5" is a value, not an option.
std::optional<Request> Parse(const std::vector<std::string>& args, std::ostream& err) {
    Request request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind with position 0 tests for a prefix. Once "--" has been seen everything is a word,
        // so `set -- KEY --int` stores the text "--int".
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            request.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            request.help = true;
        } else if (arg == "--int" || arg == "--string") {
            Type type = arg == "--int" ? Type::Int : Type::String;
            // Repeating the same flag is harmless; only two different ones clash.
            if (request.type != Type::Keep && request.type != type) {
                err << "settings: --int and --string cannot both be given\n";
                return std::nullopt;
            }
            request.type = type;
        } else if (arg == "--settings" || arg.rfind("--settings=", 0) == 0) {
            const bool joined = arg != "--settings";
            if (!joined && i + 1 >= args.size()) {
                err << "settings: --settings needs a file path\n";
                return std::nullopt;
            }
            // The joined form is cut at the first '=', so "--settings=a=b" names the file "a=b".
            // The separate form takes the next argument whatever it looks like, and ++i keeps it
            // from being read again as a word or an option.
            request.settingsPath = joined ? arg.substr(arg.find('=') + 1) : args[++i];
            if (request.settingsPath.empty()) {
                err << "settings: --settings needs a file path\n";
                return std::nullopt;
            }
        } else {
            err << "settings: unknown option " << arg << "\n";
            return std::nullopt;
        }
    }
    return request;
}

// Decimal digits with an optional minus sign, the whole text.
bool LooksLikeInteger(const std::string& text) {
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Refuses both "" and a lone "-", which have no digits for the search below to reject.
    if (start == text.size()) return false;
    // Only the shape is tested, not the range: 99999999999 counts as an integer here, and Set then
    // refuses it for a new key instead of storing it as text.
    return text.find_first_not_of("0123456789", start) == std::string::npos;
}

// One line per key, so tabs, line breaks and backslashes in a value are written escaped.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        // The backslash is escaped too; without this a real tab and the two characters \t would be
        // listed alike.
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

// The shared last step of `set` and `reset`: a failed write is reported with its path and becomes
// exit code 1.
int Save(platform::SettingsStore& store, const std::string& path, std::ostream& err) {
    if (store.Save()) return kOk;
    err << "settings: could not write " << path << "\n";
    return kFailed;
}

int List(const platform::SettingsStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.All()) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            out << Escaped(key) << "\tint\t" << *number << "\n";
        } else {
            // Whatever is not a 64-bit integer is read as a string; std::get would throw if the
            // value held a third type.
            out << Escaped(key) << "\tstring\t" << Escaped(std::get<std::string>(value)) << "\n";
        }
    }
    return kOk;
}

int Get(const platform::SettingsStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    // The map is kept in a local because the iterator below points into it.
    auto all = store.All();
    auto it = all.find(key);
    if (it == all.end()) {
        err << "settings: no key " << key << "\n";
        return kFailed;
    }
    // Written raw, unlike in `list`, so the caller gets the exact text plus one newline.
    std::visit([&out](const auto& value) { out << value << "\n"; }, it->second);
    return kOk;
}

int Set(platform::SettingsStore& store, const std::string& path, Type type, const std::string& key,
        const std::string& value, std::ostream& err) {
    if (type == Type::Keep) {
        auto all = store.All();
        auto it = all.find(key);
        if (it != all.end()) {
            // The stored type wins over the look of the value: a key that holds text takes 5 as
            // the text "5", and a key that holds an integer refuses "abc" unless --string is
            // given.
            type = std::holds_alternative<std::string>(it->second) ? Type::String : Type::Int;
        } else {
            type = LooksLikeInteger(value) ? Type::Int : Type::String;
        }
    }
    if (type == Type::String) {
        store.SetString(key, value);
        return Save(store, path, err);
    }
    // The value must fit an int, although `list` can show 64-bit numbers. A refused value returns
    // before SetInt, so the key keeps what it had.
    auto number = platform::ParseNumber<int>(value);
    if (!number) {
        err << "settings: " << key << " takes an integer (" << std::numeric_limits<int>::min() << " to "
            << std::numeric_limits<int>::max() << "), not " << value << "; use --string to store text\n";
        return kUsage;
    }
    store.SetInt(key, *number);
    return Save(store, path, err);
}

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto request = Parse(args, err);
    if (!request) {
        err << kUsageText;
        return kUsage;
    }
    // Answered before the words are checked, so --help works with a missing or incomplete command.
    if (request->help) {
        out << kUsageText;
        return kOk;
    }
    const auto& words = request->words;
    const std::string command = words.empty() ? "" : words[0];
    // size() is unsigned, so subtracting 1 from an empty list would wrap round to a huge count.
    const std::size_t operands = words.empty() ? 0 : words.size() - 1;
    const bool wellFormed = (command == "list" && operands == 0) || (command == "get" && operands == 1) ||
                            (command == "set" && operands == 2) || (command == "reset" && operands == 0);
    // A type flag has a meaning for `set` alone, so `get --int KEY` is refused rather than having
    // its flag ignored.
    if (!wellFormed || (request->type != Type::Keep && command != "set")) {
        if (words.empty()) {
            err << "settings: no command given\n";
        } else {
            err << "settings: cannot understand: settings";
            for (const auto& word : words) err << " " << word;
            err << "\n";
        }
        err << kUsageText;
        return kUsage;
    }

    // Reached only by a well-formed command, so a mistyped one never opens the settings file.
    const std::string path = request->settingsPath.empty() ? platform::DefaultSettingsPath() : request->settingsPath;
    auto store = platform::OpenSqliteSettings(path);
    if (command == "list") return List(*store, out);
    if (command == "get") return Get(*store, words[1], out, err);
    if (command == "set") return Set(*store, path, request->type, words[1], words[2], err);
    // Only `reset` is left here, because wellFormed let nothing else through. A new command needs
    // its own branch above as well as a place in wellFormed, or it would fall through and delete
    // every key.
    store->DeleteAll();
    return Save(*store, path, err);
}

// Binds the command to the process's own streams; the overload above lets a caller collect the
// output instead.
int RunSettingsCommand(const std::vector<std::string>& args) {
    return RunSettingsCommand(args, std::cout, std::cerr);
}
