// Lifetimes under the sanitizers: tiles, sprite tiles, timer sets, tweens and sheets created and
// killed in bulk, from outside and from inside their own callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "Soporte.h"
#include "core/SpriteTile.h"
#include "core/Utils.h"
#include "platform/tween/TargetTweens.h"

using namespace brakmoor;

namespace {

struct Recuento {
  int tiles = Tile::vivos(), sprites = SpriteTile::vivos(), timers = MultiTimer::vivos(),
      hojas = EstructuraSprites::vivas();
};

TEST(Vida, NothingLeaksOrIsUsedAfterFreeWhileTilesTimersAndSheetsComeAndGoInBulk) {
  Recuento antes;
  {
    auto stage = prueba::escenario(20);
    prueba::TileConfigurado config{20, 3};
    auto raiz = std::make_shared<plat::Sprite>();
    stage->addChild(raiz);
    Utils::sembrar(2024);

    std::vector<SpriteTilePtr> vivos;
    auto efectos = std::make_shared<ListaEfectos>();
    for (int ronda = 0; ronda < 6; ++ronda) {
      auto hoja = prueba::hojaPequena();  // a fresh sheet per round; older ones die with their tiles
      for (int i = 0; i < 400; ++i) {
        auto st = std::make_shared<SpriteTile>(hoja, Utils::aleatorio(0, 2));
        raiz->addChild(st);
        ParametrosAnimacion p;
        p.intervalo = 0.05 * Utils::aleatorio(1, 3);
        p.delay = Utils::aleatorio(0, 1) * 0.1;
        p.repeticiones = static_cast<uint32_t>(Utils::aleatorio(0, 3));
        switch (Utils::aleatorio(0, 3)) {
          case 0:  // an effect piece that removes and kills its sprite tile at the end
            p.efecto = true;
            p.efectos = efectos;
            efectos->push_back(st);
            break;
          case 1:  // a completion that kills its own sprite tile from inside the timer pass
            p.killOnEnd = false;
            p.alCompletar = Callback::of(st, "fin", [](SpriteTile& s) { s.kill(); });
            break;
          case 2:  // a tween on the container, dropped by kill
            plat::TargetTweens::add(st, {.x = 300.0, .alpha = 0.0}, 0.5);
            break;
          default:
            break;
        }
        st->tile->animar({0, 1, 2, 3}, p);
        // Timers of the sprite tile's owner, some of which kill the owner.
        st->tile->timers().addTimer(static_cast<uint32_t>(Utils::aleatorio(0, 6)),
                                    Callback::of(st, "morir", [](SpriteTile& s) { s.kill(); }),
                                    "muerte");
        vivos.push_back(st);
      }
      prueba::frames(stage, 3);
      // Kill a random half from outside, detach some others without killing them.
      for (auto& st : vivos) {
        int r = Utils::aleatorio(0, 3);
        if (r == 0) st->kill();
        else if (r == 1) st->removeFromParent();
        else if (r == 2) st->setTileSheet(hoja, 1);
      }
      prueba::frames(stage, 4);
      // Drop every reference the test holds for half of them.
      std::vector<SpriteTilePtr> resto;
      for (auto& st : vivos)
        if (Utils::aleatorio(0, 1)) resto.push_back(st);
      vivos.swap(resto);
    }
    prueba::frames(stage, 10);
    for (auto& e : *efectos) Tile::killEfecto(e);
    efectos->clear();
    for (auto& st : vivos) st->kill();
    vivos.clear();
    raiz->removeChildren();
    prueba::frames(stage, 2);
    EXPECT_EQ(stage->frames().size(), 0u);
    EXPECT_EQ(plat::TargetTweens::count(), 0u);
  }
  Recuento despues;
  EXPECT_EQ(despues.tiles, antes.tiles);
  EXPECT_EQ(despues.sprites, antes.sprites);
  EXPECT_EQ(despues.timers, antes.timers);
  EXPECT_EQ(despues.hojas, antes.hojas);
}

TEST(Vida, ATileWhoseLastOwnerDropsItInsideItsOwnStepIsSafe) {
  auto stage = prueba::escenario(20);
  prueba::TileConfigurado config{20, 3};
  auto raiz = std::make_shared<plat::Sprite>();
  stage->addChild(raiz);
  int fines = 0;
  {
    auto t = Tile::crear(prueba::hojaPequena());
    raiz->addChild(t);
    ParametrosAnimacion p;
    p.intervalo = 0.05;
    p.repeticiones = 1;
    p.killOnEnd = false;
    // The completion detaches the tile: the stage's list held its last reference.
    p.alCompletar = Callback(&fines, "fin", [&fines, raiz] {
      ++fines;
      raiz->removeChildren();
    });
    t->animar({0, 1}, p);
  }
  prueba::frames(stage, 4);
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(stage->frames().size(), 0u);
}

TEST(Vida, KillDropsTheTweensOfTilesAndSpriteTiles) {
  auto stage = prueba::escenario(20);
  prueba::TileConfigurado config{20, 3};
  auto hoja = prueba::hojaPequena();
  auto st = std::make_shared<SpriteTile>(hoja);
  auto suelto = Tile::crear(hoja);
  plat::TargetTweens::add(st, {.alpha = 0.0}, 1);
  plat::TargetTweens::add(st->tile, {.x = 10.0}, 1);
  plat::TargetTweens::add(suelto, {.y = 10.0}, 1);
  TilePtr t = st->tile;
  st->kill();
  suelto->kill();
  EXPECT_EQ(plat::TargetTweens::count(st), 0u);
  EXPECT_EQ(plat::TargetTweens::count(t), 0u);
  EXPECT_EQ(plat::TargetTweens::count(suelto), 0u);
  auto pieza = Tile::crear(hoja);
  plat::TargetTweens::add(pieza, {.x = 5.0}, 1);
  Tile::eliminarAlTerminarAnimacion(pieza);
  EXPECT_EQ(plat::TargetTweens::count(pieza), 0u);
}

}  // namespace
