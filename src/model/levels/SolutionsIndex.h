#pragma once
// The solutions file read a level at a time: opening it only finds where each level's entry
// lies (a walk over the text, no values built), and a level's entry is parsed when that level
// is asked for, once. A megabyte of every level's known wins is not all parsed to start the
// first level. A file whose layout the walk does not follow is read whole as before.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/levels/Solutions.h"

namespace tapboard {

class SolutionsIndex {
public:
    // Reads the file at `path`: a missing one holds no level. Throws std::runtime_error when
    // it is malformed as a whole (what the walk finds, or a whole read of it).
    explicit SolutionsIndex(const std::string& path);
    bool Empty() const { return spans_.empty() && parsed_.empty(); }
    // Level `index` (0 for level 1), or nothing when the file has none for it. Throws
    // std::runtime_error naming the file when its entry is malformed.
    const Solution* Find(int index);

private:
    std::string path_;
    std::string text_;
    std::map<int, std::pair<std::size_t, std::size_t>> spans_;  // index: entry's offset, length
    std::map<int, std::optional<Solution>> parsed_;            // nothing: malformed
};

}  // namespace tapboard
