/*
 * conArmadura fixes the sheet row, the hits and the mana at construction. An armoured orc worn
 * down to one hit takes on the plain picture but keeps its own code and mana.
 */
#include "entities/OrcoRaso.h"

#include <algorithm>

#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/EstadoOrcos.h"
#include "entities/Lanza.h"

namespace brakmoor {

namespace {
constexpr int kFilaSimple = 2;
constexpr int kFilaArmadura = 3;
}  // namespace

OrcoRaso::OrcoRaso(bool conArmadura_)
    : Enemigo(Game::instance().spritesObjetosHabilidad, conArmadura_ ? kFilaArmadura : kFilaSimple),
      conArmadura(conArmadura_) {
  EstadoOrcos::registrar();
  if (conArmadura) {
    tile->y = -3;
    golpes(2);
    mana_asignado = 2;
  } else {
    mana_asignado = 1;
  }
}

int32_t OrcoRaso::velocidadLanza() const {
  int32_t v = VELOCIDAD_LANZA + Lanza::ajustePorFila(Escenario::fila(myPos()), true) + Lanza::ajusteMovil();
  // With four or more wizards the spear is one unit slower: the base 23 becomes 22 before the row
  // and mobile adjustments.
  if (escenario().magos_array.size() > 3) v -= 1;
  return v;
}

void OrcoRaso::lanzarHabilidad() {
  Enemigo::lanzarHabilidad();
  parado();
  Lanza::lanzarDesde(entorno(), x + width() / 2, y, velocidadLanza());
}

void OrcoRaso::animGolpe(int impacto) {
  // One hit left: the armour is gone.
  if (conArmadura && golpes() == 1 && tile && tile->fila == kFilaArmadura) {
    // The row test above lets this run once, as the new sheet has the plain row. The armour's
    // offset of -3 goes with it.
    setTileSheet(game.spritesObjetosHabilidad, kFilaSimple);
    tile->x = 0;
    tile->y = 0;
  }
  Enemigo::animGolpe(impacto);
}

void OrcoRaso::eliminarObjeto(int impacto) {
  auto keep = propio();
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().rasos_array, [this](const auto& o) { return o.get() == this; });
}

}  // namespace brakmoor
