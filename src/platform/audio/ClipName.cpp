/*
 * Splits a clip name at its slashes and refuses it when a part is empty, "." or "..".
 */
#include "platform/audio/ClipName.h"

#include <sstream>

namespace platform {

bool IsSafeClipName(const std::string& clip) {
    // getline yields no empty part after a final slash, so "BGM/" has to be refused here.
    if (clip.empty() || clip.front() == '/' || clip.back() == '/') return false;
    if (clip.find('\\') != std::string::npos || clip.find('\0') != std::string::npos) return false;
    std::stringstream parts(clip);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace platform
