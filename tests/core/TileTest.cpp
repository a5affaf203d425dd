// Sheet cells, tile animation steps and sprite tiles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Soporte.h"
#include "core/SpriteTile.h"
#include "core/Tile.h"

using namespace brakmoor;

namespace {

// Exposes the frame conversion.
struct TileVisible : Tile {
  using Tile::toFrames;
};

// A stage with a root on it, so that tiles added to the root (or to a sprite tile on it) animate.
struct Escena {
  // Members are built in this order and destroyed in reverse. The stage and the Tile settings are
  // therefore in place before a test makes its first tile, and they outlive the root and the
  // sheet.
  std::shared_ptr<plat::Stage> stage = prueba::escenario(20);
  // Its destructor puts the frame rate back to 0 and the default scale to 1, so no test inherits
  // these values from the one before.
  prueba::TileConfigurado config{20, 3};
  std::shared_ptr<plat::Sprite> raiz = std::make_shared<plat::Sprite>();
  EstructuraSpritesPtr hoja = prueba::hojaPequena();
  Escena() { stage->addChild(raiz); }

  TilePtr tileEnRaiz(int fila = 0) {
    auto t = Tile::crear(hoja, fila);
    raiz->addChild(t);
    return t;
  }
  // Columns shown at the call and after each of n frames.
  std::vector<int> columnas(const TilePtr& t, int n) {
    // The result has n + 1 entries, since the column at the call comes first.
    std::vector<int> v{t->columna};
    for (int i = 0; i < n; ++i) {
      stage->advanceFrame();
      // -9 marks a killed tile; no real column is negative, so the expected lists can show the
      // exact frame at which the tile died.
      v.push_back(t->killed() ? -9 : t->columna);
    }
    return v;
  }
};

// Leaves repeticiones at its default, which loops without end; tests that need an ending set it
// themselves.
ParametrosAnimacion cadaFrame() {
  ParametrosAnimacion p;
  p.intervalo = 0.05;  // one frame at 20 fps
  return p;
}

TEST(Tile, ShowsCellZeroOfItsRowAtTheDefaultScale) {
  Escena e;
  auto t = Tile::crear(e.hoja, 1);
  EXPECT_EQ(t->fila, 1);
  EXPECT_EQ(t->columna, 0);
  EXPECT_EQ(t->cell().x, 0);
  // Row 1 starts 10 px down the sheet, below the 10 px cells of row 0.
  EXPECT_EQ(t->cell().y, 10);
  EXPECT_DOUBLE_EQ(t->width(), 15);   // 5 px cell at scale 3
  EXPECT_DOUBLE_EQ(t->height(), 60);
  auto uno = Tile::crear(e.hoja, 0, 1);
  // The third argument replaces the default scale of 3, so the 10 px cell stays 10 px wide.
  EXPECT_DOUBLE_EQ(uno->width(), 10);
  // The small sheet has rows 0 to 2.
  EXPECT_THROW(Tile::crear(e.hoja, 7), std::out_of_range);
}

TEST(Tile, CambiarTileMovesTheCellOnlyWhenTheColumnChanges) {
  Escena e;
  auto t = Tile::crear(e.hoja, 0);
  t->cambiarTile(3);
  EXPECT_EQ(t->cell().x, 30);
  EXPECT_EQ(t->columna, 3);
  plat::RectI antes = t->cell();
  t->cambiarTile(3);
  EXPECT_EQ(t->cell().x, antes.x);
}

TEST(Tile, CambiarFilaKeepsTheColumnAndTakesTheNewCellSize) {
  Escena e;
  auto t = Tile::crear(e.hoja, 0);
  t->cambiarTile(2);
  t->cambiarFila(1);
  EXPECT_EQ(t->fila, 1);
  EXPECT_EQ(t->columna, 2);
  // The kept column is measured with the new row's cells: column 2 times 5 px is 10. With the old
  // 10 px cells it would have been 20.
  EXPECT_EQ(t->cell().x, 10);
  EXPECT_EQ(t->cell().y, 10);
  EXPECT_DOUBLE_EQ(t->width(), 15);
  EXPECT_DOUBLE_EQ(t->height(), 60);
}

TEST(Tile, ToFramesRoundsUpTheGamesIntervalsAt20Fps) {
  prueba::TileConfigurado config{20};
  // The interval times 20 is rounded up to whole frames: 0.06 s gives 1.2 and so 2 frames, 0.17 s
  // gives 3.4 and so 4. A non-zero interval thus lasts at least one frame, and 0 stays 0.
  const std::vector<std::pair<double, uint32_t>> tabla = {
      {0.02, 1}, {0.05, 1}, {0.06, 2}, {0.1, 2}, {0.15, 3}, {0.17, 4}, {0.2, 4}, {0.3, 6}, {0, 0}};
  for (auto [s, f] : tabla) EXPECT_EQ(TileVisible::toFrames(s), f) << s << " s";
}

TEST(Tile, AnimatingBeforeStartUpRaisesTheConfigurationError) {
  Escena e;
  // Has to come after Escena, whose config member has just set the rate to 20. Creating the tile
  // still works without a rate; animar() is what raises the error.
  Tile::frameRate = 0;
  auto t = e.tileEnRaiz();
  try {
    t->animar({0, 1});
    FAIL() << "no error";
  } catch (const std::runtime_error& err) {
    EXPECT_STREQ(err.what(), "Tile not configured, please use Tile.frameRate to configure frameRate");
  }
}

TEST(TileAnimar, TwoRepetitionsShowTheListTwiceThenKillTheTile) {
  Escena e;
  auto t = e.tileEnRaiz();
  auto p = cadaFrame();
  p.repeticiones = 2;
  t->animar({2, 1, 0}, p);
  // The first column shows at the call itself, so six cells need five frames. The sixth frame
  // kills the tile, which means the last cell stays visible for a full interval.
  EXPECT_EQ(e.columnas(t, 7), (std::vector<int>{2, 1, 0, 2, 1, 0, -9, -9}));
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(t->image(), nullptr);
}

TEST(TileAnimar, KillOnEndFalseKeepsTheTileAndCallsAlCompletarOnce) {
  Escena e;
  auto t = e.tileEnRaiz();
  int llamadas = 0;
  auto p = cadaFrame();
  p.repeticiones = 1;
  p.killOnEnd = false;
  // Adding 7 shows both that the captured value arrives and that the call happens once; a second
  // call would give 14.
  p.alCompletar = Callback(&llamadas, "fin", [&llamadas, n = 7] { llamadas += n; });
  t->animar({1, 3}, p);
  EXPECT_EQ(e.columnas(t, 4), (std::vector<int>{1, 3, 3, 3, 3}));
  EXPECT_EQ(llamadas, 7);
  EXPECT_FALSE(t->killed());
  EXPECT_FALSE(t->animando());
}

TEST(TileAnimar, ZeroRepetitionsLoopAndNeverComplete) {
  Escena e;
  auto t = e.tileEnRaiz();
  int llamadas = 0;
  auto p = cadaFrame();
  p.alCompletar = Callback(&llamadas, "fin", [&] { ++llamadas; });
  t->animar({0, 1}, p);
  EXPECT_EQ(e.columnas(t, 5), (std::vector<int>{0, 1, 0, 1, 0, 1}));
  EXPECT_TRUE(t->animando());
  EXPECT_EQ(llamadas, 0);
  t->eliminarAnimacion();
  EXPECT_FALSE(t->animando());
  // Stopping the animation leaves the tile on the column it had reached, without going back to the
  // first.
  EXPECT_EQ(e.columnas(t, 2), (std::vector<int>{1, 1, 1}));
}

TEST(TileAnimar, EfectoRemovesTheTileFromTheEffectsListAndKillsItOneIntervalLater) {
  Escena e;
  auto t = e.tileEnRaiz();
  auto otro = e.tileEnRaiz();
  // Another tile stands first in the list, so the test would notice if the first entry were
  // removed instead of the tile's own.
  auto efectos = std::make_shared<ListaEfectos>(ListaEfectos{otro, t});
  ParametrosAnimacion p;  // 0.2 s: 4 frames
  p.repeticiones = 1;
  p.efecto = true;
  p.efectos = efectos;
  t->animar({5}, p);
  EXPECT_EQ(t->columna, 5);
  // The default interval is 4 frames, so the tile must survive the first 3 and go on the next one.
  prueba::frames(e.stage, 3);
  EXPECT_FALSE(t->killed());
  prueba::frames(e.stage, 1);
  EXPECT_TRUE(t->killed());
  ASSERT_EQ(efectos->size(), 1u);
  EXPECT_EQ((*efectos)[0], otro);
}

TEST(TileAnimar, EfectoOfATileInsideASpriteTileKillsTheSpriteTileEntry) {
  Escena e;
  auto st = std::make_shared<SpriteTile>(e.hoja, 0);
  e.raiz->addChild(st);
  // The list holds the sprite tile, while the animation runs on the tile inside it. The end of the
  // effect has to find the entry through the tile's parent, then remove and kill the whole sprite
  // tile.
  auto efectos = std::make_shared<ListaEfectos>(ListaEfectos{st});
  auto p = cadaFrame();
  p.repeticiones = 1;
  p.efecto = true;
  p.efectos = efectos;
  st->tile->animar({1}, p);
  prueba::frames(e.stage, 1);
  EXPECT_TRUE(efectos->empty());
  EXPECT_EQ(st->parent(), nullptr);
  EXPECT_EQ(st->tile, nullptr);
}

TEST(TileAnimar, EfectoNotInTheListKillsNothingAndTraces) {
  Escena e;
  auto t = e.tileEnRaiz();
  auto p = cadaFrame();
  p.repeticiones = 1;
  // The effect flag is set but no effects list is given, so the tile can't be found in one when
  // the animation ends.
  p.efecto = true;
  t->animar({1}, p);
  testing::internal::CaptureStderr();
  prueba::frames(e.stage, 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(t->killed());
  EXPECT_NE(err.find("ERROR? - TILE: el efecto no es ni Tile ni SpriteTile\n"
                     "ERROR? - TILE: el efecto no esta en el array de efectos"),
            std::string::npos)
      << err;
}

TEST(TileAnimar, DelayHoldsOnlyTheFirstFrame) {
  Escena e;
  auto t = e.tileEnRaiz();
  t->cambiarTile(4);
  // Held by a shared pointer because animar() changes the delay in the caller's object, which the
  // check after the call reads.
  auto p = std::make_shared<ParametrosAnimacion>(cadaFrame());
  p->delay = 0.1;  // 2 frames
  t->animar({0, 1}, p);
  EXPECT_EQ(p->delay, 0);  // written back into the caller's parameters
  EXPECT_FALSE(t->animando());
  // Column 4 stays for the two delay frames minus the last: frame 2 already shows the list's first
  // column. The second round goes from 1 to 0 without a new delay.
  EXPECT_EQ(e.columnas(t, 6), (std::vector<int>{4, 4, 0, 1, 0, 1, 0}));
}

TEST(TileAnimar, StopsAtTheNextStepOnceItsParentIsDetached) {
  Escena e;
  auto st = std::make_shared<SpriteTile>(e.hoja, 0);
  e.raiz->addChild(st);
  int llamadas = 0;
  auto p = cadaFrame();
  p.repeticiones = 1;
  p.alCompletar = Callback(&llamadas, "fin", [&] { ++llamadas; });
  st->tile->animar({0, 1, 2, 3}, p);
  prueba::frames(e.stage, 1);
  EXPECT_EQ(st->tile->columna, 1);
  st->removeFromParent();  // the tile's parent now has no parent
  // The step due in this frame finds the parent detached and stops without changing the column.
  // The animation then counts as stopped, not finished: no callback runs and the tile is not
  // killed, although it had a single repetition.
  prueba::frames(e.stage, 1);
  EXPECT_FALSE(st->tile->animando());
  EXPECT_EQ(st->tile->columna, 1);
  prueba::frames(e.stage, 5);
  EXPECT_EQ(llamadas, 0);
  EXPECT_FALSE(st->tile->killed());
  EXPECT_NE(st->tile->image(), nullptr);
}

TEST(TileAnimar, SameIntervalSharesTheTimerAndTheLaterCallWins) {
  Escena e;
  auto t = e.tileEnRaiz();
  t->animar({0, 1}, cadaFrame());
  t->animar({5, 6, 7}, cadaFrame());
  // Timers are told apart by their interval, so the second call takes over the timer of the first
  // instead of adding one.
  EXPECT_EQ(t->timers().nTimers(), 1u);
  EXPECT_EQ(e.columnas(t, 4), (std::vector<int>{5, 6, 7, 5, 6}));
}

// A list shared by several tiles (the walk cycle) plays on each at its own step, like a copy.
TEST(TileAnimar, ASharedFrameListStepsEachTileOnItsOwn) {
  Escena e;
  const auto lista = std::make_shared<const std::vector<int>>(std::vector<int>{1, 0, 2, 0});
  auto a = e.tileEnRaiz();
  auto b = e.tileEnRaiz();
  auto copia = e.tileEnRaiz();
  a->animarFotogramas(lista, cadaFrame());
  // Puts a one step ahead of the other two, so a position shared between tiles would show in the
  // columns below.
  e.stage->advanceFrame();
  b->animarFotogramas(lista, cadaFrame());
  copia->animar(*lista, cadaFrame());
  EXPECT_EQ(e.columnas(a, 4), (std::vector<int>{0, 2, 0, 1, 0}));
  // b and copia were started together and advanced with a.
  EXPECT_EQ(b->columna, 1);
  EXPECT_EQ(copia->columna, 1);
  EXPECT_EQ(lista.use_count(), 3);  // ours plus one held by each running animation
  b->eliminarAnimacion();
  a->kill();
  // Stopping an animation and killing its tile both let go of the shared list.
  EXPECT_EQ(lista.use_count(), 1);
}

TEST(TileAnimar, DifferentIntervalsRunSideBySide) {
  Escena e;
  auto t = e.tileEnRaiz();
  t->animar({0}, cadaFrame());  // every frame
  ParametrosAnimacion lento;
  lento.intervalo = 0.1;        // every second frame
  t->animar({7}, lento);
  EXPECT_EQ(t->timers().nTimers(), 2u);
  // In frames 1 and 3 the fast timer alone sets 0. In frames 2 and 4 both are due and the slow
  // one, started later, has the last word with 7.
  EXPECT_EQ(e.columnas(t, 4), (std::vector<int>{7, 0, 7, 0, 7}));
}

TEST(TileAnimar, PausarHoldsTheAnimationAndReanudarContinuesIt) {
  Escena e;
  auto t = e.tileEnRaiz();
  t->animar({0, 1, 2}, cadaFrame());
  prueba::frames(e.stage, 1);
  t->pausar();
  EXPECT_EQ(e.columnas(t, 3), (std::vector<int>{1, 1, 1, 1}));
  t->reanudar();
  // Goes on from column 1, the cell it was paused on, instead of starting the list again.
  EXPECT_EQ(e.columnas(t, 2), (std::vector<int>{1, 2, 0}));
}

TEST(Tile, KillReleasesEverythingAndLaterCallsDoNothing) {
  Escena e;
  auto t = e.tileEnRaiz();
  t->animar({0, 1}, cadaFrame());
  t->kill();
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(t->image(), nullptr);
  EXPECT_EQ(t->sheet(), nullptr);
  EXPECT_EQ(t->timers().nTimers(), 0u);
  // No frame listener is left on the stage, so a killed tile costs nothing in later frames.
  EXPECT_EQ(e.stage->frames().size(), 0u);
  t->cambiarTile(3);
  t->cambiarFila(1);
  t->animar({1});
  EXPECT_FALSE(t->animando());
}

TEST(Tile, EliminarAlTerminarAnimacionDetachesButKeepsTheEffectEntry) {
  Escena e;
  auto t = e.tileEnRaiz();
  ListaEfectos efectos{t};
  // Detaches the tile but does not kill it. The call gets no effects list, so the entry stays and
  // its owner has to remove it.
  Tile::eliminarAlTerminarAnimacion(t);
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_FALSE(t->killed());
  EXPECT_EQ(efectos.size(), 1u);
}

TEST(SpriteTile, StartsEmptyWithoutASheetAndSetTileSheetPutsTheTileOnTop) {
  Escena e;
  auto st = std::make_shared<SpriteTile>();
  EXPECT_EQ(st->tile, nullptr);
  EXPECT_EQ(st->numChildren(), 0);
  auto marca = std::make_shared<plat::Sprite>();
  st->addChild(marca);
  st->setTileSheet(e.hoja, 1);
  EXPECT_EQ(st->getChildIndex(st->tile.get()), 1);
  EXPECT_EQ(st->tile->fila, 1);
}

TEST(SpriteTile, SetTileSheetReplacesTheTileAtItsPlaceInTheChildOrder) {
  Escena e;
  auto st = std::make_shared<SpriteTile>(e.hoja, 0);
  st->addChild(std::make_shared<plat::Sprite>());
  // Keeps the old tile reachable after st->tile is replaced, so that its state can be checked.
  TilePtr viejo = st->tile;
  st->setTileSheet(e.hoja, 2, 1);
  EXPECT_TRUE(viejo->killed());
  // The new tile takes index 0 again, below the sprite added later; putting it on top would change
  // what covers what.
  EXPECT_EQ(st->getChildIndex(st->tile.get()), 0);
  EXPECT_EQ(st->numChildren(), 2);
  EXPECT_DOUBLE_EQ(st->tile->width(), 8);
}

TEST(SpriteTile, KillKillsTheTileAndDetaches) {
  Escena e;
  auto st = std::make_shared<SpriteTile>(e.hoja, 0);
  e.raiz->addChild(st);
  // kill() clears st->tile, so the test needs its own pointer to look at the tile afterwards.
  TilePtr t = st->tile;
  t->animar({0, 1}, cadaFrame());
  st->kill();
  EXPECT_TRUE(t->killed());
  EXPECT_EQ(st->tile, nullptr);
  EXPECT_EQ(st->parent(), nullptr);
  st->pausar();  // nothing to pass on
  st->reanudar();
  EXPECT_EQ(e.stage->frames().size(), 0u);
}

}  // namespace
