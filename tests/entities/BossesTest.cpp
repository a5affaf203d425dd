// The boss frame and the six bosses on real boss levels: timelines, gates, special rules, the
// fall that wins the level and the teardown.
#include <gtest/gtest.h>

#include "Pelea.h"
#include "core/EnumID.h"
#include "entities/BalaCanon.h"
#include "entities/BloqueHielo.h"
#include "entities/Escenario.h"
#include "entities/Maldicion.h"
#include "entities/Mago.h"
#include "entities/OrcoChaman.h"
#include "entities/OrcoFantasma.h"
#include "entities/PicoHielo.h"
#include "entities/Piedra.h"
#include "entities/RayoMuerte.h"
#include "platform/headless/StateDump.h"

namespace {

using namespace brakmoor;
using prueba::Pelea;

// ---- The frame ----------------------------------------------------------------------------------

// The boss's values and the registries belong to the hub's grid: a hub torn down in the middle of
// a boss level, without the level's teardown, leaves nothing for the next run.
TEST(Boss, ANewHubStartsWithoutTheLastRunsBossOrObjects) {
  {
    // The inner scope destroys this hub with the level still standing, and nothing here calls
    // terminarNivel. The three asserts first prove that there is state which could leak into the
    // next hub.
    Pelea p;
    p.construirBoss(3);
    ASSERT_EQ(Boss::idBossActual(), 3u);
    ASSERT_GT(Boss::vidaBoss(), 0);
    ASSERT_FALSE(Escenario::de(*p.game).bossCasilla_array.empty());
  }
  // Building the second hub is what has to reset the shared boss values and the object lists.
  Pelea p;
  EXPECT_EQ(Boss::idBossActual(), 0u);
  EXPECT_EQ(Boss::vidaBoss(), 0);
  EXPECT_EQ(Boss::vidaBossInicial(), 0);
  EXPECT_EQ(Boss::habilidadDelay(), 0);
  const Escenario& e = Escenario::de(*p.game);
  EXPECT_TRUE(e.bossCasilla_array.empty());
  EXPECT_TRUE(e.rasos_array.empty());
  EXPECT_TRUE(e.magos_array.empty());
}

// The wait is given in seconds and the timer counts frames at 60 a second, so a delay of 10
// becomes 600 frames.
TEST(Boss, AddBossPlacesTheBossAndHoldsItsFirstWaitUntilTheLaunch) {
  Pelea p;
  p.construirBoss(1);
  auto b = p.boss();
  ASSERT_TRUE(b);
  EXPECT_EQ(Boss::idBossActual(), 1u);
  EXPECT_EQ(Boss::vidaBoss(), 10);
  EXPECT_EQ(Boss::vidaBossInicial(), 10);
  EXPECT_EQ(Boss::habilidadDelay(), 10);
  // The boss is three cells wide, so starting at column 3 centres it in the nine columns. It
  // covers 3 x 3 = 9 cells, hence the nine entries below.
  EXPECT_DOUBLE_EQ(b->x, p.game->AREA_X1 + 3 * 69.0);
  EXPECT_EQ(Escenario::de(*p.game).bossCasilla_array.size(), 9u);
  // A second addBoss in the level is ignored.
  p.n->addBoss(3, 30, 0, 0);
  // The same pointer must come back, and the life of 30 passed above must not replace the first
  // boss.
  EXPECT_EQ(p.game->boss, b);
  auto t = b->multiTimer.getTimer("delay");
  ASSERT_TRUE(t);
  // The timer already exists but is held. Without the pause the 100 frames below would shorten the
  // first wait while the ball is still on the board.
  EXPECT_TRUE(t->pausado);
  p.frames(100);
  EXPECT_EQ(t->getFramesLeft(), 600u);
  p.lanzarSinDirector();
  p.frames(100);
  EXPECT_FALSE(t->pausado);
  // 600 - 100: the launch releases the full wait, and no frame before it was counted.
  EXPECT_EQ(t->getFramesLeft(), 500u);
}

TEST(Boss, ARefusedHitShowsSparksOnlyAndAPassedOneFlashesAndFillsTheBar) {
  Pelea p;
  p.construirBoss(3);
  p.lanzarSinDirector();
  // Cells are numbered row * 9 + column, so 22 = 2 * 9 + 4 is the middle cell of the boss's bottom
  // row.
  auto c = p.casilla(22);
  c->objetoImpactado(EnumID::GOLPE_FISICO, Objeto::ABAJO);
  EXPECT_EQ(Boss::vidaBoss(), 30);
  // The flash timer tells a passed hit from a refused one, so a refused hit must not create it.
  EXPECT_FALSE(p.boss()->multiTimer.exists("flash"));
  c->objetoImpactado(EnumID::GOLPE_FISICO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 29);
  EXPECT_TRUE(p.boss()->multiTimer.exists("flash"));
  // The bar's scale is the current life over the initial life, not over a fixed maximum.
  EXPECT_DOUBLE_EQ(p.n->hud->barraVidaBossPorcentaje->scaleX, 29.0 / 30.0);
  // A second hit within 3 frames restarts the flash rather than adding one.
  p.frames(2);
  // Two of the three flash frames are spent by now, so reading 3 again shows a restart of the same
  // timer.
  c->objetoImpactado(EnumID::GOLPE_FISICO, Objeto::DCHA);
  EXPECT_EQ(p.boss()->multiTimer.getTimer("flash")->getFramesLeft(), 3u);
  p.frames(4);
  EXPECT_FALSE(p.boss()->multiTimer.exists("flash"));
}

TEST(Boss, FireTakesOneFromAPhysicalCellAndThreeFromAMagicVulnerableOne) {
  {
    Pelea p;
    p.construirBoss(1);
    p.lanzarSinDirector();
    // The same spell on the same cell index is used for both bosses, so the difference in damage
    // (10 to 9 here, 50 to 47 below) comes from the kind of cell alone.
    p.casilla(3)->objetoImpactado(EnumID::FUEGO_HECHIZO, Objeto::IZDA);
    EXPECT_EQ(Boss::vidaBoss(), 9);
  }
  {
    Pelea p;
    p.construirBoss(5);
    p.lanzarSinDirector();
    p.casilla(3)->objetoImpactado(EnumID::FUEGO_HECHIZO, Objeto::IZDA);
    EXPECT_EQ(Boss::vidaBoss(), 47);
  }
}

TEST(Boss, DamageBeyondTheLifeLeavesZeroWinsAndTheTeardownClearsEverything) {
  Pelea p;
  p.construirBoss(5);
  p.lanzarSinDirector();
  // Life is cut to 2 so that one explosion ends the fight. Both the life and the bar must stop at
  // zero and not go negative.
  Boss::vidaBoss() = 2;
  p.casilla(13)->objetoImpactado(EnumID::EXPLOSION, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 0);
  EXPECT_DOUBLE_EQ(p.n->hud->barraVidaBossPorcentaje->scaleX, 0);
  EXPECT_TRUE(p.n->hasGanado);
  EXPECT_TRUE(p.n->multiTimer.exists("esperaTrasGanar"));
  // The win is held for 180 frames, 3 s, which leaves time for the death animation before the
  // level ends.
  EXPECT_EQ(p.n->multiTimer.getTimer("esperaTrasGanar")->getFramesLeft(), 180u);
  // The cell stays; the death animation runs: the shake and fifteen explosions.
  EXPECT_EQ(p.casilla(13)->myPos(), 13);
  EXPECT_TRUE(p.boss()->multiTimer.exists("shake"));
  // With its wait timer gone, the dead boss cannot begin another attack while the win is pending.
  EXPECT_FALSE(p.boss()->multiTimer.exists("delay"));
  int explosiones = 0;
  // The effects list mixes several kinds of object, so the cast, the sheet and the sheet row
  // together pick out the explosions.
  for (auto& e : *Escenario::actual().efectos_array)
    if (auto* t = dynamic_cast<Tile*>(e.get()); t && t->sheet() == p.game->spritesBolaExplosion && t->fila == 3)
      ++explosiones;
  EXPECT_EQ(explosiones, 15);
  // The shake moves the drawn tile, so its x is compared across two frames.
  const double x0 = p.boss()->tile->x;
  p.frames(2);
  EXPECT_NE(p.boss()->tile->x, x0);
  // The teardown is called directly instead of waiting out the 180 frames. It must clear the
  // shared values, the hub's boss pointer and the cell list.
  p.n->terminarNivel();
  EXPECT_EQ(Boss::idBossActual(), 0u);
  EXPECT_EQ(Boss::vidaBoss(), 0);
  EXPECT_EQ(Boss::vidaBossInicial(), 0);
  EXPECT_EQ(Boss::habilidadDelay(), 0);
  EXPECT_FALSE(p.game->boss);
  EXPECT_TRUE(Escenario::de(*p.game).bossCasilla_array.empty());
}

TEST(Boss, PauseAndWaitHoldTheTimersAndResumeRunsThemOnlyWithTheBallInPlay) {
  Pelea p;
  p.construirBoss(3);
  p.lanzarSinDirector();
  p.frames(10);
  auto t = p.boss()->multiTimer.getTimer("delay");
  // The value is taken after ten frames of play, so the timer is known to be running before the
  // pause holds it.
  const uint32_t antes = t->getFramesLeft();
  p.n->pausarJuego();
  p.frames(30);
  EXPECT_EQ(t->getFramesLeft(), antes);
  p.n->reanudarJuego();
  p.frames(10);
  // Only the ten frames after the resume count; the thirty paused ones are not made up.
  EXPECT_EQ(t->getFramesLeft(), antes - 10);
  // Losing a life holds the boss's timers as a pause does, so the next thirty frames must cost
  // nothing.
  p.n->vidaPerdida();
  const uint32_t espera = t->getFramesLeft();
  p.frames(30);
  EXPECT_EQ(t->getFramesLeft(), espera);
}

TEST(Boss, TheDumpShowsTheBossLifeTimersAndState) {
  Pelea p;
  p.construirBoss(2);
  auto j = plat::StateDump::collect();
  ASSERT_TRUE(j["boss"].is_object());
  EXPECT_EQ(j["boss"]["id"], 2);
  EXPECT_EQ(j["boss"]["vidaBoss"], 20);
  // The level has not been launched, so the first wait is dumped whole and still paused.
  EXPECT_EQ(j["boss"]["timers"]["delay"]["framesRestantes"], 5);
  EXPECT_EQ(j["boss"]["timers"]["delay"]["pausado"], true);
  EXPECT_EQ(j["boss"]["campoDeFuerzaActivado_Boss2"], false);
}

// ---- Boss 1 -------------------------------------------------------------------------------------

TEST(Boss1, RocksEveryFifteenSecondsAfterAFiveSecondGuardDrop) {
  Pelea p;
  p.construirBoss(1);
  p.lanzarSinDirector();
  auto b = p.boss();
  EXPECT_TRUE(b->modoDefensa_Boss1);
  EXPECT_TRUE(b->vigilando_Boss1());
  // hastaQue returns the number of frames run until the condition holds, and its second argument
  // is the limit. The guard drops after the 10 s wait.
  EXPECT_EQ(p.hastaQue([&] { return !b->modoDefensa_Boss1; }, 700), 600);
  EXPECT_FALSE(b->vigilando_Boss1());
  EXPECT_EQ(p.cuantos<Piedra>(), 0);
  // Another 300 frames of preparation follow. With the 600 before, that makes 900 frames, the 15 s
  // of the cycle, and the guard is raised again as the rock leaves.
  EXPECT_EQ(p.hastaQue([&] { return p.cuantos<Piedra>() > 0; }, 400), 300);
  EXPECT_TRUE(b->modoDefensa_Boss1);
  EXPECT_TRUE(b->vigilando_Boss1());
  // New projectiles go to the end of the list, so the last one is the rock just thrown.
  auto piedra = std::dynamic_pointer_cast<Piedra>(Escenario::de(*p.game).proyectiles_array.back());
  EXPECT_TRUE(piedra->apuntada());
  // The rock holds its target weakly, so the pointer must be locked and checked before the
  // position is read.
  auto mago = piedra->mago.lock();
  ASSERT_TRUE(mago);
  // Wizards stand at positions 0 to 8, and the rock goes for one of the middle three.
  EXPECT_GE(mago->posicion, 3);
  EXPECT_LE(mago->posicion, 5);
}

TEST(Boss1, TheGuardBatsTheBallDownAndOnlyThePreparationLetsTheBallHurt) {
  Pelea p;
  p.construirBoss(1);
  p.lanzarSinDirector();
  auto b = p.boss();
  auto bola = p.n->bolas.front();
  // The side of the boss's centre on which the ball touches decides whether it is batted right or
  // left, so the loop tries 20 px to each side.
  const double centro = b->x + b->width() / 2;
  // The heading is only known to lie within a 20 degree band, so the hit is repeated to test the
  // limits many times.
  for (int i = 0; i < 20; ++i) {
    bola->x = centro + 20;
    // The cell is called directly, with no collision step of the ball, so the heading read below
    // has not been mirrored by one. Mirroring on a horizontal face (360 - d) would turn 305..325
    // into 55..35, which points down and to the right.
    p.casilla(22)->objetoImpactadoBola(EnumID::GOLPE_FISICO, Bola::ABAJO, *bola);
    EXPECT_GE(bola->direccion(), 305.0);
    EXPECT_LE(bola->direccion(), 325.0);
    bola->x = centro - 20;
    p.casilla(22)->objetoImpactadoBola(EnumID::GOLPE_FISICO, Bola::ABAJO, *bola);
    EXPECT_GE(bola->direccion(), 215.0);
    EXPECT_LE(bola->direccion(), 235.0);
  }
  // Forty ball hits against the raised guard have cost no life.
  EXPECT_EQ(Boss::vidaBoss(), 10);
  // A bolt hurts while it guards.
  p.casilla(22)->objetoImpactado(EnumID::PROYECTIL_MAGICO_HECHIZO, Objeto::ABAJO);
  EXPECT_EQ(Boss::vidaBoss(), 9);
  // From here the guard is down, so the same ball on the same cell and face now takes one, 9 to 8.
  p.hastaQue([&] { return !b->modoDefensa_Boss1; }, 700);
  p.casilla(22)->objetoImpactadoBola(EnumID::GOLPE_FISICO, Bola::ABAJO, *bola);
  EXPECT_EQ(Boss::vidaBoss(), 8);
}

// ---- Boss 2 -------------------------------------------------------------------------------------

TEST(Boss2, WithoutShamansNoShieldAndNoAttackUntilAHitThenEveryFourSeconds) {
  Pelea p;
  p.construirBoss(2);
  p.lanzarSinDirector();
  auto b = p.boss();
  // 700 frames are far more than one attack cycle, and the boss must still have no timers at all.
  // A hit is what sets it going.
  p.frames(700);
  EXPECT_FALSE(b->campoDeFuerzaActivado_Boss2);
  EXPECT_EQ(b->multiTimer.nTimers(), 0u) << b->estadoDump().dump();
  EXPECT_EQ(p.cuantos<Maldicion>(), 0);
  p.casilla(13)->objetoImpactado(EnumID::GOLPE_FISICO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 19);
  EXPECT_TRUE(b->multiTimer.exists("disponerEscudo"));
  // 5 s later the raise fails and the cycle starts with a 6 s wait, then 2 s of preparation.
  const int f = p.hastaQue([&] { return p.cuantos<Maldicion>() > 0; }, 1000);
  // 300 until the shield fails to rise, 360 of wait and 120 of preparation: 780 frames from the
  // hit to the first curse.
  EXPECT_EQ(f, 300 + 360 + 120);
  // The search stops at the next preparation or a second curse, whichever comes first. 120 frames
  // of wait, followed by the 120 of preparation counted above, give the four-second cycle.
  const int g = p.hastaQue([&] { return p.cuantos<Maldicion>() > 1 || b->multiTimer.exists("ataque"); }, 400);
  EXPECT_EQ(g, 120);
}

TEST(Boss2, ChannellingShamansRaiseTheShieldAndTheLastOneDroppingItOpensTheCells) {
  Pelea p;
  // Two shamans (type 4) at the ends of row 3: 27 = 3 * 9 + 0 and 35 = 3 * 9 + 8.
  p.construirBoss(2, {27, 4, 35, 4});
  p.lanzarSinDirector();
  auto b = p.boss();
  const int f = p.hastaQue([&] { return b->campoDeFuerzaActivado_Boss2; }, 400);
  EXPECT_GE(f, 100);
  EXPECT_LE(f, 130);
  // One channelling shaman is enough to raise the shield; the second one is not yet sending
  // energy.
  EXPECT_EQ(b->nCanalizadores_Boss2, 1u);
  EXPECT_TRUE(b->spriteEscudo_Boss2);
  // The shield works by closing the cells to magic, so the fire hit that follows must leave the
  // life at 20.
  EXPECT_FALSE(p.casilla(13)->esVulnerableALaMagia);
  p.casilla(13)->objetoImpactado(EnumID::FUEGO_HECHIZO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 20);
  // Either shaman may be the one channelling, so it is looked up by its flag and not by its place
  // in the list.
  std::shared_ptr<OrcoChaman> canalizador;
  for (auto& c : Escenario::de(*p.game).chamanes_array)
    if (c->enviandoEnergia_Boss2) canalizador = c;
  ASSERT_TRUE(canalizador);
  // A channelling shaman takes 1 from every hit and has 2.
  canalizador->objetoImpactado(EnumID::EXPLOSION, Objeto::IZDA);
  EXPECT_TRUE(b->campoDeFuerzaActivado_Boss2);
  canalizador->objetoImpactado(EnumID::EXPLOSION, Objeto::IZDA);
  // The shield drops within the hit that kills the last channeller: the count reaches 0 and the
  // cells open again with no frame run in between.
  EXPECT_FALSE(b->campoDeFuerzaActivado_Boss2);
  EXPECT_EQ(b->nCanalizadores_Boss2, 0u);
  EXPECT_TRUE(p.casilla(13)->esVulnerableALaMagia);
  // The shield's picture outlasts its effect, so some frames must pass before the sprite is gone.
  p.frames(30);
  EXPECT_FALSE(b->spriteEscudo_Boss2);
  p.casilla(13)->objetoImpactado(EnumID::FUEGO_HECHIZO, Objeto::IZDA);
  // Fire takes three once more, 20 - 3.
  EXPECT_EQ(Boss::vidaBoss(), 17);
}

TEST(Boss2, TwoChannellersKeepTheShieldUntilBothAreGone) {
  Pelea p;
  p.construirBoss(2, {27, 4, 35, 4});
  p.lanzarSinDirector();
  auto b = p.boss();
  p.hastaQue([&] { return b->campoDeFuerzaActivado_Boss2; }, 400);
  // Only one shaman channels by itself at this point. The other is started by hand and the count
  // is written to match, so the test does not wait for it.
  for (auto& c : Escenario::de(*p.game).chamanes_array)
    if (!c->enviandoEnergia_Boss2) c->enviarEnergia();
  b->nCanalizadores_Boss2 = 2;
  // This is a copy of the list: a death may change the original, and chamanes[1] must still name
  // the second shaman afterwards.
  auto chamanes = Escenario::de(*p.game).chamanes_array;
  // A channelling shaman has two lives and loses one per hit, so two explosions remove it.
  for (int i = 0; i < 2; ++i) chamanes[0]->objetoImpactado(EnumID::EXPLOSION, Objeto::IZDA);
  EXPECT_TRUE(b->campoDeFuerzaActivado_Boss2);
  EXPECT_EQ(b->nCanalizadores_Boss2, 1u);
  for (int i = 0; i < 2; ++i) chamanes[1]->objetoImpactado(EnumID::EXPLOSION, Objeto::IZDA);
  EXPECT_FALSE(b->campoDeFuerzaActivado_Boss2);
}

// ---- Boss 3 -------------------------------------------------------------------------------------

TEST(Boss3, CannonballsIntoTheChosenThirdEveryEightSecondsNeverHurtFromBelow) {
  Pelea p;
  p.construirBoss(3);
  p.lanzarSinDirector();
  auto b = p.boss();
  // 240 frames of wait and then 240 of preparation make up the eight seconds.
  EXPECT_EQ(p.hastaQue([&] { return b->multiTimer.exists("ataque"); }, 300), 240);
  // The third is chosen when the preparation starts, so it is read here and compared with the
  // target once the shot is fired.
  const uint32_t tercio = b->dirCanonazo_Boss3;
  EXPECT_GE(tercio, 1u);
  EXPECT_LE(tercio, 3u);
  EXPECT_EQ(p.hastaQue([&] { return p.cuantos<BalaCanon>() > 0; }, 300), 240);
  auto bala = std::dynamic_pointer_cast<BalaCanon>(Escenario::de(*p.game).proyectiles_array.back());
  auto mago = bala->mago.lock();
  ASSERT_TRUE(mago);
  // Thirds are numbered from 1: positions 0-2 give 1, 3-5 give 2 and 6-8 give 3. Position 4, for
  // example, is 4 / 3 + 1 = 2.
  EXPECT_EQ(uint32_t(mago->posicion / 3 + 1), tercio);
  for (int cara : {4, 4, 4}) p.casilla(22)->objetoImpactado(EnumID::FUEGO_HECHIZO, cara);
  EXPECT_EQ(Boss::vidaBoss(), 30);
}

TEST(Boss3, WithNoWizardInTheThirdTheBallFallsStraightDown) {
  Pelea p;
  p.construirBoss(3);
  p.lanzarSinDirector();
  auto b = p.boss();
  // The wizards must die after the third has been chosen and before the shot; killed earlier, they
  // could affect the choice.
  p.hastaQue([&] { return b->multiTimer.exists("ataque"); }, 300);
  // First position of the chosen third: third 2 gives 3 * (2 - 1) = 3, so positions 3 to 5 are
  // emptied.
  const int primera = 3 * int(b->dirCanonazo_Boss3 - 1);
  // The loop runs over a copy, because killing a wizard may change the list being walked.
  for (auto& m : std::vector(Escenario::de(*p.game).magos_array))
    if (m->posicion >= primera && m->posicion <= primera + 2) m->matarMago(false);
  p.hastaQue([&] { return p.cuantos<BalaCanon>() > 0; }, 300);
  auto bala = std::dynamic_pointer_cast<BalaCanon>(Escenario::de(*p.game).proyectiles_array.back());
  EXPECT_FALSE(bala->mago.lock());
  // Headings grow clockwise on the screen from 0 at the right, so 90 is straight down.
  EXPECT_DOUBLE_EQ(bala->direccion(), 90);
}

// ---- Boss 4 -------------------------------------------------------------------------------------

TEST(Boss4, AtFullLifeItAlwaysPreparesTheCurseAndThrowsItAtTheBoard) {
  Pelea p;
  p.construirBoss(4);
  p.lanzarSinDirector();
  auto b = p.boss();
  // The director's first cycle at the launch may move it down a row.
  auto c = b->casillaBoss4();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->tipoAtaque, 6u);
  EXPECT_FALSE(b->big);
  // This boss has no large picture of its own; its tile is the one of its single cell.
  EXPECT_EQ(b->tileBoss(), c->tile);
  // The cell charges after 540 frames, 9 s, and throws 180 frames later. The death ray must not
  // exist while the curse is being prepared.
  EXPECT_EQ(p.hastaQue([&] { return c->cargandoHabilidad; }, 600), 540);
  EXPECT_FALSE(b->rayoMuerte_Boss4);
  EXPECT_EQ(p.hastaQue([&] { return p.cuantos<Maldicion>() > 0; }, 200), 180);
  EXPECT_FALSE(c->cargandoHabilidad);
  auto orbe = std::dynamic_pointer_cast<Maldicion>(Escenario::de(*p.game).proyectiles_array.back());
  EXPECT_EQ(orbe->tipoMaldicion, 3u);
}

