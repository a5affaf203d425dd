// The ghost orc (spirit, resurrection, skull) and the bomb orc (walk, bombs, explosion).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "EscenaOrcos.h"
#include "core/EnumID.h"
#include "entities/BloqueHielo.h"
#include "entities/Escenario.h"
#include "entities/OrcoBomba.h"
#include "entities/OrcoFantasma.h"
#include "entities/RayoMuerte.h"

using namespace brakmoor;
using prueba::EscenaOrcos;
using prueba::OpcionesOrcos;

namespace {

// ---- Ghost --------------------------------------------------------------------------------------

TEST(Fantasma, ALoneGhostKilledByAPlainHitVanishesAtOnceAndPaysOnce) {
  EscenaOrcos e;
  // The arguments are the cell code, the column and the row, both counted from 0 on a board nine
  // cells wide, so column 4 of row 3 is cell 4 + 27 = 31.
  auto g = e.codigo<OrcoFantasma>(8, 4, 3);
  g->objetoImpactado(EnumID::GOLPE_FISICO);
  EXPECT_EQ(g->parent(), nullptr);
  EXPECT_EQ(Escenario::celda(4 + 27), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).fantasmas_array.empty());
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 4);
}

// A plain hit turns a ghost into a spirit as long as a solid ghost stands beside it. The spirit
// keeps its cell and its place in fantasmas_array and ignores hits. Once its last solid neighbour
// falls, nothing holds the spirit and both leave together.
TEST(Fantasma, TwoAdjacentGhostsTheFirstBecomesASpiritTheSecondTakesItAlong) {
  EscenaOrcos e;
  auto a = e.codigo<OrcoFantasma>(8, 4, 3);
  auto b = e.codigo<OrcoFantasma>(8, 5, 3);
  a->objetoImpactado(EnumID::GOLPE_FISICO);
  EXPECT_TRUE(a->esEtereo);
  EXPECT_NE(a->parent(), nullptr);
  EXPECT_EQ(Escenario::celda(4 + 27), a);
  EXPECT_EQ(Escenario::de(*e.game).fantasmas_array.size(), 2u);
  EXPECT_FALSE(a->puedeUsarHabilidad);
  // The payment waits for the final death: 0 here, then 2 x 4 = 8 once b has fallen too.
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 0);
  // A hit on a spirit does nothing.
  a->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_TRUE(a->esEtereo);
  EXPECT_NE(a->parent(), nullptr);
  b->objetoImpactado(EnumID::GOLPE_FISICO);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).fantasmas_array.empty());
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 8);
  // The lone spirit's vanish effect.
  EXPECT_EQ(prueba::piezas(e.game->spritesObjetosHabilidad, 9), 1);
}

TEST(Fantasma, TheMagicBoltAndFireKillForGoodEvenBesideASolidGhost) {
  // The two impacts enter by different methods, fire through quemar and the bolt through
  // objetoImpactado, and both must skip the spirit state.
  for (int impacto : {EnumID::PROYECTIL_MAGICO_HECHIZO, EnumID::FUEGO_HECHIZO}) {
    EscenaOrcos e;
    auto a = e.codigo<OrcoFantasma>(8, 4, 3);
    auto b = e.codigo<OrcoFantasma>(8, 4, 4);
    if (impacto == EnumID::FUEGO_HECHIZO) a->quemar(0);
    else a->objetoImpactado(impacto);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->quemandose());
    EXPECT_NE(b->parent(), nullptr);
    EXPECT_FALSE(b->esEtereo);
  }
}

TEST(Fantasma, AGhostIsNeverFrozen) {
  EscenaOrcos e;
  auto a = e.codigo<OrcoFantasma>(8, 4, 3);
  a->congelar();
  EXPECT_FALSE(a->congelado);
  EXPECT_FALSE(a->inmovil());
}

// One run of the resurrection. The skull's speed goes with the row, 16 from row 1 and 15 from row
// 3, and is the same at 20 and 60 fps.
struct Resurreccion {
  double fps;
  int fila;
  int velocidadCalavera;
};

