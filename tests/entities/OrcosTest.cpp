// The orc kinds: what each cell code makes, throw speeds, the armour, the ability timelines at
// 20 and 60 frames per second, the drummer, the shield, the shaman's channelling.
#include <gtest/gtest.h>

#include <cmath>

#include "EscenaOrcos.h"
#include "NivelFalso.h"
#include "core/EnumID.h"
#include "entities/Balista.h"
#include "entities/Escenario.h"
#include "entities/Lanza.h"
#include "entities/Maldicion.h"
#include "entities/OrcoChaman.h"
#include "entities/OrcoEscudo.h"
#include "entities/OrcoRaso.h"
#include "entities/OrcoTambor.h"
#include "entities/BloqueHielo.h"

using namespace brakmoor;
using prueba::EscenaOrcos;
using prueba::OpcionesOrcos;

namespace {

// One table row: the cell code, then what the orc must show right after creation. fila is the row
// of its art, and tileX and tileY are the picture's offset inside the orc.
struct Tipo {
  int codigo;
  std::string clase;
  int golpes;
  int mana;
  int fila;
  double tileX, tileY;
};

TEST(Orcos, EachCellCodeMakesItsKindWithItsHitsManaArtAndRegistry) {
  // Codes 1 and 5 make the same class. Code 5 is the armoured form, with one more hit, one more
  // mana, the next art row and a picture 3 higher.
  const std::vector<Tipo> tabla{
      {1, "OrcoRaso", 1, 1, 2, 0, 0},      {5, "OrcoRaso", 2, 2, 3, 0, -3},
      {2, "OrcoTambor", 1, 2, 4, 0, 0},    {4, "OrcoChaman", 1, 1, 5, -6, -12},
      {10, "OrcoEscudo", 1, 4, 11, -3, 0}, {6, "Balista", 4, 5, 8, -21, 12},
      {13, "OrcoBomba", 3, 3, 12, -12, -12}};
  for (const auto& t : tabla) {
    SCOPED_TRACE(t.clase + " " + std::to_string(t.codigo));
    EscenaOrcos e;
    // Made for a small level of its own: what the orc pays goes there, not to the hub's level.
    auto falso = std::make_shared<prueba::NivelFalso>();
    auto o = e.codigo<Enemigo>(t.codigo, 4, 3, prueba::entornoDe(falso, *e.game));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->nombreClase(), t.clase);
    EXPECT_EQ(o->codigo(), t.codigo);
    EXPECT_EQ(o->golpes(), t.golpes);
    EXPECT_EQ(o->mana_asignado, t.mana);
    EXPECT_EQ(o->tile->fila, t.fila);
    EXPECT_EQ(o->tile->columna, 0);
    EXPECT_DOUBLE_EQ(o->tile->x, t.tileX);
    EXPECT_DOUBLE_EQ(o->tile->y, t.tileY);
    // The sum of the six registries shows that the orc was entered exactly once. It does not tell
    // which registry holds it; the class name is checked separately above.
    const size_t total = Escenario::de(*e.game).rasos_array.size() + Escenario::de(*e.game).tambores_array.size() +
                         Escenario::de(*e.game).chamanes_array.size() + Escenario::de(*e.game).orcosEscudo_array.size() +
                         Escenario::de(*e.game).balistas_array.size() + Escenario::de(*e.game).orcosBomba_array.size();
    EXPECT_EQ(total, 1u);
    // Death pays the mana and leaves the registry.
    o->objetoImpactado(EnumID::EXPLOSION);
    // An explosion takes 4 hits, so one is enough even for the ballista with its 4. A kind with
    // more than 4 would need this second one.
    if (t.golpes > 4) o->objetoImpactado(EnumID::EXPLOSION);
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(falso->gobj.info_manaRecogidoEnemigosMuertos, t.mana);
    EXPECT_EQ(falso->manaNivel, t.mana);
    // The hub's level must stay at zero, otherwise the orc would have paid the wrong level or
    // both.
    EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, 0);
    const size_t despues = Escenario::de(*e.game).rasos_array.size() + Escenario::de(*e.game).tambores_array.size() +
                           Escenario::de(*e.game).chamanes_array.size() + Escenario::de(*e.game).orcosEscudo_array.size() +
                           Escenario::de(*e.game).balistas_array.size() + Escenario::de(*e.game).orcosBomba_array.size();
    EXPECT_EQ(despues, 0u);
  }
}

