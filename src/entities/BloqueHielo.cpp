/*
 * A grid block that either starts complete or plays a building animation first, and shows its wear
 * through the frame that parado() derives from the hits left. Fire reaches it as an ordinary hit.
 */
#include "entities/BloqueHielo.h"

#include <algorithm>

#include "core/EnumID.h"
#include "core/Game.h"
#include "entities/Animaciones.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {
constexpr int kFilaHoja = 17;
constexpr int kFilaEscombros = 13;
}  // namespace

BloqueHielo::BloqueHielo(bool crear_in_situ)
    : Objeto(Game::instance().spritesObjetosHabilidad, kFilaHoja) {
  tile->y = anchoAlto - tile->height();
  if (!crear_in_situ) {
    golpes(GOLPES);
    parado();
    return;
  }
  // The hits stay at -1 until animCreaFinalizada() sets the real count, so that callback must run
  // before the block can wear down.
  golpes(-1);
  ParametrosAnimacion p;
  p.intervalo = 0.1;
  p.repeticiones = 1;
  p.killOnEnd = false;
  p.alCompletar = llamada("animCreaFinalizada", [this] { animCreaFinalizada(); });
  tile->animar({6, 7, 8, 9, 0}, p);
}

void BloqueHielo::animCreaFinalizada() {
  golpes(GOLPES);
  parado();
}

void BloqueHielo::quemar(uint32_t cara) { objetoImpactado(EnumID::FUEGO_HECHIZO, cara); }

void BloqueHielo::animGolpe(int) {
  parado();
  Animaciones::crearEscombros(entorno(), centro().x, centro().y, kFilaEscombros, 70, 4);
}

void BloqueHielo::parado() {
  if (!tile) return;
  tile->eliminarAnimacion();
  // Six hits left show frame 0 and one shows frame 5; zero would give 6 and is held at 5.
  tile->cambiarTile(std::clamp(GOLPES - golpes(), 0, 5));
}

void BloqueHielo::eliminarObjeto(int impacto) {
  // The list entry goes first here, so this reference must exist before the erase.
  auto keep = propio();
  std::erase_if(escenario().bloquesHielo_array, [this](const auto& b) { return b.get() == this; });
  Animaciones::crearEscombros(entorno(), centro().x, centro().y, kFilaEscombros);
  Objeto::eliminarObjeto(impacto);
}

}  // namespace brakmoor
