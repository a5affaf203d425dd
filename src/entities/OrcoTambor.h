#pragma once
// The drummer: drums while the director orders a volley; no ability of its own.
#include "entities/Enemigo.h"

namespace brakmoor {

class OrcoTambor : public Enemigo {
 public:
  OrcoTambor();

  void animTocarTambor();
  void eliminarObjeto(int impacto = 0) override;

  std::string nombreClase() const override { return "OrcoTambor"; }
  int codigo() const override { return 2; }
};

}  // namespace brakmoor
