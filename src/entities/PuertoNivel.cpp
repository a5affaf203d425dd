/*
 * Fetches the running level from Game, giving null while no Game instance exists.
 */
#include "entities/PuertoNivel.h"

#include "core/Game.h"

namespace brakmoor {

PuertoNivel* PuertoNivel::actual() {
  return Game::hasInstance() ? Game::instance().puertoNivel() : nullptr;
}

}  // namespace brakmoor
