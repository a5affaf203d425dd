#pragma once
// The spear orc, plain or armoured: throws one spear when the director orders a volley.
#include "entities/Enemigo.h"

namespace brakmoor {

class OrcoRaso : public Enemigo {
 public:
  static constexpr int32_t VELOCIDAD_LANZA = 23;
  explicit OrcoRaso(bool conArmadura = false);

  const bool conArmadura;

  void lanzarHabilidad() override;
  void animGolpe(int impacto = 0) override;
  void eliminarObjeto(int impacto = 0) override;
  // The spear's speed from this cell and the number of living wizards.
  int32_t velocidadLanza() const;

  std::string nombreClase() const override { return "OrcoRaso"; }
  int codigo() const override { return conArmadura ? 5 : 1; }
};

}  // namespace brakmoor
