/*
 * Hits are sorted by face: one from below meets the shield and ends in sparks and a short
 * animation, while the others take the base path. finAnimEscudo then puts back the pose that the
 * animation interrupted.
 */
#include "entities/OrcoEscudo.h"

#include <algorithm>

#include "core/EnumID.h"
#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/EstadoOrcos.h"
#include "entities/Lanza.h"

namespace brakmoor {

namespace {
constexpr int kFila = 11;
constexpr int kFrameEscudo = 9;
}  // namespace

OrcoEscudo::OrcoEscudo() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  tile->x = -3;
  mana_asignado = 4;
}

int32_t OrcoEscudo::velocidadLanza() const {
  return VELOCIDAD_LANZA + Lanza::ajustePorFila(Escenario::fila(myPos()), true) + Lanza::ajusteMovil();
}

void OrcoEscudo::lanzarHabilidad() {
  Enemigo::lanzarHabilidad();
  parado();
  Lanza::lanzarDesde(entorno(), x + width() / 2, y, velocidadLanza());
}

bool OrcoEscudo::inmovil() const { return retenidoPorHielo() || Enemigo::inmovil(); }

void OrcoEscudo::objetoImpactado(int impacto, uint32_t cara) {
  if (cara != ABAJO) {
    Enemigo::objetoImpactado(impacto, cara);
    return;
  }
  if (!parent()) return;
  auto keep = propio();
  // Ice, or a hit while frozen, leaves before the shield animation, which would otherwise replace
  // the frozen picture.
  if (impacto == EnumID::HIELO_HECHIZO || congelado) {
    impactoNoLetal(impacto);
    return;
  }
  crearChispasExplosion(impacto);
  if (!tile) return;
  tile->eliminarAnimacion();
  ParametrosAnimacion p;
  p.intervalo = 0.05;
  p.repeticiones = 1;
  p.killOnEnd = false;
  p.alCompletar = llamada("finAnimEscudo", [this] { finAnimEscudo(); });
  // Seven frames of 0.05 s, five of them the raised shield, last 0.35 s in all.
  tile->animar({9, 9, 9, 9, 9, 10, 11}, p);
}

void OrcoEscudo::finAnimEscudo() {
  parado();
  // An orc hit while charging its spear goes back to the charging pose; the effect is made anew
  // only if neither of its two tiles is left.
  if (!cargandoHabilidad) return;
  if (!tileHabFront && !tileHabBack) crearEfectoHabilidad();
  animacionHabilidadObjeto();
}

void OrcoEscudo::congelar() {
  Enemigo::congelar();
  if (congelado && tile) tile->cambiarTile(kFrameEscudo);
}

void OrcoEscudo::eliminarObjeto(int impacto) {
  auto keep = propio();
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().orcosEscudo_array, [this](const auto& o) { return o.get() == this; });
}

}  // namespace brakmoor