TEST(Fantasma, ASpiritComesBackAfterFiveAndAHalfSecondsAndFiresOneSkull) {
  for (const Resurreccion r : {Resurreccion{20, 1, 16}, Resurreccion{60, 1, 16},
                               Resurreccion{20, 3, 15}, Resurreccion{60, 3, 15}}) {
    SCOPED_TRACE(std::to_string(r.fps) + " fps row " + std::to_string(r.fila));
    EscenaOrcos e({.fps = r.fps});
    // Column 1: the skull's path misses the board.
    auto a = e.codigo<OrcoFantasma>(8, 1, r.fila);
    // This neighbour is not hit and stays solid; without it the first ghost would vanish at the
    // hit and there would be nothing to revive.
    e.codigo<OrcoFantasma>(8, 2, r.fila);
    EXPECT_FALSE(a->multiTimer.exists("habilidad"));  // a ghost that never died never fires
    a->objetoImpactado(EnumID::GOLPE_FISICO);
    ASSERT_TRUE(a->esEtereo);
    EXPECT_EQ(e.framesHasta([&] { return !a->esEtereo; }),
              static_cast<int>(std::ceil(r.fps * 5.5)));  // 110 at 20 fps, 330 at 60
    EXPECT_EQ(a->golpes(), 0);
    EXPECT_EQ(a->tile->columna, 0);
    auto t = a->multiTimer.getTimer("habilidad");
    ASSERT_NE(t, nullptr);
    // The wait isn't a fixed number, so it is read from the timer and just held between 2 and 4
    // seconds, that is 40 to 80 frames at 20 fps.
    const int espera = static_cast<int>(t->nFrames);
    EXPECT_GE(espera, e.f(2));
    EXPECT_LE(espera, e.f(4));
    // When the timer ends the ghost still charges for 4 seconds, so at 20 fps a wait of 50 frames
    // puts the skull on the board 50 + 80 = 130 frames after this point.
    EXPECT_EQ(e.framesHasta([&] { return !Escenario::de(*e.game).proyectiles_array.empty(); }),
              espera + e.f(4));
    auto calaveras = e.proyectiles<RayoMuerte>();
    ASSERT_EQ(calaveras.size(), 1u);
    EXPECT_EQ(calaveras[0]->velocidad, r.velocidadCalavera);
    EXPECT_EQ(calaveras[0]->mago.lock(), e.mago(1));
    EXPECT_DOUBLE_EQ(calaveras[0]->x, a->x + a->width() / 2);
    EXPECT_TRUE(a->puedeUsarHabilidad);
    EXPECT_FALSE(a->multiTimer.exists("habilidad"));  // once per resurrection
    // The skull flies to the wizard of its column and kills it.
    EXPECT_GT(e.framesHasta([&] { return !e.mago(1); }), 0);
    EXPECT_EQ(e.magosVivos(), 8);
    EXPECT_TRUE(e.proyectiles<RayoMuerte>().empty());
    // One hit sends it back to a spirit (its neighbour is still solid).
    a->objetoImpactado(EnumID::GOLPE_FISICO);
    EXPECT_TRUE(a->esEtereo);
  }
}

TEST(Fantasma, TheSkullAimsAtTheNearestLivingWizardWhenItsOwnColumnIsEmpty) {
  EscenaOrcos e;
  auto a = e.codigo<OrcoFantasma>(8, 0, 3);
  e.mago(0)->matarMago(false);
  EXPECT_EQ(a->elegirObjetivo(), e.mago(1));
  e.mago(4)->matarMago(false);
  auto b = e.codigo<OrcoFantasma>(8, 4, 3);
  std::set<int> vistos;
  // Wizards 3 and 5 are both one column away from the empty column 4, and the choice between them
  // varies from call to call. Forty draws gathered in a set have to show both and nobody further
  // off.
  for (int i = 0; i < 40; ++i) vistos.insert(b->elegirObjetivo()->posicion);
  EXPECT_EQ(vistos, (std::set<int>{3, 5}));
  // The loop runs over a copy because a killed wizard leaves magos_array, and erasing from the
  // array while walking it would break the iteration.
  for (auto& m : std::vector(Escenario::de(*e.game).magos_array)) m->matarMago(false);
  EXPECT_EQ(b->elegirObjetivo(), nullptr);
  b->lanzarHabilidad();  // no wizard left: no skull
  EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
}

TEST(Fantasma, ASpiritWhoseSolidNeighbourMovesAwayVanishesAfterItsAdvance) {
  EscenaOrcos e;
  auto a = e.codigo<OrcoFantasma>(8, 4, 3);
  auto b = e.codigo<OrcoFantasma>(8, 5, 3);
  a->objetoImpactado(EnumID::GOLPE_FISICO);
  ASSERT_TRUE(a->esEtereo);
  a->ordenarAvance();  // into row 4, away from its only solid neighbour
  e.frames(e.f(1) + 2);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_NE(b->parent(), nullptr);
}

// ---- Bomb orc -------------------------------------------------------------------------------------

