/*
 * Fires cannonballs on the "habilidad" timer, which every shot sets again for the next one. The
 * constructor sets a first delay and pauses it at once, so nothing is fired until something
 * resumes the timer. A shot plays the firing frames once and launches the ball without waiting for
 * them to end.
 */
#include "entities/Canon.h"

#include "core/Game.h"
#include "core/Utils.h"
#include "entities/BalaCanon.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor {

namespace {
constexpr int kFilaHoja = 7;
}  // namespace

Canon::Canon() : Objeto(Game::instance().spritesObjetosHabilidad, kFilaHoja) {
  tile->x = -6;
  tile->y = -12;
  // A life of -1 marks an object that cannot be destroyed; the ray query in Escenario skips it for
  // that reason.
  golpes(-1);
  minSegundosDisparo = 10;
  maxSegundosDisparo = 15;
  // Held until the ball is in play: the level's resume starts it.
  delayHabilidad(Utils::aleatorio(5, 15));
  multiTimer.pause("habilidad");
}

void Canon::animacionHabilidadObjeto() {
  if (!tile) return;
  ParametrosAnimacion p;
  p.intervalo = 0.7;
  tile->animar({1, 2}, p);
}

void Canon::animGolpe(int) { parado(); }

void Canon::lanzarHabilidad() {
  Objeto::lanzarHabilidad();
  if (tile) {
    ParametrosAnimacion p;
    p.intervalo = 0.08;
    p.repeticiones = 1;
    p.killOnEnd = false;
    p.alCompletar = llamada("parado", [this] { parado(); });
    tile->animar({3, 4, 5, 6, 7, 8, 9, 10, 11}, p);
  }
  dispararBala();
  delayHabilidad(Utils::aleatorio(10, 15));
}

// The two reductions add up: 30 normally, 28 in a challenge, 26 in a challenge on a phone. Without
// a level the challenge step is skipped.
double Canon::velocidadBala() const {
  double v = VELOCIDAD_BALA;
  auto* n = puerto();
  if (n && n->objetivos().challenge_activado != 0) v -= 2;
  if (game.system == "MOBILE") v -= 2;
  return v;
}

double Canon::salidaBalaX() const { return x + width() / 2; }
double Canon::salidaBalaY() const { return y; }

void Canon::dispararBala() {
  auto bala = std::make_shared<BalaCanon>();
  // The ball gets the cannon's own level and world before it is launched.
  bala->conocerEntorno(entorno());
  bala->x = salidaBalaX();
  bala->y = salidaBalaY();
  bala->velocidad = static_cast<int32_t>(velocidadBala());
  Proyectil::lanzar(bala);
}

}  // namespace brakmoor
