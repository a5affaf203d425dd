/*
 * Turns level numbers into member function pointers and runs them on a level object. The
 * definitions sit in one flat table, so a level's position is found by adding up the sizes of the
 * zones before its own. The table and NIVELES_POR_ZONA must therefore agree in order and count.
 * niveles builds its list from those sizes alone, without reading the table.
 */
#include "campania/Campania.h"

namespace brakmoor {

namespace {
using N = NivelMapas;
// Campaign order: zone by zone, place by place.
constexpr Campania::Definicion kDefiniciones[] = {
      &N::set_Nivel_1_1, &N::set_Nivel_1_2, &N::set_Nivel_1_3, &N::set_Nivel_1_4,
      &N::set_Nivel_1_5, &N::set_Nivel_1_6, &N::set_Nivel_1_7, &N::set_Nivel_1_8,
      &N::set_Nivel_2_1, &N::set_Nivel_2_2, &N::set_Nivel_2_3, &N::set_Nivel_2_4,
      &N::set_Nivel_2_5, &N::set_Nivel_2_6, &N::set_Nivel_2_7, &N::set_Nivel_2_8,
      &N::set_Nivel_2_9, &N::set_Nivel_2_10,
      &N::set_Nivel_3_1, &N::set_Nivel_3_2, &N::set_Nivel_3_3, &N::set_Nivel_3_4,
      &N::set_Nivel_3_5, &N::set_Nivel_3_6, &N::set_Nivel_3_7, &N::set_Nivel_3_8,
      &N::set_Nivel_3_9, &N::set_Nivel_3_10,
      &N::set_Nivel_4_1, &N::set_Nivel_4_2, &N::set_Nivel_4_3, &N::set_Nivel_4_4,
      &N::set_Nivel_4_5, &N::set_Nivel_4_6, &N::set_Nivel_4_7, &N::set_Nivel_4_8,
      &N::set_Nivel_4_9, &N::set_Nivel_4_10, &N::set_Nivel_4_11, &N::set_Nivel_4_12,
      &N::set_Nivel_5_1, &N::set_Nivel_5_2, &N::set_Nivel_5_3, &N::set_Nivel_5_4,
      &N::set_Nivel_5_5, &N::set_Nivel_5_6, &N::set_Nivel_5_7, &N::set_Nivel_5_8,
      &N::set_Nivel_5_9, &N::set_Nivel_5_10, &N::set_Nivel_5_11, &N::set_Nivel_5_12,
      &N::set_Nivel_5_13, &N::set_Nivel_5_14, &N::set_Nivel_5_15,
      &N::set_Nivel_6_1, &N::set_Nivel_6_2, &N::set_Nivel_6_3, &N::set_Nivel_6_4,
      &N::set_Nivel_6_5, &N::set_Nivel_6_6, &N::set_Nivel_6_7, &N::set_Nivel_6_8,
      &N::set_Nivel_6_9, &N::set_Nivel_6_10, &N::set_Nivel_6_11, &N::set_Nivel_6_12,
      &N::set_Nivel_6_13, &N::set_Nivel_6_14, &N::set_Nivel_6_15,
};
}  // namespace

Campania::Definicion Campania::definicion(int id) {
  if (id == 0) return &N::set_Nivel_0_0;
  const int zona = id / 100, lugar = id % 100;
  // Must come before the sizes are indexed: 99 gives zone 0, 700 gives zone 7 and 300 gives place
  // 0, all refused.
  if (zona < 1 || zona > static_cast<int>(NUM_ZONAS) || lugar < 1) return nullptr;
  size_t indice = 0;
  // For 512, zones 1 to 4 add 8 + 10 + 10 + 12 = 40, and place 12 adds 11 more: entry 51,
  // set_Nivel_5_12.
  for (int z = 1; z < zona; ++z) indice += NIVELES_POR_ZONA[z - 1];
  // Without this check 109 would reach entry 8, which is level 2-1.
  if (lugar > static_cast<int>(NIVELES_POR_ZONA[zona - 1])) return nullptr;
  return kDefiniciones[indice + static_cast<size_t>(lugar - 1)];
}

bool Campania::definir(NivelMapas& nivel, int id) {
  const auto d = definicion(id);
  if (!d) return false;
  (nivel.*d)();
  return true;
}

std::vector<int> Campania::niveles() {
  std::vector<int> ids;
  // The test level, 0, belongs to no zone and is left out.
  for (uint32_t z = 1; z <= NUM_ZONAS; ++z)
    for (uint32_t n = 1; n <= NIVELES_POR_ZONA[z - 1]; ++n) ids.push_back(static_cast<int>(z * 100 + n));
  return ids;
}

}  // namespace brakmoor
