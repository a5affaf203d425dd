/*
 * A cannonball that falls onto the board or flies at a wizard, leaving fire sparks behind it. The
 * constructor lets it hit both board and wizards; setMagoObj then picks the course and, without a
 * target, narrows the hits to the board. impacto tells the two apart by type, sets off the big
 * explosion and ends the ball.
 */
#include "entities/BalaCanon.h"

#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Mago.h"
#include "entities/Tabla.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {
constexpr int kFila = 1;
constexpr int kChispaFuego = 13;
}  // namespace

BalaCanon::BalaCanon() : ProyectilDirigido(kFila, 90, false) {
  velocidad = VELOCIDAD;
  colocarImagen(-anchoImagen() / 2, -altoImagen() / 2);
  crearArea(-7, -7, 15, 15);
  impactaConTabla();
  impactaConMagos();
}

void BalaCanon::setMagoObj(const std::shared_ptr<Mago>& objetivo) {
  if (objetivo) {
    apuntarAMago(objetivo);
    return;
  }
  impactaCon.clear();
  impactaConTabla();
  direccion(90);
}

void BalaCanon::accionesFrame() {
  ProyectilDirigido::accionesFrame();
  // Read after the base step, which may have killed or detached the ball. Using the ball's own
  // index puts the spark behind it.
  auto* padre = parent();
  if (muerto() || !padre || Utils::aleatorio(1, 3) != 1) return;
  Animaciones::crearChispaRastro(entorno(), x, y, kChispaFuego, padre->getChildIndex(this));
}

void BalaCanon::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  auto keep = weak_from_this().lock();
  if (auto* tabla = dynamic_cast<Tabla*>(objeto.get())) {
    if (auto* n = puerto()) n->objetivos().info_balasRecogidas += 1;
    auto* padre = tabla->parent();
    // One below the board's index, so the blast is drawn behind it.
    const int indice = padre ? padre->getChildIndex(tabla) - 1 : -1;
    Animaciones::crearExplosionGrande(entorno(), x + 7.5, y + 7.5, indice);
  } else if (auto mago = std::dynamic_pointer_cast<Mago>(objeto)) {
    const int columna = mago->posicion;
    // In column 0 only the right neighbour is sought, and in the last column only the left.
    if (columna > 0)
      if (auto izda = Escenario::buscarMagoByPos(columna - 1)) izda->matarMago();
    if (columna < Escenario::ULTIMA_COLUMNA)
      if (auto dcha = Escenario::buscarMagoByPos(columna + 1)) dcha->matarMago();
    const plat::Point c = centroArea(*mago);
    Animaciones::crearExplosionGrande(entorno(), c.x, c.y);
    mago->matarMago();
  }
  kill();
}

}  // namespace brakmoor
