// Zone 4: ballistas, then ghost orcs from 4-7; boss 4.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 4-1. First ballistas: four of them in a short, full block, most of it armoured; the one
// reinforcement row brings more armour and ballistas.
void NivelMapas::set_Nivel_4_1() {
  game.nivel_actual = 401;
  p_set_proximo_nivel = [this] { set_Nivel_4_2(); };
  formacionInicial_array = {
       5,  6,  5,  6,  5,  6,  5,  6,  5,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  5,  1,  5,  1,  5,  1,  5,  1,
  };
  formacionRefuerzos_array = {
       5,  6,  5,  6,  5,  6,  5,  6,  5,
  };
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 20;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
  transicionInicioNivel();
}

// 4-2. Ballistas behind armour and a barricade wall with gaps in every other column, so the
// middle of the block can come down through it; a loose front. Four reinforcement rows: two full
// armoured ones, one of spear orcs with two shamans, and three spear orcs with two ballistas.
void NivelMapas::set_Nivel_4_2() {
  game.nivel_actual = 402;
  p_set_proximo_nivel = [this] { set_Nivel_4_3(); };
  formacionInicial_array = {
       6,  6,  0,  6,  6,  6,  0,  6,  6,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  1,  1,  1,  1,  1,  1,  1,  4,
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       0,  1,  0,  1,  1,  1,  0,  1,  0,
       0,  0,  5,  5,  5,  5,  5,  0,  0,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  0,  6,  0,  1,  0,  6,  0,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  1,  4,  1,  1,  1,  4,  1,  1,
  };
  situacionBloquesRefuerzos_array = {1, 0, 0, 3};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 80;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 4-3. A tall block with shamans and drummers in its lower half under two armoured rows; a row of
// armour, open in the middle, comes in behind it.
void NivelMapas::set_Nivel_4_3() {
  game.nivel_actual = 403;
  p_set_proximo_nivel = [this] { set_Nivel_4_4(); };
  formacionInicial_array = {
       1,  6,  1,  6,  1,  6,  1,  6,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  0,  2,  0,  4,  0,  2,  0,  4,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  0,  5,  5,  5,  5,
  };
  gobj->estrella_por_tiempoMenorOIgual = 120;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 4-4. Three ballistas, in the corners and the middle, over an armoured roof; four full
// reinforcement rows, the first with three more ballistas among spear orcs.
void NivelMapas::set_Nivel_4_4() {
  game.nivel_actual = 404;
  p_set_proximo_nivel = [this] { set_Nivel_4_5(); };
  formacionInicial_array = {
       6,  0,  0,  0,  6,  0,  0,  0,  6,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       4,  1,  1,  1,  4,  1,  1,  1,  4,
       0,  0,  0,  0,  1,  0,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       6,  1,  1,  1,  6,  1,  1,  1,  6,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1, 0, 1, 1};
  gobj->estrella_por_numeroMinDeVidas = 2;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 2;
  transicionInicioNivel();
}

// 4-5. Ballistas in the second row, armour pairs below with a hole in the middle.
void NivelMapas::set_Nivel_4_5() {
  game.nivel_actual = 405;
  p_set_proximo_nivel = [this] { set_Nivel_4_6(); };
  formacionInicial_array = {
       4,  1,  1,  1,  4,  1,  1,  1,  4,
       1,  6,  1,  6,  1,  6,  1,  6,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       5,  5,  0,  5,  5,  5,  0,  5,  5,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       0,  5,  5,  0,  1,  0,  5,  5,  0,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  formacionRefuerzos_array = {
       4,  1,  1,  1,  1,  1,  1,  1,  4,
       1,  2,  6,  2,  1,  2,  6,  2,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
  };
  situacionBloquesRefuerzos_array = {2, 1};
  gobj->estrella_por_numeroMinDeVidas = 3;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 48;
  transicionInicioNivel();
}

// 4-6. The fire ball: ballistas alone on the top row over a gap, then an armour line that burns
// well. The reinforcements leave the columns either side of the middle empty; their armoured rows
// come seven strong.
void NivelMapas::set_Nivel_4_6() {
  activarNuevaMagia(EnumID::FUEGO_HECHIZO);
  mana_inicial = static_cast<int32_t>(InterfazHechizos::COSTE_BOLA_FUEGO);
  game.nivel_actual = 406;
  p_set_proximo_nivel = [this] { set_Nivel_4_7(); };
  formacionInicial_array = {
       6,  0,  6,  0,  6,  0,  6,  0,  6,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
       0,  0,  0,  5,  5,  5,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  0,  5,  0,  5,  5,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       6,  5,  5,  0,  6,  0,  5,  5,  6,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       5,  5,  5,  0,  5,  0,  5,  5,  5,
  };
  situacionBloquesRefuerzos_array = {0, 0, 0, 3, 1, 1};
  gobj->estrella_por_numeroMinDeMagos = 4;
  gobj->estrella_por_tiempoMenorOIgual = 140;
  transicionInicioNivel();
}

// 4-7. First ghosts: a chain of them along the top two rows.
void NivelMapas::set_Nivel_4_7() {
  game.nivel_actual = 407;
  p_set_proximo_nivel = [this] { set_Nivel_4_8(); };
  formacionInicial_array = {
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       4,  0,  1,  0,  0,  0,  1,  0,  4,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       0,  6,  0,  6,  6,  6,  0,  6,  0,
  };
  formacionRefuerzos_array = {
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  0,  0,  0,  5,  0,  0,  0,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
  };
  situacionBloquesRefuerzos_array = {0, 0, 1, 1, 1, 0, 2};
  gobj->estrella_por_tiempoMenorOIgual = 130;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 2;
  transicionInicioNivel();
}

// 4-8. Nine rows deep: ballistas among spear orcs on top, layered armour, ghosts and barricades;
// two full reinforcement rows, three ghosts among spear orcs, then armour.
void NivelMapas::set_Nivel_4_8() {
  game.nivel_actual = 408;
  p_set_proximo_nivel = [this] { set_Nivel_4_9(); };
  formacionInicial_array = {
       4,  6,  4,  6,  4,  6,  4,  6,  4,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  1,  0,  1,  1,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       8,  1,  1,  1,  8,  1,  1,  1,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
  };
  situacionBloquesRefuerzos_array = {0, 0, 2};
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 32;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 3;
  transicionInicioNivel();
}

// 4-9. Ghosts and a drummer in the second row; ballistas behind an armoured line. Four full
// reinforcement rows bring more ghosts and ballistas among spear orcs.
void NivelMapas::set_Nivel_4_9() {
  game.nivel_actual = 409;
  p_set_proximo_nivel = [this] { set_Nivel_4_10(); };
  formacionInicial_array = {
       4,  1,  1,  1,  4,  1,  1,  1,  4,
       1,  8,  2,  8,  1,  8,  2,  8,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  6,  0,  6,  1,  6,  0,  6,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  1,  0,  1,  1,  1,  0,  1,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       1,  8,  1,  8,  1,  8,  1,  8,  1,
       1,  5,  1,  5,  1,  5,  1,  5,  1,
       1,  6,  1,  6,  1,  6,  1,  6,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  situacionBloquesRefuerzos_array = {0, 0, 2, 1, 1};
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 36;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 4-10. A full line of ghosts at the top over armour and five ballistas. The reinforcements leave
// the columns either side of the middle empty, and after the first, seven-strong armoured row the
// outer columns too, so the last troops do not end up in the bottom corners.
void NivelMapas::set_Nivel_4_10() {
  game.nivel_actual = 410;
  p_set_proximo_nivel = [this] { set_Nivel_4_11(); };
  formacionInicial_array = {
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
       4,  1,  4,  1,  4,  1,  4,  1,  4,
       0,  1,  0,  1,  1,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       0,  8,  8,  0,  8,  0,  8,  8,  0,
       0,  5,  5,  0,  5,  0,  5,  5,  0,
       0,  6,  1,  0,  6,  0,  1,  6,  0,
       0,  1,  1,  0,  1,  0,  1,  1,  0,
       5,  5,  5,  0,  5,  0,  5,  5,  5,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1, 1, 1, 1};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 50;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 4-11. Four cannons, unevenly spread, across an empty row. They stand in the columns the
// reinforcements leave empty, and never under a troop against the top wall, which could then
// neither advance nor be reached.
void NivelMapas::set_Nivel_4_11() {
  game.nivel_actual = 411;
  p_set_proximo_nivel = [this] { set_Nivel_4_12(); };
  formacionInicial_array = {
       4,  0,  1,  0,  4,  1,  1,  0,  4,
       0,  7,  0,  7,  0,  0,  0,  7,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  1,  5,  1,  1,  7,  5,  1,  5,
  };
  formacionRefuerzos_array = {
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       5,  0,  0,  0,  5,  0,  0,  0,  5,
       8,  0,  1,  0,  8,  0,  1,  0,  8,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       6,  0,  0,  0,  6,  0,  0,  0,  6,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {0, 2, 1, 1, 1, 1, 0, 2};
  gobj->estrella_por_tiempoMenorOIgual = 140;
  gobj->estrella_por_numeroMinDeBalasRecogidas = 20;
  transicionInicioNivel();
}

// 4-12. Boss 4, a single moving cell in the second row, held there by a cannon below it. The
// three middle columns are open down to the front and the reinforcements, rich in ghosts, keep to
// the outer ones, so a spell ball can climb beside the boss and rattle around it.
void NivelMapas::set_Nivel_4_12() {
  game.nivel_actual = 412;
  p_set_proximo_nivel = nullptr;
  addBoss(4, 40, 4, 1);
  formacionInicial_array = {
       5,  5,  5,  0,  0,  0,  5,  5,  5,
       1,  6,  1,  0, 76,  0,  1,  6,  1,
       5,  5,  5,  0,  7,  0,  5,  5,  5,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       5,  1,  5,  0,  0,  0,  5,  1,  5,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  0,  0,  5,  0,  5,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       8,  0,  8,  0,  0,  0,  8,  0,  8,
       5,  5,  0,  0,  0,  0,  0,  5,  5,
       1,  0,  1,  0,  0,  0,  1,  0,  1,
       6,  0,  8,  0,  0,  0,  8,  0,  6,
  };
  unirBloqueInfinito({
       8,  1,  8,  0,  0,  0,  8,  1,  8,
       2,  8,  1,  0,  0,  0,  1,  8,  2,
       8,  1,  8,  0,  0,  0,  8,  1,  8,
       6,  0,  8,  0,  0,  0,  8,  0,  6,
       8,  1,  8,  0,  0,  0,  8,  1,  8,
       1,  2,  1,  0,  0,  0,  1,  2,  1,
       8,  8,  8,  0,  0,  0,  8,  8,  8,
  });
  situacionBloquesRefuerzos_array = {0, 0, 0, 3, 0, 0, 3, 0, 1, 1, 1};
  gobj->estrella_por_numeroMinDeMagos = 4;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 3;
  transicionInicioNivel();
}

}  // namespace brakmoor
