#pragma once
// The orcs' section of the headless dump: each orc of every registry with its ability state.
#include <nlohmann/json_fwd.hpp>

namespace brakmoor {

class EstadoOrcos {
 public:
  // Registers the section "orcos" unless it is still registered (every orc asks when made).
  static void registrar();
  static nlohmann::json estado();

  EstadoOrcos() = delete;
};

}  // namespace brakmoor
