#pragma once
// The spear of the spear and shield orcs and the ballista's bolt. Caught by the board it leaves a
// stuck spear there (a Lanza made with clavada true), which shakes, waits 2 s and fades in 3 s.
#include "entities/Proyectil.h"

namespace brakmoor {

class Lanza : public Proyectil {
 public:
  static constexpr int32_t VELOCIDAD = 24;
  static constexpr double LIMITE_CLAVADA = 75;

  explicit Lanza(bool clavada = false);

  const bool clavada;

  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;
  void kill() override;
  void pausar() override;
  void reanudar() override;

  // Makes a flying spear of the thrower's level at (posX, posY) with that speed, on top of the
  // display and in proyectiles_array.
  static std::shared_ptr<Lanza> lanzarDesde(const EntornoNivel& entorno, double posX, double posY,
                                            int32_t velocidad);
  // The throwers' row step: rows 7-8 -2, rows 5-6 -1, rows 0-2 +1 when conBonusArriba.
  static int32_t ajustePorFila(int fila, bool conBonusArriba);
  // -2 in a phone build.
  static int32_t ajusteMovil();

  // Puts a stuck spear on the board where this one touched it.
  void clavarEscudo(Tabla& tabla);
  // The end of a stuck spear: it leaves the board's list and the display.
  void killClavada();

  std::string nombreClase() const override { return "Lanza"; }
};

using LanzaPtr = std::shared_ptr<Lanza>;

}  // namespace brakmoor
