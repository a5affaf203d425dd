/*
 * Builds a rock whose picture depends on the level's zone and is restored by parado().
 */
#include "entities/Roca.h"

#include "core/Game.h"

namespace brakmoor {

namespace {
constexpr int kFilaHoja = 13;
constexpr int kZonaVolcan = 6;
}  // namespace

Roca::Roca() : Objeto(Game::instance().spritesObjetosHabilidad, kFilaHoja) {
  tile->y = anchoAlto - tile->height() + 6;
  golpes(-1);
  // Level 612 / 100 gives 6, hence frame 1; needed before parado() reads it.
  frame_ = game.nivel_actual / 100 == kZonaVolcan ? 1 : 0;
  parado();
}

void Roca::parado() {
  if (!tile) return;
  tile->eliminarAnimacion();
  tile->cambiarTile(frame_);
}

}  // namespace brakmoor