// Boss 4's level in play with its cell moved down to row 7 (index 67), where a plain ball's hit
// arms the teleport.
std::shared_ptr<BossCasilla> casillaBoss4EnFilaSiete(Pelea& p) {
  p.construirBoss(4);
  p.lanzarSinDirector();
  auto c = p.boss()->casillaBoss4();
  // Lets the first advance after the launch finish, so that it cannot move the cell again after it
  // has been placed by hand.
  p.frames(70);
  // The old slot is emptied first, or the grid would hold the same cell twice.
  Escenario::ponerEnCelda(uint32_t(c->myPos()), nullptr);
  Escenario::ponerEnCelda(67, c);
  // The grid slot and the drawn position are separate, so y has to be set to match row 7. The
  // column is 67 - 7 * 9 = 4.
  c->y = p.game->AREA_Y1 + 7 * 69.0;
  return c;
}

TEST(Boss4, APlainBallInRowSevenTeleportsItToTheHighestFreeRowWithALivingWizard) {
  Pelea p;
  auto c = casillaBoss4EnFilaSiete(p);
  auto b = p.boss();
  // Row 1 full except column 2, whose wizard is dead; column 6 free and alive.
  for (int col = 0; col < 9; ++col)
    if (col != 2 && col != 6) p.n->anadirObjeto(3, col, 1);
  // A copy again, since the list may change as the wizard dies. Column 2 stays open in row 1, but
  // with its wizard dead it must not be chosen.
  for (auto& m : std::vector(Escenario::de(*p.game).magos_array))
    if (m->posicion == 2) m->matarMago(false);
  c->objetoImpactadoBola(EnumID::GOLPE_FISICO, Bola::ARRIBA, *p.n->bolas.front());
  // The ball costs the boss no life; its hit only arms the ability.
  EXPECT_EQ(Boss::vidaBoss(), 40);
  ASSERT_TRUE(b->multiTimer.exists("habilidad"));
  // 180 frames until the ability fires and 6 more for the cell to vanish before it is moved.
  EXPECT_EQ(p.hastaQue([&] { return c->myPos() != 67; }, 400), 180 + 6);
  // Column 6 of row 1: 1 * 9 + 6 = 15.
  EXPECT_EQ(c->myPos(), 6 + 9);
  // The cell arrives hidden and shows itself only some frames later, so hidden here and visible
  // below are both expected.
  EXPECT_FALSE(c->visible);
  p.frames(7);
  EXPECT_TRUE(c->visible);
  EXPECT_FALSE(c->inmovil());
}

