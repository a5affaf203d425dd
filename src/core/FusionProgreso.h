#pragma once
// Progress only grows: a write of the saved game keeps the higher marks, stars, spells and
// tutorials another copy of the game put in the file since this copy last read or wrote it. A
// value this copy itself lowered on purpose (a reset, the tutorial marks cleared) stays lowered:
// the file still holds what this copy knew, so nobody else raised it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brakmoor {

struct FusionProgreso {
  std::vector<std::string> marcas;  // keys of whole numbers that only grow
  std::vector<std::string> mapas;   // keys of maps whose entries only grow

  void operator()(nlohmann::json& nuevo, const nlohmann::json& enDisco, const nlohmann::json& conocido) const;
};

}  // namespace brakmoor
