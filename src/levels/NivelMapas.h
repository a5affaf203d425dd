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

// A counted pool of troops for the random draws: what is left of each drawable code.
struct Tropas {
  int t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0, t7 = 0, t8 = 0, t9 = 0, t10 = 0, t13 = 0;
  // The count of a code; null for a code that no pool holds (0, 11, 12, 14 and the rest).
  int* cuenta(int codigo);
  int total() const;
};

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

  // ---- Definitions: each fills the record and starts its level (src/campania/) -------
  // Zone 1.
  void set_Nivel_1_1(); void set_Nivel_1_2(); void set_Nivel_1_3(); void set_Nivel_1_4();
  void set_Nivel_1_5(); void set_Nivel_1_6(); void set_Nivel_1_7(); void set_Nivel_1_8();
  // Zone 2.
  void set_Nivel_2_1(); void set_Nivel_2_2(); void set_Nivel_2_3(); void set_Nivel_2_4();
  void set_Nivel_2_5(); void set_Nivel_2_6(); void set_Nivel_2_7(); void set_Nivel_2_8();
  void set_Nivel_2_9(); void set_Nivel_2_10();
  // Zone 3.
  void set_Nivel_3_1(); void set_Nivel_3_2(); void set_Nivel_3_3(); void set_Nivel_3_4();
  void set_Nivel_3_5(); void set_Nivel_3_6(); void set_Nivel_3_7(); void set_Nivel_3_8();
  void set_Nivel_3_9(); void set_Nivel_3_10();
  // Zone 4.
  void set_Nivel_4_1(); void set_Nivel_4_2(); void set_Nivel_4_3(); void set_Nivel_4_4();
  void set_Nivel_4_5(); void set_Nivel_4_6(); void set_Nivel_4_7(); void set_Nivel_4_8();
  void set_Nivel_4_9(); void set_Nivel_4_10(); void set_Nivel_4_11(); void set_Nivel_4_12();
  // Zone 5.
  void set_Nivel_5_1(); void set_Nivel_5_2(); void set_Nivel_5_3(); void set_Nivel_5_4();
  void set_Nivel_5_5(); void set_Nivel_5_6(); void set_Nivel_5_7(); void set_Nivel_5_8();
  void set_Nivel_5_9(); void set_Nivel_5_10(); void set_Nivel_5_11(); void set_Nivel_5_12();
  void set_Nivel_5_13(); void set_Nivel_5_14(); void set_Nivel_5_15();
  // Zone 6.
  void set_Nivel_6_1(); void set_Nivel_6_2(); void set_Nivel_6_3(); void set_Nivel_6_4();
  void set_Nivel_6_5(); void set_Nivel_6_6(); void set_Nivel_6_7(); void set_Nivel_6_8();
  void set_Nivel_6_9(); void set_Nivel_6_10(); void set_Nivel_6_11(); void set_Nivel_6_12();
  void set_Nivel_6_13(); void set_Nivel_6_14(); void set_Nivel_6_15();
  // The test level: one kind per row, two reinforcement rows.
  void set_Nivel_0_0();
  // The challenges: 4 minutes, 8 minutes, endless (Desafios.cpp).
  void set_Nivel_Challenge1();
  void set_Nivel_Challenge2();
  void set_Nivel_Challenge3();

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
  // The end presentation of the campaign (the credits), run after 6-15 is won.
  virtual void mostrarCreditos();

  // What stands on the board, for the troop draw: the level counts its grid; a record without a
  // level has an empty board.
  struct TropasEnTablero {
    size_t tambores = 0, fantasmas = 0, balistas = 0, orcosBomba = 0;
  };
  virtual TropasEnTablero tropasEnTablero() const { return {}; }

  // A random troop code for difficulties use_min to use_max (1 to 5), leaning on what stands on
  // the board: 0 or one of 1, 2, 4, 5, 6, 8, 10, 13.
  int ale(uint32_t use_min = 1, uint32_t use_max = 4);
  // A code taken from the pool (its count lowered): the wished one while the pool holds it, else
  // one drawn in proportion to the counts; 0 when the pool is empty. A wish of 0 is replaced by
  // ale(1, 4), one of 11 or 12 by ale(5, 5).
  int ref(Tropas& obj, int tryToPutTroop = 0);
  // formacionInicial_array becomes a random grid of template formacion_type (1 to 5) drawn from
  // the pool, then cleaned up.
  void formacion(Tropas& troops, int formacion_type);

 public:
  // One of the clean-up passes (1 to 10, in their order) over a grid of whole rows.
  static constexpr int NUM_PASADAS_FORMACION = 10;
  static void pasadaFormacion(std::vector<int>& grid, int pasada);
};

}  // namespace brakmoor
