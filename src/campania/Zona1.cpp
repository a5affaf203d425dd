// Zone 1: spear orcs and drummers; barricades from 1-4; boss 1.
// Each level is one definition; grids and reinforcement rows are written nine codes to a row, row
// 0 (the top) first. Codes: 0 empty, 1 spear, 2 drummer, 3 barricade, 4 shaman, 5 armoured spear,
// 6 ballista, 7 cannon, 8 ghost, 9 ice block, 10 shield, 13 bomb, 14 volcanic rock, 40-76 boss cells.
#include "core/EnumID.h"
#include "core/Game.h"
#include "levels/NivelMapas.h"
#include "play/InterfazHechizos.h"

namespace brakmoor {

// 1-1. Three rows of spear orcs in the middle seven columns: the outer lanes are free, so the
// first shots learn the bounce off the side walls.
void NivelMapas::set_Nivel_1_1() {
  game.nivel_actual = 101;
  p_set_proximo_nivel = [this] { set_Nivel_1_2(); };
  formacionInicial_array = {
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
  };
  formacionRefuerzos_array = {
       0,  1,  1,  1,  1,  1,  1,  1,  0,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
  };
  situacionBloquesRefuerzos_array = {0, 0, 1, 1, 1};
  gobj->estrella_por_numeroMinDeVidas = 5;
  gobj->estrella_por_tiempoMenorOIgual = 60;
  transicionInicioNivel();
}

// 1-2. The first drummers sit in the front row, guarded by spear orcs: a gap-toothed front lets
// the ball in behind them.
void NivelMapas::set_Nivel_1_2() {
  game.nivel_actual = 102;
  p_set_proximo_nivel = [this] { set_Nivel_1_3(); };
  formacionInicial_array = {
       1,  1,  2,  1,  1,  1,  2,  1,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  0,  0,  1,  1,  1,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  1,  2,  1,  1,  1,  2,  1,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  situacionBloquesRefuerzos_array = {1, 1, 1};
  gobj->estrella_por_numeroMinDeMagos = 9;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 14;
  transicionInicioNivel();
}

// 1-3. A thick wall of spear orcs with a ladder of holes in the fourth row; the drummers hide in
// the second. Two of the reinforcement rows are full, the others gap-toothed.
void NivelMapas::set_Nivel_1_3() {
  game.nivel_actual = 103;
  p_set_proximo_nivel = [this] { set_Nivel_1_4(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  1,  1,  1,  1,  1,  1,  1,  0,
       0,  0,  1,  0,  1,  0,  1,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  2,  0,  1,  0,  2,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  1,  1,  1,  0,  1,  1,  1,  0,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
  };
  situacionBloquesRefuerzos_array = {1, 0, 2, 0, 0, 3};
  gobj->estrella_por_tiempoMenorOIgual = 100;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 18;
  transicionInicioNivel();
}

// 1-4. First barricades: lone orcs sheltered behind low barricades, three scouts above an empty
// row and a clear lane down the middle; most of the fight comes as reinforcements, which stack on
// the barricades, so none stand high enough to bar the top row for long.
void NivelMapas::set_Nivel_1_4() {
  game.nivel_actual = 104;
  p_set_proximo_nivel = [this] { set_Nivel_1_5(); };
  formacionInicial_array = {
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  1,  0,  0,  1,  0,  0,  1,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       1,  0,  0,  1,  0,  1,  0,  0,  1,
       3,  1,  0,  3,  0,  3,  0,  1,  3,
       0,  3,  0,  0,  0,  0,  0,  3,  0,
  };
  formacionRefuerzos_array = {
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       1,  1,  0,  1,  1,  1,  0,  1,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       1,  0,  2,  0,  1,  0,  2,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  0,  0,  1,  0,  0,  0,  1,
       0,  1,  1,  1,  0,  1,  1,  1,  0,
       2,  0,  1,  0,  2,  0,  1,  0,  2,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
  };
  situacionBloquesRefuerzos_array = {3, 4, 0, 2, 0, 2};
  gobj->estrella_por_numeroMinDeVidas = 5;
  gobj->estrella_por_DestruirTodasLasBarricadas = true;
  transicionInicioNivel();
}

// 1-5. The magic bolt: a broad block with two drummers behind a single hole in the second row;
// the reinforcements come as a block of three nearly full rows, then one more.
void NivelMapas::set_Nivel_1_5() {
  activarNuevaMagia(EnumID::PROYECTIL_MAGICO_HECHIZO);
  mana_inicial = static_cast<int32_t>(InterfazHechizos::COSTE_PROYECTIL_MAGICO);
  game.nivel_actual = 105;
  p_set_proximo_nivel = [this] { set_Nivel_1_6(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  0,  2,  1,  2,  0,  2,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  1,  1,  0,  1,  0,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  1,  0,  1,  1,  1,  0,  1,  1,
  };
  situacionBloquesRefuerzos_array = {3, 1};
  gobj->estrella_por_numeroMinDeMagos = 6;
  gobj->estrella_por_tiempoMenorOIgual = 70;
  transicionInicioNivel();
}

// 1-6. Five columns of orcs capped by barricades, reaching all the way down to the wizards; the
// reinforcements leave the middle column empty.
void NivelMapas::set_Nivel_1_6() {
  game.nivel_actual = 106;
  p_set_proximo_nivel = [this] { set_Nivel_1_7(); };
  formacionInicial_array = {
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       3,  0,  3,  0,  3,  0,  3,  0,  3,
       1,  0,  1,  0,  1,  0,  1,  0,  1,
       0,  2,  0,  2,  1,  2,  0,  2,  0,
       0,  1,  0,  1,  0,  1,  0,  1,  0,
       0,  1,  0,  0,  0,  0,  0,  1,  0,
       0,  0,  1,  0,  0,  0,  1,  0,  0,
       0,  0,  0,  1,  0,  1,  0,  0,  0,
  };
  formacionRefuerzos_array = {
       1,  0,  1,  0,  0,  0,  1,  0,  1,
       1,  1,  0,  1,  0,  1,  0,  1,  1,
       2,  0,  1,  0,  0,  0,  1,  0,  2,
       1,  0,  1,  0,  0,  0,  1,  0,  1,
       1,  1,  0,  1,  0,  1,  0,  1,  1,
       1,  0,  1,  1,  0,  1,  1,  0,  1,
       1,  1,  0,  1,  0,  1,  0,  1,  1,
  };
  situacionBloquesRefuerzos_array = {5, 1, 1};
  gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = 10;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 24;
  transicionInicioNivel();
}

// 1-7. A solid block with no reinforcements: seven full rows, barricades in the middle one.
void NivelMapas::set_Nivel_1_7() {
  game.nivel_actual = 107;
  p_set_proximo_nivel = [this] { set_Nivel_1_8(); };
  formacionInicial_array = {
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  3,  1,  3,  1,  3,  1,  3,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  2,  1,  2,  1,  2,  1,  2,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  gobj->estrella_por_numeroMinDeVidas = 3;
  gobj->estrella_por_tiempoMenorOIgual = 80;
  transicionInicioNivel();
}

// 1-8. Boss 1 in the top middle, flanked by spear orcs with a drummer on each side; an empty row,
// then three rows of guards.
void NivelMapas::set_Nivel_1_8() {
  game.nivel_actual = 108;
  p_set_proximo_nivel = [this] { set_Nivel_2_1(); };
  addBoss(1, 10, 3, 0);
  formacionInicial_array = {
       1,  1,  1, 60, 60, 60,  1,  1,  1,
       1,  2,  1, 60, 60, 60,  1,  2,  1,
       1,  1,  1, 60, 60, 60,  1,  1,  1,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
       1,  1,  2,  1,  1,  1,  2,  1,  1,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  formacionRefuerzos_array = {
       1,  1,  1,  0,  0,  0,  1,  1,  1,
  };
  unirBloqueInfinito({
       1,  2,  1,  0,  0,  0,  1,  2,  1,
       1,  1,  1,  0,  0,  0,  1,  1,  1,
       1,  0,  1,  0,  0,  0,  1,  0,  1,
  });
  situacionBloquesRefuerzos_array = {0, 1};
  gobj->estrella_por_numeroMinDeMagos = 6;
  gobj->estrella_por_numeroMinDeLanzasRecogidas = 30;
  transicionInicioNivel();
}

}  // namespace brakmoor
