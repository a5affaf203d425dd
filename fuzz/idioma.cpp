// The language-file parser on any bytes: no crash, no sanitizer report, and a result that does
// not depend on a trailing line end.
#include <cstdint>
#include <string>

#include "core/Idioma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto mapa = brakmoor::Idioma::parsear(text);
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
    if (brakmoor::Idioma::parsear(text + "\n") != mapa) __builtin_trap();
  }
  return 0;
}
