// The three challenges: 4 minutes against random rows, 8 minutes of fixed waves, and an endless
// one whose grid and rows are drawn from counted pools. None sets aims; their number is 0.
#include "core/Game.h"
#include "core/Utils.h"
#include "levels/NivelMapas.h"

namespace brakmoor {

void NivelMapas::set_Nivel_Challenge1() {
  // Level 0 keeps challenges out of the star record: checkEstrellas() returns before touching it.
  game.nivel_actual = 0;
  p_set_proximo_nivel = nullptr;
  // A reset runs this whole method again, so the random rows are drawn anew. The callback captures
  // this and must not be called once the object is gone.
  p_set_resetear_nivel = [this] { set_Nivel_Challenge1(); };
  formacionInicial_array = {
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  5,  5,  2,  2,  2,  5,  5,  5,
       5,  5,  5,  4,  4,  4,  5,  5,  5,
      13,  5, 13,  5, 13,  5, 13,  5, 13,
      10,  3, 10,  3, 10,  3, 10,  3, 10,
       3, 10,  3, 10,  3, 10,  3, 10,  3,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       6,  6,  6,  6,  6,  6,  6,  6,  6,
  };
  // This drawn row is the sixth, after the five written above; the fixed row appended next is the
  // seventh.
  for (uint32_t c = 0; c < CODIGOS_POR_FILA; ++c) formacionRefuerzos_array.push_back(ale(2, 4));
  formacionRefuerzos_array.insert(formacionRefuerzos_array.end(), {5, 2, 5, 5, 5, 5, 5, 2, 5});
  // Twelve rows of random troops, harder in the middle columns of rows 4 to 7.
  std::vector<int> infinitos;
  for (uint32_t fila = 0; fila < 12; ++fila)
    for (uint32_t c = 0; c < CODIGOS_POR_FILA; ++c) {
      // Columns count from 0, so 3 to 5 are the middle three of nine. Row 4, column 3 draws with
      // ale(4, 5), while column 2 of the same row draws with ale(1, 5).
      const bool centro = c >= 3 && c <= 5;
      if (centro && (fila == 4 || fila == 5)) infinitos.push_back(ale(4, 5));
      else if (centro && (fila == 6 || fila == 7)) infinitos.push_back(ale(5, 5));
      else infinitos.push_back(ale(1, 5));
    }
  unirBloqueInfinito(infinitos);
  situacionBloquesRefuerzos_array = {1, 0, 1};
  // With nivel_actual at 0, a non-zero value here is what separates a challenge from the plain
  // test level in the aim slots.
  gobj->challenge_activado = 1;
  // score() subtracts the remaining time from its own copy of this 240, so both numbers have to
  // change together.
  gobj->cuenta_atras_tiempo = 240;
  mana_inicial = 200;
  transicionInicioNivel();
}

void NivelMapas::set_Nivel_Challenge2() {
  game.nivel_actual = 0;
  p_set_proximo_nivel = nullptr;
  p_set_resetear_nivel = [this] { set_Nivel_Challenge2(); };
  formacionInicial_array = {
       0,  0, 10, 10, 10, 10, 10,  0,  0,
       2,  4,  0,  0,  2,  0,  0,  4,  2,
      10, 10,  2, 10,  2, 10,  2, 10, 10,
      10,  4, 10, 10,  0, 10, 10,  4, 10,
       0, 10, 10, 10,  0, 10, 10, 10,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0, 10, 10,  0,  0,  0, 10, 10,  0,
       0, 10, 10,  0,  0,  0, 10, 10,  0,
  };
  formacionRefuerzos_array = {
      13,  5,  4,  5, 10,  5,  4,  5, 13,
      10, 10,  5,  2, 10,  2,  5, 10, 10,
       4,  0,  5,  4, 10,  4,  5,  0,  4,
       2, 10,  8,  8,  0,  8,  8, 10,  2,
      10, 10,  0, 10,  2, 10,  0, 10, 10,
       5,  4,  4,  4, 13,  4,  4,  4,  5,
       8,  8, 10,  8, 10,  8, 10,  8,  8,
       4,  2,  2,  8, 10,  8,  2,  2,  4,
       8,  8,  0,  0, 10,  0,  0,  8,  8,
       8, 10, 10,  0, 10,  0, 10, 10,  8,
       0,  2,  2,  8,  8,  8,  2,  2,  0,
       0,  5, 13,  5, 10,  5, 13,  5,  0,
       0,  6,  5,  4, 10,  4,  5,  6,  0,
       0,  5,  6,  8, 10,  8,  6,  5,  0,
       0,  8,  8,  0,  4,  0,  8,  8,  0,
       6,  5, 10,  6, 10,  6, 10,  5,  6,
       0,  0,  6,  8,  5,  8,  6,  0,  0,
      10,  0,  2,  6, 10,  6,  2,  0, 10,
       0,  8, 10,  2, 10,  2, 10,  8,  0,
       2, 10, 10,  8, 10,  8, 10, 10,  2,
       4, 10, 13,  5, 10,  5, 13, 10,  4,
      10,  6, 10, 10, 10, 10, 10,  6, 10,
       0,  2,  8,  5, 10,  5,  8,  2,  0,
  };
  // These 17 rows and the 23 fixed ones above make 40, which is also the sum of the entries in
  // situacionBloquesRefuerzos_array below. Adding or dropping a row breaks that match.
  unirBloqueInfinito({
       5, 10,  6,  2,  0,  2,  6, 10,  5,
       8,  0,  6,  5,  5,  5,  6,  0,  8,
       4,  8,  0,  0,  0,  0,  0,  8,  4,
       8,  4,  5,  6,  0,  6,  5,  4,  8,
      10,  2,  5, 10,  0, 10,  5,  2, 10,
       8,  4,  0, 10,  0, 10,  0,  4,  8,
       6,  8,  0,  5,  5,  5,  0,  8,  6,
       2,  2,  0,  2,  5,  2,  0,  2,  2,
      13,  5,  0,  2,  5,  2,  0,  5, 13,
       2,  5, 13,  5,  5,  5, 13,  5,  2,
       0,  6, 10,  6,  0,  6, 10,  6,  0,
       4,  0,  6,  0,  0,  0,  6,  0,  4,
      10,  2, 13,  6, 13,  6, 13,  2, 10,
       5,  5,  6,  0,  5,  0,  6,  5,  5,
       6, 10,  8,  5,  2,  5,  8, 10,  6,
      10,  4, 10,  5,  0,  5, 10,  4, 10,
       0, 10, 10,  8,  8,  8, 10, 10,  0,
  });
  // Three resting cycles before the first block: the board is full enough at the start.
  situacionBloquesRefuerzos_array = {0, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 2, 0, 0, 3, 0, 0, 2, 0, 0, 3,
                                     1, 0, 0, 3, 1, 1, 0, 2, 0, 0, 3, 0, 0, 0, 4, 0, 2, 1, 1, 1, 1};
  gobj->challenge_activado = 2;
  // Bound to the 480 in score(2), which turns the elapsed part into points.
  gobj->cuenta_atras_tiempo = 480;
  mana_inicial = 0;
  transicionInicioNivel();
}

void NivelMapas::set_Nivel_Challenge3() {
  game.nivel_actual = 0;
  p_set_proximo_nivel = nullptr;
  p_set_resetear_nivel = [this] { set_Nivel_Challenge3(); };
  Tropas a;
  a.t1 = 18; a.t2 = 6; a.t3 = 10; a.t4 = 7; a.t5 = 20; a.t6 = 9;
  a.t7 = 1; a.t8 = 30; a.t9 = 0; a.t10 = 11; a.t13 = 8;
  formacion(a, Utils::aleatorio(1, 5));
  // Empties what an earlier level may have left; the rows of this challenge come from the block
  // drawn below.
  formacionRefuerzos_array = {};
  // No barricade, cannon or ice block in the rows, and more troops than the 81 draws take.
  Tropas b;
  // The counts add up to 109, which leaves 28 over after 81 draws, nine rows of nine.
  b.t1 = 18; b.t2 = 6; b.t3 = 0; b.t4 = 8; b.t5 = 20; b.t6 = 9;
  b.t7 = 0; b.t8 = 30; b.t9 = 0; b.t10 = 11; b.t13 = 7;
  std::vector<int> infinitos;
  for (int i = 0; i < 81; ++i) {
    // The number drawn is only a wish: it can be 3, whose count in b is 0. What goes into the row
    // is the code ref() returns.
    const int deseo = Utils::aleatorio(1, 13);
    infinitos.push_back(ref(b, deseo));
  }
  unirBloqueInfinito(infinitos);
  gobj->challenge_activado = 3;
  // -1 means no countdown: especialChallenge() then gives mana at full minutes, nObjetivo() shows
  // the infinity sign and score(2) counts the seconds played.
  gobj->cuenta_atras_tiempo = -1;
  mana_inicial = 0;
  transicionInicioNivel();
}

}  // namespace brakmoor