// The handle to the level is weak: an orc that outlives the level it was made for pays the hub's
// running level instead (AddressSanitizer would report a pay into the freed one).
TEST(Orcos, AnOrcWhoseLevelIsGonePaysTheRunningLevel) {
  EscenaOrcos e;
  auto falso = std::make_shared<prueba::NivelFalso>();
  auto o = e.codigo<Enemigo>(1, 4, 3, prueba::entornoDe(falso, *e.game));
  ASSERT_NE(o, nullptr);
  // Drops the test's own reference, so the level is freed while the orc still stands in its cell.
  falso.reset();
  o->objetoImpactado(EnumID::EXPLOSION);
  EXPECT_EQ(o->parent(), nullptr);
  // The orc has already left the stage, but o still owns it, so its mana can be read after the
  // death.
  EXPECT_EQ(e.nivel->gobj->info_manaRecogidoEnemigosMuertos, o->mana_asignado);
}

TEST(Orcos, TheArmouredSpearOrcNeedsTwoHitsAndShowsThePlainArtAfterTheFirst) {
  EscenaOrcos e({.falso = true});
  auto o = e.codigo<OrcoRaso>(5, 2, 2);
  o->objetoImpactado(EnumID::GOLPE_FISICO);
  // The first hit takes the orc from 2 to 1 and swaps art row 3 at y -3 for row 2 at y 0, the same
  // values a code 1 orc is created with.
  EXPECT_EQ(o->golpes(), 1);
  EXPECT_EQ(o->tile->fila, 2);
  EXPECT_DOUBLE_EQ(o->tile->y, 0);
  EXPECT_EQ(o->tile->columna, 5);  // the hit animation runs on the new art
  EXPECT_NE(o->parent(), nullptr);
  o->objetoImpactado(EnumID::GOLPE_FISICO);
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).rasos_array.empty());
}

// magos is the number of wizards still alive when the speeds are read. The last three fields are
// the speeds expected of the spear orc, the shield orc and the ballista.
struct Velocidad {
  std::string sistema;
  int fila;
  int magos;
  int raso, escudo, balista;
};

