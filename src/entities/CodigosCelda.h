#pragma once
// The cell codes of the level definitions and what each one places: the object made and the
// registry of the hub it joins. 0, 11, 12 and codes outside the table place nothing.
#include <memory>

#include "entities/EntornoNivel.h"

namespace brakmoor {

class Objeto;

class CodigosCelda {
 public:
  static constexpr int VACIA = 0;

  // Makes the object of a code for a level and its world, and appends it to the world's registry;
  // none for a code that places nothing (and then no registry changes).
  static std::shared_ptr<Objeto> crearObjeto(const EntornoNivel& entorno, int codigo);
  // The codes a reinforcement row may hold: 0 and the advancing kinds.
  static bool admitidoEnRefuerzos(int codigo);

  CodigosCelda() = delete;
};

}  // namespace brakmoor
