// The bot against a boss that only spells hurt: a spell on the ball sends it at the boss, a plain
// ball still goes back toward the lowest enemy.
#include <gtest/gtest.h>

#include "Pelea.h"
#include "core/EnumID.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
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