// Throws slow down with the row: on PC_RELEASE with nine wizards the spear orc goes from 23 at row
// 0 to 22 at row 3, 21 at row 5 and 20 at row 7. The MOBILE entries are 2 below their PC_RELEASE
// counterparts, for example 20, 22, 22 against 22, 24, 24 at row 4.
TEST(Orcos, ThrowSpeedsFollowTheRowTheWizardsAndThePhoneBuild) {
  // Row 3 isolates the effect of the wizards. With 9, 7, 6 and 3 alive the ballista gives 24, 24,
  // 25, 25 and the spear orc 22, 22, 22, 23, while the shield orc stays at 24. The ballista
  // therefore speeds up earlier than the spear orc.
  const std::vector<Velocidad> tabla{
      {"PC_RELEASE", 0, 9, 23, 25, 24},  {"PC_RELEASE", 2, 9, 23, 25, 24},
      {"PC_RELEASE", 3, 9, 22, 24, 24},  {"PC_RELEASE", 3, 7, 22, 24, 24},
      {"PC_RELEASE", 3, 6, 22, 24, 25},  {"PC_RELEASE", 3, 3, 23, 24, 25},
      {"PC_RELEASE", 4, 9, 22, 24, 24},  {"PC_RELEASE", 5, 9, 21, 23, 24},
      {"PC_RELEASE", 6, 4, 21, 23, 24},  {"PC_RELEASE", 7, 9, 20, 22, 23},
      {"PC_RELEASE", 8, 2, 21, 22, 23},  {"MOBILE", 4, 9, 20, 22, 22},
      {"MOBILE", 1, 9, 21, 23, 22},      {"MOBILE", 7, 9, 18, 20, 21}};
  for (const auto& v : tabla) {
    SCOPED_TRACE(v.sistema + " fila " + std::to_string(v.fila) + " magos " +
                 std::to_string(v.magos));
    // A new scene for each entry, because the loop below kills wizards until v.magos are left and
    // they must be back for the next entry.
    EscenaOrcos e({.sistema = v.sistema, .falso = true});
    while (e.magosVivos() > v.magos) Escenario::de(*e.game).magos_array.back()->matarMago(false);
    // The three orcs share the row under test and differ in column, so that none takes another's
    // cell.
    auto raso = e.orco<OrcoRaso>(0, v.fila);
    auto escudo = e.orco<OrcoEscudo>(1, v.fila);
    auto balista = e.orco<Balista>(2, v.fila);
    EXPECT_EQ(raso->velocidadLanza(), v.raso);
    EXPECT_EQ(escudo->velocidadLanza(), v.escudo);
    EXPECT_EQ(balista->velocidadVirote(), v.balista);
  }
}

// ---- Timelines ---------------------------------------------------------------------------------

struct Linea {
  // Both frame counts run from the moment the wait is armed. At 20 fps the 2 s wait ends on frame
  // 40 and the 4 s charge on frame 120; at 60 fps the same times give 120 and 360.
  double fps;
  int carga;    // frame on which the charge starts
  int disparo;  // frame on which the projectile leaves
};

// A spear orc and a shield orc given a 2 s wait: the charge starts after 2 s, the spear leaves
// 4 s later from the middle of the orc at its top, and neither re-arms.
TEST(Orcos, SpearThrowersWaitChargeAndThrowOnceWhenOrdered) {
  for (const Linea l : {Linea{20, 40, 120}, Linea{60, 120, 360}}) {
    for (int kind = 0; kind < 2; ++kind) {
      SCOPED_TRACE(std::to_string(l.fps) + " fps, kind " + std::to_string(kind));
      EscenaOrcos e({.fps = l.fps, .falso = true});
      std::shared_ptr<Enemigo> o;
      if (kind == 0) o = e.orco<OrcoRaso>(4, 3);
      else o = e.orco<OrcoEscudo>(4, 3);
      o->delayHabilidad(2);
      EXPECT_FALSE(o->puedeUsarHabilidad);
      EXPECT_EQ(e.framesHasta([&] { return o->cargandoHabilidad; }), l.carga);
      EXPECT_NE(o->tileHabFront, nullptr);
      // framesHasta counts from the current frame, which is already the start of the charge, so
      // the expected value is the difference: 120 - 40 = 80 at 20 fps, 360 - 120 = 240 at 60.
      EXPECT_EQ(e.framesHasta([&] { return !Escenario::de(*e.game).proyectiles_array.empty(); }),
                l.disparo - l.carga);
      auto lanzas = e.proyectiles<Lanza>();
      ASSERT_EQ(lanzas.size(), 1u);
      EXPECT_DOUBLE_EQ(lanzas[0]->x, o->x + o->width() / 2);
      EXPECT_DOUBLE_EQ(lanzas[0]->y, o->y);  // its own step first moves it next frame
      // These are the row 3 speeds for nine wizards in the speed table.
      EXPECT_EQ(lanzas[0]->velocidad, kind == 0 ? 22 : 24);
      EXPECT_TRUE(o->puedeUsarHabilidad);
      EXPECT_FALSE(o->cargandoHabilidad);
      EXPECT_EQ(o->tileHabFront, nullptr);
      // The orc is idle and has no timer left, so it will not throw again until something calls
      // delayHabilidad.
      EXPECT_FALSE(o->multiTimer.exists("habilidad"));
    }
  }
}

