#pragma once
// Every option of the game's command line, declared once: what it is called, what follows it,
// what it means and what it sets. The parser, --help, the browser page's allowed options and
// the README's table of options are all made from this list.
#include <span>
#include <string>
#include <string_view>

struct CommandLine;

enum class OptionTakes {
    Nothing,       // a switch
    OneValue,      // the next argument, whatever it looks like
    OneThenWords,  // the next argument, then every one after it up to the next "--" option
};

// Where --help lists an option.
enum class OptionGroup { Running, LevelTools, Testing };

// Whether a browser page takes an option from its address (`?args=--lang%20ja`), and from whom.
enum class InPage {
    No,         // needs a terminal or a file system
    Developer,  // changes or reads progress, or shows developer controls: only on a page whose
                // own script says its address is the developer's, never from a link
    Link,       // a player's own choice: any link may set it
};

// One use of an option on a command line.
struct OptionUse {
    const std::string& option;
    std::span<const std::string> values;  // as many as the option takes
    const std::string& Value() const { return values.front(); }
};

struct GameOption {
    std::string_view name;            // "--frames"
    std::string_view shortName = {};  // "-h"; most have none
    std::string_view valueName = {};  // what follows, as the help shows it ("N", "OUT IN..."); none for a switch
    OptionTakes takes;
    OptionGroup group;
    std::string_view meaning;         // code in `backquotes`, as in the README
    InPage inPage = InPage::No;
    // Sets what the option means; throws std::invalid_argument with the message for the user.
    void (*apply)(CommandLine& line, const OptionUse& use);
};

// In the order --help and the README list them.
std::span<const GameOption> GameOptions();
// The option with this name or short name; nullptr for none.
const GameOption* FindGameOption(std::string_view name);
