#pragma once
// Playing time of a sound file read from its headers, without decoding: the
// audio layer needs it to know when a clip that does not loop has ended.
#include <string>

namespace engine {

// Seconds of audio in an Ogg (Vorbis or Opus) or RIFF WAVE file; 0 for any
// other format or a file that cannot be read.
float ReadClipLength(const std::string& file);

}  // namespace engine
