#pragma once
// The wooden barricade: four hits shown as damage frames, a faster burn, no frozen frame.
#include <cstdint>

#include "entities/Objeto.h"

namespace brakmoor {

class Barricada : public Objeto {
 public:
  static constexpr int GOLPES = 4;
  explicit Barricada(uint32_t tipoBarricada = 1);

  const uint32_t tipoBarricada;

  std::string nombreClase() const override { return "Barricada"; }
  int codigo() const override { return 3; }
  double segundosEntreQuemaduras() const override { return 2; }

  void objetoImpactado(int impacto, uint32_t cara = 0) override;
  void animGolpe(int impacto = 0) override;
  void parado() override;
  void eliminarObjeto(int impacto = 0) override;

 protected:
  bool muestraFrameCongelado() const override { return false; }
};

}  // namespace brakmoor
