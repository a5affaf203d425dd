#pragma once
// The stage whose frame event drives the game's per-frame work (timer sets, the trace). Set once
// at start-up; held weakly so that a torn-down stage is never used.
#include <memory>

#include "platform/Stage.h"

namespace brakmoor {

class Fotograma {
 public:
  static void setStage(const std::shared_ptr<plat::Stage>& stage);
  static std::shared_ptr<plat::Stage> stage();

  Fotograma() = delete;
};

}  // namespace brakmoor
