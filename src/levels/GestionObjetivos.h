#pragma once
// The running level's aims, challenge fields and counters. Only the members the grid objects
// already feed are here; the aims, stars and the challenge score join them with level play.
#include <cstdint>

namespace brakmoor {

class GestionObjetivos {
 public:
  // 0 in the campaign and the test level; 1, 2, 3 for the three challenges.
  uint32_t challenge_activado = 0;
  // Seconds left of a challenge countdown; -1 when there is none.
  int32_t cuenta_atras_tiempo = -1;

  // Mana of every grid object removed, in the campaign and in the challenges alike.
  int32_t info_manaRecogidoEnemigosMuertos = 0;
};

}  // namespace brakmoor
