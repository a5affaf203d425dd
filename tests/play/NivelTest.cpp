// The level object in this process: the build, the factory, reinforcements, the win and loss
// tests, lost lives and the teardown.
#include <gtest/gtest.h>

#include <stdexcept>

#include "NivelFijo.h"
#include "Soporte.h"
#include "entities/Boss.h"
#include "entities/Enemigo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/OrcoRaso.h"
#include "levels/NivelMapas.h"
#include "campania/ArranqueNivel.h"
#include "play/Pausa.h"

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::Escenario;
using brakmoor::Nivel;
using Estado = brakmoor::Nivel::EstadoJuego;

// Fills the record as a definition does and starts the level.
std::shared_ptr<Nivel> definir(prueba::Partida& p, std::vector<int> grid, std::vector<int> filas = {},
                               std::vector<int> bloques = {}, int id = 0) {
  // Puts the new level in the hub first, then fills it. transicionInicioNivel comes last because
  // it builds the grid from these arrays within the call: tests read cells straight after definir,
  // without running a frame. The ball takes longer and needs a wait for BolaEnTabla.
  auto n = p.nivelNuevo();
  p.game->nivel_actual = id;
  n->formacionInicial_array = std::move(grid);
  n->formacionRefuerzos_array = std::move(filas);
  n->situacionBloquesRefuerzos_array = std::move(bloques);
  n->transicionInicioNivel();
  return n;
}

// Launches the waiting ball through the pointer.
void lanzar(prueba::Partida& p) {
  // A failed ASSERT returns from this helper only, so the calling test runs on after it.
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  auto& t = *p.game->nivel->tabla_mc;
  // The press goes to the board's own position, so the board has no reason to move. clic runs two
  // frames, one for the press and one for the release, and tests that count frames after a launch
  // have to allow for them.
  p.clic(t.x, t.y);
  ASSERT_EQ(p.game->nivel->estado(), Estado::Jugando);
}

TEST(Nivel, TheFixtureLevelIsBuiltWithItsHudBoardWizardsAndGrid) {
  prueba::Partida p;
  prueba::empezarNivelFijo();
  auto n = p.game->nivel;
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  auto& g = *p.game;
  // The three fixture rows hold 7, 9 and 6 spear orcs, 22 together, and the two drummers in the
  // top row have their own registry.
  EXPECT_EQ(Escenario::de(g).rasos_array.size(), 22u);
  EXPECT_EQ(Escenario::de(g).tambores_array.size(), 2u);
  EXPECT_EQ(Escenario::de(g).magos_array.size(), 9u);
  EXPECT_EQ(g.AREA_Y1, 12u);
  EXPECT_EQ(g.AREA_Y2, 861u);
  EXPECT_DOUBLE_EQ(n->hud->y, 861);
  EXPECT_DOUBLE_EQ(n->tabla_mc->x, 320);
  EXPECT_DOUBLE_EQ(n->tabla_mc->y, 712);
  for (int i = 0; i < 9; ++i) {
    EXPECT_DOUBLE_EQ(Escenario::de(g).magos_array[i]->x, 8 + 69.0 * i);
    EXPECT_DOUBLE_EQ(Escenario::de(g).magos_array[i]->y, 792);
  }
  // Bottom row first: the rightmost object of the lowest row entered its registry first.
  EXPECT_EQ(Escenario::de(g).rasos_array.front(), Escenario::de(g).escenario_array[25]);
  // Cell 25 is row 2, column 7 (2 * 9 + 7). Cell 26 is empty in the fixture, which makes 25 the
  // rightmost object of the lowest row, at y = 12 + 138 = 150.
  EXPECT_DOUBLE_EQ(Escenario::de(g).escenario_array[25]->y, 12 + 2 * 69.0);
  EXPECT_EQ(n->hud->refuerzos_txt->text(), "0");
  EXPECT_EQ(n->hud->vidas_txt->text(), "5");
  ASSERT_TRUE(n->hud->mana_txt);
  EXPECT_EQ(n->hud->mana_txt->text(), "0");
  EXPECT_DOUBLE_EQ(n->hud->botonHechizos->x, 543);
  EXPECT_DOUBLE_EQ(n->hud->botonPausa->x, 0);
  EXPECT_EQ(n->bolas.size(), 1u);
  EXPECT_TRUE(p.game->pausa->activada);
  EXPECT_EQ(n->relojFrames, 0u);
  // The background lies at the bottom of MAIN, the HUD on top of the level's pieces.
  EXPECT_EQ(g.MAIN->getChildIndex(n->backGround.get()), 0);
  EXPECT_GT(g.MAIN->getChildIndex(n->hud.get()), g.MAIN->getChildIndex(n->tabla_mc.get()));
}

