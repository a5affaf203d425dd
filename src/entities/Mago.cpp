/*
 * Shows a wizard who turns towards a point, charges a shot and fires it after a random delay.
 * cargarProyectil keeps the target and sets the timer; lanzarProyectil hands that target to a new
 * bolt. matarMago is the death in play, with its effects on the registry and the balls, and ends
 * in kill, which alone touches neither.
 */
#include "entities/Mago.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/ProyectilMagico.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

Mago::Mago() {
  auto& game = Game::instance();
  area = plat::Shape::rect(0, 0, Escenario::ANCHO_CASILLA, Escenario::ANCHO_CASILLA, 0xFF0000);
  area->visible = false;
  area->name = "area";
  addChild(area);
  setTileSheet(game.spritesMago, 0);
  tile->cambiarTile(FRAME_PARADO);
}

// Gives -1 when there is no picture.
int Mago::frame() const { return tile ? tile->columna : -1; }

void Mago::terminarAnimacion() {
  if (tile) tile->cambiarTile(FRAME_PARADO);
}

void Mago::animacionHechizo() {
  if (tile) tile->cambiarTile(FRAME_HECHIZO);
}

void Mago::mirarHacia(double px, double py) {
  if (!tile) return;
  // Runs for every wizard in every frame of play: the box is worked out once for both sizes.
  const plat::Rect caja = getBounds(parent());
  const double cx = x + caja.w / 2;
  const double cy = y + caja.h / 2;
  // Dropping the sign makes above and below alike: 0 is right, 180 left. A point 100 px right and
  // 100 px up gives 45, so he looks right; 30 px right and 100 px up gives about 73, so he faces
  // front.
  const double a = std::fabs(std::atan2(py - cy, px - cx) * 180 / std::numbers::pi);
  if (a > 120) tile->cambiarTile(FRAME_IZDA);
  else if (a < 60) tile->cambiarTile(FRAME_DCHA);
  else tile->cambiarTile(FRAME_PARADO);
}

void Mago::cargarProyectil(std::shared_ptr<Objeto> objetivo) {
  animacionHechizo();
  lanzandoHechizo = true;
  objetivoProyectil = std::move(objetivo);
  const double fps = Tile::frameRate;
  // The delay is between half and the whole charge time: at 60 frames a second, 30 to 60 frames.
  const auto minimo = static_cast<int32_t>(fps * SEGUNDOS_CARGA / 2);
  const auto maximo = static_cast<int32_t>(fps * SEGUNDOS_CARGA);
  // The timer belongs to the wizard, so a strong pointer in its callback would keep him alive
  // through himself.
  std::weak_ptr<Mago> weak = std::static_pointer_cast<Mago>(shared_from_this());
  multiTimer.addTimer(static_cast<uint32_t>(Utils::aleatorio(minimo, maximo)),
                      Callback(this, "lanzarProyectil", [weak] {
                        if (auto m = weak.lock()) m->lanzarProyectil();
                      }),
                      "carga");
}

void Mago::lanzarProyectil() {
  if (!puerto()) return;
  lanzandoHechizo = false;
  auto bolt = std::make_shared<ProyectilMagico>();
  bolt->conocerEntorno(entorno());
  bolt->x = x + width() / 2;
  bolt->y = y;
  bolt->setObj(objetivoProyectil);
  // The bolt has the target now; letting go keeps the wizard from holding a dead object.
  objetivoProyectil.reset();
  Proyectil::lanzar(bolt);
}

void Mago::matarMago(bool explosion) {
  // A wizard off the display only loses his timers, so a second call does not speed up the balls
  // again.
  if (!parent()) {
    multiTimer.removeAll();
    return;
  }
  auto keep = shared_from_this();  // leaving magos_array may drop the last owner
  auto& game = Game::instance();
  auto& magos = escenario().magos_array;
  magos.erase(std::remove_if(magos.begin(), magos.end(),
                             [this](const MagoPtr& m) { return m.get() == this; }),
              magos.end());
  // Each wizard lost adds one more step of speed to every ball in play.
  if (auto* nivel = puerto())
    for (auto& b : nivel->listaBolas())
      if (b) b->velocidad += game.INCREMENTO_VELOCIDAD_BOLA;
  if (explosion) Animaciones::crearExplosionMagica(entorno(), x + Escenario::MITAD_CASILLA, y + 60);
  kill();
}

void Mago::pausar() { multiTimer.pauseAll(); }

void Mago::reanudar() { multiTimer.resumeAll(); }

void Mago::kill() {
  // Without this a charge under way could still fire after his death.
  multiTimer.removeAll();
  objetivoProyectil.reset();
  SpriteTile::kill();
}

}  // namespace brakmoor
