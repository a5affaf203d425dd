#pragma once
// The campaign's map from level numbers (zone x 100 + place, and 0 for the test level) to their
// definitions, for the level buttons, the command line and the tests.
#include <cstdint>
#include <vector>

#include "levels/NivelMapas.h"

namespace brakmoor {

class Campania {
 public:
  using Definicion = void (NivelMapas::*)();

  static constexpr uint32_t NUM_ZONAS = 6;
  // Levels in zones 1 to 6.
  static constexpr uint32_t NIVELES_POR_ZONA[NUM_ZONAS] = {8, 10, 10, 12, 15, 15};

  // The definition of a level number; null when it has none.
  static Definicion definicion(int id);
  static bool existe(int id) { return definicion(id) != nullptr; }
  // Runs the definition of a level number on a level record; false when it has none.
  static bool definir(NivelMapas& nivel, int id);
  // The 70 campaign level numbers in campaign order, 101 to 615.
  static std::vector<int> niveles();

  Campania() = delete;
};

}  // namespace brakmoor
