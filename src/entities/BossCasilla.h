#pragma once
// A cell of the boss: a grid object covering part of the boss's picture. Every cell shares the
// boss's single life, and every hit on a cell passes the boss's damage gate first. Boss 4's
// single cell also carries the boss's picture and moves like an orc.
#include <cstdint>

#include "entities/Enemigo.h"

namespace brakmoor {

class Bola;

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

  // The shared life: the boss's.
  int32_t golpes() const override;
  void golpes(int32_t valor) override;

  void objetoImpactado(int impacto, uint32_t cara = 0) override;
  // The ball's hit, with the ball (boss 1 bats it, boss 2 sparks at it).
  virtual void objetoImpactadoBola(int impacto, uint32_t cara, Bola& bola);
  void impactoNoLetal(int impacto) override;
  // The boss falls: the level is won; the cell stays in the grid.
  void eliminarObjeto(int impacto = 0) override;

  void ordenarAvance(int destino = -1) override;
  void avanceConcluido() override;

  // The cells have no animations of their own on the grid.
  void animGolpe(int impacto = 0) override;
  void eliminarAnimaciones() override;
  void crearEfectoHabilidad() override;
  void eliminarEfectoHabilidad() override;
  void animAndar() override;
  void animacionHabilidadObjeto() override;
  void parado() override;

 private:
  void impacto(int impacto, uint32_t cara, Bola* bola);
};

}  // namespace brakmoor
