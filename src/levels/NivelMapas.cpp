/*
 * Cuts the level record's flat code arrays into rows of nine. Reinforcements are taken from the
 * end of their array by a count that the caller keeps, and an endless block sits at the head,
 * where that count arrives last. The virtual hooks at the end do nothing here.
 */
#include "levels/NivelMapas.h"

#include "core/Game.h"

namespace brakmoor {

NivelMapas::NivelMapas() : game(Game::instance()) {}

uint32_t NivelMapas::numFilasRefuerzos() const {
  return static_cast<uint32_t>(formacionRefuerzos_array.size() / CODIGOS_POR_FILA);
}

int NivelMapas::codigoInicial(uint32_t columna, uint32_t fila) const {
  if (columna >= CODIGOS_POR_FILA || fila >= 9) return 0;
  size_t i = columna + CODIGOS_POR_FILA * size_t{fila};
  return i < formacionInicial_array.size() ? formacionInicial_array[i] : 0;
}

void NivelMapas::unirBloqueInfinito(const std::vector<int>& bloque) {
  numRefuerzosInfinitos = static_cast<uint32_t>(bloque.size() / CODIGOS_POR_FILA);
  // Codes after the last whole row are dropped: 20 codes give 2 rows, so the finite rows behind
  // stay aligned.
  std::vector<int> unidos(bloque.begin(), bloque.begin() + numRefuerzosInfinitos * CODIGOS_POR_FILA);
  unidos.insert(unidos.end(), formacionRefuerzos_array.begin(), formacionRefuerzos_array.end());
  formacionRefuerzos_array = std::move(unidos);
}

std::vector<int> NivelMapas::tomarFilaRefuerzos(uint32_t& refuerzos) const {
  if (refuerzos == 0) return std::vector<int>(CODIGOS_POR_FILA, 0);
  --refuerzos;
  std::vector<int> fila(CODIGOS_POR_FILA, 0);
  size_t inicio = size_t{refuerzos} * CODIGOS_POR_FILA;
  for (size_t c = 0; c < CODIGOS_POR_FILA && inicio + c < formacionRefuerzos_array.size(); ++c)
    fila[c] = formacionRefuerzos_array[inicio + c];
  // With 2 endless rows ahead of 3 finite ones the count runs 5, 4, 3, 2, 1, then 2 again.
  if (refuerzos == 0 && numRefuerzosInfinitos > 0) refuerzos = numRefuerzosInfinitos;
  return fila;
}

void NivelMapas::transicionInicioNivel(int) {}
void NivelMapas::addBoss(uint32_t, int, int, int) {}
void NivelMapas::activarNuevaMagia(int) {}
void NivelMapas::mostrarCreditos() {}

}  // namespace brakmoor
