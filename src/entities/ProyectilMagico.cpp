/*
 * Steers a bolt at a single target and settles how it ends. setObj makes the target the sole entry
 * in the hit list; each frame then checks the screen edge, notices a lost target, aims again if it
 * moved, and leaves the flight to the base step. Once the target is lost, objX and objY stand in
 * for it.
 */
#include "entities/Escenario.h"
#include "entities/ProyectilMagico.h"

#include <nlohmann/json.hpp>

#include "core/EnumID.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Objeto.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

namespace {
constexpr int kFila = 6;
constexpr int kRastro = 1;
}  // namespace

ProyectilMagico::ProyectilMagico() : ProyectilDirigido(kFila, 0, true) {
  velocidad = VELOCIDAD;
  const double w = anchoImagen(), h = altoImagen();
  // Picture and hit box are centred on the origin, so turning the picture leaves its middle in
  // place.
  colocarImagen(-w / 2, -h / 2);
  crearArea(-w / 2, -h / 2, w, h);
}

void ProyectilMagico::apuntarAObjetivo(const Objeto& o) {
  direccion(direccionHacia(o.x + o.anchoAlto / 2.0, o.y + o.anchoAlto / 2.0));
}

void ProyectilMagico::setObj(const std::shared_ptr<Objeto>& objeto) {
  impactaCon.clear();
  objetivo = objeto;
  if (!objeto) return;
  impactaConObjeto(objeto, objeto->area);
  apuntarAObjetivo(*objeto);
  objX = static_cast<int32_t>(objeto->x + objeto->anchoAlto / 2.0);
  objY = static_cast<int32_t>(objeto->y + objeto->anchoAlto / 2.0);
}

bool ProyectilMagico::fueraDePantalla() const {
  const double w = width(), h = height();
  return x + w > game.guiSize.w || x - w < 0 || y + h > game.guiSize.h || y + h < 0;
}

void ProyectilMagico::accionesFrame() {
  auto keep = weak_from_this().lock();
  if (fueraDePantalla()) {
    kill();
    return;
  }
  auto o = objetivo.lock();
  // A target still held elsewhere but off the display list also counts as gone. The flag latches,
  // so the bolt never homes again unless the flag is reset.
  if (!objetivoYaMuerto && (!o || !o->parent())) {
    objetivo.reset();
    o.reset();
    objetivoYaMuerto = true;
    impactaCon.clear();
  }
  if (o && (o->x != objX || o->y != objY)) {
    objX = static_cast<int32_t>(o->x);
    objY = static_cast<int32_t>(o->y);
    apuntarAObjetivo(*o);
  }
  if (game.MAIN) Animaciones::crearChispaRastro(entorno(), x, y, kRastro);
  ProyectilDirigido::accionesFrame();
  // The base step may already have killed the bolt, and while the target lives only a touch ends
  // it.
  if (muerto() || !objetivoYaMuerto) return;
  // The limit is strict: at distance 49 the bolt explodes, at 50 it flies on.
  if (Utils::obtenerDistancia(static_cast<int32_t>(x), static_cast<int32_t>(y), objX, objY) <
      DISTANCIA_EXPLOSION) {
    Animaciones::crearExplosionMagica(entorno(), objX, objY);
    kill();
  }
}

void ProyectilMagico::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  auto keep = weak_from_this().lock();
  auto o = objetivo.lock();
  if (o && o.get() == objeto.get() && o->parent())
    o->objetoImpactado(EnumID::PROYECTIL_MAGICO_HECHIZO, 0);
  kill();
}

void ProyectilMagico::kill() {
  // A second call stops here, so one bolt cannot finish the timer twice.
  if (muerto()) return;
  ProyectilDirigido::kill();
  // Must follow the base kill: any bolt still listed, this one included, keeps the timer running.
  for (auto& p : escenario().proyectiles_array)
    if (dynamic_cast<ProyectilMagico*>(p.get())) return;
  if (auto* n = puerto()) n->temporizadores().finish("finDeTiempoSinHechizos");
}

nlohmann::json ProyectilMagico::estadoDump() const {
  auto j = ProyectilDirigido::estadoDump();
  j["objX"] = objX;
  j["objY"] = objY;
  j["objetivoYaMuerto"] = objetivoYaMuerto;
  return j;
}

}  // namespace brakmoor
