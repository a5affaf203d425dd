// The advance: the grid move, the tween and its pause, the wait, the reinforcement slide-in, and
// a kill before the tween's end.
#include <gtest/gtest.h>

#include "EscenaObjetos.h"
#include "entities/Escenario.h"

using namespace brakmoor;
using prueba::EscenaObjetos;
using prueba::OrcoPrueba;

namespace {

TEST(Avance, OneRowDownMovesTheCellAtOnceAndTheTweenOverOneSecond) {
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoPrueba>(), 4, 2);
  auto vecino = e.codigo(3, 5, 3);
  // The neighbour flags are computed by hand once. The later change of izdaLibre must come from
  // ordenarAvance itself, when the orc enters the cell left of the neighbour.
  Escenario::calcularVecinos();
  EXPECT_TRUE(vecino->izdaLibre);
  orco->ordenarAvance();
  // Cells are numbered by row times 9 plus column: column 4 of row 2 is 22, and one row down is
  // 31.
  EXPECT_EQ(Escenario::celda(22), nullptr);
  EXPECT_EQ(Escenario::celda(31), orco);
  EXPECT_FALSE(vecino->izdaLibre);
  EXPECT_TRUE(orco->avanzando());
  EXPECT_EQ(orco->y, 12 + 2 * 69);
  e.frames(10);
  // Ten of the move's 20 frames cover half a row of 69: y goes from 150 to 184.5, and ends at 219.
  EXPECT_DOUBLE_EQ(orco->y, 12 + 2 * 69 + 34.5);
  e.frames(10);
  EXPECT_DOUBLE_EQ(orco->y, 12 + 3 * 69);
  EXPECT_FALSE(orco->avanzando());
  EXPECT_EQ(orco->tile->columna, 0);
  // The draw order follows the new row.
  EXPECT_EQ(e.game->MAIN->getChildIndex(orco.get()), e.nivel->filaDepth(3) + 1);
}

TEST(Avance, PausarStopsTheTweenWhereItIsAndReanudarContinuesEsperarLetsItRun) {
  EscenaObjetos e;
  auto orco = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 4, 2);
  orco->ordenarAvance();
  e.frames(5);
  const double aMitad = orco->y;
  orco->pausar();
  e.frames(50);
  EXPECT_DOUBLE_EQ(orco->y, aMitad);
  // A paused move still counts as advancing.
  EXPECT_TRUE(orco->avanzando());
  orco->reanudar();
  e.frames(5);
  // Five frames before the pause and five after make half the move; the 50 paused frames add
  // nothing.
  EXPECT_DOUBLE_EQ(orco->y, 12 + 2 * 69 + 34.5);
  orco->esperar();
  e.frames(10);
  EXPECT_DOUBLE_EQ(orco->y, 12 + 3 * 69);
  EXPECT_FALSE(orco->avanzando());
}

TEST(Avance, TheAbilityTimerIsHeldDuringTheMoveAndAChargeComesBack) {
  EscenaObjetos e;
  auto orco = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 4, 2);
  orco->iniciarCargaHabilidad();
  e.frames(10);
  orco->ordenarAvance();
  EXPECT_EQ(orco->tileHabFront, nullptr);
  EXPECT_TRUE(orco->multiTimer.getTimer("habilidad")->pausado);
  e.frames(20);
  EXPECT_FALSE(orco->multiTimer.getTimer("habilidad")->pausado);
  EXPECT_NE(orco->tileHabFront, nullptr);
  EXPECT_TRUE(orco->tile->animando());
  // The charge ran 10 frames before the move and needs 70 more after it. The 20 frames of the move
  // do not count, so the shot falls on the 70th, not earlier.
  e.frames(69);
  EXPECT_EQ(orco->disparos, 0);
  e.frames(1);
  EXPECT_EQ(orco->disparos, 1);
}

TEST(Avance, AReinforcementSlidesInWithoutTouchingTheGrid) {
  EscenaObjetos e;
  auto orco = std::make_shared<OrcoPrueba>();
  orco->conocerEntorno(e.enFalso());
  e.game->MAIN->addChild(orco);
  orco->y = -orco->height();
  // An explicit target height makes this a slide that leaves the cells alone, so the test places
  // the orc in cell 4 itself. Cell 13, one row below, must stay empty.
  orco->ordenarAvance(static_cast<int>(e.game->AREA_Y1));
  orco->avanzamosComoRefuerzos = true;
  Escenario::ponerEnCelda(4, orco);
  e.frames(20);
  EXPECT_DOUBLE_EQ(orco->y, 12);
  EXPECT_FALSE(orco->avanzamosComoRefuerzos);
  EXPECT_EQ(Escenario::celda(4), orco);
  EXPECT_EQ(Escenario::celda(13), nullptr);
}

TEST(Avance, AKilledObjectsLateAvanceConcluidoDoesNothing) {
  EscenaObjetos e;
  auto orco = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 4, 2);
  // The flag serves as a witness: a completed move clears it, so finding it still set at the end
  // shows that the late call returned without acting.
  orco->avanzamosComoRefuerzos = true;
  orco->ordenarAvance();
  e.frames(5);
  orco->kill();
  EXPECT_FALSE(orco->avanzando());
  const double y = orco->y;
  e.frames(30);
  EXPECT_DOUBLE_EQ(orco->y, y);
  orco->avanceConcluido();
  EXPECT_TRUE(orco->avanzamosComoRefuerzos);
  EXPECT_EQ(orco->parent(), nullptr);
}

TEST(Avance, AnObjectDroppedMidMoveLeavesNothingBehind) {
  EscenaObjetos e;
  {
    auto orco = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 4, 2);
    orco->ordenarAvance();
    e.frames(3);
    orco->kill();
    // The order had already put the orc in cell 31, so the cell is emptied to leave no reference
    // to it in the grid.
    Escenario::ponerEnCelda(31, nullptr);
  }
  e.frames(40);
  EXPECT_EQ(plat::PropertyTween::liveCount(), 0u);
}

TEST(Avance, MovingIntoATakenCellIsRefused) {
  EscenaObjetos e;
  auto orco = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 4, 2);
  e.codigoEnFalso(3, 4, 3);
  EXPECT_THROW(orco->ordenarAvance(), std::logic_error);
  // Row 8 is the last one, so there is no cell below to move into.
  auto abajo = e.ponerEnFalso(std::make_shared<OrcoPrueba>(), 0, 8);
  EXPECT_THROW(abajo->ordenarAvance(), std::logic_error);
  // A refused order must leave the orc in its old cell.
  EXPECT_EQ(Escenario::celda(22), orco);
}

}  // namespace
