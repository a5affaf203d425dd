// Zone 5: shield orcs, ice blocks from 5-3; boss 5.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 5-1. First shield orcs in the top corners and the middle, over scattered armour, two empty rows
// and five ballistas that take some breaking.
void NivelMapas::set_Nivel_5_1() {
  game.nivel_actual = 501;
  p_set_proximo_nivel = [this] { set_Nivel_5_2(); };
  formacionInicial_array = {
      10,  0,  0,  0, 10,  0,  0,  0, 10,
       0,  6,  0,  5,  0,  5,  0,  6,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  0,  5,  0,  6,  0,  5,  0,  0,
       5,  0,  0,  0, 10,  0,  0,  0,  5,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       6,  0,  5,  0,  5,  0,  5,  0,  6,
  };
  gobj->estrella_por_tiempoMenorOIgual = 50;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 12;
  transicionInicioNivel();
}

// 5-2. Shield orcs among the armoured top row, ballistas in the third; a barricade in the middle
// of the top row holds back the full reinforcement rows until it is broken, two more stand in the
// gaps of the front row. The top corners start empty.
void NivelMapas::set_Nivel_5_2() {
  game.nivel_actual = 502;
  p_set_proximo_nivel = [this] { set_Nivel_5_3(); };
  formacionInicial_array = {
       0, 10,  5, 10,  3, 10,  5, 10,  0,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       6,  0,  6,  6,  6,  6,  6,  0,  6,
       4,  1,  1,  1,  4,  1,  1,  1,  4,
       5,  5,  0,  5,  5,  5,  0,  5,  5,
       1,  1,  3,  1,  1,  1,  3,  1,  1,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       5, 10,  5, 10,  5, 10,  5, 10,  5,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
  };
  gobj->estrella_por_tiempoMenorOIgual = 130;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 46;
  transicionInicioNivel();
}

