#pragma once
// Where the level buttons stand on each zone map, in screen pixels, level order: the map's path
// is drawn through them. A button's corner is at (x, y + 76) on the map picture at scale 3.

#include "menus/BotonesMundo.h"

namespace arte {

using brakmoor::mapas::PosBoton;
using brakmoor::mapas::botonesMundo;

inline constexpr int MAPA_DESPLAZAMIENTO_Y = 76;
inline constexpr int BOTON_NIVEL_ANCHO = 31, BOTON_NIVEL_ALTO = 29;  // sheet pixels

// Centre of a level button on the map picture, in sheet pixels.
inline constexpr float centroBotonX(PosBoton p) { return p.x / 3.f + BOTON_NIVEL_ANCHO / 2.f; }
inline constexpr float centroBotonY(PosBoton p) { return (p.y + MAPA_DESPLAZAMIENTO_Y) / 3.f + BOTON_NIVEL_ALTO / 2.f; }

}  // namespace arte
