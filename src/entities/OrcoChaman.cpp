/*
 * The shaman re-arms its own timer after each orb, with a random wait of 5 to 20 seconds.
 * enviarEnergia ends that cycle by clearing the timers and setting enviandoEnergia_Boss2, and from
 * then on the flag steers the pose, the thaw and the particles. The particles hang on a frame
 * subscription that is dropped on pause and on kill and taken up again on resume. On death the
 * shield leaves the effect list and the boss is told.
 */
#include "entities/Escenario.h"
#include "entities/OrcoChaman.h"

#include <algorithm>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Boss.h"
#include "entities/EstadoOrcos.h"
#include "entities/Maldicion.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {
constexpr int kFila = 5;
constexpr int kFilaEscudo = 11;
constexpr int kFilaParticula = 7;
constexpr uint32_t kTinteCanalizando = 0xFFFF7D;
}  // namespace

OrcoChaman::OrcoChaman() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  tile->x = -6;
  tile->y = -12;
  mana_asignado = 1;
  // Held until the ball is in play: the level's resume starts it.
  rearmar();
  multiTimer.pause("habilidad");
}

OrcoChaman::~OrcoChaman() = default;

void OrcoChaman::rearmar() { delayHabilidad(Utils::aleatorio(5, 20)); }

void OrcoChaman::lanzarHabilidad() {
  Enemigo::lanzarHabilidad();
  parado();
  auto orbe = std::make_shared<Maldicion>(static_cast<uint32_t>(Utils::aleatorio(1, 3)));
  orbe->conocerEntorno(entorno());
  orbe->x = x + width() / 2;
  orbe->y = y + orbe->height() / 2;
  Proyectil::lanzar(orbe);
  rearmar();
}

void OrcoChaman::descongelar() {
  // Read before the base thaw can change it. A new timer is armed only after a real freeze, and
  // only when none is pending, so a repeated thaw does not bring a second orb.
  const bool estabaCongelado = congelado;
  Enemigo::descongelar();
  if (estabaCongelado && !enviandoEnergia_Boss2 && puedeUsarHabilidad &&
      !multiTimer.exists("habilidad"))
    rearmar();
}

void OrcoChaman::parado() {
  if (enviandoEnergia_Boss2) animacionHabilidadObjeto();
  else Enemigo::parado();
}

void OrcoChaman::enviarEnergia() {
  if (!tile) return;
  multiTimer.removeAll();
  // Must come before iniciarParticulas, which returns at once without the flag. The removeAll
  // above has already dropped the pending orb.
  enviandoEnergia_Boss2 = true;
  animacionHabilidadObjeto();
  tile->colorTransform = plat::ColorTransform::tint(kTinteCanalizando, 0.3);
  if (escudo) escudo->kill();
  escudo = Tile::crear(game.spritesProyectilesParticulas, kFilaEscudo);
  escudo->x = (anchoAlto - escudo->width()) / 2;
  escudo->y = anchoAlto + 12 - escudo->height();
  // One place above the orc's own picture, so the shield is drawn over it.
  addChildAt(escudo, getChildIndex(tile.get()) + 1);
  escenario().efectos_array->push_back(escudo);
  ParametrosAnimacion p;
  p.intervalo = 0.1;
  escudo->animar({0, 1, 2, 3, 4, 5}, p);
  golpes(2);
  iniciarParticulas();
}

void OrcoChaman::iniciarParticulas() {
  auto s = Fotograma::stage();
  // Because of these guards reanudar can call this in any state: a second subscription is never
  // made, and an orc that is not channelling gets none.
  if (!s || particulas_ || !enviandoEnergia_Boss2) return;
  particulas_ = s->frames().subscribe({this, "particulas"}, [this] {
    auto keep = weak_from_this().lock();
    if (keep) crearParticula();
  });
}

void OrcoChaman::detenerParticulas() { particulas_.reset(); }

void OrcoChaman::crearParticula() {
  if (!game.MAIN || Utils::aleatorio(1, 2) != 1) return;
  auto t = Tile::crear(game.spritesBolaExplosion, kFilaParticula);
  t->cambiarTile(Utils::aleatorio(0, 2));
  game.MAIN->addChild(t);
  escenario().efectos_array->push_back(t);
  t->x = x - 10 + Utils::aleatorio(0, 20);
  t->y = y - 10 + Utils::aleatorio(0, 20);
  // Falling from 2 to 0 in a straight line, alpha stays above 1 for the first half of the flight,
  // so the fading only shows in the second.
  t->alpha = 2;
  // Without a boss the particle drifts around the shaman itself; with one it ends within 40 of the
  // boss's centre on each axis.
  double cx = x, cy = y;
  if (const auto& boss = game.boss) {
    cx = boss->x + boss->width() / 2;
    cy = boss->y + boss->height() / 2;
  }
  const double destinoX = static_cast<int>(cx - 40 + Utils::aleatorio(0, 80));
  const double destinoY = static_cast<int>(cy - 40 + Utils::aleatorio(0, 80));
  // The callback holds a weak particle and a copy of the level's surroundings, not the shaman,
  // which may be dead when the flight ends.
  std::weak_ptr<Tile> weak = t;
  plat::TargetTweens::add(t, {.x = destinoX, .y = destinoY, .alpha = 0}, 1, 0, plat::Transition::Linear,
                     [weak, entorno = entorno()] {
                       // Spent particles leave the effect list too: a long channelling makes
                       // thousands.
                       auto p = weak.lock();
                       if (!p) return;
                       std::erase_if(*entorno.escenario().efectos_array,
                                     [&](const auto& e) { return e.get() == p.get(); });
                       p->kill();
                     });
}

void OrcoChaman::pausar() {
  Enemigo::pausar();
  detenerParticulas();
}

void OrcoChaman::reanudar() {
  Enemigo::reanudar();
  if (tile) iniciarParticulas();
}

void OrcoChaman::kill() {
  detenerParticulas();
  Enemigo::kill();
}

void OrcoChaman::eliminarObjeto(int impacto) {
  auto keep = propio();
  Enemigo::eliminarObjeto(impacto);
  std::erase_if(escenario().chamanes_array, [this](const auto& o) { return o.get() == this; });
  if (!enviandoEnergia_Boss2) return;
  if (escudo) {
    escudo->eliminarAnimacion();
    auto& efectos = *escenario().efectos_array;
    // The match is by pointer, so it has to run before escudo is reset.
    std::erase_if(efectos, [this](const auto& e) { return e.get() == escudo.get(); });
    escudo->kill();
    escudo.reset();
  }
  if (game.boss) game.boss->chamanCanalizadorEliminado();
}

}  // namespace brakmoor