// The cell carries the teleport on its own timers: a boss gone before they fire is not called
// (the call goes through the boss's `this`: AddressSanitizer would report it) and the cell stays.
TEST(Boss4, ABossGoneBeforeItsCellsTeleportTimerFiresIsNotCalled) {
  Pelea p;
  auto c = casillaBoss4EnFilaSiete(p);
  auto b = p.boss();
  c->objetoImpactadoBola(EnumID::GOLPE_FISICO, Bola::ARRIBA, *p.n->bolas.front());
  // A negative result means the timer never appeared. The boss has to go while this timer is
  // pending, or nothing would be tested.
  ASSERT_GE(p.hastaQue([&] { return c->multiTimer.exists("desaparecerBoss"); }, 400), 0);
  {
    std::weak_ptr<Boss> vivo = b;
    b->kill();
    // The local pointer also keeps the boss alive, so it is dropped after the kill. The weak
    // pointer then confirms that the object is really destroyed.
    b.reset();
    ASSERT_TRUE(vivo.expired());
  }
  // Long enough for the pending timer to run out: it must end without moving or hiding the cell.
  p.frames(30);
  EXPECT_EQ(c->myPos(), 67);
  EXPECT_TRUE(c->visible);
  EXPECT_FALSE(c->multiTimer.exists("desaparecerBoss"));
}

