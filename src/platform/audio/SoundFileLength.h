#pragma once
// The length of a sound file without a sound device: from the header of a WAV file, or from the
// last page of an Ogg Vorbis file. The silent backend times its playbacks with it.
#include <string>

namespace plat {

// Milliseconds; throws std::runtime_error naming the file when it cannot be read.
double soundFileLengthMs(const std::string& path);

}  // namespace plat