TEST(Bomba, ThePathIsFreeOnlyWithEveryCellBelowEmptyAndNeverInTheLastRow) {
  EscenaOrcos e;
  auto b = e.codigo<OrcoBomba>(13, 4, 3);
  EXPECT_TRUE(b->estaElCaminoLibre());
  // The obstacle is four rows below the orc, so the answer depends on the whole column and not
  // just on the next cell.
  auto obst = e.codigo<Objeto>(3, 4, 7);
  EXPECT_FALSE(b->estaElCaminoLibre());
  obst->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_TRUE(b->estaElCaminoLibre());
  auto ultima = e.codigo<OrcoBomba>(13, 2, 8);
  EXPECT_FALSE(ultima->estaElCaminoLibre());
}

// One walk and its outcome. Of columnasBomba the test reads the size, which is the number of
// throws; where the bombs land shows in magosMuertos.
struct Camino {
  double fps;
  int columna;
  std::vector<int> columnasBomba;
  std::vector<int> magosMuertos;
};

TEST(Bomba, ChargesWalksDownItsColumnAndBombsTheWizards) {
  // A bomb kills the wizard of its column and those on either side. From column 4 the bombs go to
  // 3 and 5 and kill 2 to 4 and 4 to 6, five in total. From column 0 or 8 one of the two targets
  // is off the board, so a single bomb kills three.
  const std::vector<Camino> tabla{{20, 4, {3, 5}, {2, 3, 4, 5, 6}},
                                  {60, 4, {3, 5}, {2, 3, 4, 5, 6}},
                                  {20, 0, {1}, {0, 1, 2}},
                                  {60, 8, {7}, {6, 7, 8}}};
  for (const auto& c : tabla) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps column " + std::to_string(c.columna));
    EscenaOrcos e({.fps = c.fps});
    auto b = e.codigo<OrcoBomba>(13, c.columna, 5);
    b->iniciarCargaHabilidad();
    EXPECT_EQ(e.framesHasta([&] { return b->kamikaze; }), e.f(4));
    EXPECT_FALSE(b->puedeUsarHabilidad);
    EXPECT_FALSE(b->cargandoHabilidad);
    EXPECT_EQ(Escenario::celda(c.columna + 54), b);  // one row down at once
    EXPECT_DOUBLE_EQ(b->SEGUNDOS_AVANCE, 1.5);
    // Three rows of 1.5 s each.
    const int llegada = e.framesHasta([&] { return Escenario::celda(c.columna + 72) == b &&
                                                   !b->avanzando(); });
    EXPECT_NEAR(llegada, 3 * 1.5 * c.fps, 2);
    EXPECT_FALSE(b->kamikaze);
    EXPECT_EQ(e.nivel->gobj->info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea, 1);
    // The optional gets its value when the throwing starts; the lines below dereference it, so the
    // test must stop here without one.
    ASSERT_TRUE(b->bombasPorLanzar.has_value());
    // The first bomb 12 frames after the throw starts, the second one second later.
    EXPECT_EQ(e.framesHasta([&] {
                return b->bombasPorLanzar->size() + 1 == c.columnasBomba.size();
              }),
              int(OrcoBomba::FRAMES_BOOM));
    e.frames(e.f(6));
    EXPECT_TRUE(b->bombasPorLanzar->empty());
    std::vector<int> vivos;
    for (auto& m : Escenario::de(*e.game).magos_array) vivos.push_back(m->posicion);
    for (int m : c.magosMuertos)
      EXPECT_EQ(std::count(vivos.begin(), vivos.end(), m), 0) << "wizard " << m;
    EXPECT_EQ(vivos.size(), 9 - c.magosMuertos.size());
    EXPECT_FALSE(b->puedeUsarHabilidad);
    EXPECT_NE(b->parent(), nullptr);  // stays as an inert target
    EXPECT_EQ(prueba::piezas(e.game->spritesProyectilesParticulas, 14), 0);  // the bombs are gone
  }
}