TEST(Nivel, LevelZeroIsTheCataloguesTestLevelAndItsRetryRunsItAgain) {
  prueba::Partida p;
  brakmoor::NivelMapas ficha;
  ficha.set_Nivel_0_0();
  brakmoor::ArranqueNivel::startGame(0);
  auto n = p.game->nivel;
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  // The expected arrays come from a separate record, filled by the catalogue itself, so this test
  // follows the catalogue when the test level changes, apart from the counts of drummers and
  // reinforcements written out below.
  EXPECT_EQ(n->formacionInicial_array, ficha.formacionInicial_array);
  EXPECT_EQ(n->formacionRefuerzos_array, ficha.formacionRefuerzos_array);
  EXPECT_EQ(Escenario::de(*p.game).tambores_array.size(), 9u);  // one row of each kind
  EXPECT_EQ(n->hud->refuerzos_txt->text(), "2");
  // With the ball launched, merely resuming the old game would not lead back to BolaEnTabla, so
  // the wait after the reset sees a new start.
  lanzar(p);
  p.game->pausa->pausar();
  p.clic(165 + 10, 400 + 10);  // "reset"
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 600));
  EXPECT_EQ(p.game->nivel_actual, 0);
  EXPECT_EQ(n->formacionRefuerzos_array, ficha.formacionRefuerzos_array);
  EXPECT_EQ(Escenario::de(*p.game).tambores_array.size(), 9u);
}

// The build shows every grid object just above its row's marker (row 3's just above a big boss,
// which reaches down over them), a row's objects left to right, as one object at a time would.
TEST(Nivel, TheBuildShowsEachRowsObjectsJustAboveItsAnchorLeftToRight) {
  for (const bool conJefe : {false, true}) {
    SCOPED_TRACE(conJefe ? "with a big boss" : "without a boss");
    prueba::Partida p;
    auto n = p.nivelNuevo();
    p.game->nivel_actual = 0;
    std::vector<int> grid(81, 0);
    // The first row comes out as 3 0 1 3 1 0 3 1 1. The pattern shifts from row to row, so the
    // gaps fall in different columns.
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = i % 4 == 1 ? 0 : i % 3 == 0 ? 3 : 1;  // with gaps
    n->formacionInicial_array = grid;
    if (conJefe) n->addBoss(1, 10, 3, 0);
    // Calls the build alone, without the level's opening transition, so the child order is read
    // before any frame has run.
    n->crearNivel();
    ASSERT_EQ(p.game->boss != nullptr, conJefe);
    for (int fila = 0; fila < 9; ++fila) {
      const plat::DisplayObject* ancla =
          conJefe && fila == 3 ? static_cast<plat::DisplayObject*>(p.game->boss.get()) : n->depthsFila[fila].get();
      // The expected index grows only for cells that hold an object: gaps take no place in the
      // display list, so a row's objects must be direct neighbours.
      int siguiente = p.MAIN->getChildIndex(ancla) + 1;
      for (int columna = 0; columna < 9; ++columna) {
        const auto o = Escenario::celda(fila * 9 + columna);
        ASSERT_EQ(o != nullptr, grid[static_cast<size_t>(fila * 9 + columna)] != 0);
        if (o) {
          EXPECT_EQ(p.MAIN->getChildIndex(o.get()), siguiente++) << fila << ", " << columna;
        }
      }
    }
  }
}

