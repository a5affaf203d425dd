/*
 * esEtereo divides the ghost's life into solid and spirit. eliminarObjeto turns a solid ghost into
 * a spirit or ends it, a timer named "resucitar" makes it solid again, and the return arms the
 * next skull. Spirits depend on solid neighbours, so the fall of a ghost and the end of an advance
 * both check whether one has been left alone. The base removal is reached only through
 * eliminarFantasmaDefinitivamente.
 */
#include "entities/OrcoFantasma.h"

#include <algorithm>
#include <cmath>

#include "core/EnumID.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/EstadoOrcos.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Mago.h"
#include "entities/RayoMuerte.h"

namespace brakmoor {

namespace {
constexpr int kFila = 9;
}  // namespace

OrcoFantasma::OrcoFantasma() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  tile->x = (anchoAlto - tile->width()) / 2;
  tile->y = anchoAlto - tile->height();
  mana_asignado = 4;
  minSegundosDisparo = 2;
  maxSegundosDisparo = 4;
}

// ---- Poses ------------------------------------------------------------------------------------

void OrcoFantasma::parado() {
  if (!tile) return;
  tile->eliminarAnimacion();
  if (!esEtereo) {
    tile->cambiarTile(0);
    return;
  }
  ParametrosAnimacion p;
  // A random 0.11 to 0.15 s per frame keeps spirits side by side from moving in step.
  p.intervalo = 0.1 + 0.01 * Utils::aleatorio(1, 5);
  tile->animar({5, 6, 7, 8}, p);
}

void OrcoFantasma::animAndar() {
  if (esEtereo || !tile) return;
  ParametrosAnimacion p;
  p.intervalo = 0.2;
  tile->animar({1, 2}, p);
}

void OrcoFantasma::congelar() {}

// Burning becomes an ordinary hit with the fire spell, and if that hit fells the ghost,
// eliminarObjeto counts fire as final.
void OrcoFantasma::quemar(uint32_t cara) { objetoImpactado(EnumID::FUEGO_HECHIZO, cara); }

void OrcoFantasma::efectoFantasma(const std::vector<int>& frames, double intervalo) {
  if (!game.MAIN) return;
  auto t = Tile::crear(game.spritesObjetosHabilidad, kFila);
  t->x = x;
  t->y = y;
  game.MAIN->addChild(t);
  escenario().efectos_array->push_back(t);
  t->animar(frames, ParametrosAnimacion::comoEfecto(escenario().efectos_array, intervalo));
}

// ---- Death and the spirit ---------------------------------------------------------------------

bool OrcoFantasma::tieneVecinoFantasmaSolido() const {
  for (const Vecino& v : {vecinoIzda(), vecinoDcha(), vecinoArriba(), vecinoAbajo()})
    if (auto* f = dynamic_cast<OrcoFantasma*>(v.objeto.get()); f && !f->esEtereo) return true;
  return false;
}

void OrcoFantasma::eliminarSiSolitario() {
  if (esEtereo && !muerto() && !tieneVecinoFantasmaSolido()) eliminarFantasmaDefinitivamente();
}

void OrcoFantasma::eliminarObjeto(int impacto) {
  if (esEtereo || muerto()) return;
  auto keep = propio();
  // Set before the neighbours are looked at, since tieneVecinoFantasmaSolido skips ghosts with
  // this flag: a spirit next door must no longer count this one as solid. It also turns a second
  // call away.
  esEtereo = true;
  eliminarEfectoHabilidad();
  puedeUsarHabilidad = false;
  // The magic projectile and fire kill for good whatever stands around. For other impacts one
  // solid ghost on any of the four sides is enough to become a spirit.
  const bool definitivo = impacto == EnumID::PROYECTIL_MAGICO_HECHIZO ||
                          impacto == EnumID::FUEGO_HECHIZO || !tieneVecinoFantasmaSolido();
  crearChispasExplosion(impacto);
  Animaciones::crearExplosionMagica(entorno(), x + area->width() / 2, y + area->height() - 6, impacto);
  // Spirits that relied on this ghost alone die now. If A is solid and its only neighbour B is a
  // spirit, felling A ends B here, and A follows for good because B was not solid.
  for (const Vecino& v : {vecinoIzda(), vecinoDcha(), vecinoArriba(), vecinoAbajo()})
    if (auto f = std::dynamic_pointer_cast<OrcoFantasma>(v.objeto)) f->eliminarSiSolitario();
  if (definitivo) eliminarFantasmaDefinitivamente(impacto);
  else modoEspiritu();
}

