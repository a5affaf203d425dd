#pragma once
// The spells: their costs and the damage tables by impact identifier. The spells list and the
// casting join these with the spells themselves.
#include <cstdint>

namespace brakmoor {

class Objeto;

class InterfazHechizos {
 public:
  static constexpr uint32_t COSTE_PROYECTIL_MAGICO = 80;
  static constexpr uint32_t COSTE_BOLA_RAYO = 90;
  static constexpr uint32_t COSTE_BOLA_HIELO = 60;
  static constexpr uint32_t COSTE_BOLA_FUEGO = 120;
  static constexpr uint32_t COSTE_INVOCAR_BOLA_EXTRA = 100;
  static constexpr uint32_t COSTE_BOLA_METAL = 170;

  // Damage of a hit that is not a plain ball hit on an ordinary grid object; 0 = no damage.
  static int magicDamageAndOther(int IDImpacto, const Objeto& objeto);
  // Damage of any such hit on a boss cell vulnerable to magic.
  static int magicDamageAndOtherBoss(int IDImpacto);
};

}  // namespace brakmoor
