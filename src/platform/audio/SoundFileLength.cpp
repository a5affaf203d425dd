/*
 * Tells the format of a sound file from its first 12 bytes and works out its playing time. A WAV
 * file is walked chunk by chunk on the stream already open, while an Ogg file is opened again by
 * path through vorbisfile. Every error goes through one throwing helper that puts the path in the
 * message.
 */
#include "platform/audio/SoundFileLength.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace plat {

namespace {

uint32_t le32(const unsigned char* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw std::runtime_error("Audio: cannot read sound \"" + path + "\": " + why);
}

double wavLengthMs(std::ifstream& in, const std::string& path) {
  in.seekg(0, std::ios::end);
  const uint64_t fileSize = uint64_t(in.tellg());
  in.seekg(12);
  uint32_t byteRate = 0;
  uint64_t pos = 12;
  unsigned char head[8];
  // Since a whole chunk header must fit before the end of the file, body never passes fileSize and
  // the subtraction below cannot wrap.
  while (pos + 8 <= fileSize && in.read(reinterpret_cast<char*>(head), 8)) {
    const uint64_t size = le32(head + 4);
    const uint64_t body = pos + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) fail(path, "short fmt chunk");
      byteRate = le32(fmt + 8);
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (byteRate == 0) fail(path, "no sample format before the data");
      // Streaming writers leave the size open; the data then runs to the end of the file.
      const uint64_t bytes = std::min(size, fileSize - body);
      // For example, 88200 bytes at 176400 bytes per second give 500 ms.
      return double(bytes) * 1000.0 / byteRate;
    }
    // A 5-byte chunk with its body at 20 puts the next header at 26. Seeking from pos also skips
    // whatever a fmt chunk holds beyond its first 16 bytes.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
    in.seekg(std::streamoff(pos));
  }
  fail(path, "no data chunk");
}

double oggLengthMs(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) fail(path, "not an Ogg Vorbis stream");
  const double seconds = ov_time_total(&vf, -1);
  // The handle is released before the check below, which may throw.
  ov_clear(&vf);
  if (seconds < 0) fail(path, "unknown length");
  return seconds * 1000.0;
}

}  // namespace

double soundFileLengthMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, "missing");
  unsigned char magic[12] = {};
  in.read(reinterpret_cast<char*>(magic), 12);
  if (in.gcount() == 12 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
    return wavLengthMs(in, path);
  if (in.gcount() >= 4 && std::memcmp(magic, "OggS", 4) == 0) return oggLengthMs(path);
  fail(path, "neither WAV nor Ogg Vorbis");
}

}  // namespace plat