TEST(Boss4, ASpellHitHighUpArmsSummonsThatTheSpellLockCancels) {
  // The run without the lock is the control: it shows that the summons do arrive, so the empty
  // list in the locked run has a meaning.
  for (bool bloqueo : {true, false}) {
    Pelea p;
    p.construirBoss(4);
    p.lanzarSinDirector();
    auto b = p.boss();
    p.frames(70);  // the launch's first advance ends
    // Indices below 27 are rows 0 to 2, the height at which a spell hit arms the summons.
    ASSERT_LT(p.boss()->casillaBoss4()->myPos(), 27);
    p.boss()->casillaBoss4()->objetoImpactado(EnumID::RAYO_HECHIZO, Objeto::IZDA);
    EXPECT_EQ(Boss::vidaBoss(), 38);
    // The lock is set after the hit has armed the ability and before it fires, so it is the state
    // at firing time that cancels the summons.
    p.n->hechizo_activo = bloqueo;
    p.frames(181);
    EXPECT_EQ(Escenario::de(*p.game).fantasmas_array.empty(), bloqueo);
    if (!bloqueo) {
      EXPECT_GE(Escenario::de(*p.game).fantasmas_array.size(), 5u);
      EXPECT_LE(Escenario::de(*p.game).fantasmas_array.size(), 10u);
      for (auto& f : Escenario::de(*p.game).fantasmas_array) {
        // 9 to 62 are rows 1 to 6: 62 = 6 * 9 + 8.
        EXPECT_GE(f->myPos(), 9);
        EXPECT_LE(f->myPos(), 62);
      }
    }
    (void)b;
  }
}

