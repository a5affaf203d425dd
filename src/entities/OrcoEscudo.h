#pragma once
// The shield orc: throws one spear when ordered; its shield takes every hit on its bottom face.
#include "entities/Enemigo.h"

namespace brakmoor {

class OrcoEscudo : public Enemigo {
 public:
  static constexpr int32_t VELOCIDAD_LANZA = 24;
  OrcoEscudo();

  void lanzarHabilidad() override;
  void objetoImpactado(int impacto, uint32_t cara = 0) override;
  void congelar() override;
  void eliminarObjeto(int impacto = 0) override;
  // Held by ice blocks in two or more of its top, left and right cells, whatever the flag says.
  bool inmovil() const override;
  void inmovil(bool valor) override { Enemigo::inmovil(valor); }
  int32_t velocidadLanza() const;

  std::string nombreClase() const override { return "OrcoEscudo"; }
  int codigo() const override { return 10; }

 private:
  void finAnimEscudo();
};

}  // namespace brakmoor
