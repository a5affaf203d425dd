#pragma once
// The ghost orc: killed while a solid ghost stands beside it, it becomes a spirit, comes back
// after 5.5 s and then fires one death skull at a wizard.
#include "entities/Enemigo.h"

namespace brakmoor {

class Mago;

class OrcoFantasma : public Enemigo {
 public:
  static constexpr double segundosRevivir = 5.5;
  OrcoFantasma();

  bool esEtereo = false;

  // A spirit without a solid ghost beside it dies for good.
  void eliminarSiSolitario();
  void eliminarObjeto(int impacto = 0) override;
  void lanzarHabilidad() override;
  void quemar(uint32_t cara = 0) override;
  void congelar() override;
  void animAndar() override;
  void parado() override;
  void avanceConcluido() override;

  // The skull's target: the wizard of this column, else the nearest living one to the right or
  // to the left, chosen at random between the two; none when no wizard lives.
  std::shared_ptr<Mago> elegirObjetivo() const;
  bool tieneVecinoFantasmaSolido() const;

  std::string nombreClase() const override { return "OrcoFantasma"; }
  int codigo() const override { return 8; }

 protected:
  bool muestraFrameCongelado() const override { return false; }

 private:
  void modoEspiritu();
  void eliminarFantasmaDefinitivamente(int impacto = 99);
  void resucitar();
  // A one-pass effect tile of the ghost's row at the ghost's x, y, on top of the display.
  void efectoFantasma(const std::vector<int>& frames, double intervalo);
};

}  // namespace brakmoor
