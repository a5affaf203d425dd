#pragma once
// A fixture level for the in-process tests, started through the level entry: three rows of
// spear orcs with two drummers and no reinforcements, small enough to count every object.
#include "core/Game.h"
#include "campania/ArranqueNivel.h"
#include "play/Nivel.h"

namespace brakmoor::prueba {

inline void definirNivelFijo(brakmoor::Nivel& n) {
  n.game.nivel_actual = 0;
  n.p_set_proximo_nivel = nullptr;
  n.formacionInicial_array = {
      1, 1, 2, 1, 1, 1, 2, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1,
      0, 1, 1, 1, 0, 1, 1, 1, 0,
  };
  n.formacionRefuerzos_array = {};
  n.transicionInicioNivel();
}

inline void empezarNivelFijo() { brakmoor::ArranqueNivel::startGame(definirNivelFijo); }

}  // namespace brakmoor::prueba
