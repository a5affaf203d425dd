#pragma once
// A curse orb: falls straight down (a shaman's) or flies at the board (a boss's); only the board
// is on its hit list, which then gets the curse.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class Maldicion : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 15;
  static constexpr int32_t VELOCIDAD_DIRIGIDA = 20;

  // tipo: 1 slowness, 2 confusion, 3 weakness.
  explicit Maldicion(uint32_t tipo);

  const uint32_t tipoMaldicion;

  // Aims once at the board's origin, at the faster speed.
  void setDirigida();
  void accionesFrame() override;
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;

  std::string nombreClase() const override { return "Maldicion"; }
};

}  // namespace brakmoor
