#pragma once
// The ice block: six hits, shows its damage, never freezes or burns; built in place it is
// indestructible until its building animation ends.
#include "entities/Objeto.h"

namespace brakmoor {

class BloqueHielo : public Objeto {
 public:
  static constexpr int GOLPES = 6;
  explicit BloqueHielo(bool crear_in_situ = false);

  std::string nombreClase() const override { return "BloqueHielo"; }
  int codigo() const override { return 9; }

  void quemar(uint32_t cara = 0) override;
  void congelar() override {}
  void animGolpe(int impacto = 0) override;
  void parado() override;
  void eliminarObjeto(int impacto = 0) override;
  // End of the in-place building: the block takes its hits.
  virtual void animCreaFinalizada();
};

}  // namespace brakmoor
