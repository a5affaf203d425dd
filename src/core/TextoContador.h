#pragma once
// How the HUD writes a number in the pixel font: white, at the counters' size, with "∞" drawn as
// tall as the digits. The HUD's counters and the aim slots write through it.
#include <string>

#include "platform/display/TextField.h"

namespace brakmoor {

class TextoContador {
 public:
  static constexpr int TAMANO = 24;

  // The counters' format at the given size, in the game's font.
  static plat::TextFormat formato(int tamano = TAMANO);
  // Writes texto into campo. "∞" takes a larger size and a lift; any other text goes back to the
  // counters' size and place.
  static void escribir(plat::TextField& campo, const std::string& texto);
  // Measures the counters' characters and "∞" at their sizes once, at start-up: the first
  // level's HUD then finds their widths ready instead of loading the glyphs in the frame that
  // builds it.
  static void prepararFuente();

  TextoContador() = delete;
};

}  // namespace brakmoor
