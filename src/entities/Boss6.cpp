// Boss 6: no timed attack; the plain ball cannot hurt it, and a strike from below calls troops.
#include "core/EnumID.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

bool Boss::bossImpactado_Boss6(int impacto, uint32_t cara, Bola*) {
  if (cara == Bola::ABAJO) {
    animar({1, 2, 1, 2, 1, 2, 0}, 0.3);
    if (!seDebeLlamarANuevasTropas_Boss6) {
      seDebeLlamarANuevasTropas_Boss6 = true;
      // Bring the director's pending cycle to within one second of its start.
      const uint32_t unSegundo = framesDe(1);
      if (auto* n = puerto())
        if (auto t = n->temporizadores().getTimer("gestionarNivel");
            t && !t->finished && t->getFramesLeft() > unSegundo)
          t->setFramesLeft(unSegundo);
    }
    return false;
  }
  if (impacto < 0) return true;
  if (impacto == EnumID::EXPLOSION) {
    aplicarFlashRojo();
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) frames.insert(frames.end(), {3, 4});
    frames.push_back(0);
    animar(frames, 0.05, false, [this] { reactivarEfectoExplosiones_Boss6(); });
    Animaciones::crearEscombros(entorno(), x + 35, y + 35, 5, 90, Utils::aleatorio(4, 8));
    return true;
  }
  return false;
}

void Boss::reactivarEfectoExplosiones_Boss6() {}

}  // namespace brakmoor
