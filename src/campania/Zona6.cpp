// Zone 6: bomb orcs, volcanic rocks from 6-9; boss 6, then the credits.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include <vector>

#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 6-1. First bomb orcs, in the top corners behind a barricade wall, far from the rest; the
// second reinforcement row brings two spear orcs with them.
void NivelMapas::set_Nivel_6_1() {
  game.nivel_actual = 601;
  p_set_proximo_nivel = [this] { set_Nivel_6_2(); };
  formacionInicial_array = {
      13,  0,  0,  0, 13,  0,  0,  0, 13,
       3,  3,  3,  3,  3,  3,  3,  3,  3,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       4,  0,  0,  0,  1,  0,  0,  0,  4,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
       3,  0,  0,  1,  0,  1,  0,  0,  3,
  };
  formacionRefuerzos_array = {
       0,  1,  0,  1,  0,  1,  0,  1,  0,
      13,  0,  1,  0, 13,  0,  1,  0, 13,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1};
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 0;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 6-2. Bomb orcs among armour on top: a blast there clears its own neighbours.
void NivelMapas::set_Nivel_6_2() {
  game.nivel_actual = 602;
  p_set_proximo_nivel = [this] { set_Nivel_6_3(); };
  formacionInicial_array = {
      13,  5, 13,  5, 13,  5, 13,  5, 13,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       1,  0,  1,  0,  0,  0,  1,  0,  1,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  0,  1,  0, 13,  0,  1,  0, 13,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       5, 13,  5, 13,  5, 13,  5, 13,  5,
  };
  situacionBloquesRefuerzos_array = {0, 3, 2};
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 1;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 6-3. Barricade walls with thirty reinforcement rows behind them, arriving in blocks of six.
// The walls leave columns 1, 4 and 7 open, the only ones the rows use, and every other row of a
// block is empty, so each block slides in whole and is cleared before the next one comes.
void NivelMapas::set_Nivel_6_3() {
  game.nivel_actual = 603;
  p_set_proximo_nivel = [this] { set_Nivel_6_4(); };
  formacionInicial_array = {
       3,  0,  3,  3,  0,  3,  3,  0,  3,
       0,  5,  0,  0,  8,  0,  0,  5,  0,
       3,  0,  3,  3,  0,  3,  3,  0,  3,
       0,  8,  0,  0,  5,  0,  0,  8,  0,
       3,  0,  3,  3,  0,  3,  3,  0,  3,
       0,  1,  5,  1,  0,  1,  5,  1,  0,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
  };
  // The same block of six rows comes five times.
  const std::vector<int> bloque = {
       0,  1,  0,  0,  5,  0,  0,  1,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0, 13,  0,  0,  8,  0,  0, 13,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  8,  0,  0,  4,  0,  0,  8,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
  };
  formacionRefuerzos_array.clear();
  for (int i = 0; i < 5; ++i)
    formacionRefuerzos_array.insert(formacionRefuerzos_array.end(), bloque.begin(), bloque.end());

  situacionBloquesRefuerzos_array = {6, 0, 6, 0, 6, 0, 6, 0, 6};
  gobj->estrella_por_numeroMinDeMagos = 3;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 6-4. A full row of shamans with bomb orcs just below them.
void NivelMapas::set_Nivel_6_4() {
  game.nivel_actual = 604;
  p_set_proximo_nivel = [this] { set_Nivel_6_5(); };
  formacionInicial_array = {
       4,  4,  4,  4,  4,  4,  4,  4,  4,
      13,  0,  0,  0, 13,  0,  0,  0, 13,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       0,  1,  0,  1,  1,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
      13,  5,  0,  5, 13,  5,  0,  5, 13,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       4,  0,  8,  0,  4,  0,  8,  0,  4,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {1, 1, 1, 0, 2};
  gobj->estrella_por_numeroMinDeMagos = 3;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 4;
  transicionInicioNivel();
}

// 6-5. Ballistas and a row of bomb orcs at the top, an empty row, then a deep front.
void NivelMapas::set_Nivel_6_5() {
  game.nivel_actual = 605;
  p_set_proximo_nivel = [this] { set_Nivel_6_6(); };
  formacionInicial_array = {
       6,  0,  6,  0,  6,  0,  6,  0,  6,
      13, 13,  0, 13, 13, 13,  0, 13, 13,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  0,  0,  0,  8,  0,  0,  0,  8,
       0,  0,  4,  0,  1,  0,  4,  0,  0,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       4,  0,  1,  0,  4,  0,  1,  0,  4,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       5,  0,  0,  0,  5,  0,  0,  0,  5,
       0,  8,  0,  8,  0,  8,  0,  8,  0,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
      13,  0,  0,  0, 13,  0,  0,  0, 13,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       6,  0,  0,  0,  6,  0,  0,  0,  6,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
  };
  situacionBloquesRefuerzos_array = {2, 0, 2, 0, 0, 3, 0, 2};
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 3;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 6-6. Bomb orcs and ghosts in one line, then alternating spear and armoured lines.
void NivelMapas::set_Nivel_6_6() {
  game.nivel_actual = 606;
  p_set_proximo_nivel = [this] { set_Nivel_6_7(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       5,  5,  0,  5,  5,  5,  0,  5,  5,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
  };
  situacionBloquesRefuerzos_array = {1, 1, 0, 2};
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 26;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 1;
  transicionInicioNivel();
}

// 6-7. Two barricade walls in the odd columns, bombs and ghosts between them; the
// reinforcements come down the even columns, which the walls leave open.
void NivelMapas::set_Nivel_6_7() {
  game.nivel_actual = 607;
  p_set_proximo_nivel = [this] { set_Nivel_6_8(); };
  formacionInicial_array = {
       1,  3,  1,  3,  1,  3,  1,  3,  1,
       5,  1,  5,  1,  5,  1,  5,  1,  5,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
       1,  1,  1,  1,  0,  1,  1,  1,  1,
       1,  3,  1,  3,  1,  3,  1,  3,  1,
       1,  5,  1,  5,  1,  5,  1,  5,  1,
       8,  0,  8,  1,  8,  1,  8,  0,  8,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
      13,  0, 13,  0, 13,  0, 13,  0, 13,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1, 1, 1, 0, 1};
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 1;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 6-8. Three cannons, in the corners and the middle, below an empty row; ballistas at the front.
void NivelMapas::set_Nivel_6_8() {
  game.nivel_actual = 608;
  p_set_proximo_nivel = [this] { set_Nivel_6_9(); };
  formacionInicial_array = {
      13,  0,  5,  0, 13,  0,  5,  0, 13,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       7,  0,  0,  0,  7,  0,  0,  0,  7,
       4,  1,  4,  1,  0,  1,  4,  1,  4,
       5,  0,  0,  0,  5,  0,  0,  0,  5,
       0,  0,  8,  0,  8,  0,  8,  0,  0,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       6,  0,  0,  0,  6,  0,  0,  0,  6,
  };
  formacionRefuerzos_array = {
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       8,  0,  1,  0,  8,  0,  1,  0,  8,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
      13,  0,  0,  0, 13,  0,  0,  0, 13,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
  };
  situacionBloquesRefuerzos_array = {2, 2, 2};
  gobj->estrella_por_numeroMinDeBalasRecogidas = 12;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 6-9. No reinforcements: first volcanic rocks, set in the top row and the third.
void NivelMapas::set_Nivel_6_9() {
  game.nivel_actual = 609;
  p_set_proximo_nivel = [this] { set_Nivel_6_10(); };
  formacionInicial_array = {
       1, 14,  1, 14,  1, 14,  1, 14,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  0, 14,  0, 13,  0, 14,  0, 13,
       1,  1,  2,  1,  1,  1,  2,  1,  1,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
  };
  gobj->estrella_por_numeroMinDeVidas = 3;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 34;
  transicionInicioNivel();
}

// 6-10. Eight full lines with a row of volcanic rocks in the middle. The rocks and the
// barricades of the top row stand in the even columns; the reinforcements use the odd ones.
void NivelMapas::set_Nivel_6_10() {
  game.nivel_actual = 610;
  p_set_proximo_nivel = [this] { set_Nivel_6_11(); };
  formacionInicial_array = {
       3,  5,  3,  5,  3,  5,  3,  5,  3,
       5,  1,  5,  1,  5,  1,  5,  1,  5,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
      14,  1, 14,  1, 14,  1, 14,  1, 14,
       1,  5,  1,  5,  1,  5,  1,  5,  1,
       8,  1,  8,  1,  8,  1,  8,  1,  8,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       0,  5,  0,  1,  0,  1,  0,  5,  0,
       0,  8,  0, 13,  0, 13,  0,  8,  0,
       0,  1,  0,  5,  0,  5,  0,  1,  0,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1, 1, 1};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 30;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 6-11. Scattered knots of troops and rocks, none mirrored, in eight rows.
void NivelMapas::set_Nivel_6_11() {
  game.nivel_actual = 611;
  p_set_proximo_nivel = [this] { set_Nivel_6_12(); };
  formacionInicial_array = {
       0, 14,  4,  4,  0, 14,  0,  5,  5,
       1,  0,  5,  5, 13,  0,  0,  1,  1,
       5,  0,  0,  0,  1,  1,  1,  1,  0,
      13,  5,  0,  0,  4,  0,  0,  8,  8,
       0,  1,  1,  5,  5,  5,  0,  0,  1,
       0,  0,  0,  0, 14,  0,  1,  1,  1,
       8,  8,  5,  5,  0,  0,  0,  1,  0,
       0,  0,  0,  0,  1,  1, 14, 13,  1,
  };
  formacionRefuerzos_array = {
       5,  0,  8,  0,  5,  0,  8,  0,  5,
  };
  situacionBloquesRefuerzos_array = {0, 1};
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 2;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 6-12. Seven full lines: ballistas in the top one, rocks in the fifth.
void NivelMapas::set_Nivel_6_12() {
  game.nivel_actual = 612;
  p_set_proximo_nivel = [this] { set_Nivel_6_13(); };
  formacionInicial_array = {
       4,  6,  1,  6,  4,  6,  1,  6,  4,
      13,  5, 13,  5, 13,  5, 13,  5, 13,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      14,  1, 14,  1, 14,  1, 14,  1, 14,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  1,  4,  1,  4,  1,  4,  1,  4,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       6,  6,  6,  6,  6,  6,  6,  6,  6,
  };
  gobj->estrella_por_numeroMinDeMagos = 2;
  gobj->estrella_por_tiempoMenorOIgual = 160;
  transicionInicioNivel();
}

// 6-13. Three cannons on top, ghosts and bombs layered below.
void NivelMapas::set_Nivel_6_13() {
  game.nivel_actual = 613;
  p_set_proximo_nivel = [this] { set_Nivel_6_14(); };
  formacionInicial_array = {
       7,  0,  1,  0,  7,  0,  1,  0,  7,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      13,  8,  0,  8, 13,  8,  0,  8, 13,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  0, 14,  0,  1,  0, 14,  0,  1,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       1,  0,  0,  1,  1,  1,  0,  0,  1,
  };
  formacionRefuerzos_array = {
       0,  8,  0,  8,  0,  8,  0,  8,  0,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
  };
  gobj->estrella_por_numeroMinDeBalasRecogidas = 8;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 4;
  transicionInicioNivel();
}

// 6-14. Three cannons, in the corners and the middle of the row under the armoured roof, with
// spear orcs between them, and rocks, guard a deep block.
void NivelMapas::set_Nivel_6_14() {
  game.nivel_actual = 614;
  p_set_proximo_nivel = [this] { set_Nivel_6_15(); };
  formacionInicial_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       7,  1,  0,  1,  7,  1,  0,  1,  7,
      13,  8, 13,  8, 13,  8, 13,  8, 13,
      14,  4,  0,  5,  0,  5,  0,  4, 14,
       4,  5,  5,  5,  5,  5,  5,  5,  4,
       5,  8,  1,  8,  1,  8,  1,  8,  5,
       4,  1,  1,  1,  4,  1,  1,  1,  4,
  };
  // The reinforcements keep to the two gaps of the cannon row; a troop above a cannon would
  // stand against the top wall until hit from the side.
  formacionRefuerzos_array = {
       0,  0, 13,  0,  0,  0, 13,  0,  0,
  };
  situacionBloquesRefuerzos_array = {0, 1};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 60;
  gobj->estrella_por_numeroMinDeBalasRecogidas = 24;
  transicionInicioNivel();
}

// 6-15. Boss 6 low in the middle, with bomb orcs beside and above its upper cell (their blasts
// hurt it) among a light guard of spear orcs and ghosts; two spear orcs stand beside its lower
// cell, open to the ball from below, and two volcanic rocks outside them close columns 2 and 6.
// Its endless block mixes random troops with bomb orcs in the two columns beside the boss: once
// the spear orcs beside it fall, those bomb orcs walk down past the boss toward the wizards, and
// one struck beside it blasts it.
void NivelMapas::set_Nivel_6_15() {
  game.nivel_actual = 615;
  p_set_proximo_nivel = nullptr;
  p_set_presentacion_al_terminar_nivel = [this] { mostrarCreditos(); };
  addBoss(6, 60, 4, 4);
  formacionInicial_array = {
       0,  1,  1,  0,  0,  0,  1,  1,  0,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       1,  5,  1,  0, 13,  0,  1,  5,  1,
       1,  0,  1, 13, 70, 13,  1,  0,  1,
       0,  0, 14,  1, 71,  1, 14,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  5,  1, 13,  0, 13,  1,  5,  1,
       0,  8,  0, 13,  8, 13,  0,  8,  0,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       1,  1,  5, 13,  0, 13,  5,  1,  1,
  };
  // A() is one draw of a random troop, made anew each time the level starts.
  const auto A = [this] { return ale(); };
  unirBloqueInfinito({
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
       1,  5,  1, 13, 13, 13,  1,  5,  1,
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
       8,  0,  8,  0,  8,  0,  8,  0,  8,
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
       1,  0,  2,  0, 13,  0,  2,  0,  1,
      A(), A(), A(), 13, A(), 13, A(), A(), A(),
       1,  1,  5, 13,  0, 13,  5,  1,  1,
  });
  situacionBloquesRefuerzos_array = {0, 1};
  gobj->estrella_por_tiempoMenorOIgual = 240;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 50;
  transicionInicioNivel();
}

}  // namespace brakmoor
