// Zone 3: armoured spear orcs; cannons from 3-8; boss 3.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 3-1. First armoured orcs: a whole top row of them, a second row of armour and spears in turn,
// then a line of spear orcs with a short tail down the middle; both reinforcement rows come in
// full and mostly armoured.
void NivelMapas::set_Nivel_3_1() {
  game.nivel_actual = 301;
  p_set_proximo_nivel = [this] { set_Nivel_3_2(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       5,  1,  5,  1,  5,  1,  5,  1,  5,
       1,  1,  1,  1,  0,  1,  1,  1,  1,
       0,  0,  0,  0,  1,  0,  0,  0,  0,
       0,  0,  0,  0,  1,  0,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  5,  1,  5,  1,  5,  1,  5,  4,
  };
  gobj->estrella_por_numeroMinDeMagos = 8;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 3-2. Columns of alternating armour and spears, an empty row, then a drummer line with two
// barricades and an armoured front that reaches the wizards; six-strong reinforcement rows that
// never use the middle column.
void NivelMapas::set_Nivel_3_2() {
  game.nivel_actual = 302;
  p_set_proximo_nivel = [this] { set_Nivel_3_3(); };
  formacionInicial_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
      4,  0,  1,  0,  1,  0,  1,  0,  4,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
      4,  0,  1,  0,  1,  0,  1,  0,  4,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       1,  3,  2,  1,  1,  1,  2,  3,  1,
       5,  0,  1,  0,  5,  0,  1,  0,  5,
       1,  5,  0,  1,  0,  1,  0,  5,  1,
       0,  0,  5,  0,  5,  0,  5,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       5,  4,  0,  5,  0,  5,  0,  4,  5,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       1,  0,  2,  1,  0,  1,  2,  0,  1,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       5,  5,  0,  5,  0,  5,  0,  5,  5,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       1,  0,  4,  1,  0,  1,  4,  0,  1,
  };
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 20;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 16;
  transicionInicioNivel();
}

// 3-3. A diagonal band of armoured orcs from the top left to the right edge; shamans and drummers
// shelter in the corners below and above it. Reinforcements come down both sides of the band but
// never the left edge, whose column ends on the barricades over the lower corner.
void NivelMapas::set_Nivel_3_3() {
  game.nivel_actual = 303;
  p_set_proximo_nivel = [this] { set_Nivel_3_4(); };
  formacionInicial_array = {
       5,  5,  5,  0,  0,  0,  0,  4,  4,
       1,  1,  5,  5,  0,  0,  0,  4,  1,
       0,  1,  1,  5,  5,  0,  0,  1,  0,
       0,  0,  0,  1,  1,  5,  5,  0,  0,
       3,  0,  0,  0,  0,  1,  1,  5,  5,
       3,  3,  0,  0,  0,  0,  0,  1,  1,
       4,  2,  3,  0,  0,  0,  0,  0,  0,
       1,  4,  2,  3,  0,  0,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       0,  5,  5,  0,  0,  0,  5,  5,  5,
       0,  4,  1,  0,  0,  0,  1,  1,  4,
       0,  5,  5,  0,  0,  0,  5,  5,  5,
       0,  1,  1,  0,  0,  0,  1,  1,  1,
       0,  5,  5,  0,  0,  0,  5,  5,  5,
       0,  2,  1,  0,  0,  0,  1,  1,  2,
       0,  1,  1,  0,  0,  0,  1,  1,  1,
  };
  situacionBloquesRefuerzos_array = {1, 1, 0, 2, 0, 0, 3};
  gobj->estrella_por_tiempoMenorOIgual = 100;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 1;
  transicionInicioNivel();
}

// 3-4. No reinforcements: a lopsided fortress of barricade runs on alternate sides.
void NivelMapas::set_Nivel_3_4() {
  game.nivel_actual = 304;
  p_set_proximo_nivel = [this] { set_Nivel_3_5(); };
  formacionInicial_array = {
       5,  1,  1,  1,  1,  1,  5,  5,  5,
       3,  3,  1,  1,  1,  1,  1,  4,  4,
       1,  1,  5,  5,  5,  5,  5,  1,  1,
       3,  3,  3,  3,  3,  1,  1,  1,  1,
       1,  1,  2,  1,  2,  1,  2,  1,  1,
       1,  5,  5,  1,  1,  1,  1,  1,  1,
       1,  1,  1,  1,  1,  3,  3,  3,  3,
  };
  gobj->estrella_por_tiempoMenorOIgual = 110;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 3-5. A full block: armour on top, shamans and drummers in its middle rows, two barricades
// inside it and an armoured front row with two more shamans.
void NivelMapas::set_Nivel_3_5() {
  game.nivel_actual = 305;
  p_set_proximo_nivel = [this] { set_Nivel_3_6(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      4,  1,  1,  1,  1,  1,  1,  1,  4,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  3,  5,  1,  1,  1,  5,  3,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       5,  4,  5,  1,  5,  1,  5,  4,  5,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  situacionBloquesRefuerzos_array = {1, 1};
  gobj->estrella_por_tiempoMenorOIgual = 140;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 28;
  transicionInicioNivel();
}

// 3-6. A staircase of spear orcs from the top left down to the bottom right under an empty top row,
// propped by barricades along its upper edge, in the bottom left corner and at the foot of the
// right edge; the middle of the last rows stays open. A long tail of reinforcements, all but the
// first to come gap-toothed, thinning out towards its end.
void NivelMapas::set_Nivel_3_6() {
  game.nivel_actual = 306;
  p_set_proximo_nivel = [this] { set_Nivel_3_7(); };
  formacionInicial_array = {
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  5,  5,  3,  0,  0,  0,  4,  4,
       1,  1,  1,  5,  3,  0,  0,  1,  4,
       1,  1,  1,  1,  5,  3,  3,  0,  0,
       0,  1,  1,  1,  1,  1,  5,  0,  3,
       0,  5,  1,  1,  1,  1,  1,  3,  5,
       5,  0,  0,  0,  2,  1,  1,  1,  1,
       3,  3,  3,  0,  0,  0,  1,  1,  1,
       3,  3,  5,  0,  0,  0,  1,  2,  3,
  };
  formacionRefuerzos_array = {
       1,  0,  5,  0,  1,  0,  5,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       5,  0,  1,  0,  5,  0,  1,  0,  5,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       1,  0,  2,  0,  1,  0,  2,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       1,  0,  4,  0,  1,  0,  4,  0,  1,
       0,  1,  0,  0,  0,  0,  0,  1,  0,
       5,  0,  0,  0,  5,  0,  0,  0,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {0, 2, 0, 0, 3, 0, 0, 3, 0, 0, 0, 4};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 70;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 3-7. The ice ball: an armoured roof over open columns, where a frozen orc blocks its neighbours;
// two barricades in the full row. The reinforcements never use the columns beside the middle
// one; every other row brings armour down the second and second-last columns too, and the first
// row to come holds shamans.
void NivelMapas::set_Nivel_3_7() {
  activarNuevaMagia(EnumID::HIELO_HECHIZO);
  mana_inicial = static_cast<int32_t>(InterfazHechizos::COSTE_BOLA_HIELO);
  game.nivel_actual = 307;
  p_set_proximo_nivel = [this] { set_Nivel_3_8(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       1,  3,  1,  1,  1,  1,  1,  3,  1,
       4,  0,  4,  0,  4,  0,  4,  0,  4,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  1,  0,  0,  1,  0,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       1,  5,  1,  0,  1,  0,  1,  5,  1,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       1,  5,  1,  0,  1,  0,  1,  5,  1,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       2,  1,  4,  0,  2,  0,  4,  1,  2,
  };
  situacionBloquesRefuerzos_array = {0, 2, 0, 2, 0, 2};
  gobj->estrella_por_numeroMinDeMagos = 4;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 42;
  transicionInicioNivel();
}

// 3-8. First cannon, alone at the top middle over a thin screen of shamans and armour, two of the
// armoured orcs standing on barricades; the board catches what it fires. Eight-strong, mostly
// armoured reinforcement rows come down every column but the cannon's.
void NivelMapas::set_Nivel_3_8() {
  game.nivel_actual = 308;
  p_set_proximo_nivel = [this] { set_Nivel_3_9(); };
  formacionInicial_array = {
       0,  0,  0,  0,  7,  0,  0,  0,  0,
       4,  0,  0,  0,  1,  0,  0,  0,  4,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       0,  3,  4,  0,  0,  0,  4,  3,  0,
       0,  0,  0,  0,  3,  0,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       4,  5,  1,  5,  0,  5,  1,  5,  4,
       1,  5,  1,  5,  0,  5,  1,  5,  1,
       1,  1,  1,  1,  0,  1,  1,  1,  1,
       0,  4,  1,  4,  0,  4,  1,  4,  0,
       5,  5,  1,  5,  0,  5,  1,  5,  5,
  };
  situacionBloquesRefuerzos_array = {0, 0, 0, 4, 1};
  gobj->estrella_por_numeroMinDeMagos = 7;
  gobj->estrella_por_numeroMinDeBalasRecogidas = 4;
  transicionInicioNivel();
}

// 3-9. Two armoured blocks split by a barricade line with one gap; three half-full reinforcement
// rows, armour first, then shamans, then spears.
void NivelMapas::set_Nivel_3_9() {
  game.nivel_actual = 309;
  p_set_proximo_nivel = [this] { set_Nivel_3_10(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       3,  3,  3,  3,  0,  3,  3,  3,  3,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  0,  1,  0,  1,  0,  1,  0,  0,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       0,  4,  0,  4,  0,  4,  0,  4,  0,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {2, 1};
  gobj->estrella_por_numeroMinDeMagos = 5;
  gobj->estrella_por_tiempoMenorOIgual = 120;
  transicionInicioNivel();
}

// 3-10. Boss 3, its drummer cells on top, with a cannon on each side of it.
void NivelMapas::set_Nivel_3_10() {
  game.nivel_actual = 310;
  p_set_proximo_nivel = [this] { set_Nivel_4_1(); };
  addBoss(3, 30, 3, 0);
  formacionInicial_array = {
       5,  5,  0, 62, 60, 62,  0,  5,  5,
       4,  0,  5, 60, 60, 60,  5,  0,  4,
       7,  0,  0, 60, 60, 60,  0,  0,  7,
       4,  0,  0,  0,  1,  0,  0,  0,  4,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
  };
  unirBloqueInfinito({
       5,  5,  1,  0,  0,  0,  1,  5,  5,
       1,  2,  1,  0,  0,  0,  1,  2,  1,
       5,  1,  5,  0,  0,  0,  5,  1,  5,
       1,  4,  1,  0,  0,  0,  1,  4,  1,
  });
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 44;
  gobj->estrella_por_numeroMinDeBalasRecogidas = 28;
  transicionInicioNivel();
}

}  // namespace brakmoor
