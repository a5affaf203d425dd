// Mana, the damage tables, the spells list and every spell, on a real level.
#include <gtest/gtest.h>

#include "Pelea.h"
#include "core/EnumID.h"
#include "entities/BloqueHielo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/OrcoChaman.h"
#include "entities/OrcoRaso.h"
#include "entities/CodigosCelda.h"
#include "play/Pausa.h"

#include <map>
#include <set>

namespace {

using namespace brakmoor;
using prueba::Pelea;

struct Dano {
  int impacto;
  int objeto;
  int bloqueHielo;
  int boss;
};

// An explosion does 4 to all three targets, ice does nothing to an ice block, and the rows from
// the extra ball on do no damage at all.
const Dano kDanos[] = {
    {EnumID::PROYECTIL_MAGICO_HECHIZO, 1, 1, 1}, {EnumID::RAYO_HECHIZO, 1, 1, 2},
    {EnumID::HIELO_HECHIZO, 1, 0, 1},            {EnumID::FUEGO_HECHIZO, 1, 3, 3},
    {EnumID::METAL_HECHIZO, 2, 2, 3},            {EnumID::ELECTRICIDAD_ENVIADA, 1, 1, 1},
    {EnumID::EXPLOSION, 4, 4, 4},                {EnumID::INVOCAR_BOLA_EXTRA_HECHIZO, 0, 0, 0},
    {21, 0, 0, 0}, {22, 0, 0, 0}, {23, 0, 0, 0}, {EnumID::NINGUNO, 0, 0, 0},
};

TEST(TablasDano, ByImpactForObjectsIceBlocksAndMagicVulnerableBossCells) {
  Pelea p;
  p.construir({});
  OrcoRaso orco(false);
  BloqueHielo bloque;
  OrcoChaman chaman;
  for (const auto& d : kDanos) {
    EXPECT_EQ(Objeto::magicDamageAndOther(d.impacto, orco), d.objeto) << d.impacto;
    EXPECT_EQ(Objeto::magicDamageAndOther(d.impacto, bloque), d.bloqueHielo) << d.impacto;
    EXPECT_EQ(Objeto::magicDamageAndOtherBoss(d.impacto), d.boss) << d.impacto;
  }
  // While enviandoEnergia_Boss2 is set, the shaman takes exactly 1 from each row of the table: the
  // explosion's 4 drops to 1 and the zero rows rise to 1.
  chaman.enviandoEnergia_Boss2 = true;
  for (const auto& d : kDanos)
    EXPECT_EQ(Objeto::magicDamageAndOther(d.impacto, chaman), 1) << d.impacto;
}

TEST(TablasDano, TheCostsOfTheFiveSpellsAndMetal) {
  const auto& h = InterfazHechizos::HECHIZOS();
  // HECHIZOS is ordered by id from -6 to -1, so the entry of a spell is at id + 6. Ice, id -3, is
  // entry 3 and costs 60. Entry 0 has no button.
  const uint32_t costes[6] = {170, 100, 120, 60, 90, 80};
  const int ids[6] = {-6, -5, -4, -3, -2, -1};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(h[i].coste, costes[i]);
    EXPECT_EQ(h[i].id, ids[i]);
  }
  EXPECT_EQ(h[0].boton, nullptr);
  EXPECT_EQ(InterfazHechizos::hechizoDeBoton("spell_magic_arrow")->id, -1);
  EXPECT_EQ(InterfazHechizos::hechizoDeBoton("spell_extra_sphere")->coste, 100u);
  EXPECT_EQ(InterfazHechizos::hechizoDeBoton("reset"), nullptr);
}

// ---- Mana ---------------------------------------------------------------------------------------

struct CasoMana {
  int32_t antes;
  int32_t escrito;
  bool bloqueo;
  int32_t despues;
};

