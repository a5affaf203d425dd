#pragma once
// Short silent WAV files written into a temporary folder, so that tests need no real assets.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brakmoor::prueba {

struct WavSpec {
  int ms = 100;
  int rate = 8000;
  int channels = 1;
  bool extraChunk = false;    // an odd-sized chunk before the data, to test padding
  bool openEndedData = false;  // data size 0xFFFFFFFF, as streaming writers leave it
};

inline void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
inline void put16(std::string& s, uint16_t v) {
  s.push_back(char(v & 0xFF));
  s.push_back(char(v >> 8));
}

inline void writeWav(const std::filesystem::path& path, const WavSpec& spec) {
  const uint32_t blockAlign = uint32_t(spec.channels) * 2;
  const uint32_t dataBytes = uint32_t(int64_t(spec.rate) * spec.ms / 1000) * blockAlign;
  std::string fmt;
  put16(fmt, 1);
  put16(fmt, uint16_t(spec.channels));
  put32(fmt, uint32_t(spec.rate));
  put32(fmt, uint32_t(spec.rate) * blockAlign);
  put16(fmt, uint16_t(blockAlign));
  put16(fmt, 16);
  std::string body = "WAVE";
  body += "fmt ";
  put32(body, uint32_t(fmt.size()));
  body += fmt;
  if (spec.extraChunk) {
    body += "LIST";
    put32(body, 3);
    body += "abc";
    body.push_back('\0');  // padding byte
  }
  body += "data";
  put32(body, spec.openEndedData ? 0xFFFFFFFFu : dataBytes);
  body.append(dataBytes, '\0');
  std::string file = "RIFF";
  put32(file, uint32_t(body.size()));
  file += body;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << file;
}

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("brakmoor-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace brakmoor::prueba
