// Projectiles: hit lists and first touches, the stuck spear, removal below the screen, headings,
// aimed kinds, the cannonball's side kills, the magic bolt and the spell lock, pausing, the dump.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "EscenaOrcos.h"
#include "core/EnumID.h"
#include "entities/BalaCanon.h"
#include "entities/Escenario.h"
#include "entities/Lanza.h"
#include "entities/Maldicion.h"
#include "entities/OrcoRaso.h"
#include "entities/PicoHielo.h"
#include "entities/Piedra.h"
#include "entities/ProyectilMagico.h"
#include "entities/RayoMuerte.h"
#include "platform/tween/TargetTweens.h"

using namespace brakmoor;
using prueba::EscenaOrcos;
using prueba::OpcionesOrcos;

namespace {

// Builds the projectile, places it and only then hands it to Proyectil::lanzar, so its starting
// point is set before it enters play. The returned pointer keeps the object alive after the scene
// has dropped it, which is why the tests can still ask a finished projectile for muerto(), y or
// parent().
template <class T, class... A>
std::shared_ptr<T> lanzar(double x, double y, A&&... args) {
  auto p = std::make_shared<T>(std::forward<A>(args)...);
  p->x = x;
  p->y = y;
  Proyectil::lanzar(p);
  return p;
}

// The spear falls from x 330 onto the board. The flying spear then leaves the projectile list, and
// a stuck one is held by the board in lanzasClavadas. The waits go through e.f, so the same
// timeline holds at both frame rates.
TEST(Proyectil, ASpearCaughtByTheBoardSticksShakesWaitsAndFades) {
  for (double fps : {20.0, 60.0}) {
    SCOPED_TRACE(fps);
    EscenaOrcos e({.fps = fps});
    auto l = lanzar<Lanza>(330, 600);
    const int n = e.framesHasta([&] { return l->muerto(); });
    EXPECT_GT(n, 0);
    EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
    EXPECT_EQ(e.nivel->gobj->info_lanzasRecogidas, 1);
    EXPECT_EQ(e.magosVivos(), 9);
    ASSERT_EQ(e.tabla->lanzasClavadas.size(), 1u);
    auto c = e.tabla->lanzasClavadas[0];
    EXPECT_TRUE(c->clavada);
    EXPECT_EQ(e.tabla->getChildIndex(c.get()), 0);  // behind the board's other children
    // Its lower edge rests at y 9 in the board's own coordinates, whatever the height of the
    // picture.
    EXPECT_DOUBLE_EQ(c->y, 9 - c->height());
    // The picture starts on column 4 and is back on column 0 after e.f(1), still fully opaque. The
    // fade shows after a further e.f(2), and the spear is gone after another e.f(2) with two spare
    // frames.
    EXPECT_EQ(c->tile->columna, 4);
    EXPECT_EQ(c->impactaCon.size(), 0u);
    e.frames(e.f(1));
    EXPECT_EQ(c->tile->columna, 0);
    EXPECT_DOUBLE_EQ(c->alpha, 1);
    e.frames(e.f(2));
    EXPECT_LT(c->alpha, 1);
    e.frames(e.f(2) + 2);
    EXPECT_TRUE(e.tabla->lanzasClavadas.empty());
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_FALSE(c->enVuelo());
  }
}

// The offset from the board's x is kept up to 75 either way: 420 - 320 = 100 becomes 75, 230 - 320
// = -90 becomes -75, and 350 - 320 = 30 stays. clavarEscudo is called directly, so no flight is
// involved.
TEST(Proyectil, AStuckSpearSitsWithinSeventyFivePixelsOfTheBoardCentre) {
  for (const auto& [desde, esperado] : {std::pair{320.0 + 100, 75.0}, std::pair{320.0 - 90, -75.0},
                                       std::pair{320.0 + 30, 30.0}}) {
    EscenaOrcos e;
    e.tabla->x = 320;
    auto l = lanzar<Lanza>(desde, 600);
    Lanza& lanza = *l;
    lanza.clavarEscudo(*e.tabla);
    ASSERT_EQ(e.tabla->lanzasClavadas.size(), 1u);
    EXPECT_DOUBLE_EQ(e.tabla->lanzasClavadas[0]->x, esperado);
  }
}

// With no board in the scene nothing can catch the spear, so it reaches the wizards' row. Of nine
// wizards, eight remain, and the caught-spear counter stays at zero.
TEST(Proyectil, ASpearReachingAWizardKillsItAndOnlyIt) {
  EscenaOrcos e({.tabla = false});
  auto m = e.mago(2);
  auto l = lanzar<Lanza>(m->x + 30, 600);
  EXPECT_GT(e.framesHasta([&] { return l->muerto(); }), 0);
  EXPECT_EQ(e.mago(2), nullptr);
  EXPECT_EQ(e.magosVivos(), 8);
  EXPECT_EQ(e.nivel->gobj->info_lanzasRecogidas, 0);
}

TEST(Proyectil, AWizardDeadSinceTheThrowIsNoLongerHit) {
  EscenaOrcos e({.tabla = false});
  auto l = lanzar<Lanza>(e.mago(2)->x + 30, 600);
  // The wizard dies after the throw, when the spear is already in flight above it, so this checks
  // that the hit list drops a target that has died since. The count of 8 comes from this kill
  // alone.
  e.mago(2)->matarMago(false);
  EXPECT_GT(e.framesHasta([&] { return l->muerto(); }), 0);
  EXPECT_EQ(e.magosVivos(), 8);
  EXPECT_GT(l->y, 960);  // it fell through and was removed below the line
}

TEST(Proyectil, AProjectileBelowTheFixedLineIsRemoved) {
  for (double fps : {20.0, 60.0}) {
    EscenaOrcos e({.fps = fps, .tabla = false, .magos = false});
    auto orbe = lanzar<Maldicion>(320, 900, 1u);
    const double alto = orbe->height();
    int n = e.framesHasta([&] { return orbe->muerto(); });
    ASSERT_GT(n, 0);
    EXPECT_GT(orbe->y, 960 + alto);
    // One step earlier the orb had not yet passed the limit, so it was removed on the first frame
    // beyond it. A step at speed 15 is 22.5 pixels at 20 frames a second and 7.5 at 60.
    EXPECT_LE(orbe->y - Proyectil::pasoPorFrame(15), 960 + alto);
    EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
    EXPECT_FALSE(orbe->enVuelo());
  }
}

TEST(Proyectil, WithNoLevelAProjectileRemovesItself) {
  EscenaOrcos e;
  auto l = lanzar<Lanza>(100, 100);
  // The level ends for good (nothing holds it); a fresh one waits for the scene's teardown.
  e.game->nivel.reset();
  // The assignment releases the scene's own pointer to the old level, the other one having been
  // reset above. decltype(*e.nivel) is a reference type, so the reference must be stripped before
  // make_shared can build the same class.
  e.nivel = std::make_shared<std::remove_reference_t<decltype(*e.nivel)>>();
  e.frames(1);
  EXPECT_TRUE(l->muerto());
  EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
  // Given to the game only after the checks: set any earlier, the frame step would find a level
  // and the case would not arise.
  e.game->ponerNivel(e.nivel);
}

// A projectile killed in flight, or destroyed without a kill, is never stepped again (the step
// goes through a raw `this`: AddressSanitizer would report a step on a freed one).
TEST(Proyectil, AProjectileKilledOrDestroyedInFlightIsNeverSteppedAgain) {
  for (bool destruir : {false, true}) {
    SCOPED_TRACE(destruir ? "destroyed" : "killed");
    EscenaOrcos e;
    auto l = lanzar<Lanza>(100, 100);
    e.frames(1);
    ASSERT_TRUE(l->enVuelo());
    const double y = l->y;
    // Kept as a plain address because the object is gone in the destroyed case. It serves only as
    // the key of the frame subscription and is never dereferenced.
    const Proyectil* identidad = l.get();
    if (destruir) {
      std::weak_ptr<Proyectil> vivo = l;
      // The list, the display parent and the local pointer each have to let go before the object
      // is destroyed, and the weak pointer proves that nothing else owned it.
      std::erase(Escenario::de(*e.game).proyectiles_array, l);
      l->removeFromParent();
      l.reset();
      ASSERT_TRUE(vivo.expired());
    } else {
      l->kill();
    }
    e.frames(5);
    EXPECT_FALSE(e.stage->frames().isSubscribed({identidad, "accionesFrame"}));
    if (!destruir) {
      EXPECT_EQ(l->y, y);
      EXPECT_FALSE(l->enVuelo());
    }
  }
}

// Speeds are stated for 30 frames a second and scaled to the real rate. The spear, at 24, moves 36
// pixels a frame at 20 fps, 24 at 30 and 12 at 60, so it covers the same distance per second.
TEST(Proyectil, TheMoveIsSpeedTimesThirtyOverTheFrameRate) {
  for (double fps : {20.0, 30.0, 60.0}) {
    EscenaOrcos e({.fps = fps, .tabla = false, .magos = false});
    auto l = lanzar<Lanza>(100, 100);
    e.frames(1);
    EXPECT_DOUBLE_EQ(l->y, 100 + 24 * 30 / fps);
    auto r = lanzar<RayoMuerte>(100, 100);
    r->direccion(0);
    e.frames(1);
    // Heading 0 points right, so only x changes. A tolerance is used because the step of a headed
    // projectile comes from a sine and a cosine.
    EXPECT_NEAR(r->x, 100 + 20 * 30 / fps, 1e-9);
    EXPECT_NEAR(r->y, 100, 1e-9);
  }
}

TEST(Proyectil, TheHeadingIsBroughtIntoRangeByOneStep) {
  EscenaOrcos e;
  auto r = std::make_shared<RayoMuerte>();
  // A single 360 is added or taken away, so values more than one turn out stay outside the range:
  // 800 gives 440 and -400 gives -40. Exactly 360 and -360 both give 0.
  const std::vector<std::pair<double, double>> tabla{
      {90, 90}, {360, 0}, {361, 1}, {-90, 270}, {-360, 0}, {0, 0}, {800, 440}, {-400, -40}};
  for (const auto& [entra, sale] : tabla) {
    r->direccion(entra);
    EXPECT_DOUBLE_EQ(r->direccion(), sale) << entra;  // one step only, no clamp
  }
  r->x = 100;
  r->y = 100;
  // The target's fractions are dropped first: (200.9, 100.7) counts as (200, 100), level with the
  // origin, hence exactly 0. The result is the raw angle, so straight up is -90 and not 270.
  EXPECT_DOUBLE_EQ(r->direccionHacia(200.9, 100.7), 0);
  EXPECT_DOUBLE_EQ(r->direccionHacia(100, 0), -90);
}

// The heading is applied to tile alone, while the projectile and its area keep rotation 0. The hit
// box therefore measures 54 by 42 at every heading tried, and collisions do not depend on the
// angle.
TEST(Proyectil, OnlyThePictureTurnsTheHitBoxStaysAxisAligned) {
  EscenaOrcos e;
  auto p = std::make_shared<PicoHielo>();
  for (double d : {0.0, 45.0, 90.0, 200.0}) {
    p->direccion(d);
    EXPECT_DOUBLE_EQ(p->rotation, 0);
    EXPECT_DOUBLE_EQ(p->area->rotation, 0);
    EXPECT_DOUBLE_EQ(p->tile->rotation, d);
    auto caja = p->area->getBounds(p.get());
    EXPECT_DOUBLE_EQ(caja.w, 54);
    EXPECT_DOUBLE_EQ(caja.h, 42);
  }
  // The picture points forward from the origin along the heading.
  p->direccion(90);
  // At heading 90 the picture's length of 57 runs downwards from y 0, and it starts 10.5 to the
  // left of the origin, centred across the line of flight.
  auto imagen = p->tile->getBounds(p.get());
  EXPECT_NEAR(imagen.x, -10.5, 1e-9);
  EXPECT_NEAR(imagen.y, 0, 1e-9);
  EXPECT_NEAR(imagen.h, 57, 1e-9);
}

TEST(Proyectil, AShamansCurseOrbFallsThroughTheWizardsAndOnlyTheBoardCounts) {
  EscenaOrcos e({.tabla = false});
  // The orb starts right above wizard 4, so it would kill it if wizards were on its hit list.
  auto orbe = lanzar<Maldicion>(e.mago(4)->x + 30, 700, 2u);
  EXPECT_GT(e.framesHasta([&] { return orbe->muerto(); }), 0);
  EXPECT_EQ(e.magosVivos(), 9);
}

TEST(Proyectil, AnAimedCurseOrbReachingTheBoardCursesIt) {
  EscenaOrcos e;
  auto orbe = lanzar<Maldicion>(100, 200, 3u);
  // Aiming raises the speed to 20 and turns the orb towards (320, 712). From (100, 200) that is
  // 220 across and 512 down, a heading of about 66.7 degrees.
  orbe->setDirigida();
  EXPECT_EQ(orbe->velocidad, 20);
  EXPECT_NEAR(orbe->direccion(),
              std::fmod(std::atan2(712 - 200, 320 - 100) * 180 / std::numbers::pi + 360, 360),
              1e-9);
  EXPECT_GT(e.framesHasta([&] { return orbe->muerto(); }), 0);
  EXPECT_TRUE(e.tabla->debilidad);
  EXPECT_EQ(e.nivel->gobj->info_maldicionesRecibidas, 1);
}

struct Apuntado {
  std::string tipo;
  int velocidad;
};

// setMagoObj comes after the launch because the heading is worked out from the projectile's
// position at that moment. The branches exist since each kind is built as its own class; the
// checks then go through the shared base.
TEST(Proyectil, AimedKindsFlyOnceAtTheWizardsCentreAndKillIt) {
  for (const Apuntado& a : {Apuntado{"PicoHielo", 15}, Apuntado{"Piedra", 30},
                           Apuntado{"RayoMuerte", 15}, Apuntado{"BalaCanon", 30}}) {
    SCOPED_TRACE(a.tipo);
    EscenaOrcos e({.tabla = false});
    auto objetivo = e.mago(6);
    const double sx = objetivo->x + 10, sy = 300;
    std::shared_ptr<ProyectilDirigido> p;
    if (a.tipo == "PicoHielo") {
      auto q = lanzar<PicoHielo>(sx, sy);
      q->setMagoObj(objetivo);
      p = q;
    } else if (a.tipo == "Piedra") {
      auto q = lanzar<Piedra>(sx, sy);
      q->setMagoObj(objetivo);
      p = q;
    } else if (a.tipo == "RayoMuerte") {
      auto q = lanzar<RayoMuerte>(sx, sy);
      q->setMagoObj(objetivo);
      p = q;
    } else {
      auto q = lanzar<BalaCanon>(sx, sy);
      q->setMagoObj(objetivo);
      p = q;
    }
    EXPECT_EQ(p->velocidad, a.velocidad);
    // The wizard's centre is cut to whole pixels before the angle is taken, so the expected value
    // has to truncate as well to match within 1e-9.
    const double esperado = std::atan2(std::trunc(objetivo->y + objetivo->height() / 2) - sy,
                                       std::trunc(objetivo->x + objetivo->width() / 2) - sx) *
                            180 / std::numbers::pi;
    EXPECT_NEAR(p->direccion(), esperado, 1e-9);
    EXPECT_GT(e.framesHasta([&] { return p->muerto(); }), 0);
    EXPECT_EQ(e.mago(6), nullptr);
    if (a.tipo == "BalaCanon") EXPECT_EQ(e.magosVivos(), 6);  // 5 and 7 go too
    else EXPECT_EQ(e.magosVivos(), 8);
  }
}

// A rock gets its flight from being aimed. Pausing and resuming must not start one by accident, so
// both are called between two runs of 100 frames.
TEST(Proyectil, ARockNeverAimedStaysWhereItWasPut) {
  EscenaOrcos e;
  auto p = lanzar<Piedra>(200, 300);
  e.frames(100);
  p->pausar();
  p->reanudar();
  e.frames(100);
  EXPECT_DOUBLE_EQ(p->x, 200);
  EXPECT_DOUBLE_EQ(p->y, 300);
  EXPECT_FALSE(p->enVuelo());
}

// One shot: the column it falls on, the wizards it must kill, and a wizard killed beforehand, or
// -1 for none.
struct Bala {
  int columna;
  std::vector<int> muertos;
  int yaMuerto;
};

TEST(Proyectil, ACannonballKillsItsWizardAndTheNeighbouringColumnsLeftFirst) {
  // The edge columns have one neighbour, so column 0 kills 0 and 1 and column 8 kills 7 and 8. In
  // the second case wizard 1 is already dead and must not be counted again.
  const std::vector<Bala> tabla{{0, {0, 1}, -1}, {0, {0}, 1}, {4, {3, 4, 5}, -1}, {8, {7, 8}, -1}};
  for (const auto& b : tabla) {
    SCOPED_TRACE(b.columna);
    EscenaOrcos e({.tabla = false});
    if (b.yaMuerto >= 0) e.mago(b.yaMuerto)->matarMago(false);
    // Counted after the early kill, so the difference below is the cannonball's work alone.
    const int antes = e.magosVivos();
    auto bala = lanzar<BalaCanon>(e.mago(b.columna)->x + 34, 700);
    EXPECT_GT(e.framesHasta([&] { return bala->muerto(); }), 0);
    for (int m : b.muertos) EXPECT_EQ(e.mago(m), nullptr) << m;
    EXPECT_EQ(antes - e.magosVivos(), int(b.muertos.size()));
  }
}

TEST(Proyectil, ACannonballAimedAtNoWizardPassesThroughTheWizardsRow) {
  EscenaOrcos e({.tabla = false});
  auto bala = lanzar<BalaCanon>(e.mago(3)->x + 34, 700);
  // A null target leaves the ball heading straight down with no wizard to hit, though it starts
  // directly above wizard 3.
  bala->setMagoObj(nullptr);
  EXPECT_DOUBLE_EQ(bala->direccion(), 90);
  EXPECT_GT(e.framesHasta([&] { return bala->muerto(); }), 0);
  EXPECT_EQ(e.magosVivos(), 9);
}

TEST(Proyectil, ACannonballCaughtByTheBoardCountsAndExplodes) {
  EscenaOrcos e;
  auto bala = lanzar<BalaCanon>(330, 600);
  EXPECT_GT(e.framesHasta([&] { return bala->muerto(); }), 0);
  EXPECT_EQ(e.nivel->gobj->info_balasRecogidas, 1);
  // Caught by the board, the ball never sets off its side kills.
  EXPECT_EQ(e.magosVivos(), 9);
  EXPECT_GT(prueba::piezas(e.game->spritesProyectilesParticulas, 7), 0);  // the big explosion
}

// ---- The magic bolt ------------------------------------------------------------------------------

TEST(Proyectil, AMagicBoltHomesOnItsTargetAndHitsIt) {
  EscenaOrcos e;
  auto o = e.orco<OrcoRaso>(2, 2, true);
  auto b = lanzar<ProyectilMagico>(500, 800);
  b->setObj(o);
  // setObj aims at the middle of the orc, 34.5 in from its left edge and cut to a whole number;
  // the frame step then aims at the corner. For an x of 146 that is 180 first and 146 afterwards.
  EXPECT_EQ(b->objX, static_cast<int>(o->x + 34.5));
  EXPECT_EQ(b->impactaCon.size(), 1u);
  e.frames(1);
  EXPECT_EQ(b->objX, static_cast<int>(o->x));  // from the first frame on: the top-left
  EXPECT_GT(e.framesHasta([&] { return b->muerto(); }), 0);
  EXPECT_EQ(o->golpes(), 1);
  EXPECT_FALSE(b->objetivoYaMuerto);
}

TEST(Proyectil, AMagicBoltFollowsAMovingTarget) {
  EscenaOrcos e;
  auto o = e.orco<OrcoRaso>(2, 2);
  auto b = lanzar<ProyectilMagico>(500, 800);
  b->setObj(o);
  e.frames(3);
  const double antes = b->direccion();
  // The target is read again on each frame, so one frame after the jump both the aim point and the
  // heading have changed.
  o->x += 200;
  e.frames(1);
  EXPECT_EQ(b->objX, static_cast<int>(o->x));
  EXPECT_NE(b->direccion(), antes);
}

TEST(Proyectil, AMagicBoltWhoseTargetDiesFliesOnAndExplodesNearItsLastPoint) {
  for (double fps : {20.0, 60.0}) {
    EscenaOrcos e({.fps = fps});
    auto o = e.orco<OrcoRaso>(4, 2);
    auto b = lanzar<ProyectilMagico>(o->x + 34.5, 800);
    b->setObj(o);
    e.frames(2);
    // Taken after two frames, when the aim point has already moved to the orc's corner. From the
    // orc's death on, these values must stay frozen.
    const int ox = b->objX, oy = b->objY;
    o->objetoImpactado(EnumID::GOLPE_FISICO);  // the ball kills it
    const double rumbo = b->direccion();
    e.frames(1);
    // The bolt notices the death on its next step: it empties its hit list and keeps its heading,
    // then ends within 50 pixels of the frozen point.
    EXPECT_TRUE(b->objetivoYaMuerto);
    EXPECT_TRUE(b->impactaCon.empty());
    EXPECT_DOUBLE_EQ(b->direccion(), rumbo);
    const int n = e.framesHasta([&] { return b->muerto(); });
    EXPECT_GT(n, 0);
    EXPECT_LT(Utils::obtenerDistancia(int(b->x), int(b->y), ox, oy), 50);
    EXPECT_EQ(b->objX, ox);
    EXPECT_EQ(b->objY, oy);
  }
}

TEST(Proyectil, AMagicBoltWithoutItsTargetLeavesThePicture) {
  EscenaOrcos e;
  auto o = e.orco<OrcoRaso>(0, 0);
  auto b = lanzar<ProyectilMagico>(600, 800);
  b->setObj(o);
  o->objetoImpactado(EnumID::GOLPE_FISICO);
  // With the target dead the bolt no longer corrects its heading, so this one lasts. It never
  // comes near the last point, and is removed once its right edge passes the width of the picture.
  b->direccion(0);  // flies away from the last point
  EXPECT_GT(e.framesHasta([&] { return b->muerto(); }), 0);
  EXPECT_GT(b->x + b->width(), e.game->guiSize.w);
}

TEST(Proyectil, TheLastMagicBoltInFlightEndsTheSpellLock) {
  EscenaOrcos e;
  int fin = 0;
  // No frames run in this test, so the timer cannot elapse by itself: a callback can only come
  // from kill(). It must wait for the second bolt, and killing that bolt again must not repeat it.
  e.nivel->multiTimer.addTimer(200, Callback(&fin, "fin", [&] { ++fin; }),
                               "finDeTiempoSinHechizos");
  auto o1 = e.orco<OrcoRaso>(2, 2), o2 = e.orco<OrcoRaso>(6, 2);
  auto b1 = lanzar<ProyectilMagico>(100, 800), b2 = lanzar<ProyectilMagico>(500, 800);
  b1->setObj(o1);
  b2->setObj(o2);
  b1->kill();
  EXPECT_EQ(fin, 0);
  b2->kill();
  EXPECT_EQ(fin, 1);
  b2->kill();
  EXPECT_EQ(fin, 1);
}

// ---- Pause, wait, dump ----------------------------------------------------------------------------

TEST(Proyectil, PausingFreezesFlightAnimationAndTheStuckSpearsFade) {
  EscenaOrcos e;
  auto l = lanzar<Lanza>(330, 100);
  e.frames(2);
  const double y = l->y;
  const int col = l->tile->columna;
  l->pausar();
  e.frames(20);
  EXPECT_DOUBLE_EQ(l->y, y);
  EXPECT_EQ(l->tile->columna, col);
  l->reanudar();
  e.frames(1);
  EXPECT_GT(l->y, y);

  l->clavarEscudo(*e.tabla);
  auto c = e.tabla->lanzasClavadas.back();
  // Long enough for the fade to have begun. Without the assertion on alpha, a spear still fully
  // opaque would pass the pause check without proving anything.
  e.frames(e.f(2) + 10);
  const double a = c->alpha;
  ASSERT_LT(a, 1);
  c->pausar();
  e.frames(40);
  EXPECT_DOUBLE_EQ(c->alpha, a);
  c->reanudar();
  c->esperar();  // the board waits: the frame step stops, the fade goes on
  e.frames(5);
  EXPECT_LT(c->alpha, a);
  EXPECT_FALSE(c->enVuelo());
}

TEST(Proyectil, TheDumpListsEveryProjectileWithKindPlaceHeadingAndSpeed) {
  EscenaOrcos e;
  lanzar<Lanza>(100, 200);
  auto r = lanzar<RayoMuerte>(300, 400);
  r->direccion(45);
  // Collected before any frame runs, so the places are still the starting ones, in launch order.
  // The speeds are the unscaled ones of each kind, and 90 is the spear's heading without one being
  // set.
  auto j = plat::StateDump::collect();
  ASSERT_TRUE(j.contains("proyectiles"));
  auto& p = j["proyectiles"];
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["clase"], "Lanza");
  EXPECT_EQ(p[0]["x"], 100);
  EXPECT_EQ(p[0]["y"], 200);
  EXPECT_EQ(p[0]["direccion"], 90);
  EXPECT_EQ(p[0]["velocidad"], 24);
  EXPECT_EQ(p[1]["clase"], "RayoMuerte");
  EXPECT_EQ(p[1]["direccion"], 45);
  EXPECT_EQ(p[1]["velocidad"], 20);
}