void OrcoFantasma::modoEspiritu() {
  // A skull still being charged is cancelled, effect included; resucitar arms a new one.
  if (multiTimer.exists("habilidad")) {
    multiTimer.removeTimer("habilidad");
    eliminarEfectoHabilidad();
    cargandoHabilidad = false;
  }
  esEtereo = true;
  parado();
  auto s = Fotograma::stage();
  const double fps = s ? s->frameRate() : Tile::frameRate;
  // The timer takes frames, not seconds: at 30 frames per second 5.5 s become 165, and a fraction
  // is rounded up.
  multiTimer.addTimer(static_cast<uint32_t>(std::ceil(fps * segundosRevivir)),
                      llamada("resucitar", [this] { resucitar(); }), "resucitar");
}

void OrcoFantasma::eliminarFantasmaDefinitivamente(int impacto) {
  if (muerto()) return;
  auto keep = propio();
  if (impacto == EnumID::NINGUNO) efectoFantasma({9, 10, 11, 12}, 0.1);
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().fantasmas_array, [this](const auto& o) { return o.get() == this; });
}

void OrcoFantasma::resucitar() {
  esEtereo = false;
  puedeUsarHabilidad = true;
  parado();
  efectoFantasma({18, 17, 16, 15, 14, 13}, 0.05);
  // The wait is 2 to 4 seconds with the bounds set in the constructor.
  delayHabilidad(Utils::aleatorio(static_cast<int32_t>(minSegundosDisparo),
                                  static_cast<int32_t>(maxSegundosDisparo)));
}

void OrcoFantasma::avanceConcluido() {
  // The move may have parted a spirit from its solid neighbour. The check can remove this ghost,
  // so keep holds it until the method returns.
  auto keep = propio();
  Enemigo::avanceConcluido();
  eliminarSiSolitario();
}

// ---- The skull --------------------------------------------------------------------------------

std::shared_ptr<Mago> OrcoFantasma::elegirObjetivo() const {
  const int columna = Escenario::columna(myPos());
  std::shared_ptr<Mago> dcha, izda;
  // A wizard in the ghost's own column wins at once; otherwise the loop keeps the closest on each
  // side. From column 4, with wizards at 1, 3 and 7, the choice is between 3 and 7.
  for (auto& m : escenario().magos_array) {
    if (!m) continue;
    if (m->posicion == columna) return m;
    if (m->posicion > columna && (!dcha || m->posicion < dcha->posicion)) dcha = m;
    if (m->posicion < columna && (!izda || m->posicion > izda->posicion)) izda = m;
  }
  if (dcha && izda) return Utils::aleatorio(0, 1) == 0 ? dcha : izda;
  return dcha ? dcha : izda;
}

void OrcoFantasma::lanzarHabilidad() {
  Enemigo::lanzarHabilidad();
  parado();
  eliminarEfectoHabilidad();
  auto mago = elegirObjetivo();
  if (!mago) return;  // no wizard left: the level ends in this frame
  auto rayo = std::make_shared<RayoMuerte>();
  rayo->conocerEntorno(entorno());
  rayo->x = x + width() / 2;
  rayo->y = y + rayo->height() / 2;
  rayo->setMagoObj(mago);
  if (Escenario::fila(myPos()) <= 2) rayo->velocidad += 1;
  Proyectil::lanzar(rayo);
}

}  // namespace brakmoor
