#pragma once
// Reads how long an Ogg Vorbis file plays: the sample rate from its identification header,
// the sample count from the position its last page states. Checked against the file's real
// length at every step, as the WAVE reader is.
#include <string>

#include "platform/audio/WavFile.h"

namespace platform {

// A file cut short plays as far as its last whole page; `problem` says so.
WavLength ReadOggVorbisLength(const std::string& path);

// Whether the clip file is Ogg (by its name: the page's copy of the content keeps long clips so).
bool IsOggFile(const std::string& path);

}  // namespace platform