TEST(Mana, CapLockAndWithoutASpellsButton) {
  // Values above 999 are cut to 999. Under the lock a positive value is refused, up or down: 100
  // stays 100 when 20 is written, and 300 stays 300 when 900 is. Zero and -5 still get through,
  // and the -5 is stored as it is, with no lower limit.
  const CasoMana casos[] = {{0, 500, false, 500},   {0, 999, false, 999},  {0, 1000, false, 999},
                            {10, 5000, false, 999}, {100, 20, true, 100},  {100, -5, false, -5},
                            {80, 0, false, 0},      {300, 900, true, 300}};
  Pelea p;
  p.construir({});
  for (const auto& c : casos) {
    // The lock is lifted first, because left on from the previous case it would refuse the
    // starting value.
    p.n->hechizo_activo = false;
    p.n->mana(c.antes);
    p.n->hechizo_activo = c.bloqueo;
    p.n->mana(c.escrito);
    EXPECT_EQ(p.n->mana(), c.despues) << c.antes << " " << c.escrito;
    EXPECT_EQ(p.n->hud->mana_txt->text(), std::to_string(c.despues));
  }
}

TEST(Mana, ACampaignLevelBeforeAnySpellHasNoButtonAndNoMana) {
  Pelea p;
  p.game->nivel_id_hechizos_conseguidos_dictionary.clear();
  p.construir({}, {}, 102, 80);
  EXPECT_EQ(p.n->hud->botonHechizos, nullptr);
  EXPECT_EQ(p.n->mana(), 0);
  p.n->mana(300);
  EXPECT_EQ(p.n->mana(), 0);
}

// ---- The list -----------------------------------------------------------------------------------

class Lista : public ::testing::Test {
 protected:
  // Launches the ball, then fills the mana and calls the button's handler directly. Once open, the
  // list holds the level paused. The default 999 is the cap, enough for any of the spells.
  void abrir(int mana = 999) {
    p.lanzar();
    p.frames(2);
    p.n->mana(mana);
    plat::Event e{plat::EventType::MouseDown};
    p.n->hud->pulsadoBotonHechizos(&e);
  }
  // Null while the list is closed, so boton and cast, which go through it, need an open list.
  std::shared_ptr<InterfazHechizos> lista() { return p.n->hud->interfazH; }
  BotonPtr boton(const std::string& nombre) {
    for (auto& b : lista()->botones)
      if (b->name == nombre) return b;
    return nullptr;
  }
  void cast(const std::string& nombre) {
    auto b = boton(nombre);
    // In a helper, ASSERT ends the helper alone: a missing button marks the test as failed but its
    // body goes on.
    ASSERT_TRUE(b) << nombre;
    lista()->pulsadoHechizo(*b);
  }
  // The stage's release that closes the list in the hold-and-release mode.
  void soltar() {
    p.stage->pointerUp(5, 5);
    p.frames(1);
  }
  Pelea p;
};

TEST_F(Lista, OpensPausedAndDimmedWithTheFiveSpellsInTheTestLevel) {
  p.construir({1, 1, 1});
  abrir();
  ASSERT_TRUE(lista());
  EXPECT_TRUE(p.n->contenedorHechizos);
  EXPECT_EQ(p.n->estado(), Nivel::EstadoJuego::Pausado);
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), Hud::FRAME_HECHIZOS_ABIERTO);
  EXPECT_TRUE(p.n->hud->botonHudPulsado);
  ASSERT_TRUE(p.game->contenedor);
  ASSERT_EQ(lista()->botones.size(), 5u);
  // From the top down: extra ball, fire, ice, lightning, magic bolt; 111 px apart.
  const double fondo = p.game->AREA_Y2 - 127.0;
  const char* nombres[5] = {"spell_extra_sphere", "spell_fire_sphere", "spell_ice_sphere",
                            "spell_electric_sphere", "spell_magic_arrow"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lista()->botones[size_t(i)]->name, nombres[i]);
    // Slots count up from the bolt: index 4 lies at fondo and index 0 lies 4 x 111 = 444 px
    // higher.
    EXPECT_DOUBLE_EQ(lista()->botones[size_t(i)]->y, fondo - 111.0 * (4 - i));
  }
  soltar();
  EXPECT_FALSE(p.n->contenedorHechizos);
  EXPECT_FALSE(p.n->hud->interfazH);
  EXPECT_FALSE(p.game->contenedor);
  EXPECT_EQ(p.n->estado(), Nivel::EstadoJuego::Jugando);
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), Hud::FRAME_HECHIZOS_LISTO);
}

