#pragma once
// A grid object that advances: the one-row move down the grid and the slide-in of reinforcements
// from above the screen, both on a linear time tween of y.
#include <memory>

#include "entities/Objeto.h"
#include "platform/tween/PropertyTween.h"

namespace brakmoor {

class Enemigo : public Objeto {
 public:
  Enemigo(const EstructuraSpritesPtr& sheet, int row);
  ~Enemigo() override;

  double SEGUNDOS_AVANCE = 1;
  std::shared_ptr<plat::PropertyTween> avance;
  bool avanzamosComoRefuerzos = false;

  void congelar() override;
  void descongelar() override;
  void reanudar() override;
  void pausar() override;
  void kill() override;

  virtual void inmovil(bool valor) { inmovil_ = valor; }
  virtual bool inmovil() const { return inmovil_; }
  // -1: one row down in the grid at once, then the move; any other value: the move to that y
  // alone (the slide-in of a reinforcement).
  virtual void ordenarAvance(int destino = -1);
  virtual bool avanzando() const { return avance != nullptr; }
  virtual void avanceConcluido();

  std::string nombreClase() const override { return "Enemigo"; }

 protected:
  // Ice blocks in two or more of the top, right and left neighbour cells (the shield orc's hold).
  bool retenidoPorHielo() const;

 private:
  void detenerAvance();
  bool inmovil_ = false;
};

}  // namespace brakmoor
