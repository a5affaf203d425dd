#pragma once
// The checks a PNG file passes before its pixels are decoded: enough to tell a damaged or foreign
// file at start-up without inflating a byte of it.
#include <stdexcept>
#include <string_view>

namespace plat {

struct PngSize {
  int width = 0, height = 0;
};

// The signature, a well-formed header chunk first, every chunk whole with a matching checksum, at
// least one data chunk and the end chunk. Returns the header's size; throws std::runtime_error
// saying what is wrong.
PngSize checkPngStructure(std::string_view bytes);

}  // namespace plat
