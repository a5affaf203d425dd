#pragma once
// The aims' counters that orcs and projectiles feed; each link acts only where the aims have the
// counter.
#include <cstdint>

namespace brakmoor::enlace {

// info_lanzasRecogidas + 1: a spear caught by the board.
template <class G>
void sumarLanzaRecogida(G& gobj) {
  if constexpr (requires { gobj.info_lanzasRecogidas += 1; }) gobj.info_lanzasRecogidas += 1;
}

// info_balasRecogidas + 1: a cannonball caught by the board.
template <class G>
void sumarBalaRecogida(G& gobj) {
  if constexpr (requires { gobj.info_balasRecogidas += 1; }) gobj.info_balasRecogidas += 1;
}

// info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea + 1: a bomb orc reaching row 8.
template <class G>
void sumarLlegadaUltimaLinea(G& gobj) {
  if constexpr (requires { gobj.info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea += 1; })
    gobj.info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea += 1;
}

}  // namespace brakmoor::enlace
