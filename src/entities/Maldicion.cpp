/*
 * Flies a curse at the board: the constructor sets the image, hit box and target list, setDirigida
 * may then aim it once, accionesFrame drops trail sprites on the way, and impacto hands the curse
 * to the board.
 */
#include "entities/Maldicion.h"

#include "core/Game.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"

namespace brakmoor {

Maldicion::Maldicion(uint32_t tipo)
    : ProyectilDirigido(static_cast<int>(tipo) + 1, 90, true), tipoMaldicion(tipo) {
  velocidad = VELOCIDAD;
  colocarImagen(-anchoImagen() / 2, -altoImagen() / 2);
  crearArea(-13, -13, 27, 27);
  impactaConTabla();
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_energia_maldicion", 8, game.opciones_volumen_efectos + 0.2);
  ParametrosAnimacion p;
  p.intervalo = 0.2;
  tile->animar({0, 1, 2, 3, 4, 5}, p);
}

void Maldicion::setDirigida() {
  auto* n = puerto();
  // With no level or no board the heading stays as it was, yet the speed still rises to 20.
  if (auto tabla = n ? n->tablaNivel() : nullptr)
    direccion(direccionHacia(tabla->x, tabla->y));
  velocidad = VELOCIDAD_DIRIGIDA;
}

void Maldicion::accionesFrame() {
  // About one frame in seven leaves a trail sprite, which takes the orb's own row number so that
  // the two match.
  if (game.MAIN && Utils::aleatorio(1, 7) == 1) {
    auto rastro = std::make_shared<SpriteTile>(game.spritesProyectilesParticulas,
                                               tile ? tile->fila : 0);
    rastro->tile->x = -rastro->tile->width() / 2;
    rastro->tile->y = -rastro->tile->height() / 2;
    rastro->rotation = direccion();
    rastro->x = x;
    rastro->y = y;
    game.MAIN->addChild(rastro);
    escenario().efectos_array->push_back(rastro);
    rastro->tile->animar({6, 7, 8, 9}, ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.05));
  }
  ProyectilDirigido::accionesFrame();
}

void Maldicion::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  // Holds the orb until the method ends, since kill may drop its last owner.
  auto keep = weak_from_this().lock();
  if (auto* tabla = dynamic_cast<Tabla*>(objeto.get())) tabla->anadirMaldicion(tipoMaldicion);
  kill();
}

}  // namespace brakmoor