// Shamans and ballistas arm their first wait at creation, held until the ball is in play; after
// each shot they arm the next one.
struct Ciclo {
  double fps;
  int codigo;
  int minEspera, maxEspera;        // first wait, seconds
  int minRearme, maxRearme;        // later waits
};

TEST(Orcos, ShamansAndBallistasFireOnTheirOwnTimersAndReArm) {
  // The shaman draws its first and later waits from the same 5 to 20 s. The ballista may start
  // after 3 s, but its later waits last at least 12 s, hence the separate bounds.
  for (const Ciclo c : {Ciclo{20, 4, 5, 20, 5, 20}, Ciclo{60, 4, 5, 20, 5, 20},
                        Ciclo{20, 6, 3, 24, 12, 24}, Ciclo{60, 6, 3, 24, 12, 24}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, code " + std::to_string(c.codigo));
    EscenaOrcos e({.fps = c.fps, .falso = true});
    auto o = e.codigo<Enemigo>(c.codigo, 3, 2);
    auto t = o->multiTimer.getTimer("habilidad");
    ASSERT_NE(t, nullptr);
    // The wait exists from creation but is paused, so the orc cannot charge before reanudar.
    EXPECT_TRUE(t->pausado);
    const int espera = static_cast<int>(t->nFrames);
    EXPECT_GE(espera, e.f(c.minEspera));
    EXPECT_LE(espera, e.f(c.maxEspera));
    EXPECT_EQ(espera % static_cast<int>(c.fps), 0);  // whole seconds
    e.frames(50);
    EXPECT_FALSE(o->cargandoHabilidad);  // held until resumed
    o->reanudar();
    // Getting the whole of espera here proves that the 50 held frames did not count towards the
    // wait.
    EXPECT_EQ(e.framesHasta([&] { return o->cargandoHabilidad; }), espera);
    EXPECT_EQ(e.framesHasta([&] { return !Escenario::de(*e.game).proyectiles_array.empty(); }), e.f(4));
    auto p = Escenario::de(*e.game).proyectiles_array.front();
    if (c.codigo == 4) {
      auto orbe = std::dynamic_pointer_cast<Maldicion>(p);
      ASSERT_NE(orbe, nullptr);
      EXPECT_GE(orbe->tipoMaldicion, 1u);
      EXPECT_LE(orbe->tipoMaldicion, 3u);
      EXPECT_DOUBLE_EQ(orbe->direccion(), 90);
      EXPECT_EQ(orbe->velocidad, 15);
      EXPECT_DOUBLE_EQ(orbe->x, o->x + o->width() / 2);
    } else {
      auto virote = std::dynamic_pointer_cast<Lanza>(p);
      ASSERT_NE(virote, nullptr);
      EXPECT_DOUBLE_EQ(virote->x, o->x + 34.5);
      EXPECT_EQ(virote->velocidad, 24);  // row 2, nine wizards
      EXPECT_EQ(o->tile->columna, 8);    // the firing frames
    }
    // The next wait is already armed on the frame of the shot, which is why puedeUsarHabilidad is
    // false here and true for the spear throwers above.
    auto r = o->multiTimer.getTimer("habilidad");
    ASSERT_NE(r, nullptr);
    EXPECT_GE(static_cast<int>(r->nFrames), e.f(c.minRearme));
    EXPECT_LE(static_cast<int>(r->nFrames), e.f(c.maxRearme));
    EXPECT_FALSE(o->puedeUsarHabilidad);
  }
}

TEST(Orcos, AFrozenShamanOrBallistaRestartsItsPhaseAndAThawFromIdleReArms) {
  EscenaOrcos e({.falso = true});
  auto b = e.codigo<Balista>(6, 3, 2);
  b->reanudar();
  // Kept now because the length varies from one ballista to the next, and the wait after the thaw
  // must be compared with this one.
  const int espera = static_cast<int>(b->multiTimer.getTimer("habilidad")->nFrames);
  e.frames(espera / 2);
  b->congelar();
  EXPECT_TRUE(b->inmovil());
  // Nine seconds is the full length of a freeze. With a wait of 200 frames, 100 would pass before
  // the freeze, and after the thaw the count would still be 200, not the remaining 100.
  e.frames(e.f(9));
  EXPECT_FALSE(b->congelado);
  // The wait runs again in full.
  EXPECT_EQ(e.framesHasta([&] { return b->cargandoHabilidad; }), espera);
  // Frozen while idle (the metal interrupt left it idle): the thaw re-arms at once.
  auto c = e.codigo<OrcoChaman>(4, 5, 2);
  c->reanudar();
  c->objetoImpactado(EnumID::METAL_HECHIZO);
  // Removing the timer and setting the flag by hand makes the idle state certain, whatever the
  // metal hit did. A timer found at the end can then come only from the freeze and thaw.
  c->multiTimer.removeTimer("habilidad");
  c->puedeUsarHabilidad = true;
  c->congelar();
  c->descongelar();
  auto t = c->multiTimer.getTimer("habilidad");
  ASSERT_NE(t, nullptr);
  EXPECT_GE(static_cast<int>(t->nFrames), e.f(5));
  EXPECT_LE(static_cast<int>(t->nFrames), e.f(20));
}

TEST(Orcos, TheBallistaChargePoseAndItsHitAnimation) {
  for (double fps : {20.0, 60.0}) {
    EscenaOrcos e({.fps = fps, .falso = true});
    auto b = e.codigo<Balista>(6, 3, 2);
    b->animacionHabilidadObjeto();
    std::vector<int> vistos{b->tile->columna};
    for (int i = 0; i < e.f(2); ++i) {
      e.frames(1);
      // Records a column only when it changes, so the list is the same at 20 and 60 fps however
      // many frames each picture lasts. The pose climbs from 3 to 7 and settles on 6.
      if (vistos.back() != b->tile->columna) vistos.push_back(b->tile->columna);
    }
    EXPECT_EQ(vistos, (std::vector<int>{3, 4, 5, 6, 7, 6}));
    b->objetoImpactado(EnumID::GOLPE_FISICO);
    EXPECT_EQ(b->golpes(), 3);
    // The hit takes over the picture from the charge pose at once. One second later the ballista
    // is back on column 0 with its animation stopped.
    EXPECT_EQ(b->tile->columna, 1);
    e.frames(e.f(1));
    EXPECT_EQ(b->tile->columna, 0);
    EXPECT_FALSE(b->tile->animando());
  }
}

TEST(Orcos, TheDrummerDrumsFourteenFramesThenStandsAndHasNoAbility) {
  // A picture lasts a whole number of game frames: 4 at 20 fps and 11 at 60. Fourteen pictures
  // therefore take 56 frames (2.8 s) or 154 frames (about 2.6 s), so the length in seconds depends
  // slightly on the rate.
  for (const auto& [fps, porFrame] : {std::pair{20.0, 4}, std::pair{60.0, 11}}) {
    SCOPED_TRACE(fps);
    EscenaOrcos e({.fps = fps, .falso = true});
    auto t = e.codigo<OrcoTambor>(2, 4, 1);
    EXPECT_FALSE(t->multiTimer.exists("habilidad"));
    t->animTocarTambor();
    // Entry 0 is the column before any frame has run, so entry n is the column after n frames. The
    // second picture, column 4, must appear at entry porFrame.
    std::vector<int> vistos{t->tile->columna};
    int frames = 0;
    // The limit lies far above the 154 frames expected at most, and stops the loop if the
    // animation never ends.
    while (t->tile->animando() && frames < 1000) {
      e.frames(1);
      ++frames;
      vistos.push_back(t->tile->columna);
    }
    EXPECT_EQ(frames, 14 * porFrame);
    EXPECT_EQ(t->tile->columna, 0);
    EXPECT_EQ(vistos.front(), 3);
    EXPECT_EQ(vistos[size_t(porFrame)], 4);
    EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
  }
}

// ---- The shield ---------------------------------------------------------------------------------

struct Golpe {
  // cara is the face the hit arrives on, with 0 for none of the four. golpesTras is the number of
  // hits left afterwards.
  int impacto;
  uint32_t cara;
  int golpesTras;
  bool congelado;
};

// This orc starts with a single hit, so 1 left means the shield stopped the blow and 0 means
// death. A hit with face 0 is not stopped, and neither is the explosion, which comes without a
// face.
TEST(Orcos, TheShieldTakesEveryHitOnTheBottomFaceButIceStillFreezes) {
  const std::vector<Golpe> tabla{
      {EnumID::GOLPE_FISICO, Objeto::ABAJO, 1, false},
      {EnumID::RAYO_HECHIZO, Objeto::ABAJO, 1, false},
      {EnumID::HIELO_HECHIZO, Objeto::ABAJO, 1, true},
      {EnumID::GOLPE_FISICO, Objeto::ARRIBA, 0, false},
      {EnumID::GOLPE_FISICO, Objeto::IZDA, 0, false},
      {EnumID::GOLPE_FISICO, 0, 0, false},
      {EnumID::EXPLOSION, 0, 0, false}};
  for (const auto& g : tabla) {
    SCOPED_TRACE(std::to_string(g.impacto) + " face " + std::to_string(g.cara));
    EscenaOrcos e({.falso = true});
    auto o = e.codigo<OrcoEscudo>(10, 4, 3);
    o->objetoImpactado(g.impacto, g.cara);
    EXPECT_EQ(o->golpes(), g.golpesTras);
    EXPECT_EQ(o->congelado, g.congelado);
    if (g.golpesTras == 1 && !g.congelado) {
      EXPECT_EQ(o->tile->columna, 9);  // the shield raised
      e.frames(20);
      EXPECT_EQ(o->tile->columna, 0);
    }
    // Ice from below costs no hit, yet it freezes the orc in the raised-shield column. That is why
    // the branch above, which expects a return to column 0, leaves the frozen case out.
    if (g.congelado) {
      EXPECT_EQ(o->tile->columna, 9);
    }
  }
}

TEST(Orcos, AFireBallFromBelowSetsTheShieldOrcBurningAndTheTicksHurtIt) {
  EscenaOrcos e({.falso = true});
  auto o = e.codigo<OrcoEscudo>(10, 4, 3);
  o->quemar(Objeto::ABAJO);
  // The shield stops the hit that comes with the flame but not the burning itself. The tick 3 s
  // later is not stopped, and it takes the last hit.
  EXPECT_EQ(o->golpes(), 1);
  EXPECT_TRUE(o->quemandose());
  e.frames(e.f(3));
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).orcosEscudo_array.empty());
}