TEST_F(Lista, CampaignShowsOnlyWonSpellsAndTheBoltAlwaysInItsOwnSlot) {
  // The keys are spell ids, and the list reads them when it opens: adding -3 below shows up at the
  // next opening on the same level.
  p.game->nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}};
  p.construir({1, 1, 1}, {}, 106);
  abrir();
  ASSERT_EQ(lista()->botones.size(), 1u);
  EXPECT_EQ(lista()->botones[0]->name, "spell_magic_arrow");
  EXPECT_DOUBLE_EQ(lista()->botones[0]->y, p.game->AREA_Y2 - 127.0);
  soltar();
  p.game->nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-3, 1}};
  abrir();
  ASSERT_EQ(lista()->botones.size(), 2u);
  EXPECT_EQ(lista()->botones[0]->name, "spell_ice_sphere");
  // Ice keeps its slot two places above the bolt, 222 px, although lightning, whose slot lies
  // between them, has not been won.
  EXPECT_DOUBLE_EQ(lista()->botones[0]->y, p.game->AREA_Y2 - 127.0 - 2 * 111.0);
}

TEST_F(Lista, APendingDemoSpellIsTheOnlyOneUntilTheFirstCast) {
  p.game->nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-2, 1}};
  p.construir({1, 1, 1}, {}, 204);
  // The demo id overrides the spells won: both the bolt and lightning are available, yet the list
  // holds lightning alone. The cast sets the id back to 0, which ends the restriction.
  p.n->tutorial_id_hechizo = -2;
  abrir();
  ASSERT_EQ(lista()->botones.size(), 1u);
  EXPECT_EQ(lista()->botones[0]->name, "spell_electric_sphere");
  cast("spell_electric_sphere");
  EXPECT_EQ(p.n->tutorial_id_hechizo, 0);
}

struct Disposicion {
  bool expandido, derecha;
  double x;
  int franja;
  int idle;
};

TEST_F(Lista, TheFourLayoutsPlaceButtonStripAndTexts) {
  // The right-hand layouts start at 640 - 399 = 241. The idle frame depends on expandido alone, 0
  // or 3, while the strip's column depends on both options and swaps sides between the expanded
  // and the compact form.
  const Disposicion casos[] = {{true, false, 0, 1, 0}, {true, true, 640 - 399, 0, 0},
                               {false, false, 0, 0, 3}, {false, true, 640 - 399, 1, 3}};
  p.construir({1, 1, 1});
  p.lanzar();
  p.frames(2);
  for (const auto& c : casos) {
    // The options change on a running level, so each opening has to lay the list out anew; soltar
    // closes it for the next case.
    p.game->opciones_expandedmode_activado = c.expandido;
    p.game->opciones_magicbright_activado = c.derecha;
    p.n->mana(999);
    plat::Event e{plat::EventType::MouseDown};
    p.n->hud->pulsadoBotonHechizos(&e);
    ASSERT_TRUE(lista());
    auto b = boton("spell_fire_sphere");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x, c.x) << c.expandido << c.derecha;
    auto franja = std::dynamic_pointer_cast<Tile>(b->getChildAt(0));
    ASSERT_TRUE(franja);
    EXPECT_EQ(franja->fila, c.expandido ? 17 : 18);
    EXPECT_EQ(franja->columna, c.franja);
    EXPECT_EQ(b->baseIndex, uint32_t(c.idle));
    // Mana icon, cost and (expanded) name.
    EXPECT_EQ(b->numChildren(), c.expandido ? 5 : 4);
    soltar();
  }
}

