#pragma once
// The level-definition record: what a level's definition fills before the level is built. It is
// the base of the level object, so these fields are fields of the running level.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "levels/GestionObjetivos.h"

namespace brakmoor {

class Game;

class NivelMapas {
 public:
  static constexpr uint32_t CODIGOS_POR_FILA = 9;

  NivelMapas();
  virtual ~NivelMapas() = default;
  NivelMapas(const NivelMapas&) = delete;
  NivelMapas& operator=(const NivelMapas&) = delete;

  // Definition of the level that follows; empty when this level ends a chain.
  std::function<void()> p_set_proximo_nivel;
  // Definition that starts this level again (the retry entry).
  std::function<void()> p_set_resetear_nivel;
  // Screen run instead of the next level once this level is won; empty for none.
  std::function<void()> p_set_presentacion_al_terminar_nivel;
  // The initial grid: cell codes row by row from row 0, nine per row; cells past its end are empty.
  std::vector<int> formacionInicial_array;
  // Rows in the endless block at the head of formacionRefuerzos_array; 0 when there is none.
  uint32_t numRefuerzosInfinitos = 0;
  int32_t tutorial_id_hechizo = 0;
  int32_t mana_inicial = 0;
  Game& game;
  // Reinforcement rows of nine codes; the last row enters first.
  std::vector<int> formacionRefuerzos_array;
  // One entry per reinforcement event: N > 0 a block of N rows, 0 a resting cycle.
  std::vector<int> situacionBloquesRefuerzos_array;
  std::shared_ptr<GestionObjetivos> gobj = std::make_shared<GestionObjetivos>();

  // Whole rows in formacionRefuerzos_array (the starting reinforcement count).
  uint32_t numFilasRefuerzos() const;
  // The code at column, row of the initial grid; 0 past its end or outside the grid.
  int codigoInicial(uint32_t columna, uint32_t fila) const;
  // Puts the endless block ahead of the finite rows already written and sets
  // numRefuerzosInfinitos to its whole rows.
  void unirBloqueInfinito(const std::vector<int>& bloque);
  // One reinforcement: lowers the count, returns that row's nine codes and, in a level with an
  // endless block, brings the count back to the block's rows when it reaches 0. With a count of
  // 0 nothing enters: an empty row.
  std::vector<int> tomarFilaRefuerzos(uint32_t& refuerzos) const;

 protected:
  // Overridden by the level: the start sequence, the boss and the spell grant.
  virtual void transicionInicioNivel(int ID = 0);
  virtual void addBoss(uint32_t id_Boss, int vida, int posX, int posY);
  virtual void activarNuevaMagia(int id_hechizo);
};

}  // namespace brakmoor
