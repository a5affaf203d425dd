// Boss 1: guards and bats the ball back, throws rocks at the middle wizards.
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/Piedra.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

// Lowers the guard for the wind-up, so bossImpactado_Boss1 lets ball hits through until
// lanzarAtaque_Boss1 raises it again. The watch stops too, because it would set guard poses
// whenever no animation is running.
void Boss::prepararAtaque_Boss1() {
  modoDefensa_Boss1 = false;
  detenerVigilancia_Boss1();
  animar({7, 8, 8, 9, 10}, 0.1);
}

void Boss::lanzarAtaque_Boss1() {
  animar({11, 11, 11, 12, 0}, 0.1);
  std::vector<std::shared_ptr<Mago>> centro;
  for (auto& m : escenario().magos_array)
    if (m && m->posicion >= 3 && m->posicion <= 5) centro.push_back(m);
  auto objetivo = centro.empty()
                      ? magoAleatorio()
                      : centro[static_cast<size_t>(
                            Utils::aleatorio(0, static_cast<int32_t>(centro.size()) - 1))];
  // With no wizard to aim at no rock is thrown, but the guard below still comes back.
  if (objetivo) {
    auto piedra = std::make_shared<Piedra>();
    piedra->conocerEntorno(entorno());
    piedra->x = x + width() / 2;
    piedra->y = y + height();
    lanzarProyectil(piedra);
    piedra->setMagoObj(objetivo);
  }
  modoDefensa_Boss1 = true;
  iniciarVigilancia_Boss1();
}

bool Boss::bossImpactado_Boss1(int, uint32_t cara, Bola* bola) {
  if (!bola || !modoDefensa_Boss1) return true;
  desviarBola_Boss1(*bola, cara);
  Animaciones::crearExplosionChispas(entorno(), bola->x, bola->y, 1, Utils::aleatorio(4, 6));
  return false;
}

void Boss::desviarBola_Boss1(Bola& bola, uint32_t cara) {
  if (!modoDefensa_Boss1 || cara != Bola::ABAJO) return;
  // The two angle ranges mirror each other around -90: a ball right of the middle gets -35 to -55,
  // any other -125 to -145.
  if (bola.x > x + width() / 2) {
    bola.direccion(-Utils::aleatorio(35, 55));
    animar({2, 2, 3, 0}, 0.1);
  } else {
    bola.direccion(-Utils::aleatorio(125, 145));
    animar({5, 5, 6, 0}, 0.1);
  }
  Animaciones::crearExplosionChispas(entorno(), bola.x, bola.y, 1);
}

void Boss::iniciarVigilancia_Boss1() {
  auto s = Fotograma::stage();
  // A running subscription is kept, so a repeated call does not make the watch run twice per
  // frame.
  if (idBossActual() != 1 || vigilancia_ || !s) return;
  vigilancia_ = s->frames().subscribe({this, "vigilarBola_Boss1"}, [this] {
    auto keep = weak_from_this().lock();
    if (keep) vigilarBola_Boss1();
  });
}

void Boss::detenerVigilancia_Boss1() { vigilancia_.reset(); }

void Boss::vigilarBola_Boss1() {
  if (!tile || tile->animando()) return;
  auto* n = puerto();
  if (!n) return;
  const double fondo = y + height();
  for (auto& b : n->listaBolas()) {
    // The first ball in list order that is less than 130 below the bottom edge decides the pose;
    // balls above that edge count too. With the bottom at 200, y 329 qualifies and 330 does not.
    if (!b || b->y - fondo >= 130) continue;
    tile->cambiarTile(b->x > x + width() / 2 ? 1 : 4);
    return;
  }
  tile->cambiarTile(0);
}

}  // namespace brakmoor
