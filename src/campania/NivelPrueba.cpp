// The test level: one kind per row so that each kind can be watched at once; no spell, boss,
// block list, aims or next level.
#include "core/Game.h"
#include "levels/NivelMapas.h"

namespace brakmoor {

void NivelMapas::set_Nivel_0_0() {
  game.nivel_actual = 0;
  p_set_proximo_nivel = nullptr;
  formacionInicial_array = {
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       6,  6,  6,  6,  6,  6,  6,  6,  6,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  4,  4,  4,  4,  4,  4,  4,  4,
       3,  3,  3,  3,  3,  3,  3,  3,  3,
       2,  2,  2,  2,  2,  2,  2,  2,  2,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  // The last row enters first: the shield orcs, then the bomb orcs.
  formacionRefuerzos_array = {
      13, 13, 13, 13, 13, 13, 13, 13, 13,
      10, 10, 10, 10, 10, 10, 10, 10, 10,
  };
  transicionInicioNivel();
}

}  // namespace brakmoor