TEST(Orcos, AShieldOrcBetweenTwoIceBlocksIsImmobile) {
  EscenaOrcos e({.falso = true});
  auto o = e.codigo<OrcoEscudo>(10, 4, 3);
  EXPECT_FALSE(o->inmovil());
  e.codigo<BloqueHielo>(9, 3, 3);
  EXPECT_FALSE(o->inmovil());
  // Left neighbour (3, 3) and top neighbour (4, 2) make the two blocks the rule asks for; with the
  // first alone the orc could still move.
  e.codigo<BloqueHielo>(9, 4, 2);
  EXPECT_TRUE(o->inmovil());
}

TEST(Orcos, AShieldOrcChargingWhenHitFromBelowGetsItsChargePoseBack) {
  EscenaOrcos e({.falso = true});
  auto o = e.codigo<OrcoEscudo>(10, 4, 3);
  o->iniciarCargaHabilidad();
  o->objetoImpactado(EnumID::GOLPE_FISICO, Objeto::ABAJO);
  // Eight frames are enough for the raised shield to end. An idle orc would return to column 0,
  // but the charge was never cancelled, so column 3 and the front overlay must be there.
  e.frames(8);
  EXPECT_TRUE(o->cargandoHabilidad);
  EXPECT_NE(o->tileHabFront, nullptr);
  EXPECT_EQ(o->tile->columna, 3);
}

