#pragma once
// A decoded sprite sheet and its rows. Row r, cell c is the rectangle (c * ancho, y, ancho, alto).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/EstructuraPosicion.h"
#include "core/HojasSprites.h"
#include "platform/display/Image.h"

namespace brakmoor {

class EstructuraSprites {
 public:
  EstructuraSprites(plat::ImagePtr spriteSheet, std::vector<EstructuraPosicion> posiciones);

  // Decodes <carpeta>/<archivo> with the rows of `hoja`. Throws naming the file when the picture
  // is missing, unreadable or too small for its rows.
  static std::shared_ptr<EstructuraSprites> cargar(const std::string& carpeta,
                                                   const hojas::Hoja& hoja);

  const plat::ImagePtr spriteSheet;
  const std::vector<EstructuraPosicion> posiciones;

  // The row, or a thrown error naming the index when there is no such row.
  const EstructuraPosicion& posicion(int fila) const {
    if (fila < 0 || fila >= numFilas()) filaInexistente(fila);
    return posiciones[static_cast<size_t>(fila)];
  }
  int numFilas() const { return static_cast<int>(posiciones.size()); }

  // Sheets alive in the process (leak checks in tests).
  static int vivas();
  ~EstructuraSprites();

 private:
  [[noreturn]] void filaInexistente(int fila) const;
};

using EstructuraSpritesPtr = std::shared_ptr<EstructuraSprites>;

}  // namespace brakmoor
