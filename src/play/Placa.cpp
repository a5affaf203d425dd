/*
 * Paints a plate in layers, each over the last: two crossed rectangles leave the corners open,
 * then come the face and its two inner lines. Both lines need w above 12.
 */
#include "play/Placa.h"

namespace brakmoor {

std::shared_ptr<plat::Shape> crearPlaca(double x, double y, double w, double h, const TonosPlaca& tonos) {
  constexpr double A = 3;  // one art pixel
  auto placa = std::make_shared<plat::Shape>();
  auto& p = *placa;
  p.beginFill(tonos.borde);
  p.drawRect(x + A, y, w - 2 * A, h);
  p.drawRect(x, y + A, w, h - 2 * A);
  p.beginFill(tonos.cara);
  p.drawRect(x + A, y + A, w - 2 * A, h - 2 * A);
  p.beginFill(tonos.arriba);
  p.drawRect(x + 2 * A, y + A, w - 4 * A, A);
  p.beginFill(tonos.abajo);
  p.drawRect(x + 2 * A, y + h - 2 * A, w - 4 * A, A);
  return placa;
}

}  // namespace brakmoor
