#pragma once
// One row of a sprite sheet: its top pixel line and the size of its cells.

namespace brakmoor {

struct EstructuraPosicion {
  int y = 0;
  int ancho = 0;
  int alto = 0;
};

}  // namespace brakmoor
