/*
 * A projectile lives on one frame subscription: each step tests the hit list, then the lower edge,
 * and only then moves. Subclasses fill the list and override impacto and avanzar to give their own
 * behaviour. lanzar puts the projectile on the display and in the level's list, and kill takes it
 * out of that list and ends the step. Pausing drops the subscription and resuming makes a new one,
 * so no movement is made up for afterwards.
 */
#include "entities/Escenario.h"
#include "entities/Proyectil.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "entities/Mago.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {
constexpr double kLineaInferior = 960;

double frameRateJuego() {
  // The stage's rate comes first, then the tiles' rate, then 30, so the division in pasoPorFrame
  // never meets a zero.
  auto s = Fotograma::stage();
  if (s && s->frameRate() > 0) return s->frameRate();
  return Tile::frameRate > 0 ? Tile::frameRate : 30;
}
}  // namespace

Proyectil::Proyectil(int fila)
    : SpriteTile(Game::instance().spritesProyectilesParticulas, fila), game(Game::instance()) {
  plat::StateDump::registerSection("proyectiles", [] {
    return Game::hasInstance() ? Proyectil::estadoProyectiles() : nlohmann::json();
  });
  iniciarPaso();
}

Proyectil::~Proyectil() = default;

// Speeds are written for 30 frames per second and scaled to the real rate: 18 moves 18 per frame
// at 30 and 9 at 60, the same distance per second.
double Proyectil::pasoPorFrame(double v) { return v * 30 / frameRateJuego(); }

plat::Point Proyectil::centroArea(const Mago& m) {
  return {m.x + m.area->x + m.area->width() / 2, m.y + m.area->y + m.area->height() / 2};
}

void Proyectil::lanzar(const std::shared_ptr<Proyectil>& p) {
  Game& g = Game::instance();
  if (g.MAIN) g.MAIN->addChild(p);
  // The list belongs to the projectile's own level, so callers give it its surroundings with
  // conocerEntorno before launching it.
  p->escenario().proyectiles_array.push_back(p);
}

// ---- Frame step -------------------------------------------------------------------------------

void Proyectil::iniciarPaso() {
  auto s = Fotograma::stage();
  // A running step is not doubled, and a dead projectile cannot be set going again by a late
  // resume.
  if (!s || paso_ || muerto_) return;
  paso_ = s->frames().subscribe({this, "accionesFrame"}, [this] {
    // The constructor subscribes before any shared pointer owns the object, so the owner is looked
    // up when the frame comes and not at subscription.
    auto keep = weak_from_this().lock();
    if (keep) accionesFrame();
  });
}

void Proyectil::detenerPaso() { paso_.reset(); }

void Proyectil::accionesFrame() {
  if (!puerto()) {
    kill();
    return;
  }
  for (size_t i = 0; i < impactaCon.size(); ++i) {
    auto objeto = impactaCon[i].objeto.lock();
    auto caja = impactaCon[i].area.lock();
    // A wizard or object gone since the list was made is no longer hit.
    if (!objeto || !caja || !objeto->parent()) continue;
    if (area && area->hitTestObject(*caja)) {
      // Only the first match in list order is hit. The return is needed because impacto may kill
      // the projectile, which clears the list this loop is walking.
      impacto(objeto);
      return;
    }
  }
  // The extra height lets the picture pass fully below the line at 960 before it is removed.
  if (y > kLineaInferior + height()) {
    kill();
    return;
  }
  avanzar();
}

void Proyectil::avanzar() { y += pasoPorFrame(velocidad); }

void Proyectil::impacto(const std::shared_ptr<plat::DisplayObject>&) {}

// ---- Hit list ---------------------------------------------------------------------------------

void Proyectil::impactaConMagos() {
  // This takes the wizards present at the time of the call; one added later is not in the list.
  for (auto& m : escenario().magos_array)
    if (m) impactaCon.push_back({m, m->area});
}

void Proyectil::impactaConTabla() {
  auto* n = puerto();
  auto tabla = n ? n->tablaNivel() : nullptr;
  if (tabla) impactaCon.push_back({tabla, tabla->area});
}

void Proyectil::impactaConObjeto(const std::shared_ptr<plat::DisplayObject>& objeto,
                                 const std::shared_ptr<plat::DisplayObject>& areaObjeto) {
  if (objeto && areaObjeto) impactaCon.push_back({objeto, areaObjeto});
}

// ---- Pause protocol and end of life -----------------------------------------------------------

void Proyectil::esperar() { detenerPaso(); }

void Proyectil::pausar() {
  SpriteTile::pausar();
  detenerPaso();
}

void Proyectil::reanudar() {
  SpriteTile::reanudar();
  iniciarPaso();
}

void Proyectil::kill() {
  if (muerto_) return;
  // Set first, so that a call back into kill during the clean-up returns at once.
  muerto_ = true;
  auto keep = weak_from_this().lock();  // leaving the registry may drop the last owner
  auto& lista = escenario().proyectiles_array;
  std::erase_if(lista, [this](const ProyectilPtr& p) { return p.get() == this; });
  detenerPaso();
  impactaCon.clear();
  SpriteTile::kill();
}

// ---- Picture and hit box ----------------------------------------------------------------------

void Proyectil::crearArea(double ax, double ay, double ancho, double alto) {
  // A second call replaces the old box, so one hit area at most stays attached. It is hidden and
  // serves only the overlap test.
  if (area) area->removeFromParent();
  area = plat::Shape::rect(ax, ay, ancho, alto, 0xFF0000);
  area->name = "area";
  area->visible = false;
  addChild(area);
}

// The size comes from the sheet's cell and the scale, and is 0 once the tile is gone.
double Proyectil::anchoImagen() const { return tile ? tile->celda.w * tile->scaleX : 0; }
double Proyectil::altoImagen() const { return tile ? tile->celda.h * tile->scaleY : 0; }

void Proyectil::colocarImagen(double ox, double oy) {
  imagenX_ = ox;
  imagenY_ = oy;
  if (!tile) return;
  tile->x = ox;
  tile->y = oy;
}

// ---- Dump -------------------------------------------------------------------------------------

nlohmann::json Proyectil::estadoDump() const {
  return {{"clase", nombreClase()},
          {"x", x},
          {"y", y},
          {"direccion", direccionDump()},
          {"velocidad", velocidad}};
}

nlohmann::json Proyectil::estadoProyectiles() {
  nlohmann::json lista = nlohmann::json::array();
  // The dump shows the hub's world.
  for (auto& p : EntornoNivel::actual().escenario().proyectiles_array)
    if (p) lista.push_back(p->estadoDump());
  return lista;
}

}  // namespace brakmoor
