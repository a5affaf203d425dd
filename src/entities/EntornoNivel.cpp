#include "entities/EntornoNivel.h"

#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

EntornoNivel EntornoNivel::actual() {
  if (!Game::hasInstance()) return {};
  const Game& game = Game::instance();
  // A world not made yet is made on first use, through the hub.
  return {game.puertoNivelCompartido(), game.escenario};
}

PuertoNivel* EntornoNivel::puertoDelHub() { return PuertoNivel::actual(); }

Escenario& EntornoNivel::escenarioDelHub() { return Escenario::actual(); }

}  // namespace brakmoor