// The arguments are code, column, row. Cell 0 is taken by the orc from definir. Code 11 throws
// there, yet on the free cell (3, 3), index 3 * 9 + 3 = 30, codes 11 and 12 return null and leave
// the cell empty.
TEST(Nivel, FactoryCodesOnFreeAndTakenCells) {
  prueba::Partida p;
  auto n = definir(p, {1});
  EXPECT_EQ(n->anadirObjeto(0, 0, 0), nullptr);  // code 0 on a taken cell: nothing
  EXPECT_THROW(n->anadirObjeto(11, 0, 0), std::runtime_error);
  EXPECT_EQ(n->anadirObjeto(11, 3, 3), nullptr);
  EXPECT_EQ(n->anadirObjeto(12, 3, 3), nullptr);
  EXPECT_EQ(brakmoor::Escenario::celda(30), nullptr);
  auto o = n->anadirObjeto(1, 4, 5);
  ASSERT_TRUE(o);
  EXPECT_DOUBLE_EQ(o->x, 8 + 4 * 69.0);
  EXPECT_DOUBLE_EQ(o->y, 12 + 5 * 69.0);
  EXPECT_EQ(p.MAIN->getChildIndex(o.get()), n->filaDepth(5) + 1);
  // The fourth argument makes the object a reinforcement: it owns a top-row cell but starts above
  // the screen, with a negative y, and walks in.
  auto r = n->anadirObjeto(1, 6, 0, true);
  ASSERT_TRUE(r);
  EXPECT_LT(r->y, 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<brakmoor::Enemigo>(r)->avanzamosComoRefuerzos);
}

TEST(Nivel, ReinforcementsEnterFromTheLastRowOfTheSequence) {
  prueba::Partida p;
  // Row k of the sequence has its one spear orc in column k.
  std::vector<int> filas(27, 0);
  // Index 9 + 1 is row 1, column 1, and 18 + 2 is row 2, column 2. As each row uses a column of
  // its own, the column that fills tells which row entered, and an earlier orc still in the top
  // row cannot hold up the next.
  filas[0] = filas[9 + 1] = filas[18 + 2] = 1;
  auto n = definir(p, {0, 0, 0, 0, 0, 0, 0, 0, 3}, filas);
  EXPECT_EQ(n->refuerzos, 3u);
  EXPECT_EQ(n->hud->refuerzos_txt->text(), "3");
  const int esperadas[] = {2, 1, 0};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(n->gestionarRefuerzos()) << k;
    EXPECT_TRUE(brakmoor::Escenario::celda(esperadas[k])) << k;
    // k stays at or below 2, so the unsigned subtraction cannot wrap.
    EXPECT_EQ(n->refuerzos, 2u - k);
    EXPECT_EQ(n->hud->refuerzos_txt->text(), std::to_string(2 - k));
  }
  EXPECT_FALSE(n->gestionarRefuerzos());  // none left
}

// The grid's orc and the waiting row's orc both want cell 0. The row is refused and stays counted,
// so a later call can try it again.
TEST(Nivel, ATakenTopCellHoldsTheRowBack) {
  prueba::Partida p;
  std::vector<int> filas(9, 0);
  filas[0] = 1;
  auto n = definir(p, {1}, filas);
  EXPECT_FALSE(n->gestionarRefuerzos());
  EXPECT_EQ(n->refuerzos, 1u);
}