// 5-3. First ice blocks: a roof of ice over the odd columns above two shield orcs, three more ice
// blocks lower down. The row for the even columns comes first, through the gaps in the roof; the
// other waits for the ice.
void NivelMapas::set_Nivel_5_3() {
  game.nivel_actual = 503;
  p_set_proximo_nivel = [this] { set_Nivel_5_4(); };
  formacionInicial_array = {
       5,  9,  5,  9,  5,  9,  5,  9,  5,
       4,  0, 10,  0,  4,  0, 10,  0,  4,
       9,  0,  0,  0,  9,  0,  0,  0,  9,
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       4,  1,  6,  1,  4,  1,  6,  1,  4,
       0,  1,  0,  0,  0,  0,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       0,  4,  0,  5,  0,  5,  0,  4,  0,
       5,  0, 10,  0,  5,  0, 10,  0,  5,
  };
  situacionBloquesRefuerzos_array = {0, 0, 0, 2};
  gobj->estrella_por_tiempoMenorOIgual = 170;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 5-4. No reinforcements: a roof of ice and barricades, ghosts, shield orcs near the front and
// ice blocks in the last row.
void NivelMapas::set_Nivel_5_4() {
  game.nivel_actual = 504;
  p_set_proximo_nivel = [this] { set_Nivel_5_5(); };
  formacionInicial_array = {
       9,  3,  9,  3,  9,  3,  9,  3,  9,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  8,  8,  8,  0,  8,  8,  8,  8,
      4,  6,  4,  1,  1,  1,  4,  6,  4,
       9,  0,  0,  0,  9,  0,  0,  0,  9,
      10,  1, 10,  1, 10,  1, 10,  1, 10,
       9,  1,  9,  1,  9,  1,  9,  1,  9,
  };
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 2;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 5-5. No reinforcements: a crooked heap that leans left at the top and right at the bottom, with
// pockets of ice.
void NivelMapas::set_Nivel_5_5() {
  game.nivel_actual = 505;
  p_set_proximo_nivel = [this] { set_Nivel_5_6(); };
  formacionInicial_array = {
      10,  5,  5,  5,  5,  0,  0,  5,  5,
       4,  1,  4,  1,  4, 10,  0,  1,  0,
       9,  9,  9,  0,  0,  1,  1,  1,  1,
       1,  0,  6,  0,  1,  1,  1,  5,  5,
       5,  5,  5,  5,  0,  9,  9,  0,  5,
       1,  4,  1,  4,  1,  4,  1,  1,  0,
       0,  0,  8,  8,  8,  8,  1,  1,  1,
      10, 10, 10,  0,  0,  1,  1,  1,  1,
  };
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 38;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 1;
  transicionInicioNivel();
}

// 5-6. No reinforcements: shield orcs and ghosts on top of a deep block with ice and shamans,
// and ice blocks among the spear orcs of its last row.
void NivelMapas::set_Nivel_5_6() {
  game.nivel_actual = 506;
  p_set_proximo_nivel = [this] { set_Nivel_5_7(); };
  formacionInicial_array = {
      10,  8, 10,  8, 10,  8, 10,  8, 10,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       9,  0,  9,  0,  9,  0,  9,  0,  9,
      6,  4,  1,  4,  1,  4,  1,  4,  6,
       4,  0,  4,  0,  4,  0,  4,  0,  4,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       0,  0,  9,  1,  9,  1,  9,  0,  0,
  };
  gobj->estrella_por_numeroMinDeMagos = 3;
  gobj->estrella_por_tiempoMenorOIgual = 90;
  transicionInicioNivel();
}

// 5-7. No reinforcements: a full row of shamans behind shield orcs, ice blocks low in the front,
// and a ballista at each end of the front row.
void NivelMapas::set_Nivel_5_7() {
  game.nivel_actual = 507;
  p_set_proximo_nivel = [this] { set_Nivel_5_8(); };
  formacionInicial_array = {
       4,  4,  4,  4,  4,  4,  4,  4,  4,
      10,  0, 10,  0, 10,  0, 10,  0, 10,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
      6,  1,  1,  1,  6,  1,  1,  1,  6,
       9,  0,  9,  0,  9,  0,  9,  0,  9,
       6,  1,  1,  1,  0,  1,  1,  1,  6,
  };
  gobj->estrella_por_numeroMinDeMagos = 3;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
  transicionInicioNivel();
}

// 5-8. A solid block of seven full lines, ballistas in the top one either side of an ice block
// in the middle, which holds back the full reinforcement rows until it is broken.
void NivelMapas::set_Nivel_5_8() {
  game.nivel_actual = 508;
  p_set_proximo_nivel = [this] { set_Nivel_5_9(); };
  formacionInicial_array = {
       5,  6,  1,  6,  9,  6,  1,  6,  5,
      10,  1, 10,  1, 10,  1, 10,  1, 10,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       4,  1,  4,  1,  4,  1,  4,  1,  4,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      10,  8, 10,  8, 10,  8, 10,  8, 10,
  };
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 40;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 2;
  transicionInicioNivel();
}

// 5-9. The extra ball: an open field with two empty rows, where two balls find many targets at
// once; ice blocks along the top hold back the reinforcements until they are broken.
void NivelMapas::set_Nivel_5_9() {
  activarNuevaMagia(EnumID::INVOCAR_BOLA_EXTRA_HECHIZO);
  mana_inicial = static_cast<int32_t>(InterfazHechizos::COSTE_INVOCAR_BOLA_EXTRA);
  game.nivel_actual = 509;
  p_set_proximo_nivel = [this] { set_Nivel_5_10(); };
  formacionInicial_array = {
      10,  0,  9,  9, 10,  9,  9,  0, 10,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
  };
  formacionRefuerzos_array = {
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       0,  8,  0,  8,  0,  8,  0,  8,  0,
       0,  5,  0,  5,  0,  5,  0,  5,  0,
       0,  4, 10,  4,  0,  4, 10,  4,  0,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1, 1, 1};
  gobj->estrella_por_numeroMinDeVidas = 3;
  gobj->estrella_por_tiempoMenorOIgual = 110;
  transicionInicioNivel();
}

// 5-10. An ice wall in the fourth row between ballistas above and ghosts below, with two spear
// orcs in it whose deaths open a way through.
void NivelMapas::set_Nivel_5_10() {
  game.nivel_actual = 510;
  p_set_proximo_nivel = [this] { set_Nivel_5_11(); };
  formacionInicial_array = {
       1,  6,  1,  6,  1,  6,  1,  6,  1,
       5, 10,  5, 10,  5, 10,  5, 10,  5,
       4,  0,  1,  0,  4,  0,  1,  0,  4,
       9,  9,  1,  9,  9,  9,  1,  9,  9,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4,  0,  1,  0,  1,  0,  1,  0,  4,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  formacionRefuerzos_array = {
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       8, 10,  8, 10,  8, 10,  8, 10,  8,
       6,  6,  6,  6,  6,  6,  6,  6,  6,
  };
  situacionBloquesRefuerzos_array = {2, 1};
  gobj->estrella_por_tiempoMenorOIgual = 110;
  gobj->estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
  transicionInicioNivel();
}

// 5-11. Nine rows deep with a roof of ice over the odd columns and a barricade wall in them; the
// reinforcements use the even columns, where armour stands at the top, so they come in as it
// comes down.
void NivelMapas::set_Nivel_5_11() {
  game.nivel_actual = 511;
  p_set_proximo_nivel = [this] { set_Nivel_5_12(); };
  formacionInicial_array = {
       5,  9,  5,  9,  5,  9,  5,  9,  5,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       4, 10,  1, 10,  4, 10,  1, 10,  4,
       8,  8,  0,  8,  8,  8,  0,  8,  8,
       1,  3,  1,  3,  1,  3,  1,  3,  1,
       4,  0,  6,  4,  1,  4,  6,  0,  4,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
       1,  1,  0,  1,  1,  1,  0,  1,  1,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  0, 10,  0,  5,  0, 10,  0,  5,
       6,  0,  5,  0,  6,  0,  5,  0,  6,
  };
  gobj->estrella_por_numeroMinDeVidas = 4;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 5-12. Almost full: 78 objects, shamans in the top corners and low in the block.
void NivelMapas::set_Nivel_5_12() {
  game.nivel_actual = 512;
  p_set_proximo_nivel = [this] { set_Nivel_5_13(); };
  formacionInicial_array = {
       4,  6,  1,  6,  1,  6,  1,  6,  4,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      10,  1, 10,  1, 10,  1, 10,  1, 10,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       9,  9,  9,  9,  0,  9,  9,  9,  9,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       0,  1,  4,  1,  4,  1,  4,  1,  0,
  };
  formacionRefuerzos_array = {
      10,  5, 10,  5, 10,  5, 10,  5, 10,
       5,  4,  5,  4,  5,  4,  5,  4,  5,
  };
  situacionBloquesRefuerzos_array = {0, 1, 1};
  gobj->estrella_por_tiempoMenorOIgual = 150;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 2;
  transicionInicioNivel();
}

// 5-13. Ghosts sandwiched between ice and barricades in the odd columns, and ice over the middle
// column; the reinforcements use the even columns, open but for that one.
void NivelMapas::set_Nivel_5_13() {
  game.nivel_actual = 513;
  p_set_proximo_nivel = [this] { set_Nivel_5_14(); };
  formacionInicial_array = {
       5,  9,  5,  9,  9,  9,  5,  9,  5,
       5, 10,  5, 10,  5, 10,  5, 10,  5,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       5,  3,  5,  3,  5,  3,  5,  3,  5,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       4,  6,  4,  1,  4,  1,  4,  6,  4,
  };
  formacionRefuerzos_array = {
       5,  0,  5,  0,  5,  0,  5,  0,  5,
       8,  0,  8,  0,  8,  0,  8,  0,  8,
       5,  0, 10,  0,  5,  0, 10,  0,  5,
       6,  0,  6,  0,  6,  0,  6,  0,  6,
       4,  0,  2,  0,  4,  0,  2,  0,  4,
  };
  situacionBloquesRefuerzos_array = {1, 2, 1, 1};
  gobj->estrella_por_numeroMinDeMagos = 4;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 5-14. No reinforcements: three cannons in the top row over a full block.
void NivelMapas::set_Nivel_5_14() {
  game.nivel_actual = 514;
  p_set_proximo_nivel = [this] { set_Nivel_5_15(); };
  formacionInicial_array = {
       7,  1,  4,  1,  7,  1,  4,  1,  7,
       5,  5,  5,  5,  5,  5,  5,  5,  5,
      10, 10, 10, 10, 10, 10, 10, 10, 10,
       8,  8,  8,  8,  8,  8,  8,  8,  8,
       9,  5,  9,  5,  9,  5,  9,  5,  9,
       4,  1,  4,  1,  4,  1,  4,  1,  4,
  };
  gobj->estrella_por_tiempoMenorOIgual = 190;
  gobj->estrella_por_numeroMinDeBalasRecogidas = 16;
  transicionInicioNivel();
}

// 5-15. Boss 5 in the top middle, shield orcs and ghosts at its sides, ballistas at the front.
// The columns beside the boss start empty, so the ball can strike its flanks; its endless row
// sends a shaman down each of them.
void NivelMapas::set_Nivel_5_15() {
  game.nivel_actual = 515;
  p_set_proximo_nivel = nullptr;
  addBoss(5, 50, 3, 0);
  formacionInicial_array = {
      10,  5,  0, 40, 42, 40,  0,  5, 10,
       8,  5,  0, 40, 40, 40,  0,  5,  8,
       5,  1,  0, 40, 40, 40,  0,  1,  5,
       5,  1,  6,  0,  0,  0,  6,  1,  5,
       1,  0,  0,  0,  0,  0,  0,  0,  1,
       1,  6,  0,  0,  0,  0,  0,  6,  1,
  };
  formacionRefuerzos_array = {
       5,  5, 10,  0,  0,  0, 10,  5,  5,
       8,  0,  5,  0,  0,  0,  5,  0,  8,
  };
  unirBloqueInfinito({
       5,  6,  4,  0,  0,  0,  4,  6,  5,
  });
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 90;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 40;
  transicionInicioNivel();
}

}  // namespace brakmoor
