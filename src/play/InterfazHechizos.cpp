#include "play/InterfazHechizos.h"

#include "core/EnumID.h"
#include "entities/BloqueHielo.h"

namespace brakmoor {

int InterfazHechizos::magicDamageAndOther(int IDImpacto, const Objeto& objeto) {
  if (objeto.canalizandoEnergiaBoss2()) return 1;
  const bool hielo = dynamic_cast<const BloqueHielo*>(&objeto) != nullptr;
  switch (IDImpacto) {
    case EnumID::PROYECTIL_MAGICO_HECHIZO:
    case EnumID::RAYO_HECHIZO:
    case EnumID::ELECTRICIDAD_ENVIADA:
      return 1;
    case EnumID::HIELO_HECHIZO:
      return hielo ? 0 : 1;
    case EnumID::FUEGO_HECHIZO:
      return hielo ? 3 : 1;
    case EnumID::METAL_HECHIZO:
      return 2;
    case EnumID::EXPLOSION:
      return 4;
    default:
      return 0;
  }
}

int InterfazHechizos::magicDamageAndOtherBoss(int IDImpacto) {
  switch (IDImpacto) {
    case EnumID::PROYECTIL_MAGICO_HECHIZO: return 1;
    case EnumID::RAYO_HECHIZO: return 2;
    case EnumID::HIELO_HECHIZO: return 1;
    case EnumID::FUEGO_HECHIZO: return 3;
    case EnumID::METAL_HECHIZO: return 3;
    case EnumID::ELECTRICIDAD_ENVIADA: return 1;
    case EnumID::EXPLOSION: return 4;
    default: return 0;
  }
}

}  // namespace brakmoor
