#pragma once
// The level's parts that orcs and projectiles feed or read and that arrive with level play: the
// aims' counters, the spell lock timer, the pause flag and the heads-up display's height. Each
// link acts as soon as the level's member exists and does nothing until then.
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

// Finishes the level's "finDeTiempoSinHechizos" timer at once, which ends the spell lock; does
// nothing when the timer no longer exists.
template <class N>
void terminarBloqueoHechizos(N& nivel) {
  if constexpr (requires { nivel.multiTimer.finish("finDeTiempoSinHechizos"); })
    nivel.multiTimer.finish("finDeTiempoSinHechizos");
}

// `pausado` of the pause screen.
template <class P>
bool pausaActiva(const P* pausa) {
  if constexpr (requires { bool(pausa->pausado); })
    return pausa && bool(pausa->pausado);
  else
    return false;
}

// The heads-up display's on-screen height, 0 while the level has none.
template <class N>
double altoHud(const N& nivel) {
  if constexpr (requires { nivel.hud->height(); })
    return nivel.hud ? nivel.hud->height() : 0;
  else
    return 0;
}

}  // namespace brakmoor::enlace

namespace brakmoor::enlace {

// Tells boss 2 that one of its channelling shamans is gone.
template <class B, class C>
void avisarChamanEliminado(B* boss, C& chaman) {
  if constexpr (requires { boss->chamanCanalizadorEliminado(chaman); })
    if (boss) boss->chamanCanalizadorEliminado(chaman);
}

// The boss's centre (x + width / 2, y + height / 2); false while there is no boss picture.
template <class B>
bool centroBoss(const B* boss, double& cx, double& cy) {
  if constexpr (requires { boss->x + boss->width() + boss->y + boss->height(); }) {
    if (!boss) return false;
    cx = boss->x + boss->width() / 2;
    cy = boss->y + boss->height() / 2;
    return true;
  } else {
    return false;
  }
}

}  // namespace brakmoor::enlace
