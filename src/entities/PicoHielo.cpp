/*
 * Builds the boss's ice spike, aims it at a wizard and bursts it at the first touch.
 */
#include "entities/PicoHielo.h"

#include "core/Game.h"
#include "core/Sonido.h"
#include "entities/Mago.h"

namespace brakmoor {

namespace {
constexpr int kFila = 15;
constexpr int kChispas = 11;
constexpr int kEscombros = 13;
}  // namespace

PicoHielo::PicoHielo() : ProyectilDirigido(kFila, 90, true) {
  velocidad = VELOCIDAD;
  colocarImagen(0, -altoImagen() / 2);
  crearArea(-27, -21, 54, 42);
  // The board is listed before the wizards, so it wins when both are touched in one frame.
  impactaConTabla();
  impactaConMagos();
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_energia_maldicion", 8,
                                  (game.opciones_volumen_efectos + 0.2) * 0.7);
}

void PicoHielo::setMagoObj(const std::shared_ptr<Mago>& objetivo) {
  apuntarAMago(objetivo);
  // Set even for a null target, which leaves the heading as it was.
  velocidad = VELOCIDAD_DIRIGIDA;
}

void PicoHielo::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  estallar(objeto, kChispas, kEscombros);
}

}  // namespace brakmoor
