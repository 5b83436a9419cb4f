// Any text as a level code: a reason why it is refused, or a level the game can lay out whose
// code reads back as the same level.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/levels/LevelCode.h"
#include "model/levels/LevelFaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const model::DecodedLevel decoded = model::DecodeLevel(text);
    if (!decoded.level) {
        if (decoded.error.empty()) __builtin_trap();
        return 0;
    }
    if (model::BoardFault(decoded.level->level)) __builtin_trap();
    const model::DecodedLevel again = model::DecodeLevel(model::EncodeLevel(*decoded.level));
    if (!again.level || model::LevelCodeId(*again.level) != model::LevelCodeId(*decoded.level)) __builtin_trap();
    return 0;
}
