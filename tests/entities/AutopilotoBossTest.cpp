// The bot against a boss that only spells hurt: a spell on the ball sends it at the boss, a plain
// ball still goes back toward the lowest enemy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Pelea.h"
#include "core/EnumID.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/Tabla.h"
#include "play/Autopiloto.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"

namespace {

using namespace brakmoor;
using prueba::Pelea;

TEST(AutopilotoBoss, ASpellBallIsSentAtTheBossAndAPlainBallAtTheLowestEnemy) {
  Pelea p;
  // Boss 4 in column 4, an orc low in column 0; the ball falls straight down in column 2, so the
  // two aims lie on opposite sides of it.
  p.construirBoss(4, {45, 1});
  p.lanzarSinDirector();
  auto& bola = *p.n->bolas.front();
  bola.x = Escenario::centro(Escenario::indice(2, 6)).x;
  bola.y = p.n->tabla_mc->y - 200;
  bola.direccion(90);
  const struct {
    int modo;
    bool haciaLaDerecha;  // the board meets the ball left of it, sending it right
  } casos[] = {{EnumID::GOLPE_FISICO, false}, {EnumID::RAYO_HECHIZO, true},
               {EnumID::FUEGO_HECHIZO, true}};
  for (const auto& c : casos) {
    bola.modoBola = c.modo;
    double x = 0;
    ASSERT_TRUE(Autopiloto::objetivo(*p.n, x));
    if (c.haciaLaDerecha) EXPECT_LT(x, bola.x) << c.modo;
    else EXPECT_GT(x, bola.x) << c.modo;
  }
}

}  // namespace

namespace {

using namespace brakmoor;
using prueba::Pelea;

// On the phone the spells list stands over the board: with mana for the ice ball only, the bot
// opens the list, finds the lightning ball too dear and must close it without casting anything.
TEST(AutopilotoBoss, ClosingTheListForWantOfManaCastsNothing) {
  Pelea p("MOBILE");
  p.game->nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-2, 1}, {-3, 1}, {-4, 1}, {-5, 1}};
  p.construir(prueba::rejillaBoss(4), prueba::jefe(4), 0, 62);
  p.lanzarSinDirector();
  auto& bola = *p.n->bolas.front();
  // A ball falling on the list's side, so the board waits under the list.
  bola.x = Escenario::centro(Escenario::indice(7, 6)).x;
  bola.y = p.n->tabla_mc->y - 200;
  bola.direccion(90);
  Autopiloto::activar(true);
  bool abierta = false;
  for (int i = 0; i < 40; ++i) {
    p.frames(1);
    abierta = abierta || (p.n->hud && p.n->hud->interfazH);
  }
  Autopiloto::activar(false);
  EXPECT_TRUE(abierta);
  EXPECT_FALSE(p.n->hechizo_activo);
  EXPECT_EQ(p.n->mana(), 62);
}

}  // namespace

namespace {

using namespace brakmoor;
using prueba::Pelea;

// The bot picks among the board's three bounces by where each sends the ball only against boss
// 6, whose underside never hurts it. A plain ball falls straight down under the boss, which is the
// lowest enemy: against boss 6 the board meets it off-centre, as the straight bounce would only
// strike the underside (which calls in troops); against boss 4 it goes straight back up.
TEST(AutopilotoBoss, AgainstBossSixThePlainBallIsKeptOffTheUnderside) {
  const struct {
    uint32_t boss;
    bool recto;  // the board meets the ball at its centre, sending it straight back up
  } casos[] = {{6, false}, {4, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.boss);
    // A row of volcanic rocks on top, so that the turned bounces end there and meet nothing else.
    std::vector<int> extra;
    for (int col = 0; col < Escenario::NCOLUMNAS; ++col) extra.insert(extra.end(), {col, 14});
    if (c.boss == 4) extra.clear();
    Pelea p;
    p.construirBoss(c.boss, extra);
    p.lanzarSinDirector();
    auto& bola = *p.n->bolas.front();
    bola.x = Escenario::centro(Escenario::indice(4, 6)).x;
    bola.y = p.n->tabla_mc->y - 200;
    bola.direccion(90);
    double x = 0;
    ASSERT_TRUE(Autopiloto::objetivo(*p.n, x));
    // The heading is kept off the vertical (92 degrees), so it lands a few pixels left.
    if (c.recto) EXPECT_LT(std::fabs(x - bola.x), 20);
    else EXPECT_GT(std::fabs(x - bola.x), double(Tabla::X_REBOTE_CON_ANGULO));
  }
}

}  // namespace

namespace {

using namespace brakmoor;
using prueba::Pelea;

// Boss 4 held in the second row by a cannon right below it. A plain ball goes back toward the
// cannon, the lowest enemy. With a spell on it, that bounce would strike the cannon's underside,
// which passes the boss a point at most, or climb past them: the bot turns the ball the other
// way, off the left wall and the top onto the boss from above, or off a column of rocks on the
// left onto the boss's left face.
TEST(AutopilotoBoss, AgainstBossFourASpellBallIsBouncedOntoTheBoss) {
  const struct {
    bool rocas;   // volcanic rocks down the first column
    int columna;  // where the ball falls
    int modo;
    bool haciaLaDerecha;  // the board meets the ball left of it, sending it right
  } casos[] = {{false, 1, EnumID::GOLPE_FISICO, true}, {false, 1, EnumID::RAYO_HECHIZO, false},
               {false, 1, EnumID::FUEGO_HECHIZO, false}, {true, 3, EnumID::GOLPE_FISICO, true},
               {true, 3, EnumID::RAYO_HECHIZO, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.rocas << " " << c.columna << " " << c.modo);
    std::vector<int> extra = {Escenario::indice(4, 2), 7};
    if (c.rocas)
      for (int fila = 0; fila < 7; ++fila) extra.insert(extra.end(), {Escenario::indice(0, fila), 14});
    Pelea p;
    p.construirBoss(4, extra);
    p.lanzarSinDirector();
    auto& bola = *p.n->bolas.front();
    bola.x = Escenario::centro(Escenario::indice(c.columna, 6)).x;
    bola.y = p.n->tabla_mc->y - 200;
    bola.direccion(90);
    bola.modoBola = c.modo;
    double x = 0;
    ASSERT_TRUE(Autopiloto::objetivo(*p.n, x));
    if (c.haciaLaDerecha) EXPECT_LT(x, bola.x - Tabla::X_REBOTE_CON_ANGULO);
    else EXPECT_GT(x, bola.x + Tabla::X_REBOTE_CON_ANGULO);
  }
}

}  // namespace
