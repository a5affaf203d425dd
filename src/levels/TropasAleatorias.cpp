// Random troops: the draw of one troop code by difficulty, leaning on the board's drummers,
// ghosts, ballistas and bomb orcs so that no kind piles up.
#include "core/Utils.h"
#include "levels/NivelMapas.h"

namespace brakmoor {

int NivelMapas::ale(uint32_t use_min, uint32_t use_max) {
  const auto d = Utils::aleatorio(static_cast<int32_t>(use_min), static_cast<int32_t>(use_max));
  const TropasEnTablero tablero = tropasEnTablero();
  const size_t tambores = tablero.tambores;
  int especial = 2;
  if (tambores == 1) especial = 2;
  else if (use_max == 5 && tablero.fantasmas > 4) especial = 8;
  else if (tablero.balistas <= 6) especial = 6;
  else if (use_max >= 4 && tablero.orcosBomba <= 4) especial = 13;
  switch (d) {
    case 1: return Utils::aleatorio(1, 2) == 1 ? especial : 2;
    case 2: return Utils::aleatorio(1, 3) == 1 ? 6 : 4;
    case 3:
      if (Utils::aleatorio(1, 4) == 1 && use_max >= 4) return tambores <= 1 ? 2 : ale(4, use_max);
      return 5;
    case 4: return Utils::aleatorio(1, 5) == 1 ? 13 : 1;
    case 5: return Utils::aleatorio(1, 6) == 1 ? 10 : 8;
    default: return 0;
  }
}

}  // namespace brakmoor
