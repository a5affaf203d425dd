#pragma once
// The running level, the hub's `nivel`. Building, play, pause and teardown join it with level
// play; for now it is the grid side and the level record.
#include "play/NivelGestion.h"

namespace brakmoor {

class Nivel : public NivelGestion {
 public:
  Nivel() = default;
};

}  // namespace brakmoor
