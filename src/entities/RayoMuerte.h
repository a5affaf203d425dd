#pragma once
// The death skull of the ghost orc and of boss 4: flies at a wizard.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class RayoMuerte : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 20;
  static constexpr int32_t VELOCIDAD_DIRIGIDA = 15;
  RayoMuerte();

  void setMagoObj(const std::shared_ptr<Mago>& objetivo);
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;

  std::string nombreClase() const override { return "RayoMuerte"; }
};

}  // namespace brakmoor
