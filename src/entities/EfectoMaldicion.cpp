/*
 * Runs one curse on the board from start to removal. The data comes from a fixed table, and the
 * tween that shrinks the bar is also the clock: when it ends, the curse removes itself. Pausing
 * the tween therefore pauses the curse. The board is held weakly, so each use of it first checks
 * that it still exists.
 */
#include "entities/EfectoMaldicion.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/Game.h"
#include "entities/Tabla.h"

namespace brakmoor {

namespace {

// Row order is part of the data: the row of a curse is its id less 1, so LENTITUD (1) is the
// first. The icon's column follows the same rule.
const std::array<EfectoMaldicion::Datos, 3> kMaldiciones{{
    {6, "lentitud", {11.5, 0}, {0x06FFFF, true, 0x66FFFF, 0.2, false}},
    {10, "confusion", {0, 0}, {0xFFFF00, false, 0, 0, true}},
    {8, "debilidad", {0, 0.9}, {0xFF0000, true, 0xFF0000, 0.2, false}},
}};

}  // namespace

const EfectoMaldicion::Datos& EfectoMaldicion::datos(uint32_t id_maldicion) {
  // Id 0 has to be refused here, as the unsigned id - 1 below would wrap round to a huge index.
  if (id_maldicion < 1 || id_maldicion > kMaldiciones.size())
    throw std::out_of_range("EfectoMaldicion: no curse " + std::to_string(id_maldicion));
  return kMaldiciones[id_maldicion - 1];
}

// Starting is a separate step because iniciar calls shared_from_this, which needs a shared_ptr to
// own the object already; inside the constructor it would throw.
std::shared_ptr<EfectoMaldicion> EfectoMaldicion::crear(uint32_t id_maldicion,
                                                        const std::shared_ptr<Tabla>& tabla) {
  auto efecto = std::make_shared<EfectoMaldicion>(id_maldicion, tabla);
  efecto->iniciar();
  return efecto;
}

EfectoMaldicion::EfectoMaldicion(uint32_t id_maldicion, const std::shared_ptr<Tabla>& tabla)
    : id(id_maldicion), tabla_(tabla) {
  const Datos& d = datos(id_maldicion);
  duracion = d.duracion;
  nombreVariable = d.nombreVariable;
  propiedades = d.propiedades;
  estructuraEfectos = d.estructuraEfectos;

  auto& game = Game::instance();
  icono = Tile::crear(game.spritesIconosFeedback, static_cast<int>(id) - 1);
  barraTiempo = plat::Shape::rect(0, 0, 100, 6, estructuraEfectos.colorBarra);
  barraTiempo->x = 15;
  barraTiempo->y = 4.5;
  contenedor = std::make_shared<plat::Sprite>();
  contenedor->addChild(icono);
  contenedor->addChild(barraTiempo);
}

void EfectoMaldicion::iniciar() {
  auto tabla = tabla_.lock();
  if (!tabla) return;
  if (estructuraEfectos.tinte && tabla->spritePorteadores)
    tabla->spritePorteadores->colorTransform =
        plat::ColorTransform::tint(estructuraEfectos.colorTinte, estructuraEfectos.fuerzaTinte);
  if (estructuraEfectos.estrellas && tabla->spritePorteadores) {
    estrellas = Tile::crear(Game::instance().spritesTablaPorteadores, 2);
    estrellas->x = tabla->spritePorteadores->x;
    estrellas->y = -20;
    // One index above the porters, so the stars are drawn over them.
    tabla->addChildAt(estrellas, tabla->getChildIndex(tabla->spritePorteadores.get()) + 1);
    ParametrosAnimacion p;
    p.intervalo = 0.12;
    estrellas->animar({0, 1, 2, 3}, p);
  }
  contenedor->x = -69;
  // Counts the curses already listed, so this one must not be in the list yet. With two there, y
  // is 70 + 15 * 2 = 100.
  contenedor->y = Y_ICONO + ALTO_GRUPO * static_cast<double>(tabla->maldiciones.size());
  tabla->addChild(contenedor);

  // The bar's scale goes evenly from 1 to 0: 3 seconds into a 6-second curse the 100-wide bar is
  // 50 wide.
  tweenTiempo = plat::PropertyTween::create(barraTiempo, plat::TweenProperty::ScaleX,
                                          plat::Transition::Linear, 1, 0, duracion);
  // The curse owns the tween, so a strong pointer in its handler would make a cycle and keep both
  // alive.
  std::weak_ptr<EfectoMaldicion> weak = shared_from_this();
  tweenTiempo->setOnFinish([weak] {
    if (auto e = weak.lock()) e->eliminarMaldicion();
  });
  ponerBandera(true);
}

void EfectoMaldicion::ponerBandera(bool valor) {
  auto tabla = tabla_.lock();
  if (!tabla) return;
  if (id == LENTITUD) tabla->lentitud = valor;
  else if (id == CONFUSION) tabla->confusion = valor;
  else if (id == DEBILIDAD) tabla->debilidad = valor;
}

void EfectoMaldicion::reset() {
  if (tweenTiempo) tweenTiempo->start();
}

// Unlike removal, this leaves the end handler in place, so a resumed curse still ends by itself.
void EfectoMaldicion::pausar() {
  if (tweenTiempo) tweenTiempo->stop();
  if (estrellas) estrellas->pausar();
}

void EfectoMaldicion::reanudar() {
  if (tweenTiempo) tweenTiempo->resume();
  if (estrellas) estrellas->reanudar();
}

double EfectoMaldicion::tiempoRestante() const {
  if (!tweenTiempo) return 0;
  return std::max(0.0, tweenTiempo->duration() - tweenTiempo->time());
}

// Reached when the bar runs out or by a direct call. If the board is gone, its flag, list and tint
// are skipped, but the stars and the icon still leave the display.
void EfectoMaldicion::eliminarMaldicion() {
  auto keep = shared_from_this();  // leaving the board's list may drop the last owner
  if (tweenTiempo) {
    // The handler goes before the stop, so the tween can no longer call back into this method.
    tweenTiempo->clearOnFinish();
    tweenTiempo->stop();
  }
  ponerBandera(false);
  auto tabla = tabla_.lock();
  if (tabla) {
    auto& lista = tabla->maldiciones;
    lista.erase(std::remove(lista.begin(), lista.end(), keep), lista.end());
    if (estructuraEfectos.tinte && tabla->spritePorteadores)
      tabla->spritePorteadores->colorTransform = plat::ColorTransform{};
    // Closes the gap: when the first of three leaves, the groups at 85 and 100 move to 70 and 85.
    for (size_t i = 0; i < lista.size(); ++i)
      lista[i]->contenedor->y = Y_ICONO + ALTO_GRUPO * static_cast<double>(i);
  }
  if (estrellas) {
    estrellas->kill();
    estrellas.reset();
  }
  contenedor->removeFromParent();
}

}  // namespace brakmoor
