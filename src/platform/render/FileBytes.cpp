/*
 * Loads a file through stream iterators, in binary mode so that line-end translation cannot alter
 * the bytes.
 */
#include "platform/render/FileBytes.h"

#include <fstream>
#include <iterator>

namespace platform::render {

std::vector<char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform::render
