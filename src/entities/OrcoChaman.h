#pragma once
// The shaman: throws a curse orb on its own timer; chosen by boss 2 it leaves that loop for good
// and channels energy into the boss's shield until it dies.
#include "entities/Enemigo.h"

namespace brakmoor {

class OrcoChaman : public Enemigo {
 public:
  OrcoChaman();
  ~OrcoChaman() override;

  TilePtr escudo;
  bool enviandoEnergia_Boss2 = false;

  void lanzarHabilidad() override;
  void descongelar() override;
  void parado() override;
  void eliminarObjeto(int impacto = 0) override;
  void pausar() override;
  void reanudar() override;
  void kill() override;
  // Start channelling for boss 2.
  void enviarEnergia();

  std::string nombreClase() const override { return "OrcoChaman"; }
  int codigo() const override { return 4; }
  bool canalizandoEnergiaBoss2() const override { return enviandoEnergia_Boss2; }
  bool rearmaTrasInterrupcion() const override { return true; }

 private:
  void rearmar();
  void iniciarParticulas();
  void detenerParticulas();
  void crearParticula();
  plat::Connection particulas_;  // the per-frame particles while channelling
};

}  // namespace brakmoor