// ---- Boss 5 -------------------------------------------------------------------------------------

TEST(Boss5, ImmuneToIceAndItsIceBlocksComeBackFiveSecondsAfterTheFirstAttack) {
  Pelea p;
  p.construirBoss(5);
  p.lanzarSinDirector();
  auto b = p.boss();
  // Ice is refused outright, while lightning takes two, 50 to 48.
  p.casilla(13)->objetoImpactado(EnumID::HIELO_HECHIZO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 50);
  p.casilla(13)->objetoImpactado(EnumID::RAYO_HECHIZO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 48);
  // Wait 5 s, prepare 3 s, attack; none of the three cells below holds a block.
  EXPECT_EQ(p.hastaQue([&] { return b->multiTimer.exists("bloquesHielo"); }, 600), 480);
  // The attack cycle stands still while the blocks are due; the wait timer must be back once they
  // have returned.
  EXPECT_FALSE(b->multiTimer.exists("delay"));
  // The attack may be either kind of projectile, so the two counts are added.
  EXPECT_GT(p.cuantos<Maldicion>() + p.cuantos<PicoHielo>(), 0);
  EXPECT_EQ(p.hastaQue([&] { return Escenario::celda(31) != nullptr; }, 400), 300);
  // Cells 30 to 32 are columns 3 to 5 of row 3, directly below the three rows of the boss.
  for (int i : {30, 31, 32}) EXPECT_TRUE(dynamic_cast<BloqueHielo*>(Escenario::celda(i).get()));
  EXPECT_EQ(Escenario::de(*p.game).bloquesHielo_array.size(), 3u);
  EXPECT_TRUE(b->multiTimer.exists("delay"));
}

