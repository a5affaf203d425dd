#pragma once
// The cannon: indestructible; fires a cannonball straight down on its own ability timer.
#include "entities/Objeto.h"

namespace brakmoor {

class Canon : public Objeto {
 public:
  static constexpr double VELOCIDAD_BALA = 30;
  Canon();

  std::string nombreClase() const override { return "Canon"; }
  int codigo() const override { return 7; }
  bool rearmaTrasInterrupcion() const override { return true; }

  void lanzarHabilidad() override;
  void animacionHabilidadObjeto() override;
  void animGolpe(int impacto = 0) override;
  // The cannonball's speed: 2 less in a challenge, 2 less again on phones.
  double velocidadBala() const;
  // Where the cannonball leaves: the middle of the cannon's width, at its top.
  double salidaBalaX() const;
  double salidaBalaY() const;

 protected:
  // The shot itself; the cannonball is made here once the projectiles exist.
  virtual void dispararBala();
};

}  // namespace brakmoor
