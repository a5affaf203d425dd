// Zone 2: shaman orcs and their curses; boss 2.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 2-1. First shamans: two of them alone in the back row over a scattered few; the board must catch
// nothing they throw.
void NivelMapas::set_Nivel_2_1() {
  game.nivel_actual = 201;
  p_set_proximo_nivel = [this] { set_Nivel_2_2(); };
  formacionInicial_array = {
       0,  4,  0,  0,  0,  0,  0,  4,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  0,  0,  0,  1,  0,  0,  0,  0,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  0,  0,  0,  2,  0,  0,  0,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       1,  0,  0,  0,  0,  0,  0,  0,  1,
  };
  formacionRefuerzos_array = {
       0,  0,  1,  0,  0,  0,  1,  0,  0,
       4,  0,  0,  0,  0,  0,  0,  0,  4,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  0,  4,  0,  0,  0,  4,  0,  0,
       1,  0,  0,  0,  0,  0,  0,  0,  1,
       0,  2,  0,  2,  0,  2,  0,  2,  0,
       1,  0,  1,  0,  0,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {1, 0, 2, 0, 2, 0, 2};
  gobj->estrella_por_numeroMinDeVidas = 5;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
  transicionInicioNivel();
}

// 2-2. Two walls of barricades with two shamans caged between them, under a row of spear orcs;
// each wall has three doors, spear orcs at its ends and in its middle, so the ball gets in and
// what sits above can come down. Two gap-toothed reinforcement rows, two more shamans in them.
void NivelMapas::set_Nivel_2_2() {
  game.nivel_actual = 202;
  p_set_proximo_nivel = [this] { set_Nivel_2_3(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  3,  3,  3,  1,  3,  3,  3,  1,
       1,  1,  4,  1,  1,  1,  4,  1,  1,
       1,  3,  3,  3,  1,  3,  3,  3,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       1,  0,  4,  0,  1,  0,  4,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  gobj->estrella_por_numeroMinDeMagos = 3;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 2-3. Shamans in the back row behind two thick lines; barricades stud the third.
void NivelMapas::set_Nivel_2_3() {
  game.nivel_actual = 203;
  p_set_proximo_nivel = [this] { set_Nivel_2_4(); };
  formacionInicial_array = {
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  2,  0,  1,  0,  2,  0,  1,
       0,  1,  1,  1,  0,  1,  1,  1,  0,
       0,  0,  1,  1,  1,  1,  1,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  1,  4,  1,  1,  1,  4,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {1, 1, 0, 2};
  gobj->estrella_por_numeroMinDeVidas = 4;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 0;
  transicionInicioNivel();
}

// 2-4. The lightning ball: shamans wedged in the middle of a dense block, where a chain of
// lightning reaches them.
void NivelMapas::set_Nivel_2_4() {
  activarNuevaMagia(EnumID::RAYO_HECHIZO);
  mana_inicial = static_cast<int32_t>(InterfazHechizos::COSTE_BOLA_RAYO);
  game.nivel_actual = 204;
  p_set_proximo_nivel = [this] { set_Nivel_2_5(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  3,  1,  3,  1,  3,  1,  3,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       4,  0,  4,  0,  4,  0,  4,  0,  4,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  formacionRefuerzos_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  4,  0,  1,  0,  4,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  situacionBloquesRefuerzos_array = {2, 0, 0, 3};
  gobj->estrella_por_numeroMinDeVidas = 3;
  gobj->estrella_por_numeroMinDeMagos = 7;
  transicionInicioNivel();
}

// 2-5. No reinforcements: a barricade line with one gap in its middle splits two blocks; the
// shamans sit in the upper one.
void NivelMapas::set_Nivel_2_5() {
  game.nivel_actual = 205;
  p_set_proximo_nivel = [this] { set_Nivel_2_6(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       3,  3,  3,  3,  0,  3,  3,  3,  3,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  0,  0,  1,  0,  1,  0,  0,  0,
  };
  gobj->estrella_por_tiempoMenorOIgual = 70;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 1;
  transicionInicioNivel();
}

// 2-6. A barricade wall shields two shamans from below, open at both ends and with a spear orc for
// a door in its middle; deep rows of spear orcs underneath, with two more barricades in the last.
void NivelMapas::set_Nivel_2_6() {
  game.nivel_actual = 206;
  p_set_proximo_nivel = [this] { set_Nivel_2_7(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  1,  4,  1,  1,  1,  4,  1,  1,
       0,  3,  3,  3,  1,  3,  3,  3,  0,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  3,  1,  0,  1,  0,  1,  3,  1,
  };
  formacionRefuerzos_array = {
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       1,  0,  4,  0,  1,  0,  4,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       1,  0,  2,  0,  1,  0,  2,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {0, 2, 1, 1, 1, 1};
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 22;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
  transicionInicioNivel();
}

// 2-7. Two barricades at the heart of the block and shamans along the top; four full
// reinforcement rows.
void NivelMapas::set_Nivel_2_7() {
  game.nivel_actual = 207;
  p_set_proximo_nivel = [this] { set_Nivel_2_8(); };
  formacionInicial_array = {
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  3,  0,  1,  0,  3,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  0,  2,  1,  2,  0,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
  };
  formacionRefuerzos_array = {
       4,  1,  1,  1,  4,  1,  1,  1,  4,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  1,  2,  1,  1,  1,  2,  1,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  situacionBloquesRefuerzos_array = {3, 1};
  gobj->estrella_por_tiempoMenorOIgual = 90;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 1;
  transicionInicioNivel();
}

// 2-8. A barricade box with pockets holding a spear orc and a shaman; its roof has doors over the
// pockets, where the reinforcements come in; stragglers below between a few loose barricades.
void NivelMapas::set_Nivel_2_8() {
  game.nivel_actual = 208;
  p_set_proximo_nivel = [this] { set_Nivel_2_9(); };
  formacionInicial_array = {
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       3,  0,  1,  0,  3,  0,  1,  0,  3,
       3,  0,  4,  0,  3,  0,  4,  0,  3,
       3,  3,  3,  3,  3,  3,  3,  3,  3,
       0,  1,  3,  1,  0,  1,  3,  1,  0,
       3,  0,  1,  0,  0,  0,  1,  0,  3,
       0,  0,  0,  1,  0,  1,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  4,  0,  4,  0,  4,  0,  4,  0,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  2,  0,  2,  0,  2,  0,  2,  0,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  situacionBloquesRefuerzos_array = {0, 3, 0, 1, 1};
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 2-9. A full row of shamans at the top of a solid block; two of its four reinforcement rows are
// gap-toothed.
void NivelMapas::set_Nivel_2_9() {
  game.nivel_actual = 209;
  p_set_proximo_nivel = [this] { set_Nivel_2_10(); };
  formacionInicial_array = {
       4,  4,  4,  4,  4,  4,  4,  4,  4,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  3,  3,  3,  1,  3,  3,  3,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  gobj->estrella_por_numeroMinDeVidas = 4;
  gobj->estrella_por_numeroDeHechizosLanzadosMenorOIgual = 1;
  transicionInicioNivel();
}

// 2-10. Boss 2, with its two drummer cells, between spear orcs and shamans; reinforcements never
// enter the boss's columns, and once the finite rows are in, the endless ones bring spear orcs
// and drummers only, so the boss's shield runs out of shamans.
void NivelMapas::set_Nivel_2_10() {
  game.nivel_actual = 210;
  p_set_proximo_nivel = [this] { set_Nivel_3_1(); };
  addBoss(2, 20, 3, 0);
  formacionInicial_array = {
       1,  1,  1, 50, 50, 50,  1,  1,  1,
       1,  2,  1, 50, 50, 50,  1,  2,  1,
       1,  1,  1, 52, 50, 52,  1,  1,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  4,  1,  4,  1,  4,  1,  4,  1,
       0,  0,  1,  0,  1,  0,  1,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  1,  4,  0,  0,  0,  4,  1,  1,
       1,  2,  1,  0,  0,  0,  1,  2,  1,
  };
  unirBloqueInfinito({
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       2,  1,  2,  0,  0,  0,  2,  1,  2,
       1,  2,  1,  0,  0,  0,  1,  2,  1,
  });
  gobj->estrella_por_tiempoMenorOIgual = 180;
  gobj->estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 2;
  transicionInicioNivel();
}

}  // namespace brakmoor