TEST(Nivel, ABlockEntersThirtyOneFramesApartAndMovesDownTogether) {
  prueba::Partida p;
  std::vector<int> filas(27, 1);
  auto n = definir(p, {}, filas, {3});
  // The ball is on the board but not launched, so the director gives no orders of its own and just
  // this test's calls move the rows.
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  ASSERT_TRUE(n->gestionarRefuerzos());
  EXPECT_TRUE(n->bloque);
  // The block's entry drops from 3 to 2 with the first row in, and the list is empty once the
  // third has entered.
  EXPECT_EQ(n->situacionBloquesRefuerzos_array, std::vector<int>({2}));
  auto primera = brakmoor::Escenario::celda(0);
  ASSERT_TRUE(primera);
  // Rows enter at 0, 31 and 62 frames. Frame 30 is checked as well to pin the gap exactly, and the
  // first orc goes from cell 0 to 9 to 18 as the later rows push it.
  p.frames(30);
  EXPECT_EQ(brakmoor::Escenario::celda(9), nullptr);
  p.frames(1);
  EXPECT_EQ(brakmoor::Escenario::celda(9), primera);  // pushed down by the second row
  EXPECT_TRUE(brakmoor::Escenario::celda(0));
  p.frames(31);
  EXPECT_EQ(brakmoor::Escenario::celda(18), primera);
  EXPECT_FALSE(n->bloque);
  EXPECT_TRUE(n->situacionBloquesRefuerzos_array.empty());
  EXPECT_EQ(n->refuerzos, 0u);
  EXPECT_EQ(Escenario::de(*p.game).rasos_array.size(), 27u);
}

TEST(Nivel, AnAdvanceMovesColumnsFromTheBottomAndCountsTheLastLine) {
  prueba::Partida p;
  std::vector<int> grid(81, 0);
  // The lower orc has to move first, 9 to 18, to free the cell for the upper one, 0 to 9. Taken
  // from the top, the column would block itself.
  grid[0] = grid[9] = 1;      // a column of two
  grid[63 + 4] = 1;           // one on row 7
  grid[3] = 3;                // a barricade stays
  auto n = definir(p, grid);
  auto arriba = brakmoor::Escenario::celda(0), abajo = brakmoor::Escenario::celda(9);
  ASSERT_TRUE(n->avanzarEnemigos());
  EXPECT_EQ(brakmoor::Escenario::celda(9), arriba);
  EXPECT_EQ(brakmoor::Escenario::celda(18), abajo);
  EXPECT_TRUE(brakmoor::Escenario::celda(72 + 4));
  EXPECT_TRUE(brakmoor::Escenario::celda(3));
  // The orc from row 7 is counted in the same advance that brings it to row 8.
  EXPECT_EQ(n->gobj->info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea, 1);
  // The one on the last line does not move, but it is counted at every advance.
  ASSERT_TRUE(n->avanzarEnemigos());
  EXPECT_EQ(n->gobj->info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea, 2);
  // An open block with entries closes instead of advancing.
  n->bloque.emplace(std::vector<brakmoor::ObjetoPtr>{nullptr});
  EXPECT_FALSE(n->avanzarEnemigos());
  EXPECT_FALSE(n->bloque);
}

TEST(Nivel, ClearingEveryEnemyWinsWithObstaclesLeftAfterOneSecond) {
  prueba::Partida p;
  // Codes 3, 7, 9 and 14 are obstacles that do not hold up the win; the orc in cell 4 is the only
  // enemy.
  auto n = definir(p, {3, 7, 9, 14, 1});
  lanzar(p);
  // The ball kills the only orc for the test.
  Escenario::de(*p.game).rasos_array.clear();
  p.frames(1);
  EXPECT_TRUE(n->hasGanado);
  EXPECT_EQ(n->estado(), Estado::Esperando);
  EXPECT_TRUE(n->multiTimer.exists("esperaTrasGanar"));
  // The two checks bracket the wait: not over 57 frames after the win was noticed, over by 61,
  // around the 60 frames of one second.
  p.frames(57);
  EXPECT_NE(n->estado(), Estado::Terminado);
  p.frames(4);
  EXPECT_EQ(n->estado(), Estado::Terminado);
  EXPECT_EQ(n->multiTimer.nTimers(), 0u);
  EXPECT_FALSE(p.game->pausa->activada);
}