TEST_F(Lista, UnaffordableCostsAreDarkRedAndCastNothing) {
  p.construir({1, 1, 1});
  // 85 lies between the costs: ice at 60 and the bolt at 80 can be paid, lightning at 90 and fire
  // at 120 cannot.
  abrir(85);
  // Picks the child text field whose text equals the spell's cost, skipping the icon and the name;
  // returns null if no text matches.
  auto costeDe = [&](const std::string& nombre) {
    auto b = boton(nombre);
    for (int i = 0; i < b->numChildren(); ++i)
      if (auto t = std::dynamic_pointer_cast<plat::TextField>(b->getChildAt(i)))
        if (t->text() == std::to_string(InterfazHechizos::hechizoDeBoton(nombre)->coste)) return t;
    return std::shared_ptr<plat::TextField>();
  };
  EXPECT_EQ(costeDe("spell_ice_sphere")->textFormat().color, 0x000000u);
  EXPECT_EQ(costeDe("spell_magic_arrow")->textFormat().color, 0x000000u);
  EXPECT_EQ(costeDe("spell_electric_sphere")->textFormat().color, 0xAF0303u);
  EXPECT_EQ(costeDe("spell_fire_sphere")->textFormat().color, 0xAF0303u);
  cast("spell_fire_sphere");
  EXPECT_EQ(p.n->mana(), 85);
  EXPECT_FALSE(p.n->hechizo_activo);
  EXPECT_EQ(p.n->gobj->info_hechizosLanzados, 0);
  soltar();
  EXPECT_FALSE(p.n->contenedorHechizos);
}

struct CasoHechizo {
  const char* boton;
  int id;
  int32_t coste;
  bool bloqueo;
};

TEST(Hechizos, EachSpellWithExactManaCastsLocksAndCounts) {
  const CasoHechizo casos[] = {{"spell_electric_sphere", -2, 90, true},
                               {"spell_ice_sphere", -3, 60, true},
                               {"spell_fire_sphere", -4, 120, true},
                               {"spell_extra_sphere", -5, 100, false},
                               {"spell_magic_arrow", -1, 80, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.boton);
    // A new level for each spell, since the lock, the ball's mode and the cast count would carry
    // over to the next case.
    Pelea q;
    q.construir({1, 1, 1, 1, 1, 1, 1, 1, 1});
    q.lanzar();
    q.frames(2);
    // Mana equal to the cost is the lower edge: it must be enough and leave exactly 0.
    q.n->mana(c.coste);
    plat::Event e{plat::EventType::MouseDown};
    q.n->hud->pulsadoBotonHechizos(&e);
    auto lista = q.n->hud->interfazH;
    ASSERT_TRUE(lista);
    BotonPtr b;
    for (auto& x : lista->botones)
      if (x->name == c.boton) b = x;
    ASSERT_TRUE(b);
    lista->pulsadoHechizo(*b);
    EXPECT_EQ(q.n->mana(), 0);
    EXPECT_EQ(q.n->hechizo_activo, c.bloqueo);
    // The lock and its timer go together. The extra ball is the one spell of the five that sets
    // neither, so another cast can follow at once.
    EXPECT_EQ(q.n->multiTimer.exists("finDeTiempoSinHechizos"), c.bloqueo);
    EXPECT_EQ(q.n->gobj->info_hechizosLanzados, 1);
    if (c.id == -2 || c.id == -3 || c.id == -4) {
      EXPECT_EQ(q.n->bolas.front()->modoBola, c.id);
    }
    if (c.id == -5) {
      EXPECT_EQ(q.n->bolas.size(), 2u);
    }
    if (c.id == -1) {
      int cargando = 0;
      for (auto& m : Escenario::de(*q.game).magos_array) cargando += m->objetivoProyectil != nullptr;
      EXPECT_GT(cargando, 0);
    }
    q.stage->pointerUp(5, 5);
    q.frames(1);
    EXPECT_EQ(q.n->hud->frameBotonHechizos(),
              c.bloqueo ? Hud::FRAME_HECHIZOS_NO_DISPONIBLE : Hud::FRAME_HECHIZOS_LISTO);
  }
}

