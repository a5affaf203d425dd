#pragma once
// What the level asks of the projectiles and of the orc kinds that the attack order and the
// director look at, kept apart from the level's own rules.
#include <cstddef>
#include <vector>

#include "entities/Objeto.h"

namespace brakmoor::puente {

// The hub's projectiles, each told to pause, resume, wait or die (over a copy of the list).
void pausarProyectiles();
void reanudarProyectiles();
void killProyectiles();

// Spear orcs (plain and armoured, in registry order), then shield orcs, that can use their
// ability.
std::vector<ObjetoPtr> lanzadoresDisponibles();
// Bomb orcs that can use their ability, are not on their walk, are not moving and have a clear
// path down.
std::vector<ObjetoPtr> bombasDisponibles();
// Starts a bomb orc's charge at once.
void cargarBomba(const ObjetoPtr& bomba);
// A bomb orc on its walk (it never advances with the rows).
bool esBombaEnCamino(const Objeto& objeto);
// Every drummer that is not frozen drums.
void tocarTambores();
// The registries the director counts.
std::size_t numOrcosLanza();    // spear orcs plus shield orcs
std::size_t numAtacantesExtra();  // shamans, cannons and ballistas
std::size_t numNoConvencionales();  // ghosts, shamans, cannons and ballistas

}  // namespace brakmoor::puente
