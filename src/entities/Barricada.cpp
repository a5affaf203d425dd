/*
 * The damage frame is derived from the hits left, so each change of golpes() needs a call to
 * parado() to show; removal throws debris, runs the base removal and drops the list entry.
 */
#include "entities/Barricada.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {
constexpr int kFilaHoja = 6;
constexpr int kFilaEscombros = 5;
}  // namespace

Barricada::Barricada(uint32_t tipo)
    : Objeto(Game::instance().spritesObjetosHabilidad, kFilaHoja), tipoBarricada(tipo) {
  tile->y = -9;
  golpes(GOLPES);
  parado();
}

void Barricada::objetoImpactado(int impacto, uint32_t cara) { Objeto::objetoImpactado(impacto, cara); }

void Barricada::animGolpe(int) {
  parado();
  Animaciones::crearEscombros(entorno(), centro().x, centro().y, kFilaEscombros, 70, Utils::aleatorio(2, 4));
}

void Barricada::parado() {
  if (!tile) return;
  tile->eliminarAnimacion();
  // Four hits left give frame 0, one gives frame 3, and the clamp keeps zero hits on frame 3 too.
  tile->cambiarTile(std::clamp(GOLPES - golpes(), 0, 3));
}

void Barricada::eliminarObjeto(int impacto) {
  // Holds the object until the return, since the erase below may release its last owner.
  auto keep = propio();
  Animaciones::crearEscombros(entorno(), centro().x, centro().y, kFilaEscombros);
  Objeto::eliminarObjeto(impacto);
  std::erase_if(escenario().barricadas_array, [this](const auto& b) { return b.get() == this; });
}

}  // namespace brakmoor