TEST_F(Lista, TheLockRefusesTheListAndManaUntilItsTenSecondsEnd) {
  p.construir({1, 1, 1, 1, 1, 1, 1, 1, 1});
  abrir(400);
  cast("spell_ice_sphere");
  soltar();
  EXPECT_EQ(p.n->mana(), 340);
  plat::Event e{plat::EventType::MouseDown};
  p.n->hud->pulsadoBotonHechizos(&e);
  EXPECT_FALSE(p.n->hud->interfazH);
  p.n->mana(p.n->mana() + 50);
  EXPECT_EQ(p.n->mana(), 340);
  // Ten seconds are 600 frames at 60 fps. The lower bound leaves room for frames that ran before
  // the count, and 700 is the limit after which the search gives up.
  const int f = p.hastaQue([&] { return !p.n->hechizo_activo; }, 700);
  EXPECT_GE(f, 590);
  EXPECT_LE(f, 601);
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), Hud::FRAME_HECHIZOS_LISTO);
  p.n->hud->pulsadoBotonHechizos(&e);
  EXPECT_TRUE(p.n->hud->interfazH);
}

TEST_F(Lista, TwoExtraBallsInARowHeadUpwardFromAboveTheBoard) {
  p.construir({1, 1, 1});
  // 200 pays for exactly two balls at 100. The second cast works because the extra ball sets no
  // lock and this list stays open until the release.
  abrir(200);
  cast("spell_extra_sphere");
  cast("spell_extra_sphere");
  EXPECT_EQ(p.n->mana(), 0);
  ASSERT_EQ(p.n->bolas.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    auto& b = p.n->bolas[i];
    EXPECT_FALSE(b->enTabla);
    EXPECT_DOUBLE_EQ(b->x, p.n->tabla_mc->x);
    EXPECT_DOUBLE_EQ(b->y, p.n->tabla_mc->y - 32);
    // y grows downward, so directions between 180 and 360 degrees lead up, away from the board.
    EXPECT_GT(b->direccion(), 180.0);
    EXPECT_LT(b->direccion(), 360.0);
    EXPECT_LT(p.MAIN->getChildIndex(b.get()), p.MAIN->getChildIndex(p.n->tabla_mc.get()));
  }
  // Read while the open list still holds the level paused; the ball starts to climb once soltar
  // has closed it.
  const double y0 = p.n->bolas[1]->y;
  soltar();
  p.frames(3);
  EXPECT_LT(p.n->bolas[1]->y, y0);
}

TEST_F(Lista, TheFixedMenuClosesOnTheCastAndOnAPressOnTheDim) {
  // This option turns the list into a fixed menu, where the release that closes the ordinary list
  // has no effect; a cast or a press on the dimmed area closes it.
  p.game->opciones_smartmagicb_activado = true;
  p.construir({1, 1, 1});
  abrir(999);
  // A release elsewhere does not close the fixed menu.
  soltar();
  ASSERT_TRUE(p.n->contenedorHechizos);
  cast("spell_extra_sphere");
  EXPECT_FALSE(p.n->contenedorHechizos);
  plat::Event e{plat::EventType::MouseDown};
  p.n->hud->pulsadoBotonHechizos(&e);
  ASSERT_TRUE(p.n->contenedorHechizos);
  p.clic(320, 100);
  EXPECT_FALSE(p.n->contenedorHechizos);
}

TEST_F(Lista, SpaceOpensAndALaterSpaceCloses) {
  p.construir({1, 1, 1});
  p.lanzar();
  p.frames(2);
  p.stage->keyDown(plat::keys::SPACE);
  p.frames(1);
  EXPECT_TRUE(p.n->contenedorHechizos);
  // No key release is sent between the two presses, so the second keyDown has to close the list by
  // itself.
  p.stage->keyDown(plat::keys::SPACE);
  p.frames(1);
  EXPECT_FALSE(p.n->contenedorHechizos);
}

