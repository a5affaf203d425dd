#pragma once
// A cell of the boss: a grid object covering part of the boss's picture. This holds what the
// cell codes give it; the shared life and the damage gate come with the boss.
#include <cstdint>

#include "entities/Enemigo.h"

namespace brakmoor {

class BossCasilla : public Enemigo {
 public:
  // Attack kinds: 2 counts as a drummer, 1 and 6 are magic-bolt targets, 6 is boss 4's moving
  // cell (the only one that advances).
  BossCasilla(bool _esVulnerableFisico, bool _esVulnerableALaMagia, uint32_t _tipoAtaque = 0);

  bool esVulnerableFisico = false;
  bool esVulnerableALaMagia = false;
  bool esTambor = false;
  bool esObjetivoProyectilMagico = false;
  const uint32_t tipoAtaque;

  std::string nombreClase() const override { return "BossCasilla"; }
  // The code that makes a cell with these flags.
  int codigo() const override;

  // The cells have no animations of their own on the grid.
  void animGolpe(int impacto = 0) override;
  void eliminarAnimaciones() override;
  void crearEfectoHabilidad() override;
  void eliminarEfectoHabilidad() override;
  void animAndar() override;
  void animacionHabilidadObjeto() override;
  void parado() override;
};

}  // namespace brakmoor
