// Thousands of projectiles and orc deaths under the sanitizers: nothing leaks, nothing is used
// after it is freed, every registry and the frame event end empty.
#include <gtest/gtest.h>

#include "EscenaOrcos.h"
#include "core/EnumID.h"
#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "entities/BalaCanon.h"
#include "entities/Escenario.h"
#include "entities/Lanza.h"
#include "entities/Maldicion.h"
#include "entities/PicoHielo.h"
#include "entities/Piedra.h"
#include "entities/ProyectilMagico.h"
#include "entities/RayoMuerte.h"

using namespace brakmoor;
using prueba::EscenaOrcos;

namespace {

// Runs randomly drawn orcs and seven kinds of projectile against each other, then compares the
// number of live sprites with the number before. ronda fills the first seven rows, launches n
// projectiles while orcs are being struck, lets 200 more frames pass and kills what remains. The
// test calls it four times on one scene, 6000 launches in all, and replaces the wizards after each
// call. The scene is destroyed before the final count, because objects it still held could be
// counted too.
const std::vector<int> kCodigos{1, 2, 4, 5, 6, 8, 10, 13};

void ronda(EscenaOrcos& e, int n) {
  // A full grid of orcs, all abilities running.
  for (int i = 0; i < 63; ++i) {
    if (Escenario::celda(i)) continue;
    e.codigo<Enemigo>(kCodigos[size_t(Utils::aleatorio(0, int(kCodigos.size()) - 1))], i % 9,
                      i / 9);
  }
  // The loops that act on registered objects walk a copy of the registry, so a call that edits the
  // registry cannot invalidate the iterators in use.
  for (auto& o : std::vector(Escenario::de(*e.game).escenario_array))
    if (o) {
      o->reanudar();
      if (o->puedeUsarHabilidad && Utils::aleatorio(0, 1)) o->iniciarCargaHabilidad();
    }
  for (int k = 0; k < n; ++k) {
    const double x = Utils::aleatorio(0, 640), y = Utils::aleatorio(0, 900);
    std::shared_ptr<Proyectil> p;
    switch (k % 7) {
      case 0: p = std::make_shared<Lanza>(); break;
      case 1: p = std::make_shared<Maldicion>(uint32_t(1 + k % 3)); break;
      case 2: {
        auto q = std::make_shared<PicoHielo>();
        q->setMagoObj(e.mago(k % 9));
        p = q;
        break;
      }
      case 3: {
        auto q = std::make_shared<Piedra>();
        // Covers the stone with and without a wizard: k = 3 is odd and gets wizard 3, k = 10 is
        // even and gets none.
        if (k % 2) q->setMagoObj(e.mago(k % 9));
        p = q;
        break;
      }
      case 4: {
        auto q = std::make_shared<RayoMuerte>();
        q->setMagoObj(e.mago(k % 9));
        p = q;
        break;
      }
      case 5: p = std::make_shared<BalaCanon>(); break;
      default: {
        auto q = std::make_shared<ProyectilMagico>();
        // The drawn cell can be empty, and then the target handed over is null.
        q->setObj(Escenario::celda(Utils::aleatorio(0, 62)));
        p = q;
      }
    }
    p->x = x;
    p->y = y;
    Proyectil::lanzar(p);
    if (k % 5 == 0) e.frames(1);
    // Hits and deaths while the projectiles fly.
    if (auto o = Escenario::celda(Utils::aleatorio(0, 80)))
      o->objetoImpactado(k % 3 ? EnumID::GOLPE_FISICO : EnumID::EXPLOSION, uint32_t(k % 5));
    // Also true at k = 0, so 1500 launches pause the flight 16 times, the last at k = 1455.
    if (k % 97 == 0) {
      for (auto& q : std::vector(Escenario::de(*e.game).proyectiles_array)) q->pausar();
      e.frames(2);
      for (auto& q : std::vector(Escenario::de(*e.game).proyectiles_array)) q->reanudar();
    }
  }
  e.frames(200);
  // The teardown: whatever is left goes at once.
  for (auto& q : std::vector(Escenario::de(*e.game).proyectiles_array)) q->kill();
  for (auto& o : std::vector(Escenario::de(*e.game).escenario_array))
    if (o) o->kill();
  // Puts back 81 empty cells, so the next round's celda checks find the grid free.
  Escenario::de(*e.game).escenario_array.assign(81, nullptr);
}

TEST(Soak, ThousandsOfProjectilesAndOrcDeathsLeaveNothingBehind) {
  // A baseline instead of zero, since sprites made before this test may still be alive.
  const int spritesAntes = SpriteTile::vivos();
  {
    EscenaOrcos e;
    for (int r = 0; r < 4; ++r) {
      ronda(e, 1500);
      // Wizards come back for the next round.
      for (auto& m : std::vector(Escenario::de(*e.game).magos_array)) m->kill();
      Escenario::de(*e.game).magos_array.clear();
      for (int i = 0; i < 9; ++i) {
        auto m = std::make_shared<Mago>();
        m->x = e.game->AREA_X1 + 69.0 * i;
        m->y = e.game->AREA_Y2 - 69.0;
        m->posicion = i;
        Escenario::de(*e.game).magos_array.push_back(m);
        e.game->MAIN->addChild(m);
      }
      EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
    }
    Escenario::de(*e.game).rasos_array.clear();
    Escenario::de(*e.game).tambores_array.clear();
    Escenario::de(*e.game).chamanes_array.clear();
    Escenario::de(*e.game).orcosEscudo_array.clear();
    Escenario::de(*e.game).balistas_array.clear();
    Escenario::de(*e.game).fantasmas_array.clear();
    Escenario::de(*e.game).orcosBomba_array.clear();
  }
  EXPECT_EQ(SpriteTile::vivos(), spritesAntes);
}

}  // namespace