TEST_F(Lista, ThePauseScreenClosesTheListFirst) {
  p.construir({1, 1, 1});
  abrir();
  p.game->pausa->pausar();
  EXPECT_FALSE(p.n->contenedorHechizos);
  EXPECT_FALSE(p.n->hud->interfazH);
  EXPECT_TRUE(p.game->pausa->pausado);
}

struct CasoEspera {
  const char* hechizo;
  bool bloqueo;
  int boton;  // the spells button's frame through the wait for the new ball
};

class EsperaTrasVida : public Lista, public ::testing::WithParamInterface<CasoEspera> {};

// The lock's end during the wait gives the button back at once; without a lock the wait leaves
// it unavailable until the launch.
TEST_P(EsperaTrasVida, TheWaitForANewBallEndsTheLockAndSetsTheSpellsButton) {
  const auto& c = GetParam();
  p.construir({1, 1, 1});
  abrir(200);
  cast(c.hechizo);
  soltar();
  ASSERT_EQ(p.n->hechizo_activo, c.bloqueo);
  p.n->vidaPerdida();
  EXPECT_FALSE(p.n->hechizo_activo);
  EXPECT_FALSE(p.n->multiTimer.exists("finDeTiempoSinHechizos"));
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), c.boton);
  // Through the ribbon and the summoning, until the new ball lies on the board.
  ASSERT_GE(p.hastaQue([&] { return p.n->estado() == Nivel::EstadoJuego::BolaEnTabla; }, 3000), 0);
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), c.boton);
  p.lanzar();
  p.frames(1);
  EXPECT_EQ(p.n->hud->frameBotonHechizos(), Hud::FRAME_HECHIZOS_LISTO);
}

// Test names must differ within the suite; bloqueo differs between the two cases and supplies
// them.
INSTANTIATE_TEST_SUITE_P(Tablas, EsperaTrasVida,
                         ::testing::Values(CasoEspera{"spell_fire_sphere", true, Hud::FRAME_HECHIZOS_LISTO},
                                           CasoEspera{"spell_extra_sphere", false,
                                                      Hud::FRAME_HECHIZOS_NO_DISPONIBLE}),
                         [](const auto& i) { return std::string(i.param.bloqueo ? "Locked" : "Unlocked"); });

// ---- Magic bolt pairing -------------------------------------------------------------------------

TEST(ProyectilMagico, ThreeTargetsForNineWizardsPairThreeNearestFirst) {
  Pelea p;
  std::vector<int> g(81, 0);
  g[0] = 1;       // column 0, row 0
  g[4 + 9 * 5] = 1;  // column 4, row 5
  g[8 + 9 * 2] = 1;  // column 8, row 2
  g[3] = 3;       // a barricade is never a target
  p.construir(g);
  auto pares = InterfazHechizos::emparejarMagosObjetivos();
  // There are fewer targets than wizards, so the targets set the number of pairs and six wizards
  // stay without one.
  ASSERT_EQ(pares.size(), 3u);
  std::set<int> columnas;
  for (auto& par : pares) {
    EXPECT_EQ(par.mago->posicion, par.objetivo->myPos() % 9);
    // The distance is horizontal plus vertical, not a straight line. The wizards stand below the
    // targets, so the vertical part is positive without abs.
    EXPECT_DOUBLE_EQ(par.distancia, std::abs(par.objetivo->x - par.mago->x) +
                                        (par.mago->y - par.objetivo->y));
    columnas.insert(par.mago->posicion);
  }
  EXPECT_EQ(columnas, (std::set<int>{0, 4, 8}));
}

