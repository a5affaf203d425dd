// Grid objects: hits by impact identifier, death and its face hand-over and mana, sparks by row,
// freezing, burning, the ability cycle and the metal interrupt, the contact latch.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EscenaObjetos.h"
#include "core/EnumID.h"
#include "entities/Barricada.h"
#include "entities/BloqueHielo.h"
#include "entities/Canon.h"
#include "entities/Escenario.h"
#include "entities/Roca.h"

using namespace brakmoor;
using prueba::EscenaObjetos;
using prueba::OrcoPrueba;

namespace {

int chispas(EscenaObjetos& e) {
  int n = 0;
  for (int fila : {1, 7, 11, 13}) n += prueba::piezas(e.game->spritesBolaExplosion, fila);
  return n;
}

TEST(Objeto, AnIndestructibleObjectKeepsItsHitsAndTheMetalImpactStillInterruptsIt) {
  EscenaObjetos e;
  auto canon = std::static_pointer_cast<Canon>(e.codigo(7, 4, 2));
  auto roca = e.codigo(14, 5, 2);
  ASSERT_TRUE(canon->multiTimer.exists("habilidad"));
  for (int impacto : {0, -1, -2, -3, -4, -10, 13}) {
    canon->objetoImpactado(impacto);
    roca->objetoImpactado(impacto);
  }
  EXPECT_EQ(canon->golpes(), -1);
  EXPECT_EQ(roca->golpes(), -1);
  EXPECT_FALSE(canon->congelado);
  EXPECT_FALSE(canon->quemandose());
  EXPECT_EQ(Escenario::celda(4 + 18), canon);
  EXPECT_EQ(chispas(e), 0);
  // Metal: the pending wait is dropped and the cannon re-arms with a fresh 10 to 15 s.
  const uint32_t antes = canon->multiTimer.getTimer("habilidad")->nFrames;
  canon->objetoImpactado(EnumID::METAL_HECHIZO);
  auto t = canon->multiTimer.getTimer("habilidad");
  ASSERT_NE(t, nullptr);
  EXPECT_GE(t->nFrames, 200u);
  EXPECT_LE(t->nFrames, 300u);
  EXPECT_FALSE(t->pausado);
  EXPECT_EQ(canon->golpes(), -1);
  (void)antes;
}

TEST(Objeto, ALethalHitLeavesZeroEmptiesTheCellHandsOverTheFacesAndPaysMana) {
  EscenaObjetos e;
  auto bloque = e.codigo(9, 4, 4);
  auto izda = e.codigo(3, 3, 4), arriba = e.codigo(3, 4, 3);
  auto orco = e.poner(std::make_shared<OrcoPrueba>(1, 4), 4, 5);
  Escenario::calcularVecinos();
  bloque->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_EQ(bloque->golpes(), 2);
  bloque->objetoImpactado(EnumID::EXPLOSION);  // 4 against 2 left
  EXPECT_EQ(bloque->golpes(), 0);
  EXPECT_EQ(Escenario::celda(40), nullptr);
  EXPECT_EQ(bloque->parent(), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).bloquesHielo_array.empty());
  EXPECT_TRUE(izda->dchaLibre);
  EXPECT_TRUE(arriba->abajoLibre);
  EXPECT_TRUE(orco->arribaLibre);
  // A second hit on a removed object is ignored.
  bloque->objetoImpactado(0);
  EXPECT_EQ(bloque->golpes(), 0);

  e.nivel->mana(10);
  orco->objetoImpactado(EnumID::FUEGO_HECHIZO);
  EXPECT_EQ(orco->golpes(), 0);
  EXPECT_EQ(e.nivel->mana(), 14);
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 4);
  orco->kill();  // a second kill pays nothing more
  EXPECT_EQ(e.nivel->mana(), 14);
}

TEST(Objeto, ChallengeKillsLeaveTheManaAndCountSixForWorthlessObjects) {
  EscenaObjetos e;
  e.nivel->gobj->challenge_activado = 2;
  e.nivel->mana(50);
  auto orco = e.poner(std::make_shared<OrcoPrueba>(1, 4), 0, 0);
  auto barricada = e.codigo(3, 1, 0);
  orco->objetoImpactado(0);
  barricada->kill();
  EXPECT_EQ(e.nivel->mana(), 50);
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 4 + 6);
}

