/*
 * The rock is built with its hit list ready but its frame step stopped; setMagoObj aims it and
 * starts both flight and spin.
 */
#include "entities/Piedra.h"

#include "core/Game.h"
#include "entities/Animaciones.h"
#include "entities/Mago.h"

namespace brakmoor {

namespace {
constexpr int kFila = 8;
constexpr int kEscombros = 9;
}  // namespace

Piedra::Piedra() : ProyectilDirigido(kFila, 90, false) {
  velocidad = VELOCIDAD;
  colocarImagen(-anchoImagen() / 2, -22);
  crearArea(-27, -21, 54, 42);
  impactaConTabla();
  impactaConMagos();
  // The base constructor has already started the step.
  detenerPaso();
}

void Piedra::setMagoObj(const std::shared_ptr<Mago>& objetivo) {
  apuntarAMago(objetivo);
  apuntada_ = true;
  iniciarPaso();
  if (tile) {
    ParametrosAnimacion p;
    p.intervalo = 0.1;
    tile->animar({0, 1, 2, 3, 4, 5}, p);
  }
}

void Piedra::reanudar() {
  // Going past the parent's resume to SpriteTile leaves the step of an unaimed rock stopped.
  if (apuntada_) ProyectilDirigido::reanudar();
  else SpriteTile::reanudar();
}

void Piedra::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  auto keep = weak_from_this().lock();
  if (auto* m = dynamic_cast<Mago*>(objeto.get())) {
    // The rubble goes to the wizard's centre, read before the wizard is killed.
    const plat::Point c = centroArea(*m);
    Animaciones::crearEscombros(entorno(), c.x, c.y, kEscombros);
    m->matarMago();
  } else {
    Animaciones::crearEscombros(entorno(), x, y, kEscombros);
  }
  kill();
}

}  // namespace brakmoor
