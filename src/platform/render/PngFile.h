#pragma once
// A drawn frame as a PNG file. The picture is made in memory first and then written in one
// checked piece, so a file that cannot be written (a missing folder, a full disk) is an
// error with its reason, and no empty or cut-off picture is left behind.
#include <string>

struct SDL_Surface;

namespace platform::render {

// False with `why` set when the picture cannot be made or the file cannot be written.
bool SavePngFile(SDL_Surface* picture, const std::string& path, std::string& why);

}  // namespace platform::render