TEST(Objeto, IceOnAnIceBlockDoesNoDamageAndNoFreezeButShowsItsHitReaction) {
  EscenaObjetos e;
  auto bloque = e.codigo(9, 2, 2);
  bloque->objetoImpactado(EnumID::HIELO_HECHIZO);
  EXPECT_EQ(bloque->golpes(), 6);
  EXPECT_FALSE(bloque->congelado);
  EXPECT_EQ(prueba::piezas(e.game->spritesProyectilesParticulas, 13), 4);  // ice debris
  EXPECT_GE(prueba::piezas(e.game->spritesBolaExplosion, 11), 4);          // ice sparks
  bloque->objetoImpactado(EnumID::FUEGO_HECHIZO);
  EXPECT_EQ(bloque->golpes(), 3);
  EXPECT_EQ(bloque->tile->columna, 3);
  bloque->quemar();  // one fire hit, never burning
  EXPECT_EQ(bloque->golpes(), 0);
  EXPECT_FALSE(bloque->quemandose());
}

TEST(Objeto, SparksByRow) {
  struct Caso {
    int fila, minimo, maximo;
  };
  for (const Caso& c : {Caso{8, 0, 0}, Caso{7, 1, 1}, Caso{6, 3, 3}, Caso{3, 4, 6}, Caso{0, 4, 6}}) {
    SCOPED_TRACE(c.fila);
    EscenaObjetos e;
    auto b = e.codigo(3, 4, c.fila);
    b->objetoImpactado(0);
    EXPECT_EQ(b->golpes(), 3);
    EXPECT_GE(chispas(e), c.minimo);
    EXPECT_LE(chispas(e), c.maximo);
    EXPECT_EQ(b->tile->columna, 1);  // the barricade's damage frame
  }
}

TEST(Objeto, ReFreezingRestartsTheNineSecondsWithoutASecondOverlay) {
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoPrueba>(3), 4, 2);
  orco->objetoImpactado(EnumID::HIELO_HECHIZO);
  EXPECT_TRUE(orco->congelado);
  EXPECT_TRUE(orco->inmovil());
  EXPECT_EQ(orco->golpes(), 2);
  EXPECT_EQ(orco->tile->columna, 5);
  const int hijos = orco->numChildren();
  e.frames(100);
  orco->congelar();
  EXPECT_EQ(orco->numChildren(), hijos);
  e.frames(179);
  EXPECT_TRUE(orco->congelado);
  e.frames(1);
  EXPECT_FALSE(orco->congelado);
  EXPECT_FALSE(orco->inmovil());
  EXPECT_EQ(orco->tileHabFront, nullptr);
  EXPECT_EQ(orco->numChildren(), hijos - 1);
  EXPECT_TRUE(orco->puedeUsarHabilidad);
}

TEST(Objeto, AFrozenObjectFiresOnlyAfterTheThawPlusAFullRepeatOfTheInterruptedPhase) {
  struct Caso {
    int congelarEn;  // frames after the 2 s wait was armed
    int tras;        // frames from the thaw to the shot
  };
  // Frozen while waiting: the 40-frame wait again, then the 80-frame charge. Frozen while
  // charging: the whole charge again.
  for (const Caso& c : {Caso{20, 40 + 80}, Caso{70, 80}}) {
    SCOPED_TRACE(c.congelarEn);
    EscenaObjetos e;
    auto orco = e.poner(std::make_shared<OrcoPrueba>(3), 4, 2);
    orco->delayHabilidad(2);
    e.frames(c.congelarEn);
    orco->congelar();
    EXPECT_FALSE(orco->cargandoHabilidad);
    EXPECT_EQ(orco->tileHabBack, nullptr);
    e.frames(180);
    EXPECT_FALSE(orco->congelado);
    EXPECT_EQ(orco->disparos, 0);
    e.frames(c.tras - 1);
    EXPECT_EQ(orco->disparos, 0);
    e.frames(1);
    EXPECT_EQ(orco->disparos, 1);
    EXPECT_TRUE(orco->puedeUsarHabilidad);
  }
}