TEST(Bomba, AWalkingBombOrcWhoseColumnGetsBlockedWaitsUntilResumedOrThawed) {
  EscenaOrcos e;
  auto b = e.codigo<OrcoBomba>(13, 4, 3);
  b->iniciarCargaHabilidad();
  e.frames(e.f(4));
  ASSERT_TRUE(b->kamikaze);
  // The end of the charge has already put the orc in row 4, so row 6 blocks it two cells ahead.
  auto obst = e.codigo<Objeto>(3, 4, 6);
  e.frames(e.f(5));
  EXPECT_EQ(Escenario::celda(4 + 36), b);  // a blocked column: it stays in row 4
  EXPECT_FALSE(b->avanzando());
  EXPECT_EQ(b->tile->columna, 12);
  obst->objetoImpactado(EnumID::EXPLOSION);
  e.frames(e.f(3));
  EXPECT_EQ(Escenario::celda(4 + 36), b);  // a free path alone does not restart it
  b->pausar();
  // reanudar looks at the column again and restarts the walk; the freed path had no effect until
  // then.
  b->reanudar();
  EXPECT_TRUE(b->avanzando());
  // Two seconds hold one step of 1.5 s into row 5 and the start of the next, which already takes
  // the cell in row 6.
  e.frames(e.f(2));
  EXPECT_EQ(Escenario::celda(4 + 54), b);
  // Frozen on the way: it holds, the thaw carries on.
  b->congelar();
  e.frames(e.f(3));
  EXPECT_EQ(Escenario::celda(4 + 54), b);  // the step under way ends, no new one
  EXPECT_FALSE(b->avanzando());
  b->quemar(0);  // a fire hit thaws it
  EXPECT_FALSE(b->congelado);
  EXPECT_TRUE(b->avanzando());
  EXPECT_FALSE(b->puedeUsarHabilidad);
  // Burning while walking ticks every 2 s.
  EXPECT_EQ(int(b->multiTimer.getTimer("quemado")->nFrames), e.f(2));
}

TEST(Bomba, TheWalkWaitsWhileTheBallIsNotInPlay) {
  EscenaOrcos e;
  auto b = e.codigo<OrcoBomba>(13, 4, 3);
  // lanzarHabilidad skips the charge and sets kamikaze even with the ball out of play, so the
  // intent to walk is kept and reanudar can act on it once the ball is back.
  e.nivel->bolaLanzada = false;
  b->lanzarHabilidad();
  EXPECT_TRUE(b->kamikaze);
  EXPECT_FALSE(b->avanzando());
  e.nivel->bolaLanzada = true;
  b->reanudar();
  EXPECT_TRUE(b->avanzando());
}

TEST(Bomba, ItsExplosionHitsTheFourNeighboursOnceAndChainsIntoAnotherBombOrc) {
  EscenaOrcos e;
  auto b = e.codigo<OrcoBomba>(13, 4, 4);
  auto otra = e.codigo<OrcoBomba>(13, 5, 4);
  auto hielo = e.codigo<BloqueHielo>(9, 3, 4);
  auto arriba = e.codigo<Objeto>(3, 4, 3);
  auto vecinoDeOtra = e.codigo<BloqueHielo>(9, 6, 4);
  auto abajo = e.codigo<BloqueHielo>(9, 4, 5);
  b->objetoImpactado(EnumID::GOLPE_FISICO);
  EXPECT_EQ(b->golpes(), 2);
  b->objetoImpactado(EnumID::EXPLOSION);  // 4 damage
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(otra->parent(), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).orcosBomba_array.empty());
  // A block hit twice would be gone, since 6 - 4 leaves 2 and a second blast deals 4 more; the 2
  // proves a single hit.
  EXPECT_EQ(hielo->golpes(), 2);         // 6 less one blast
  EXPECT_EQ(vecinoDeOtra->golpes(), 2);  // hit by the second blast only
  EXPECT_EQ(abajo->golpes(), 2);
  EXPECT_EQ(arriba->parent(), nullptr);  // a barricade of one hit
  EXPECT_GE(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 6);  // both bomb orcs paid
}

TEST(Bomba, PendingThrowsEndWithTheOrcButABombInFlightStillLands) {
  EscenaOrcos e;
  auto b = e.codigo<OrcoBomba>(13, 4, 8);
  b->animacionLanzamiento();
  e.frames(int(OrcoBomba::FRAMES_BOOM));
  EXPECT_EQ(b->bombasPorLanzar->size(), 1u);
  b->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_EQ(b->parent(), nullptr);
  e.frames(e.f(4));
  // Two bombs from column 4 would kill five wizards; one bomb kills three, whichever side it goes
  // to.
  int muertos = 9 - e.magosVivos();
  EXPECT_EQ(muertos, 3);  // one bomb landed, the second was never thrown
}

}  // namespace

namespace {

TEST(Bomba, TheWalkShowsItsOwnFramesOnly) {
  for (double fps : {20.0, 60.0}) {
    EscenaOrcos e({.fps = fps});
    auto b = e.codigo<OrcoBomba>(13, 4, 1);
    b->iniciarCargaHabilidad();
    e.frames(e.f(4));
    ASSERT_TRUE(b->kamikaze);
    std::set<int> vistos;
    // Sampling frame by frame over 3 seconds, two steps of 1.5 s, catches even a tile that shows
    // for a single frame; a stray one would add its column to the set.
    for (int i = 0; i < e.f(3); ++i) {
      e.frames(1);
      vistos.insert(b->tile->columna);
    }
    EXPECT_EQ(vistos, (std::set<int>{12, 13, 14}));
  }
}

}  // namespace
