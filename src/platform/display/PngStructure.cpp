/*
 * Walks a PNG's chunks from the signature to the end chunk, checking lengths, checksums and the
 * header's place, and returns the header's size without decompressing pixels. Each failure leaves
 * through bad(), which throws.
 */
#include "platform/display/PngStructure.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace plat {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> t = [] {
    std::array<uint32_t, 256> r{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // One step per bit, lowest first: 128 shifts down to 1 in seven steps, and the eighth gives
      // 0xedb88320.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      r[n] = c;
    }
    return r;
  }();
  return t;
}

uint32_t crc32(const unsigned char* p, size_t n) {
  const auto& t = crcTable();
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) c = t[(c ^ p[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

[[noreturn]] void bad(const std::string& why) { throw std::runtime_error("not a whole PNG file: " + why); }

}  // namespace

PngSize checkPngStructure(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  if (n < sizeof kSignature || std::memcmp(p, kSignature, sizeof kSignature) != 0) bad("no PNG signature");
  PngSize size;
  bool header = false, data = false;
  size_t at = sizeof kSignature;
  for (;;) {
    // 12 is the length, type and checksum fields, four bytes each. `at` never passes n, so the
    // subtraction cannot wrap.
    if (n - at < 12) bad("cut short");
    const uint32_t length = be32(p + at);
    if (length > 0x7fffffffu || n - at - 12 < length) bad("cut short");
    const unsigned char* type = p + at + 4;
    const unsigned char* body = type + 4;
    // The checksum covers type and body but not the length field, hence the 4 added.
    if (crc32(type, size_t(length) + 4) != be32(body + length))
      bad(std::string("checksum mismatch in chunk ") + std::string(reinterpret_cast<const char*>(type), 4));
    const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
    // Equal flags mean either a second header or a first chunk that is not one.
    if (header == isHeader) bad(header ? "a second header chunk" : "no header chunk first");
    if (isHeader) {
      if (length != 13) bad("a header chunk of the wrong length");
      const uint32_t w = be32(body), h = be32(body + 4);
      if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) bad("a picture of no size");
      size = {int(w), int(h)};
      header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      data = true;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      if (!data) bad("no picture data");
      return size;
    }
    // A header chunk at 8 with 13 bytes of body puts the next chunk at 33.
    at += size_t(length) + 12;
  }
}

}  // namespace plat