TEST(Objeto, FireThawsFirstThenBurnsEveryThreeSecondsUntilDeath) {
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoPrueba>(3), 4, 2);
  orco->congelar();
  orco->quemar(Objeto::ABAJO);
  EXPECT_FALSE(orco->congelado);
  EXPECT_TRUE(orco->quemandose());
  EXPECT_EQ(orco->golpes(), 2);
  EXPECT_NE(orco->fuego, nullptr);
  EXPECT_EQ(orco->fuego->fila, 16);
  // A freeze after a thaw by fire is a whole new freeze, with its overlay.
  orco->congelar();
  ASSERT_NE(orco->tileHabFront, nullptr);
  EXPECT_EQ(orco->tileHabFront->fila, 15);
  e.frames(59);
  EXPECT_EQ(orco->golpes(), 2);
  e.frames(1);  // the tick thaws and burns again
  EXPECT_FALSE(orco->congelado);
  EXPECT_EQ(orco->golpes(), 1);
  e.frames(60);
  EXPECT_EQ(orco->golpes(), 0);
  EXPECT_EQ(Escenario::celda(4 + 18), nullptr);
  e.frames(200);  // no tick after death
  EXPECT_EQ(orco->golpes(), 0);
}

TEST(Objeto, ABarricadeBurnsEveryTwoSecondsAndKeepsItsFrameWhenFrozen) {
  EscenaObjetos e;
  auto b = e.codigo(3, 4, 2);
  b->objetoImpactado(0);
  b->congelar();
  EXPECT_EQ(b->tile->columna, 1);
  b->quemar();
  EXPECT_EQ(b->golpes(), 2);
  e.frames(39);
  EXPECT_EQ(b->golpes(), 2);
  e.frames(1);
  EXPECT_EQ(b->golpes(), 1);
  EXPECT_EQ(b->tile->columna, 3);
  e.frames(40);
  EXPECT_TRUE(Escenario::de(*e.game).barricadas_array.empty());
}

TEST(Objeto, TheAbilityCycleAndItsErrors) {
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoPrueba>(), 4, 2);
  orco->delayHabilidad(1);
  EXPECT_FALSE(orco->puedeUsarHabilidad);
  EXPECT_TRUE(orco->isTimerActive());
  try {
    orco->delayHabilidad(1);
    FAIL();
  } catch (const std::runtime_error& err) {
    EXPECT_EQ(std::string(err.what()),
              "Objeto- ERROR?: ha llamado a esta funcion estando puedeUsarHabilidad a false");
  }
  orco->puedeUsarHabilidad = true;
  try {
    orco->delayHabilidad(1);
    FAIL();
  } catch (const std::runtime_error& err) {
    EXPECT_EQ(std::string(err.what()),
              "ERROR?: hemos llamado a delayHabilidad con un delay ya en marcha");
  }
  orco->puedeUsarHabilidad = false;
  e.frames(20);
  EXPECT_TRUE(orco->cargandoHabilidad);
  ASSERT_NE(orco->tileHabFront, nullptr);
  EXPECT_EQ(orco->tileHabFront->y, 45);
  EXPECT_EQ(orco->tileHabBack->y, 30);
  EXPECT_LT(orco->getChildIndex(orco->tileHabBack.get()), orco->getChildIndex(orco->tile.get()));
  EXPECT_GT(orco->getChildIndex(orco->tileHabFront.get()), orco->getChildIndex(orco->tile.get()));
  e.frames(80);
  EXPECT_EQ(orco->disparos, 1);
  EXPECT_FALSE(orco->cargandoHabilidad);
  EXPECT_TRUE(orco->puedeUsarHabilidad);
  EXPECT_EQ(orco->tileHabFront, nullptr);
  // The metal interrupt sends a charging object back to idle; this kind does not re-arm.
  orco->iniciarCargaHabilidad();
  orco->interrumpir();
  EXPECT_TRUE(orco->puedeUsarHabilidad);
  EXPECT_FALSE(orco->multiTimer.exists("habilidad"));
  EXPECT_EQ(orco->tile->columna, 0);
}

