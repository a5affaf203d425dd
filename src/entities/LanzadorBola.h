#pragma once
// The launch arrow: swings between -20 and -160 degrees under the resting ball, shown only by
// its sparks.
#include <memory>
#include <vector>

#include "core/SpriteTile.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/PropertyTween.h"

namespace brakmoor {

class Bola;

class LanzadorBola : public plat::Sprite {
 public:
  static constexpr double ROTACION_INICIAL = -20;
  static constexpr double ROTACION_FINAL = -160;
  static constexpr double SEGUNDOS_GIRO = 0.8;

  // Builds the arrow of the ball; `iniciar` starts its swing and frame step.
  explicit LanzadorBola(const std::shared_ptr<Bola>& bola);
  ~LanzadorBola() override;
  void iniciar();

  std::shared_ptr<plat::PropertyTween> tween;
  std::vector<std::shared_ptr<SpriteTile>> chispas;

  void pausar();
  void reanudar();
  void kill();
  void accionesFrame();

 private:
  plat::Connection paso_;  // the frame step while not paused
  void quitarChispa(const SpriteTile* chispa);
  std::weak_ptr<Bola> bola_;
};

}  // namespace brakmoor