TEST(Nivel, NoWizardLeftLosesWithLivesToSpareAndKeepsTheLivesText) {
  prueba::Partida p;
  auto n = definir(p, {1, 1});
  lanzar(p);
  // The loop walks a copy of the registry, so it stays valid even if matarMago changes the
  // original.
  for (auto& m : std::vector(Escenario::de(*p.game).magos_array)) m->matarMago(false);
  p.frames(1);
  EXPECT_EQ(n->estado(), Estado::Terminado);
  EXPECT_FALSE(n->hasGanado);
  // This loss sets vidas to 0 without the step that a fallen ball takes, so the text keeps the 5
  // it started with.
  EXPECT_EQ(n->vidas, 0u);
  EXPECT_EQ(n->hud->vidas_txt->text(), "5");
}

struct CasoVida {
  int objetivo;        // the no-loss aim in seconds, -1 for none
  uint32_t frames;     // clock at the loss
  // Expected value of info_perderUnaVidaAntesDeTiempo after the loss.
  int contado;
};

class VidaPerdida : public ::testing::TestWithParam<CasoVida> {};

TEST_P(VidaPerdida, CountsAgainstTheNoLossAimOnlyBeforeItsSeconds) {
  prueba::Partida p;
  auto n = definir(p, {1});
  n->gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual = GetParam().objetivo;
  lanzar(p);
  n->relojFrames = GetParam().frames;
  // Called directly, with no frame after the clock was set, so the loss is judged at exactly the
  // given frame.
  n->vidaPerdida();
  EXPECT_EQ(n->gobj->info_perderUnaVidaAntesDeTiempo, GetParam().contado);
  EXPECT_EQ(n->vidas, 4u);
  EXPECT_EQ(n->hud->vidas_txt->text(), "4");
  EXPECT_EQ(n->estado(), Estado::Esperando);
  EXPECT_FALSE(p.game->pausa->activada);
  // The ribbon, then a new summoning and a ball on the board.
  EXPECT_TRUE(p.hasta(Estado::Invocando, 300));
  EXPECT_TRUE(p.hasta(Estado::BolaEnTabla, 300));
  EXPECT_TRUE(p.game->pausa->activada);
}

// Ten seconds are 600 frames at 60 fps: a loss at 599 counts, one at 600 no longer does. Without
// an aim (-1), even a loss at frame 0 is not counted.
INSTANTIATE_TEST_SUITE_P(Tablas, VidaPerdida,
                         ::testing::Values(CasoVida{-1, 0, 0}, CasoVida{10, 599, 1},
                                           CasoVida{10, 600, 0}, CasoVida{10, 660, 0}));

TEST(Nivel, ALaterLaunchResumesTheDirectorWithTheFramesItHadLeft) {
  prueba::Partida p;
  auto n = definir(p, {1, 2, 1});
  lanzar(p);
  p.frames(10);
  // Read after ten frames of play, when the director's timer is already running; the same value
  // must survive the ribbon, the summoning and the wait on the board.
  const auto quedan = n->multiTimer.getTimer("gestionarNivel")->getFramesLeft();
  // ultimaDecision is empty until a launch has run the first cycle, so it may be read only after
  // lanzar.
  const auto decision = n->ultimaDecision->tipo;
  n->vidaPerdida();
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 400));
  EXPECT_EQ(n->multiTimer.getTimer("gestionarNivel")->getFramesLeft(), quedan);
  lanzar(p);
  EXPECT_EQ(n->ultimaDecision->tipo, decision);  // no new first cycle
  // Of the two frames that clic runs, only one counts down, since the director stands still until
  // the release launches the ball.
  EXPECT_EQ(n->multiTimer.getTimer("gestionarNivel")->getFramesLeft(), quedan - 1);
}

