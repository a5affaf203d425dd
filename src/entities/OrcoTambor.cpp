/*
 * The drumming is a single timed animation that returns to the idle pose by itself, and death
 * takes the drummer out of the level's list.
 */
#include "entities/Escenario.h"
#include "entities/OrcoTambor.h"

#include <algorithm>

#include "core/Game.h"
#include "entities/EstadoOrcos.h"

namespace brakmoor {

namespace {
constexpr int kFila = 4;
constexpr int kGolpesTambor = 7;
}  // namespace

OrcoTambor::OrcoTambor() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  mana_asignado = 2;
}

void OrcoTambor::animTocarTambor() {
  if (!tile) return;
  tile->eliminarAnimacion();
  std::vector<int> frames;
  // Seven beats of two frames at 0.168 s each last about 2.35 s.
  for (int i = 0; i < kGolpesTambor; ++i) frames.insert(frames.end(), {3, 4});
  ParametrosAnimacion p;
  p.intervalo = 0.168;
  p.repeticiones = 1;
  p.killOnEnd = false;
  p.alCompletar = llamada("parado", [this] { parado(); });
  tile->animar(frames, p);
}

void OrcoTambor::eliminarObjeto(int impacto) {
  // Leaving the list may drop the last owner.
  auto keep = propio();
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().tambores_array, [this](const auto& o) { return o.get() == this; });
}

}  // namespace brakmoor