TEST(ProyectilMagico, ANearerWizardTakesTheTargetOverAndTheDisplacedOneLooksAgain) {
  Pelea p;
  std::vector<int> g(81, 0);
  g[4 + 9 * 6] = 1;  // the near target, in column 4
  g[0] = 1;          // a far one in column 0
  p.construir(g);
  auto pares = InterfazHechizos::emparejarMagosObjetivos();
  ASSERT_EQ(pares.size(), 2u);
  // Wizard 0 first claims the column-4 orc (nearest over the scan from cell 80 down), wizard 4
  // takes it over, and wizard 0 goes back to the orc left in its own column.
  std::map<int, int> objetivoDe;
  for (auto& par : pares) objetivoDe[par.mago->posicion] = par.objetivo->myPos();
  EXPECT_EQ(objetivoDe.at(4), 4 + 9 * 6);
  EXPECT_EQ(objetivoDe.at(0), 0);
}

TEST(ProyectilMagico, NoTargetCostsTheBoltKeepsTheFullLockAndCastsNothing) {
  Pelea p;
  std::vector<int> g(81, 0);
  // Codes 3 and 9, a barricade and an ice block, are no bolt targets, so there is nobody to pair
  // the wizards with.
  g[0] = 3;
  g[1] = 9;
  p.construir(g);
  p.n->refuerzos = 5;  // rows still to come: the level is not won by its obstacles alone
  p.lanzar();
  p.frames(2);
  p.n->mana(80);
  plat::Event e{plat::EventType::MouseDown};
  p.n->hud->pulsadoBotonHechizos(&e);
  auto lista = p.n->hud->interfazH;
  ASSERT_TRUE(lista);
  lista->pulsadoHechizo(*lista->botones.back());
  EXPECT_EQ(p.n->mana(), 0);
  EXPECT_TRUE(p.n->hechizo_activo);
  for (auto& m : Escenario::de(*p.game).magos_array) EXPECT_FALSE(m->objetivoProyectil);
  p.stage->pointerUp(5, 5);
  // 300 frames are half of the ten-second lock, so an early release after an empty cast would show
  // here.
  p.frames(300);
  EXPECT_TRUE(p.n->hechizo_activo);
}

TEST(ProyectilMagico, BossCellsCountOnlyWhenBoltTargetsAndMagicVulnerable) {
  Pelea p;
  p.construirBoss(6);
  // Cells 31 and 40 share column 4, in rows 3 and 4. Just the second passes the filter, so the
  // pairing below yields one pair for the nine wizards.
  EXPECT_FALSE(InterfazHechizos::esObjetivoProyectilMagico(*p.casilla(31)));
  EXPECT_TRUE(InterfazHechizos::esObjetivoProyectilMagico(*p.casilla(40)));
  auto pares = InterfazHechizos::emparejarMagosObjetivos();
  ASSERT_EQ(pares.size(), 1u);
  EXPECT_EQ(pares[0].objetivo, p.casilla(40));
}

TEST(ActivarNuevaMagia, SavesTheSpellWonAndMarksTheDemo) {
  Pelea p;
  p.construir({});
  p.n->activarNuevaMagia(-3);
  EXPECT_EQ(p.n->tutorial_id_hechizo, -3);
  EXPECT_EQ(p.game->nivel_id_hechizos_conseguidos_dictionary.count(-3), 1u);
}

TEST(VolcadoHechizos, TheDumpShowsManaLockListAndSpellsWon) {
  Pelea p;
  p.game->nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-4, 1}};
  p.construir({1, 1});
  p.n->mana(150);
  auto j = plat::StateDump::collect();
  ASSERT_TRUE(j.contains("hechizos"));
  EXPECT_EQ(j["hechizos"]["mana"], 150);
  EXPECT_EQ(j["hechizos"]["hechizo_activo"], false);
  EXPECT_EQ(j["hechizos"]["listaAbierta"], false);
  // The ids come out in ascending order, -4 before -1, although -1 was entered first.
  EXPECT_EQ(j["hechizos"]["hechizosGanados"], (nlohmann::json{-4, -1}));
  EXPECT_TRUE(j["boss"].is_null());
}

}  // namespace
