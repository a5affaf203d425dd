#pragma once
// One of the nine wizards on the bottom line of the play area.
#include <memory>

#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "platform/display/Shape.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class Objeto;

class Mago : public SpriteTile, public EnNivel {
 public:
  Mago();

  static constexpr double SEGUNDOS_CARGA = 1;
  // Picture frames.
  static constexpr int FRAME_PARADO = 0;
  static constexpr int FRAME_IZDA = 1;
  static constexpr int FRAME_DCHA = 2;
  static constexpr int FRAME_HECHIZO = 4;

  int posicion = 0;
  std::shared_ptr<plat::Shape> area;
  bool lanzandoHechizo = false;
  std::shared_ptr<Objeto> objetivoProyectil;
  MultiTimer multiTimer;

  void terminarAnimacion();
  void animacionHechizo();
  // Turns the head towards the point (px, py): the ball's reference point.
  void mirarHacia(double px, double py);
  void cargarProyectil(std::shared_ptr<Objeto> objetivo);
  void lanzarProyectil();
  void matarMago(bool explosion = true);

  void pausar() override;
  void reanudar() override;
  void kill() override;

  int frame() const;
};

using MagoPtr = std::shared_ptr<Mago>;

}  // namespace brakmoor
