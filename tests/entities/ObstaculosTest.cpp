// The obstacles: the ice block built in place, the barricade's damage frames, the rock's zone
// picture, and the cannon's speed and firing cycle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EscenaObjetos.h"
#include "core/EnumID.h"
#include "entities/Barricada.h"
#include "entities/BloqueHielo.h"
#include "entities/Canon.h"
#include "entities/Escenario.h"
#include "entities/Roca.h"
#include "platform/headless/StateDump.h"

using namespace brakmoor;
using prueba::EscenaObjetos;

namespace {

TEST(Obstaculos, AnIceBlockBuiltInPlaceTakesNoDamageUntilItsBuildEnds) {
  EscenaObjetos e;
  // The block is made with 6 hits in the end, but while it builds it reports -1, the value the
  // rock and the cannon also show. Both impacts below must be ignored: an ordinary subtraction
  // would change the -1.
  auto b = e.poner(std::make_shared<BloqueHielo>(true), 4, 4);
  EXPECT_EQ(b->golpes(), -1);
  EXPECT_EQ(b->tile->columna, 6);
  b->objetoImpactado(0);
  b->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_EQ(b->golpes(), -1);
  // Five pictures of 0.1 s take 0.5 s, which is 10 frames at 20 frames per second.
  e.frames(10);  // frames 6, 7, 8, 9, 0 at 0.1 s
  EXPECT_EQ(b->golpes(), 6);
  EXPECT_EQ(b->tile->columna, 0);
  b->objetoImpactado(0);
  EXPECT_EQ(b->golpes(), 5);
  // The damage column is 6 minus the hits left: 5 left gives 1.
  EXPECT_EQ(b->tile->columna, 1);
  // The picture is placed by its bottom edge, which stays at 69 whatever its height.
  EXPECT_EQ(b->tile->y, 69 - b->tile->height());
}

TEST(Obstaculos, ABarricadeShowsItsDamageFramesAndLeavesItsRegistryOnDeath) {
  EscenaObjetos e;
  auto b = e.codigo(3, 4, 4);
  // Holds the column before the first hit and after each of three, so with 4 hits at the start the
  // column is 4 minus the hits left.
  std::vector<int> frames{b->tile->columna};
  for (int i = 0; i < 3; ++i) {
    b->objetoImpactado(0);
    frames.push_back(b->tile->columna);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
  // Checked with one hit left, so the empty registry below can only be the work of the fourth hit.
  // Cell 40 is column 4 + 9 * row 4.
  EXPECT_EQ(Escenario::de(*e.game).barricadas_array.size(), 1u);
  b->objetoImpactado(0);
  EXPECT_TRUE(Escenario::de(*e.game).barricadas_array.empty());
  EXPECT_EQ(Escenario::celda(40), nullptr);
  EXPECT_GE(prueba::piezas(e.game->spritesProyectilesParticulas, 5), 6);
}

TEST(Obstaculos, TheRockPictureFollowsTheZone) {
  struct Caso {
    int nivel, frame;
  };
  for (const Caso& c : {Caso{601, 1}, Caso{615, 1}, Caso{512, 0}, Caso{101, 0}, Caso{0, 0}}) {
    SCOPED_TRACE(c.nivel);
    EscenaObjetos e;
    // Set before the rock is made, because its picture is checked right after creation. The hit
    // further down must leave that picture alone: a rock has no damage frames.
    e.game->nivel_actual = c.nivel;
    auto r = e.codigo(14, 0, 0);
    EXPECT_EQ(r->tile->columna, c.frame);
    r->objetoImpactado(0);
    EXPECT_EQ(r->tile->columna, c.frame);
  }
}

TEST(Obstaculos, CannonballSpeedBySystemAndChallenge) {
  struct Caso {
    const char* sistema;
    uint32_t challenge;
    double velocidad;
  };
  // Starting from 30, the MOBILE system takes off 2 and an active challenge another 2, so both
  // together give 30 - 2 - 2 = 26. Challenges 1 and 3 weigh the same here.
  for (const Caso& c : {Caso{"MOBILE", 1, 26}, Caso{"MOBILE", 0, 28}, Caso{"PC_RELEASE", 3, 28},
                        Caso{"PC_RELEASE", 0, 30}}) {
    SCOPED_TRACE(c.sistema);
    EscenaObjetos e;
    e.game->system = c.sistema;
    e.nivel->gobj->challenge_activado = c.challenge;
    auto canon = std::static_pointer_cast<Canon>(e.codigo(7, 2, 1));
    EXPECT_DOUBLE_EQ(canon->velocidadBala(), c.velocidad);
  }
}

// Counts the cannon's shots.
struct CanonContado : Canon {
  int disparos = 0;
  // Replaces the real shot, so no cannonball enters the scene while the cycle runs as usual.
  void dispararBala() override { ++disparos; }
};

TEST(Obstaculos, TheCannonWaitsForTheBallThenFiresEveryFourteenToNineteenSeconds) {
  EscenaObjetos e;
  auto canon = e.poner(std::make_shared<CanonContado>(), 2, 1);
  e.frames(20 * 30);
  EXPECT_EQ(canon->disparos, 0);  // held until the level resumes it
  canon->reanudar();
  int primero = 0;
  // The cap of 600 frames ends the loop if no shot comes, and the upper bound of 380 then fails
  // the test instead of letting it hang.
  while (canon->disparos == 0 && primero < 20 * 30) {
    e.frames(1);
    ++primero;
  }
  EXPECT_GE(primero, 20 * 9);
  EXPECT_LE(primero, 20 * 19);
  int segundo = 0;
  while (canon->disparos == 1 && segundo < 20 * 30) {
    e.frames(1);
    ++segundo;
  }
  // Counted from shot to shot: a new wait of 10 to 15 s plus a 4 s charge makes 14 to 19 s, or 280
  // to 380 frames.
  EXPECT_GE(segundo, 20 * 14);
  EXPECT_LE(segundo, 20 * 19);
  EXPECT_EQ(canon->golpes(), -1);
}

TEST(Obstaculos, TheDumpShowsEveryCellAndTheLiveEffects) {
  EscenaObjetos e;
  e.codigo(3, 0, 0);
  auto orco = e.poner(std::make_shared<prueba::OrcoPrueba>(2), 8, 8);
  orco->congelar();
  e.codigo(70, 4, 4);
  // Runs after the three objects are placed, since the face flags in the dump depend on who stands
  // where.
  Escenario::calcularVecinos();
  Animaciones::crearExplosionChispas(EntornoNivel::actual(), 10, 10, 1, 2);
  nlohmann::json d = plat::StateDump::collect()["escenario"];
  ASSERT_EQ(d["escenario_array"].size(), 81u);
  // An empty cell is dumped as null and not left out, so the index remains column + 9 * row: (8,
  // 8) is 80.
  EXPECT_TRUE(d["escenario_array"][1].is_null());
  auto b = d["escenario_array"][0];
  EXPECT_EQ(b["tipo"], "Barricada");
  EXPECT_EQ(b["codigo"], 3);
  EXPECT_EQ(b["golpes"], 4);
  // The two grid edges checked here differ: at column 0 the left face is not free, while at row 8
  // the bottom face is.
  EXPECT_FALSE(b["izdaLibre"].get<bool>());
  // Indexing a non-const json object with an absent key yields null, so this holds whether the
  // dump writes a null or omits the field.
  EXPECT_TRUE(b["inmovil"].is_null());
  auto o = d["escenario_array"][80];
  EXPECT_TRUE(o["congelado"].get<bool>());
  EXPECT_TRUE(o["inmovil"].get<bool>());
  EXPECT_FALSE(o["avanzando"].get<bool>());
  EXPECT_TRUE(o["abajoLibre"].get<bool>());
  EXPECT_FALSE(o["quemado"].get<bool>());
  EXPECT_EQ(d["escenario_array"][40]["codigo"], 70);
  EXPECT_EQ(d["registros"]["barricadas_array"], 1);
  EXPECT_EQ(d["registros"]["bossCasilla_array"], 1);
  EXPECT_EQ(d["efectos_array"].size(), Escenario::actual().efectos_array->size());
}

}  // namespace
