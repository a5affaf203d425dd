// Visual effects: placement against the background, board and balls, the electric blast, the
// debris flight, pausing with their tweens, the teardown, and thousands of effects leaving
// nothing behind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EscenaObjetos.h"
#include "core/EnumID.h"
#include "core/SpriteTile.h"
#include "platform/tween/TargetTweens.h"

using namespace brakmoor;
using prueba::EscenaObjetos;

namespace {

TEST(Animaciones, IsAStaticClass) {
  try {
    Animaciones a;
    // FAIL returns from the test at once, so it is reached when the constructor has not thrown. An
    // exception of another type would pass the catch and be reported by gtest as a failure.
    FAIL();
  } catch (const std::logic_error& err) {
    EXPECT_EQ(std::string(err.what()), "¡Clase estática!");
  }
}

TEST(Animaciones, SparkRowByImpact) {
  EXPECT_EQ(Animaciones::chispaIndexByIDImpacto(EnumID::RAYO_HECHIZO), 7);
  EXPECT_EQ(Animaciones::chispaIndexByIDImpacto(EnumID::ELECTRICIDAD_ENVIADA), 7);
  EXPECT_EQ(Animaciones::chispaIndexByIDImpacto(EnumID::HIELO_HECHIZO), 11);
  EXPECT_EQ(Animaciones::chispaIndexByIDImpacto(EnumID::FUEGO_HECHIZO), 13);
  // Impacts without a row of their own fall back to row 1. The 13 here is an impact id, not the
  // fire row, so it falls back as well.
  for (int otro : {0, -1, -5, -6, 13, 99}) EXPECT_EQ(Animaciones::chispaIndexByIDImpacto(otro), 1);
}

// The board stand-in, with two balls above it in the display.
void tablaYBolas(EscenaObjetos& e) {
  e.nivel->tabla = plat::Shape::rect(0, 0, 100, 20, 0);
  e.game->MAIN->addChild(e.nivel->tabla);
  e.bola(10, 10);
  e.bola(50, 50);
}

// From the top down the order must be board, second ball, first ball. An effect piece left above
// or between these three shifts an index and fails the check.
void esperaBolasYTablaArriba(EscenaObjetos& e) {
  auto* MAIN = e.game->MAIN.get();
  const int n = MAIN->numChildren();
  EXPECT_EQ(MAIN->getChildAt(n - 1), e.nivel->tabla);
  EXPECT_EQ(MAIN->getChildAt(n - 2), e.nivel->bolas[1]);
  EXPECT_EQ(MAIN->getChildAt(n - 3), e.nivel->bolas[0]);
}

TEST(Animaciones, AMagicExplosionSitsOverTheBackgroundAndOnlyLightningAddsTheBlast) {
  // A new scene for each impact makes the piece counts below start from nothing.
  for (int impacto : {0, -3, -4, -2, -10}) {
    SCOPED_TRACE(impacto);
    EscenaObjetos e;
    tablaYBolas(e);
    Animaciones::crearExplosionMagica(EntornoNivel::actual(), 100.7, 200.2, impacto);
    auto* MAIN = e.game->MAIN.get();
    // The ground piece must be the child directly above the background. The cast gives null for a
    // child that is not a tile, and the assertion then stops before it is dereferenced.
    auto suelo = std::dynamic_pointer_cast<Tile>(MAIN->getChildAt(e.nivel->indexBackground() + 1));
    ASSERT_NE(suelo, nullptr);
    EXPECT_EQ(suelo->fila, 4);
    // The fractions of the point are dropped before the offset is applied: 100.7 becomes 100 and x
    // is 59.5, while 200.2 becomes 200 and y is 194.
    EXPECT_DOUBLE_EQ(suelo->x, 100 - 40.5);
    EXPECT_DOUBLE_EQ(suelo->y, 200 - 6);
    const bool rayo = impacto == -2 || impacto == -10;
    EXPECT_EQ(prueba::piezas(e.game->spritesBolaExplosion, 9), rayo ? 1 : 0);
    EXPECT_EQ(prueba::piezas(e.game->spritesBolaExplosion, 3), 1);
    esperaBolasYTablaArriba(e);
    e.frames(20);  // each piece removes itself when it has played
    EXPECT_TRUE(Escenario::actual().efectos_array->empty());
  }
}

TEST(Animaciones, SparksGoBelowTheLowestBallOrOnTopWithoutBalls) {
  EscenaObjetos e;
  Animaciones::crearExplosionChispas(EntornoNivel::actual(), 300, 300, 1, 3);
  auto* MAIN = e.game->MAIN.get();
  EXPECT_EQ(prueba::piezas(e.game->spritesBolaExplosion, 1), 3);
  // With no ball to stay under, the newest piece, at the back of the effects list, is also the
  // topmost child.
  EXPECT_EQ(MAIN->getChildAt(MAIN->numChildren() - 1), Escenario::actual().efectos_array->back());

  tablaYBolas(e);
  Animaciones::crearExplosionChispas(EntornoNivel::actual(), 300, 300, 7, 2);
  // The index is read after the sparks are made, because pieces inserted under the ball push its
  // index up. The newest piece must then sit exactly one place below it.
  const int primeraBola = MAIN->getChildIndex(e.nivel->bolas[0].get());
  auto ultima = Escenario::actual().efectos_array->back();
  EXPECT_EQ(MAIN->getChildIndex(ultima.get()), primeraBola - 1);
  esperaBolasYTablaArriba(e);
  // Centred on the point, then flown out by 35 to 70 px on each axis.
  e.frames(20);
  EXPECT_TRUE(Escenario::actual().efectos_array->empty());
}

TEST(Animaciones, DebrisStartingExactlyAtTheCentreFliesRightAlongItsCurve) {
  EscenaObjetos e;
  tablaYBolas(e);
  // The fourth argument is 0, so all five pieces start at x 200 exactly, neither left nor right of
  // the centre. One frame later each must have moved right.
  Animaciones::crearEscombros(EntornoNivel::actual(), 200, 300, 5, 0, 5);
  ASSERT_EQ(prueba::piezas(e.game->spritesProyectilesParticulas, 5), 5);
  for (auto& p : *Escenario::actual().efectos_array) {
    EXPECT_DOUBLE_EQ(p->x, 200);
    EXPECT_LT(e.game->MAIN->getChildIndex(p.get()), e.nivel->indexTabla());
  }
  e.frames(1);
  for (auto& p : *Escenario::actual().efectos_array) EXPECT_GT(p->x, 200);
  e.frames(20);
  EXPECT_TRUE(Escenario::actual().efectos_array->empty());
}

TEST(Animaciones, TheBigExplosionGoesJustBelowTheTopAndThrowsStones) {
  EscenaObjetos e;
  tablaYBolas(e);
  auto* MAIN = e.game->MAIN.get();
  Animaciones::crearExplosionGrande(EntornoNivel::actual(), 320, 400);
  // The -1 survives if no tile matches, and the assertion after the loop stops the test before it
  // can be used as a child index.
  int grande = -1;
  for (int i = 0; i < MAIN->numChildren(); ++i)
    if (auto t = std::dynamic_pointer_cast<Tile>(MAIN->getChildAt(i));
        t && t->sheet() == e.game->spritesProyectilesParticulas && t->fila == 7)
      grande = i;
  ASSERT_GE(grande, 0);
  EXPECT_DOUBLE_EQ(MAIN->getChildAt(grande)->x, 320 - 102);
  EXPECT_DOUBLE_EQ(MAIN->getChildAt(grande)->y, 400 - 192);
  const int piedras = prueba::piezas(e.game->spritesProyectilesParticulas, 9);
  // The number of stones is checked as a range, 8 to 12, not as one exact figure.
  EXPECT_GE(piedras, 8);
  EXPECT_LE(piedras, 12);
  esperaBolasYTablaArriba(e);
}

TEST(Animaciones, EffectsPauseAndResumeWithTheirTweensAndDieAtTheTeardown) {
  EscenaObjetos e;
  Animaciones::crearExplosionChispas(EntornoNivel::actual(), 300, 300, 1, 4);
  Animaciones::crearExplosionMagica(EntornoNivel::actual(), 300, 300, -2);
  const size_t vivos = Escenario::actual().efectos_array->size();
  // One frame lets the animations and tweens get under way, so the pause catches them in motion.
  e.frames(1);
  Animaciones::pausarEfectos(Escenario::actual());
  std::vector<double> xs;
  std::vector<int> columnas;
  for (auto& p : *Escenario::actual().efectos_array) {
    xs.push_back(p->x);
    // The unchecked cast relies on the pause just made, which throws when an entry is not a tile.
    columnas.push_back(static_cast<Tile&>(*p).columna);
  }
  // In the tests above the effects are gone within 20 frames, so pieces that outlast 100 can only
  // have been held by the pause.
  e.frames(100);
  // The size must match before the loop indexes the list up to the old count. Position and column
  // are then compared entry by entry, so the pause must also keep the list's order.
  ASSERT_EQ(Escenario::actual().efectos_array->size(), vivos);
  for (size_t i = 0; i < vivos; ++i) {
    EXPECT_DOUBLE_EQ((*Escenario::actual().efectos_array)[i]->x, xs[i]);
    EXPECT_EQ(static_cast<Tile&>(*(*Escenario::actual().efectos_array)[i]).columna, columnas[i]);
  }
  Animaciones::reanudarEfectos(Escenario::actual());
  e.frames(1);
  bool movido = false;
  // Pieces may finish in the resumed frame and leave the list, hence the double bound. A single
  // changed x is enough to show that the tweens run again.
  for (size_t i = 0; i < Escenario::actual().efectos_array->size() && i < xs.size(); ++i)
    movido = movido || (*Escenario::actual().efectos_array)[i]->x != xs[i];
  EXPECT_TRUE(movido);
  // No frame follows the kill: the list must be empty and the tweens dropped by the time the call
  // returns.
  Animaciones::killEfectos(Escenario::actual());
  EXPECT_TRUE(Escenario::actual().efectos_array->empty());
  EXPECT_EQ(plat::TargetTweens::count(), 0u);
}

TEST(Animaciones, AnEntryThatIsNoTileStopsThePause) {
  EscenaObjetos e;
  Escenario::actual().efectos_array->push_back(plat::Shape::rect(0, 0, 1, 1, 0));
  EXPECT_THROW(Animaciones::pausarEfectos(Escenario::actual()), std::runtime_error);
  Escenario::actual().efectos_array->clear();
}

TEST(Animaciones, ThousandsOfEffectsLeaveNothingBehind) {
  // The baseline is taken before the scene exists and compared after its block closes, so tiles
  // the scene itself owns must be gone too.
  const int tilesAntes = Tile::vivos();
  {
    EscenaObjetos e;
    tablaYBolas(e);
    for (int i = 0; i < 1500; ++i) {
      Animaciones::crearExplosionChispas(EntornoNivel::actual(), 100 + i % 400, 200, i % 2 ? 13 : 7);
      Animaciones::crearEscombros(EntornoNivel::actual(), 300, 300, i % 3 ? 5 : 13, 70, 3);
      Animaciones::crearChispaRastro(EntornoNivel::actual(), 100, 100, i % 2 ? 13 : 1);
      if (i % 10 == 0) Animaciones::crearExplosionMagica(EntornoNivel::actual(), 200, 200, -2);
      if (i % 50 == 0) Animaciones::crearExplosionGrande(EntornoNivel::actual(), 300, 300);
      // Time advances on one round in seven, so new effects pile up on others still playing.
      if (i % 7 == 0) e.frames(1);
      // The pause comes in the middle of the load, with pieces of different ages alive, and
      // creation goes on after the resume.
      if (i == 700) {
        Animaciones::pausarEfectos(Escenario::actual());
        e.frames(3);
        Animaciones::reanudarEfectos(Escenario::actual());
      }
    }
    e.frames(40);
    EXPECT_TRUE(Escenario::actual().efectos_array->empty());
    EXPECT_EQ(plat::TargetTweens::count(), 0u);
    // No frame runs between these 200 explosions and the kill, so none of their pieces has had
    // time to remove itself.
    for (int i = 0; i < 200; ++i) Animaciones::crearExplosionChispas(EntornoNivel::actual(), 100, 200);
    Animaciones::killEfectos(Escenario::actual());  // the teardown, with pieces still flying
  }
  EXPECT_EQ(Tile::vivos(), tilesAntes);
}

}  // namespace