TEST(Nivel, TheTeardownLeavesEveryRegistryEmpty) {
  prueba::Partida p;
  prueba::empezarNivelFijo();
  auto n = p.game->nivel;
  lanzar(p);
  // Lets play run for a while, so the teardown meets a level in progress and not just a fresh
  // build.
  p.frames(200);
  const int hijosAntes = p.MAIN->numChildren();
  n->terminarNivel();
  auto& g = *p.game;
  EXPECT_TRUE(Escenario::de(g).escenario_array.empty());
  EXPECT_TRUE(Escenario::de(g).rasos_array.empty());
  EXPECT_TRUE(Escenario::de(g).tambores_array.empty());
  EXPECT_TRUE(Escenario::de(g).magos_array.empty());
  EXPECT_TRUE(Escenario::de(g).proyectiles_array.empty());
  EXPECT_TRUE(Escenario::de(g).bossCasilla_array.empty());
  EXPECT_TRUE(brakmoor::Escenario::actual().efectos_array->empty());
  EXPECT_TRUE(n->bolas.empty());
  EXPECT_FALSE(n->tabla_mc);
  EXPECT_FALSE(n->hud);
  EXPECT_FALSE(n->backGround);
  EXPECT_TRUE(n->depthsFila.empty());
  EXPECT_EQ(n->multiTimer.nTimers(), 0u);
  EXPECT_TRUE(n->formacionInicial_array.empty());
  EXPECT_EQ(g.nivel_actual, 0);
  EXPECT_EQ(n->vidas, 5u);
  EXPECT_FALSE(n->pasoFrameActivo());
  EXPECT_LT(p.MAIN->numChildren(), hijosAntes);
  // No sprite tile may stay on the root clip, or it would show through into the next level; the
  // message names the one left behind.
  for (const auto& hijo : p.MAIN->children())
    EXPECT_EQ(dynamic_cast<brakmoor::SpriteTile*>(hijo.get()), nullptr) << hijo->name;
}

TEST(Nivel, ThePauseScreensResetRestartsTheSameLevel) {
  prueba::Partida p;
  prueba::empezarNivelFijo();
  auto n = p.game->nivel;
  lanzar(p);
  p.game->pausa->pausar();
  ASSERT_TRUE(p.game->pausa->pausado);
  p.game->pausa->pausar();  // a second trigger changes nothing
  EXPECT_EQ(n->estado(), Estado::Pausado);
  p.clic(165 + 10, 400 + 10);  // "reset"
  EXPECT_FALSE(p.game->pausa->pausado);
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 600));
  // A restart rebuilds the board inside the existing object, so pointers to the level stay valid
  // while those to its pieces do not.
  EXPECT_EQ(p.game->nivel, n);  // the same level object
  EXPECT_EQ(n->relojFrames, 0u);
  EXPECT_EQ(Escenario::de(*p.game).rasos_array.size(), 22u);
  // Unlike the clock and the grid, this flag outlives the restart.
  EXPECT_TRUE(n->tutorial_ya_mostrado);
}

TEST(Nivel, ResumingBeforeTheLaunchLeavesClockAndDirectorStill) {
  prueba::Partida p;
  prueba::empezarNivelFijo();
  auto n = p.game->nivel;
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  // Resuming has to return to the state before the pause, here BolaEnTabla, and not simply to
  // Jugando. A clock set going by mistake would show up to 30 frames below.
  n->pausarJuego();
  n->reanudarJuego();
  p.frames(30);
  EXPECT_EQ(n->estado(), Estado::BolaEnTabla);
  EXPECT_EQ(n->relojFrames, 0u);
  EXPECT_FALSE(n->ultimaDecision);
}

}  // namespace
