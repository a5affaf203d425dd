#pragma once
// The volcanic rock: indestructible; its picture is chosen once by the zone.
#include "entities/Objeto.h"

namespace brakmoor {

class Roca : public Objeto {
 public:
  Roca();

  std::string nombreClase() const override { return "Roca"; }
  int codigo() const override { return 14; }
  void parado() override;

 private:
  int frame_ = 0;
};

}  // namespace brakmoor
