#include "entities/PuertoNivel.h"

#include "core/Game.h"
#include "play/Nivel.h"

namespace brakmoor {

NivelGestion* PuertoNivel::gestion() {
  if (!Game::hasInstance()) return nullptr;
  return Game::instance().nivel.get();
}

PuertoNivel* PuertoNivel::actual() { return dynamic_cast<PuertoNivel*>(gestion()); }

}  // namespace brakmoor
