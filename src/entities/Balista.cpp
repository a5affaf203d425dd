/*
 * A ballista enemy that fires a bolt each time its ability timer runs out, then re-arms the timer
 * with a random delay. The constructor arms the first delay and pauses it at once. Thawing re-arms
 * it if it was lost, and destruction leaves wood debris and takes the ballista off the world's
 * list.
 */
#include "entities/Balista.h"

#include <algorithm>

#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/EstadoOrcos.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Lanza.h"

namespace brakmoor {

namespace {
constexpr int kFila = 8;
constexpr int kEscombrosMadera = 5;

}  // namespace

Balista::Balista() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  tile->x = -21;
  tile->y = 12;
  golpes(4);
  mana_asignado = 5;
  // Held until the ball is in play: the level's resume starts it.
  delayHabilidad(Utils::aleatorio(3, 24));
  multiTimer.pause("habilidad");
}

int32_t Balista::velocidadVirote() const {
  const int fila = Escenario::fila(myPos());
  int32_t v = VELOCIDAD_VIROTE + Lanza::ajustePorFila(fila, false) + Lanza::ajusteMovil();
  // The wizards' step is not added to the rows 5-6 step.
  if (fila <= 4 && escenario().magos_array.size() >= 7) v -= 1;
  return v;
}

void Balista::animacionHabilidadObjeto() {
  if (!tile) return;
  tile->eliminarAnimacion();
  tile->animar({3, 4, 5}, ParametrosAnimacion::unaVez(0.1));
  // The first three frames take about 0.3 s and the last one stays on show; this loop waits 0.4 s
  // on the separate delay timer and then takes over.
  ParametrosAnimacion bucle;
  bucle.intervalo = 0.7;
  bucle.delay = 0.4;
  tile->animar({6, 7}, bucle);
}

void Balista::animGolpe(int) {
  if (tile) tile->animar({1, 0, 1, 0}, ParametrosAnimacion::unaVez(0.1));
}

void Balista::lanzarHabilidad() {
  Enemigo::lanzarHabilidad();
  if (tile) tile->animar({8, 9, 10, 11, 11, 11, 11, 11, 11, 12, 12, 12, 0}, ParametrosAnimacion::unaVez(0.1));
  Lanza::lanzarDesde(entorno(), centro().x, centro().y, velocidadVirote());
  delayHabilidad(Utils::aleatorio(12, 24));
}

void Balista::descongelar() {
  // Read before the base call, which may clear it. A timer still pending is left alone, so thawing
  // does not postpone the shot.
  const bool estabaCongelado = congelado;
  Enemigo::descongelar();
  if (estabaCongelado && puedeUsarHabilidad && !multiTimer.exists("habilidad"))
    delayHabilidad(Utils::aleatorio(12, 24));
}

void Balista::eliminarObjeto(int impacto) {
  // Keeps the object alive while the erase below drops the list's owner.
  auto keep = propio();
  Animaciones::crearEscombros(entorno(), centro().x, centro().y, kEscombrosMadera);
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().balistas_array, [this](const auto& o) { return o.get() == this; });
}

}  // namespace brakmoor
