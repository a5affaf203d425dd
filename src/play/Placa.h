#pragma once
// Plates the play screen draws itself where a sheet cell cannot go: a rounded rectangle on the
// art's three-pixel grid with a rim, a face and a line of light and of shade inside.
#include <cstdint>
#include <memory>

#include "platform/display/Shape.h"

namespace brakmoor {

struct TonosPlaca {
  uint32_t borde, cara, arriba, abajo;
};

// The HUD's slate plates and the parchment behind dark text on a dark ribbon.
inline constexpr TonosPlaca kPlacaPizarra{0x000000, 0x222034, 0x45283C, 0x323C39};
inline constexpr TonosPlaca kPlacaPergamino{0x222034, 0xEEC39A, 0xFFFFFF, 0xD9A066};

// A plate covering (x, y, w, h), in logical pixels.
std::shared_ptr<plat::Shape> crearPlaca(double x, double y, double w, double h, const TonosPlaca& tonos);

}  // namespace brakmoor
