/*
 * Finds the running level through the hub, and the board's display index from its view.
 */
#include "entities/PuertoNivel.h"

#include "core/Game.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

PuertoNivel* PuertoNivel::actual() {
  return Game::hasInstance() ? Game::instance().puertoNivel() : nullptr;
}

int PuertoNivel::indexTabla() const {
  auto t = vistaTabla();
  // A view without a parent counts as absent.
  if (!t || !t->parent()) return -1;
  return t->parent()->getChildIndex(t.get());
}

}  // namespace brakmoor
