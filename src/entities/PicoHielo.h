#pragma once
// Boss 5's ice spike: flies at a wizard, breaks on the board or on the first wizard it meets.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class PicoHielo : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 18;
  static constexpr int32_t VELOCIDAD_DIRIGIDA = 15;
  PicoHielo();

  void setMagoObj(const std::shared_ptr<Mago>& objetivo);
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;

  std::string nombreClase() const override { return "PicoHielo"; }
};

}  // namespace brakmoor
