/*
 * Readies a skull projectile with its picture, hit area and sound; setMagoObj() may then turn it
 * towards one wizard.
 */
#include "entities/RayoMuerte.h"

#include "core/Game.h"
#include "core/Sonido.h"
#include "entities/Mago.h"

namespace brakmoor {

namespace {
constexpr int kFila = 12;
constexpr int kChispas = 2;
}  // namespace

RayoMuerte::RayoMuerte() : ProyectilDirigido(kFila, 90, true) {
  velocidad = VELOCIDAD;
  colocarImagen(-anchoImagen() / 2, -22);
  // Centred on the origin: -27 + 54 = 27 and -21 + 42 = 21.
  crearArea(-27, -21, 54, 42);
  impactaConTabla();
  impactaConMagos();
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_energia_maldicion", 8, game.opciones_volumen_efectos * 0.7);
  ParametrosAnimacion p;
  p.intervalo = 0.1;
  tile->animar({0, 1, 2, 3}, p);
}

void RayoMuerte::setMagoObj(const std::shared_ptr<Mago>& objetivo) {
  apuntarAMago(objetivo);
  // Replaces the constructor's 20, so an aimed skull is the slower one.
  velocidad = VELOCIDAD_DIRIGIDA;
}

void RayoMuerte::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  estallar(objeto, kChispas);
}

}  // namespace brakmoor