TEST(Proyectil, TheOrcsDumpShowsEachAbilityState) {
  EscenaOrcos e;
  auto o = e.codigo<OrcoRaso>(5, 3, 2);
  o->delayHabilidad(2);
  auto j = plat::StateDump::collect();
  ASSERT_TRUE(j.contains("orcos"));
  auto& d = j["orcos"][0];
  EXPECT_EQ(d["clase"], "OrcoRaso");
  EXPECT_EQ(d["conArmadura"], true);
  // Column 3 of row 2 is cell 2 * 9 + 3 = 21. The delay of 2 appears as 40 frames, since none has
  // run yet.
  EXPECT_EQ(d["myPos"], 21);
  EXPECT_EQ(d["puedeUsarHabilidad"], false);
  EXPECT_EQ(d["habilidad"]["framesRestantes"], 40);
}

}  // namespace

namespace {

TEST(Proyectil, AWizardsCastThrowsAMagicBoltFromItsTopAtTheTarget) {
  EscenaOrcos e;
  auto o = e.orco<OrcoRaso>(2, 2);
  auto m = e.mago(4);
  m->cargarProyectil(o);
  // The throw comes some frames after cargarProyectil, within 40. Stopping on the first frame that
  // has a projectile lets the checks below read its launch point, the middle of the wizard's top
  // edge.
  EXPECT_GT(e.framesHasta([&] { return !Escenario::de(*e.game).proyectiles_array.empty(); }, 40), 0);
  auto b = e.proyectiles<ProyectilMagico>();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_DOUBLE_EQ(b[0]->x, m->x + m->width() / 2);
  EXPECT_DOUBLE_EQ(b[0]->y, m->y);
  EXPECT_EQ(b[0]->objetivo.lock(), o);
  EXPECT_EQ(m->objetivoProyectil, nullptr);
  EXPECT_GT(e.framesHasta([&] { return o->parent() == nullptr; }), 0);
}

TEST(Proyectil, TheBoardPausesWaitsAndRemovesItsStuckSpears) {
  EscenaOrcos e;
  auto l = lanzar<Lanza>(330, 600);
  l->clavarEscudo(*e.tabla);
  l->clavarEscudo(*e.tabla);
  // A copy, because killing the board empties its own list. The two calls to clavarEscudo gave two
  // entries, and the copy keeps both spears alive for the last checks.
  auto c = e.tabla->lanzasClavadas;
  ASSERT_EQ(c.size(), 2u);
  e.frames(e.f(2) + 5);
  e.tabla->pausar();
  const double a = c[0]->alpha;
  e.frames(20);
  EXPECT_DOUBLE_EQ(c[0]->alpha, a);
  e.tabla->reanudar();
  e.tabla->esperar();
  e.frames(5);
  EXPECT_LT(c[0]->alpha, a);  // the fade goes on while the board waits
  EXPECT_FALSE(c[0]->enVuelo());
  e.tabla->kill();
  EXPECT_TRUE(e.tabla->lanzasClavadas.empty());
  EXPECT_EQ(c[0]->parent(), nullptr);
  EXPECT_EQ(c[1]->parent(), nullptr);
  // The fade was still under way when the board was killed, so its tween has to be cancelled along
  // with the spear.
  EXPECT_EQ(plat::TargetTweens::count(c[0]), 0u);
}

}  // namespace
