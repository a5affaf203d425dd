#pragma once
// The cannonball of the cannon, boss 3 and challenge 1's rain: falls straight down, or flies at a
// wizard; on a wizard it also kills the wizards of the columns on either side.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class BalaCanon : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 30;
  BalaCanon();

  // With a wizard: aimed once at its centre. With none: only the board is hit.
  void setMagoObj(const std::shared_ptr<Mago>& objetivo);
  void accionesFrame() override;
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;

  std::string nombreClase() const override { return "BalaCanon"; }
};

}  // namespace brakmoor
