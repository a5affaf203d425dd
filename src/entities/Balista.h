#pragma once
// The ballista: fires a bolt on its own timer for its whole life.
#include "entities/Enemigo.h"

namespace brakmoor {

class Balista : public Enemigo {
 public:
  static constexpr int32_t VELOCIDAD_VIROTE = 25;
  Balista();

  void animacionHabilidadObjeto() override;
  void animGolpe(int impacto = 0) override;
  void lanzarHabilidad() override;
  void descongelar() override;
  void eliminarObjeto(int impacto = 0) override;
  int32_t velocidadVirote() const;

  std::string nombreClase() const override { return "Balista"; }
  int codigo() const override { return 6; }
  bool rearmaTrasInterrupcion() const override { return true; }
};

}  // namespace brakmoor