// ---- Boss 6 -------------------------------------------------------------------------------------

TEST(Boss6, ThePlainBallNeverHurtsAndAHitFromBelowBringsTheDirectorForward) {
  Pelea p;
  p.construirBoss(6);
  // This test needs the director, whose timer is read below, so the plain launch is used here.
  p.lanzar();
  auto b = p.boss();
  EXPECT_FALSE(b->big);
  // This boss runs no timers of its own after the launch.
  EXPECT_EQ(b->multiTimer.nTimers(), 0u);
  auto bola = p.n->bolas.front();
  for (uint32_t cara : {1u, 2u, 3u}) p.casilla(31)->objetoImpactadoBola(0, cara, *bola);
  EXPECT_EQ(Boss::vidaBoss(), 60);
  auto t = p.n->multiTimer.getTimer("gestionarNivel");
  ASSERT_TRUE(t);
  // The director's next turn is pushed well past 60 frames, so the check below can pass only if
  // the hit brings it forward.
  t->setFramesLeft(t->contador + 600);
  p.casilla(40)->objetoImpactadoBola(0, Bola::ABAJO, *bola);
  EXPECT_EQ(Boss::vidaBoss(), 60);
  EXPECT_TRUE(b->seDebeLlamarANuevasTropas_Boss6);
  EXPECT_LE(t->getFramesLeft(), 60u);
  // Reading the call also clears it, so a single hit asks for new troops once and the second read
  // returns false.
  EXPECT_TRUE(p.n->leerYLimpiarLlamadaBoss6());
  EXPECT_FALSE(b->seDebeLlamarANuevasTropas_Boss6);
  EXPECT_FALSE(p.n->leerYLimpiarLlamadaBoss6());
}

TEST(Boss6, SpellsDealTheBossTableAndExplosionsFour) {
  Pelea p;
  p.construirBoss(6);
  p.lanzarSinDirector();
  // 60 - 3 for fire, then 57 - 4 for the explosion. The same explosion from below takes nothing.
  p.casilla(31)->objetoImpactado(EnumID::FUEGO_HECHIZO, Objeto::IZDA);
  EXPECT_EQ(Boss::vidaBoss(), 57);
  p.casilla(31)->objetoImpactado(EnumID::EXPLOSION, Objeto::DCHA);
  EXPECT_EQ(Boss::vidaBoss(), 53);
  p.casilla(31)->objetoImpactado(EnumID::EXPLOSION, Objeto::ABAJO);
  EXPECT_EQ(Boss::vidaBoss(), 53);
}

}  // namespace
