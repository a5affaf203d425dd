// Boss 5: slowness curses and ice spikes, ice blocks raised below it, immune to ice.
#include "core/EnumID.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/BloqueHielo.h"
#include "entities/Boss.h"
#include "entities/Maldicion.h"
#include "entities/Mago.h"
#include "entities/PicoHielo.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {
// The squares lanzarAtaque_Boss5 checks for ice and crearBloquesHielo fills.
constexpr int kCeldasHielo[3] = {30, 31, 32};
}

void Boss::prepararAtaque_Boss5() {
  if (tile) tile->eliminarAnimacion();
  animar({1, 2, 3}, 0.1, false, [this] { animarTrasRetraso(0.1, {2, 3}, 0.4); });
}

bool Boss::lanzarAtaque_Boss5() {
  // Kept in members because the second and third spikes leave on later timers and start from this
  // same point.
  picoX_ = x + (tile ? tile->x : 0) + 48;
  picoY_ = y + (tile ? tile->y : 0) + 105;
  // One throw in three is the curse, the rest are volleys of three spikes.
  if (Utils::aleatorio(1, 3) == 1) {
    animar({4, 5, 6, 7, 0}, 0.05);
    auto orbe = std::make_shared<Maldicion>(1);
    orbe->conocerEntorno(entorno());
    orbe->x = picoX_;
    orbe->y = picoY_;
    lanzarProyectil(orbe);
    orbe->setDirigida();
  } else {
    animar({4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8, 0}, 0.05);
    // The volley shares one target, held weakly: if that wizard is gone by frame 11 or 20, the
    // spike due then is not thrown.
    objetivoPicos_ = magoAleatorio();
    lanzarPico_Boss5();
    multiTimer.addTimer(11, llamada("pico2", [this] { lanzarPico_Boss5(); }), "pico2");
    multiTimer.addTimer(20, llamada("pico3", [this] { lanzarPico_Boss5(); }), "pico3");
  }
  for (int i : kCeldasHielo)
    if (dynamic_cast<BloqueHielo*>(escenario().celdaEn(i).get())) return false;
  // Both cycle timers go, so the boss does not attack before the blocks are raised five seconds
  // later; crearBloquesHielo then restarts the cycle.
  multiTimer.removeTimer("ataque");
  multiTimer.removeTimer("delay");
  multiTimer.addTimer(framesDe(5), llamada("crearBloquesHielo", [this] { crearBloquesHielo(); }),
                      "bloquesHielo");
  return true;
}

void Boss::lanzarPico_Boss5() {
  auto objetivo = objetivoPicos_.lock();
  if (!objetivo) return;
  auto pico = std::make_shared<PicoHielo>();
  pico->conocerEntorno(entorno());
  pico->x = picoX_;
  pico->y = picoY_;
  lanzarProyectil(pico, true);
  pico->setMagoObj(objetivo);
}

void Boss::crearBloquesHielo() {
  animar({10, 11, 12, 13, 13, 13, 14, 15, 16, 17, 0}, 0.1);
  for (int i : kCeldasHielo) {
    // Occupied squares are left alone, so fewer than three blocks may appear.
    if (escenario().celdaEn(i)) continue;
    auto b = std::make_shared<BloqueHielo>(true);
    b->conocerEntorno(entorno());
    if (game.MAIN) game.MAIN->addChild(b);
    b->x = Escenario::esquina(i).x;
    b->y = Escenario::esquina(i).y;
    escenario().ponerEn(static_cast<uint32_t>(i), b);
    escenario().bloquesHielo_array.push_back(b);
    Escenario::setVecinosDesde(i);
  }
  // Needed even if no block was placed, because lanzarAtaque_Boss5 removed the timers and the boss
  // would stop attacking.
  armarDelay(habilidadDelay());
  nAtaques = 1;
}

bool Boss::bossImpactado_Boss5(int impacto, uint32_t, Bola*) {
  // The ice spell is refused before the red flash, so it gives no sign of damage.
  if (impacto == EnumID::HIELO_HECHIZO) return false;
  aplicarFlashRojo();
  return true;
}

}  // namespace brakmoor
