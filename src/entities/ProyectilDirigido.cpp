/*
 * Turns a stored heading into a step per frame and a matching picture angle. The heading changes
 * only through the setter, which folds it and reorients the picture, so the two stay in step. An
 * aimed throw computes its heading once from the target's centre, and estallar ends it with its
 * effects.
 */
#include "entities/ProyectilDirigido.h"

#include <cmath>
#include <numbers>

#include "entities/Animaciones.h"
#include "entities/Mago.h"

namespace brakmoor {

ProyectilDirigido::ProyectilDirigido(int fila, double direccionInicial, bool rotable_)
    : Proyectil(fila), rotable(rotable_) {
  direccion(direccionInicial);
}

void ProyectilDirigido::direccion(double valor) {
  if (valor > 360) valor -= 360;
  else if (valor < 0) valor += 360;
  // Exactly 360 passes both tests above, and a tiny negative value can round up to 360; both end
  // as 0.
  if (valor == 360) valor = 0;
  direccion_ = valor;
  orientarImagen();
}

double ProyectilDirigido::direccionRad() const { return direccion_ * std::numbers::pi / 180; }

double ProyectilDirigido::direccionHacia(double posX, double posY) const {
  // Cutting only the point, (100, 100) to (100.9, 50.2) gives dx 0 and dy -50: -90 degrees, stored
  // as 270.
  const double dx = std::trunc(posX) - x;
  const double dy = std::trunc(posY) - y;
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

double ProyectilDirigido::avanceX() const { return std::cos(direccionRad()) * pasoPorFrame(velocidad); }
double ProyectilDirigido::avanceY() const { return std::sin(direccionRad()) * pasoPorFrame(velocidad); }

void ProyectilDirigido::avanzar() {
  x += avanceX();
  y += avanceY();
}

void ProyectilDirigido::apuntarAMago(const std::shared_ptr<Mago>& objetivo) {
  mago = objetivo;
  if (objetivo)
    direccion(direccionHacia(objetivo->x + objetivo->width() / 2,
                             objetivo->y + objetivo->height() / 2));
}

void ProyectilDirigido::colocarImagen(double ox, double oy) {
  Proyectil::colocarImagen(ox, oy);
  orientarImagen();
}

void ProyectilDirigido::orientarImagen() {
  if (!rotable || !tile) return;
  const double r = direccionRad(), c = std::cos(r), s = std::sin(r);
  tile->rotation = direccion_;
  // The offset must turn with the tile to pivot on the projectile's origin: (-20, -10) at 90
  // degrees becomes (10, -20).
  tile->x = imagenX_ * c - imagenY_ * s;
  tile->y = imagenX_ * s + imagenY_ * c;
}

void ProyectilDirigido::estallar(const std::shared_ptr<plat::DisplayObject>& objeto,
                                 int filaChispas, int filaEscombros) {
  // Keeps the projectile alive through the calls below, which could release its last owner.
  auto keep = weak_from_this().lock();
  if (auto* m = dynamic_cast<Mago*>(objeto.get())) {
    const plat::Point c = centroArea(*m);
    Animaciones::crearExplosionChispas(entorno(), c.x, c.y, filaChispas, 8);
    m->matarMago();
  } else {
    Animaciones::crearExplosionChispas(entorno(), x, y, filaChispas, 8);
    if (filaEscombros >= 0) Animaciones::crearEscombros(entorno(), x, y, filaEscombros, 4);
  }
  kill();
}

}  // namespace brakmoor
