#include "play/Autopiloto.h"

#include <cmath>
#include <limits>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "entities/Enemigo.h"
#include "play/Nivel.h"
#include "play/Pausa.h"

namespace brakmoor {

namespace {

bool gEncendido = false;
int gFase = 0;  // launch: 0 idle, 1 pressed
const char* const kOp = "autopiloto";
const int kClave = 0;

constexpr double kGrados = 3.14159265358979323846 / 180.0;

// Where a ball at (x, y) heading `dir` degrees crosses the height yObjetivo, folding the path at
// the side walls.
double xDeLlegada(double x, double y, double dir, double yObjetivo, double izda, double dcha) {
  const double t = std::tan(dir * kGrados);
  if (std::fabs(t) < 1e-9) return x;
  double xp = x + (yObjetivo - y) / t;
  const double ancho = dcha - izda;
  if (ancho <= 0) return x;
  double u = std::fmod(xp - izda, 2 * ancho);
  if (u < 0) u += 2 * ancho;
  return izda + (u <= ancho ? u : 2 * ancho - u);
}

// The column of the lowest enemy, as the x its centre stands at; -1 with none.
double xEnemigoMasBajo() {
  auto& g = Game::instance();
  for (int i = 80; i >= 0; --i)
    if (dynamic_cast<Enemigo*>(NivelGestion::celda(i).get()))
      return g.AREA_X1 + (i % 9) * 69.0 + 34.5;
  return -1;
}

}  // namespace

void Autopiloto::activar(bool encendido) {
  gEncendido = encendido;
  gFase = 0;
  auto s = Fotograma::stage();
  if (!s) return;
  if (encendido) s->frames().subscribe({&kClave, kOp}, [] { paso(); });
  else s->frames().unsubscribe({&kClave, kOp});
}

bool Autopiloto::activo() { return gEncendido; }

bool Autopiloto::objetivo(const Nivel& nivel, double& x) {
  if (!nivel.tabla_mc) return false;
  const double yTabla = nivel.tabla_mc->y;
  const Bola* elegida = nullptr;
  double mejorY = -std::numeric_limits<double>::infinity();
  for (auto& b : nivel.bolas) {
    if (!b || b->enTabla) continue;
    const bool baja = std::sin(b->direccion() * kGrados) > 0;
    const double clave = baja ? b->y : b->y - 10000;  // descending balls first, the lowest wins
    if (clave > mejorY) mejorY = clave, elegida = b.get();
  }
  if (!elegida) return false;
  const double medio = Bola::LADO_AREA / 2;
  const bool baja = std::sin(elegida->direccion() * kGrados) > 0;
  const double llegada =
      baja ? xDeLlegada(elegida->x, elegida->y, elegida->direccion(), yTabla, medio + 2,
                        Configuracion::WIDTHAPP - medio)
           : elegida->x;
  // Meet it off-centre so that it goes back toward the lowest enemy.
  double desvio = 0;
  const double enemigo = xEnemigoMasBajo();
  if (enemigo >= 0 && std::fabs(enemigo - llegada) > 40) desvio = enemigo < llegada ? 50 : -50;
  x = llegada + desvio;
  return true;
}

void Autopiloto::paso() {
  if (!gEncendido || !Game::hasInstance()) return;
  auto& g = Game::instance();
  auto nivel = g.nivel;
  auto s = g.STAGE;
  if (!nivel || !s || !g.MAIN || !nivel->tabla_mc) return;
  if (g.pausa && g.pausa->pausado) return;
  const double yTabla = nivel->tabla_mc->y;
  auto mover = [&](double lx, double ly, int accion) {
    const plat::Point p = g.MAIN->localToGlobal({lx, ly});
    if (accion == 0) s->pointerMove(p.x, p.y);
    else if (accion == 1) s->pointerDown(p.x, p.y);
    else s->pointerUp(p.x, p.y);
  };
  if (nivel->estado() == Nivel::EstadoJuego::BolaEnTabla) {
    const double x = nivel->tabla_mc->x;
    if (gFase == 0) {
      mover(x, yTabla, 1);
      gFase = 1;
    } else {
      mover(x, yTabla, 2);
      gFase = 0;
    }
    return;
  }
  gFase = 0;
  double x = 0;
  if (nivel->estado() == Nivel::EstadoJuego::Jugando && objetivo(*nivel, x)) mover(x, yTabla, 0);
}

}  // namespace brakmoor