TEST(Objeto, EsperarHoldsEveryTimerAndReanudarRunsThemOnlyWithTheBallInPlay) {
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoPrueba>(5), 4, 2);
  orco->delayHabilidad(1);
  orco->quemar();
  orco->esperar();
  e.frames(300);
  EXPECT_EQ(orco->golpes(), 4);
  EXPECT_EQ(orco->disparos, 0);
  e.nivel->bolaLanzada = false;
  orco->reanudar();
  e.frames(300);
  EXPECT_EQ(orco->golpes(), 4);
  e.nivel->bolaLanzada = true;
  orco->reanudar();
  e.frames(60);
  EXPECT_EQ(orco->golpes(), 3);
  EXPECT_EQ(orco->disparos, 0);
  e.frames(40);  // the 20-frame wait, then the 80-frame charge
  EXPECT_EQ(orco->disparos, 1);
}

TEST(Objeto, TheContactLatchClearsOnTheFirstFrameWithoutOverlap) {
  EscenaObjetos e;
  auto b = e.codigo(3, 4, 2);
  auto bola = e.bola(b->x + 10, b->y + 10);
  b->contactoBola();
  e.frames(3);
  EXPECT_TRUE(b->contactoConBola);
  b->pausar();
  bola->x = 0;
  e.frames(3);
  EXPECT_TRUE(b->contactoConBola);  // the check stops while paused; the latch stays
  b->reanudar();
  e.frames(1);
  EXPECT_FALSE(b->contactoConBola);
}

TEST(Objeto, ShieldHoldByIceBlocks) {
  // The shield orc's rule: two or more ice blocks among its top, right and left neighbours.
  struct OrcoRetenido : OrcoPrueba {
    bool inmovil() const override { return retenidoPorHielo() || Enemigo::inmovil(); }
    using Enemigo::inmovil;
  };
  EscenaObjetos e;
  auto orco = e.poner(std::make_shared<OrcoRetenido>(), 4, 4);
  EXPECT_FALSE(orco->inmovil());
  e.codigo(9, 3, 4);
  EXPECT_FALSE(orco->inmovil());
  auto arriba = e.codigo(9, 4, 3);
  EXPECT_TRUE(orco->inmovil());
  arriba->kill();
  Escenario::ponerEnCelda(31, nullptr);
  EXPECT_FALSE(orco->inmovil());
  e.codigo(9, 5, 4);
  EXPECT_TRUE(orco->inmovil());
  e.codigo(9, 4, 5);  // below does not count
  EXPECT_FALSE(orco->congelado);
}

}  // namespace

// Neither its contact check nor its ability timer reaches an object once it is killed, or
// destroyed without a kill (the calls go through a raw `this`: AddressSanitizer would report one
// on a freed object).
TEST(Objeto, AKilledOrDestroyedObjectIsNeverCalledAgainByItsContactCheckOrItsTimers) {
  for (bool destruir : {false, true}) {
    SCOPED_TRACE(destruir ? "destroyed" : "killed");
    EscenaObjetos e;
    auto orco = e.poner(std::make_shared<OrcoPrueba>(), 4, 2);
    auto bola = e.bola(orco->x + 10, orco->y + 10);
    orco->contactoBola();
    orco->delayHabilidad(1);
    e.frames(2);
    ASSERT_TRUE(orco->contactoConBola);
    ASSERT_TRUE(orco->isTimerActive());
    const Objeto* identidad = orco.get();
    ASSERT_TRUE(e.stage->frames().isSubscribed({identidad, "comprobarContacto"}));
    bola->x = 0;  // a check still running would clear the latch on the next frame
    if (destruir) {
      std::weak_ptr<Objeto> vivo = orco;
      Escenario::ponerEnCelda(4 + 9 * 2, nullptr);
      orco->removeFromParent();
      orco.reset();
      ASSERT_TRUE(vivo.expired());
    } else {
      orco->kill();
    }
    e.frames(6 * 20);  // past the wait and the charge of the ability
    EXPECT_FALSE(e.stage->frames().isSubscribed({identidad, "comprobarContacto"}));
    if (!destruir) {
      EXPECT_TRUE(orco->contactoConBola);
      EXPECT_EQ(orco->disparos, 0);
      EXPECT_FALSE(orco->multiTimer.subscribed());
    }
  }
}
