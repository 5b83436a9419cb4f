#include "model/levels/SolutionsIndex.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tapboard {

namespace {

// Steps over JSON text without building values. Every step answers whether the text is as
// expected; false sends the file to a whole read, which says what is wrong with it.
class Walk {
public:
    explicit Walk(std::string_view text) : t_(text) {}
    std::size_t At() const { return p_; }
    void SkipSpace() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t')) ++p_;
    }
    bool Take(char c) {
        SkipSpace();
        if (p_ >= t_.size() || t_[p_] != c) return false;
        ++p_;
        return true;
    }
    bool Peek(char c) {
        SkipSpace();
        return p_ < t_.size() && t_[p_] == c;
    }
    // A string's raw text between its quotes (escapes left as written).
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const std::size_t start = p_;
        while (p_ < t_.size() && t_[p_] != '"') p_ += t_[p_] == '\\' ? 2 : 1;
        if (p_ >= t_.size()) return false;
        out = t_.substr(start, p_ - start);
        ++p_;
        return true;
    }
    // Any value: its text, from its first character to just after its last.
    bool Value(std::string_view& out) {
        SkipSpace();
        const std::size_t start = p_;
        if (p_ >= t_.size()) return false;
        if (t_[p_] == '"') {
            std::string_view s;
            if (!String(s)) return false;
        } else if (t_[p_] == '{' || t_[p_] == '[') {
            int depth = 0;
            do {
                const char c = t_[p_];
                if (c == '"') {
                    std::string_view s;
                    if (!String(s)) return false;
                    continue;
                }
                if (c == '{' || c == '[') ++depth;
                else if (c == '}' || c == ']') --depth;
                ++p_;
            } while (depth > 0 && p_ < t_.size());
            if (depth != 0) return false;
        } else {
            while (p_ < t_.size() && std::string_view(",]} \n\r\t").find(t_[p_]) == std::string_view::npos) ++p_;
        }
        out = t_.substr(start, p_ - start);
        return p_ > start;
    }
    // The members of the object starting here, each handed to `member(key, walk)` with the
    // walk at its value, which `member` steps over.
    template <typename Member>
    bool Members(Member member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            if (!String(key) || !Take(':') || !member(key)) return false;
        } while (Take(','));
        return Take('}');
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
};

}  // namespace

SolutionsIndex::SolutionsIndex(const std::string& path) : path_(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Walk walk(text_);
    bool sawLevels = false;
    const bool followed = walk.Members([&](std::string_view key) {
        std::string_view skipped;
        if (key != "levels") return walk.Value(skipped);
        sawLevels = true;
        if (!walk.Take('[')) return false;
        if (walk.Take(']')) return true;
        do {
            walk.SkipSpace();
            const std::size_t start = walk.At();
            int level = 0;
            bool numbered = false;
            const bool entry = walk.Members([&](std::string_view member) {
                std::string_view value;
                if (!walk.Value(value)) return false;
                if (member != "level") return true;
                // Only a plain level number from 1; anything else is the whole read's to refuse.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
                numbered = error == std::errc() && end == value.data() + value.size() && level >= 1;
                return numbered;
            });
            if (!entry || !numbered) return false;
            spans_[level - 1] = {start, walk.At() - start};
        } while (walk.Take(','));
        return walk.Take(']');
    });
    walk.SkipSpace();
    if (followed && sawLevels && walk.At() == text_.size()) return;
    // Not a layout the walk follows: read whole, which refuses a malformed file as it always did.
    spans_.clear();
    for (auto& [index, solution] : ReadSolutions(path)) parsed_[index] = std::move(solution);
    text_.clear();
}

const Solution* SolutionsIndex::Find(int index) {
    if (auto found = parsed_.find(index); found != parsed_.end()) return found->second ? &*found->second : nullptr;
    auto span = spans_.find(index);
    if (span == spans_.end()) return nullptr;
    std::optional<Solution>& slot = parsed_[index];
    const std::string_view entry = std::string_view(text_).substr(span->second.first, span->second.second);
    spans_.erase(span);
    try {
        // Parsed from a string as every other JSON of the game is: one parser in the program.
        slot = ReadSolution(nlohmann::json::parse(std::string(entry)), path_);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path_ + ": " + e.what());
    }
    return &*slot;
}

}  // namespace tapboard