// ---- The shaman's channelling --------------------------------------------------------------------

TEST(Orcos, AChannellingShamanTakesTwoHitsOfAnyKindIsNeverFrozenAndThrowsNothing) {
  EscenaOrcos e({.falso = true});
  auto c = e.codigo<OrcoChaman>(4, 4, 3);
  c->reanudar();
  // Channelling raises the shaman from 1 hit to 2 and removes its timers, including the ability
  // wait that reanudar has just released.
  c->enviarEnergia();
  EXPECT_TRUE(c->enviandoEnergia_Boss2);
  EXPECT_EQ(c->golpes(), 2);
  EXPECT_EQ(c->multiTimer.nTimers(), 0u);
  ASSERT_NE(c->escudo, nullptr);
  // The shield is drawn directly over the shaman's picture, with no other child between them. Its
  // bottom edge lies at 81, 12 below the 69 line.
  EXPECT_EQ(c->getChildIndex(c->escudo.get()), c->getChildIndex(c->tile.get()) + 1);
  EXPECT_DOUBLE_EQ(c->escudo->y + c->escudo->height(), 69 + 12);
  // Thirty seconds exceed the longest wait of 20 s plus the 4 s charge, so an ability timer that
  // had survived would have thrown a curse by now.
  e.frames(e.f(30));
  EXPECT_TRUE(Escenario::de(*e.game).proyectiles_array.empty());
  EXPECT_EQ(c->tile->columna == 3 || c->tile->columna == 4, true);
  c->objetoImpactado(EnumID::HIELO_HECHIZO);
  EXPECT_FALSE(c->congelado);
  // Ice counts as a plain hit here, 2 to 1, with no freeze. The fire below takes the last one in
  // the same way, without setting the shaman burning.
  EXPECT_EQ(c->golpes(), 1);
  // A pause and resume in the middle of channelling must not undo the rule that fire only costs a
  // hit.
  c->pausar();
  c->reanudar();
  c->quemar(0);
  EXPECT_FALSE(c->quemandose());
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(c->escudo, nullptr);
  EXPECT_TRUE(Escenario::de(*e.game).chamanes_array.empty());
}

TEST(Orcos, ChannellingParticlesFlyAndLeaveTheEffectListWhenSpent) {
  EscenaOrcos e({.falso = true});
  auto c = e.codigo<OrcoChaman>(4, 4, 3);
  c->enviarEnergia();
  e.frames(10);
  // Counts the pieces of art row 7 on the explosion layer, which are the channelling particles.
  int particulas = prueba::piezas(e.game->spritesBolaExplosion, 7);
  EXPECT_GT(particulas, 0);
  // Pausing stops the shaman from emitting, but particles already in flight go on and end by
  // themselves. The count reaches 0 only because both hold.
  c->pausar();
  e.frames(40);  // paused: no new particle, the old ones end
  EXPECT_EQ(prueba::piezas(e.game->spritesBolaExplosion, 7), 0);
  c->reanudar();
  e.frames(10);
  EXPECT_GT(prueba::piezas(e.game->spritesBolaExplosion, 7), 0);
  // Death must stop the emission just as the pause did, so the same 40 frames are allowed for the
  // last particles to end.
  c->kill();
  e.frames(40);
  EXPECT_EQ(prueba::piezas(e.game->spritesBolaExplosion, 7), 0);
}

}  // namespace
