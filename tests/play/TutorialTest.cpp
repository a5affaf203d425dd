// The text tutorials and the finger demos: how a text is cut into pages, the window turned
// through its button on the real pointer path, the board demo of level 1-1 and the spell demo
// of a level that grants a spell.
#include <gtest/gtest.h>

#include <ostream>

#include "Soporte.h"
#include "core/Boton.h"
#include "entities/Escenario.h"
#include "entities/Tabla.h"
#include "campania/ArranqueNivel.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Pausa.h"
#include "platform/display/TextField.h"

namespace brakmoor {
inline std::ostream& operator<<(std::ostream& os, const Nivel::PaginaTutorial& p) {
  return os << "{\"" << p.texto << "\", " << p.fila << "}";
}
}  // namespace brakmoor

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::Nivel;
using Estado = brakmoor::Nivel::EstadoJuego;
using Pagina = brakmoor::Nivel::PaginaTutorial;

// ---- Pages --------------------------------------------------------------------------------------

struct CasoPaginas {
  const char* nombre;
  std::string texto;
  std::vector<Pagina> paginas;
};

class Paginas : public ::testing::TestWithParam<CasoPaginas> {};

TEST_P(Paginas, CutAtEveryPercentWithThePictureAfterTheFirstAmpersand) {
  EXPECT_EQ(Nivel::paginasTutorial(GetParam().texto), GetParam().paginas);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, Paginas,
    ::testing::Values(CasoPaginas{"Empty", "", {}},
                      CasoPaginas{"OnePlainPage", "Only", {{"Only", -1}}},
                      CasoPaginas{"LineBreakThenPictured", "A$B%C&3", {{"A\nB", -1}, {"C", 3}}},
                      CasoPaginas{"TrailingPercentAddsNoPage", "A&2%", {{"A", 2}}},
                      CasoPaginas{"TwoDigits", "X&24", {{"X", 24}}},
                      CasoPaginas{"EveryAmpersandRemoved", "X&1&2%Y", {{"X", 12}, {"Y", -1}}},
                      CasoPaginas{"EveryDollarABreak", "a$b$$c$", {{"a\nb\n\nc\n", -1}}},
                      CasoPaginas{"AmpersandWithoutDigits", "X&", {{"X", -1}}},
                      CasoPaginas{"NotANumber", "X&1y", {{"X", -1}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- In this process ----------------------------------------------------------------------------

plat::DisplayObjectPtr ventana(prueba::Partida& p) {
  return p.game->MAIN->getChildByName("ventanaTutorial");
}

bool hastaVentana(prueba::Partida& p, int limite = 2000) {
  for (int i = 0; i < limite && !ventana(p); ++i) p.frames(1);
  return ventana(p) != nullptr;
}

template <class T>
std::shared_ptr<T> hijo(const plat::DisplayObjectPtr& o) {
  if (auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(o))
    for (auto& h : c->children())
      if (auto t = std::dynamic_pointer_cast<T>(h)) return t;
  return nullptr;
}

// A press and release on the centre of a display object (the real pointer path).
void pulsar(prueba::Partida& p, const plat::DisplayObject& o) {
  const auto r = o.getBounds(&o);
  const auto c = o.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
  p.stage->pointerMove(c.x, c.y);
  p.stage->pointerDown(c.x, c.y);
  p.frames(1);
  p.stage->pointerUp(c.x, c.y);
  p.frames(1);
}

void continuar(prueba::Partida& p) {
  auto b = hijo<brakmoor::Boton>(ventana(p));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name, "continuar");
  pulsar(p, *b);
}

// Starts the level with the text tutorials on; its level object.
std::shared_ptr<Nivel> empezar(prueba::Partida& p, int id) {
  p.game->opciones_showtutinfo_activado = true;
  brakmoor::ArranqueNivel::startGame(id);
  return p.game->nivel;
}

// Turns every page through the window's button, checking each page's picture row.
void leerPaginas(prueba::Partida& p, const std::vector<int>& filas) {
  auto n = p.game->nivel;
  ASSERT_TRUE(hastaVentana(p));
  ASSERT_TRUE(n->paginas);
  ASSERT_EQ(n->paginas->size(), filas.size());
  for (size_t i = 0; i < filas.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(ventana(p));
    EXPECT_EQ(n->pagina, i);
    EXPECT_EQ((*n->paginas)[i].fila, filas[i]);
    continuar(p);
  }
  EXPECT_FALSE(ventana(p));
  EXPECT_FALSE(n->paginas);
}

// Frames until the demo reaches the step (or ends, for -1); true when it did.
bool hastaPaso(prueba::Partida& p, int paso, int limite = 1200) {
  for (int i = 0; i < limite && p.game->nivel->pasoTutorial != paso; ++i) p.frames(1);
  return p.game->nivel->pasoTutorial == paso;
}

TEST(Tutorial, TheWindowShowsTheTextThePictureAndTheButtonInsideIt) {
  prueba::Partida p;
  auto n = empezar(p, 101);
  ASSERT_TRUE(hastaVentana(p));
  // Nothing moves under the window: no ball, the pause disarmed.
  EXPECT_TRUE(n->bolas.empty());
  EXPECT_FALSE(p.game->pausa->activada);
  EXPECT_TRUE(n->tutorial_ya_mostrado);
  auto v = std::dynamic_pointer_cast<brakmoor::SpriteTile>(ventana(p));
  ASSERT_TRUE(v);
  EXPECT_EQ(v->parent(), p.game->MAIN.get());
  EXPECT_EQ(p.game->MAIN->getChildIndex(v.get()), p.game->MAIN->numChildren() - 1);
  EXPECT_EQ(v->x, 20);
  EXPECT_EQ(v->y, 20);
  const double ancho = v->tile->width(), alto = v->tile->height();
  auto texto = hijo<plat::TextField>(v);
  auto boton = hijo<brakmoor::Boton>(v);
  ASSERT_TRUE(texto && boton);
  EXPECT_EQ(texto->x, 45);
  EXPECT_EQ(texto->y, 210);
  EXPECT_EQ(texto->textFormat().size, 28);
  EXPECT_EQ(texto->textFormat().color, 0xFFFFFFu);
  EXPECT_GT(texto->numLines(), 1);
  EXPECT_EQ(boton->x + boton->width(), ancho - 20);
  EXPECT_EQ(boton->y + boton->height(), alto - 20);
  // The picture (row 2) 20 below the text, above the button's row.
  std::shared_ptr<brakmoor::Tile> dibujo;
  for (auto& h : v->children())
    if (auto t = std::dynamic_pointer_cast<brakmoor::Tile>(h); t && t != v->tile) dibujo = t;
  ASSERT_TRUE(dibujo);
  EXPECT_EQ(dibujo->fila, 2);
  EXPECT_EQ(dibujo->y, texto->y + texto->height() + 20);
  EXPECT_LE(dibujo->y + dibujo->height(), boton->y);
  EXPECT_LE(dibujo->x + dibujo->width(), ancho);
}

TEST(Tutorial, LevelOneOneTurnsItsPagesThenRunsTheBoardDemo) {
  prueba::Partida p;
  auto n = empezar(p, 101);
  leerPaginas(p, {2, 4, -1, 25});
  EXPECT_TRUE(n->tutorialInteractivoActivado);
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  ASSERT_TRUE(n->dedoTutorial);
  auto& tabla = *n->tabla_mc;
  const double x0 = tabla.x;
  EXPECT_EQ(n->dedoTutorial->x, x0);
  // The pointer stands far to the left; the board follows the finger, 200 to the right.
  const auto izquierda = p.MAIN->localToGlobal({60, tabla.y});
  p.stage->pointerMove(izquierda.x, izquierda.y);
  ASSERT_TRUE(hastaPaso(p, 2));
  EXPECT_EQ(n->dedoTutorial->x, x0 + 200);
  p.frames(1);
  EXPECT_NEAR(tabla.x, x0 + 200, 10);
  // A press and release on the board does not launch, and the HUD's pause button does nothing.
  pulsar(p, tabla);
  EXPECT_EQ(n->estado(), Estado::BolaEnTabla);
  EXPECT_FALSE(n->bolaLanzada);
  pulsar(p, *n->hud->botonPausa);
  EXPECT_FALSE(p.game->pausa->pausado);
  ASSERT_TRUE(hastaPaso(p, 3));
  EXPECT_EQ(n->dedoTutorial->x, x0 - 100);
  EXPECT_NEAR(tabla.x, x0 - 100, 10);
  ASSERT_TRUE(hastaPaso(p, -1));
  EXPECT_FALSE(n->dedoTutorial);
  EXPECT_FALSE(n->tutorialInteractivoActivado);
  EXPECT_TRUE(p.game->pausa->activada);
  // Now the board follows the pointer again, and a press launches.
  p.frames(30);
  EXPECT_NEAR(tabla.x, 60, 40);
  p.clic(tabla.x, tabla.y);
  EXPECT_EQ(n->estado(), Estado::Jugando);
}

TEST(Tutorial, OnThePhoneTheBoardKeepsFollowingThePointerDuringTheDemo) {
  prueba::Partida p("MOBILE");
  auto n = empezar(p, 101);
  leerPaginas(p, {2, 4, -1, 25});
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  ASSERT_TRUE(n->dedoTutorial);
  const auto izquierda = p.MAIN->localToGlobal({60, n->tabla_mc->y});
  p.stage->pointerMove(izquierda.x, izquierda.y);
  ASSERT_TRUE(hastaPaso(p, 2));
  EXPECT_NEAR(n->tabla_mc->x, 60, 40);
  ASSERT_TRUE(hastaPaso(p, -1));
}

TEST(Tutorial, WithTheOptionOffNoTutorialAndNoDemo) {
  prueba::Partida p;
  brakmoor::ArranqueNivel::startGame(101);  // the helper's saved options keep them off
  auto n = p.game->nivel;
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  EXPECT_FALSE(n->tutorial_ya_mostrado);
  EXPECT_FALSE(n->tutorialInteractivoActivado);
  EXPECT_FALSE(n->dedoTutorial);
  EXPECT_FALSE(ventana(p));
  p.clic(n->tabla_mc->x, n->tabla_mc->y);
  EXPECT_EQ(n->estado(), Estado::Jugando);
}

struct CasoConjuro {
  const char* sistema;
  bool lanzaLaDemo;
};

class Conjuro : public ::testing::TestWithParam<CasoConjuro> {};

TEST_P(Conjuro, TheSpellLevelsDemoOpensTheListPointsAtTheSpellAndResumesPlay) {
  const auto& c = GetParam();
  prueba::Partida p(c.sistema);
  auto n = empezar(p, 105);
  leerPaginas(p, {1, 14, 7});
  EXPECT_TRUE(n->tutorialInteractivoActivado);
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla));
  EXPECT_FALSE(n->dedoTutorial);  // the spell demo waits for the launch
  const int32_t manaInicial = n->mana();
  p.clic(n->tabla_mc->x, n->tabla_mc->y);
  ASSERT_TRUE(n->bolaLanzada);
  ASSERT_TRUE(n->dedoTutorial);
  const double y0 = n->hud->y + n->hud->botonHechizos->y;
  EXPECT_EQ(n->dedoTutorial->x, n->hud->x + n->hud->botonHechizos->x);
  EXPECT_EQ(n->dedoTutorial->y, y0);

  // Step 1: the list is open with only the new spell, play stands still, the finger on top.
  ASSERT_TRUE(hastaPaso(p, 1));
  auto lista = n->hud->interfazH;
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->botones.size(), 1u);
  EXPECT_EQ(lista->botones[0]->name, "spell_magic_arrow");
  EXPECT_FALSE(n->pasoFrameActivo());
  EXPECT_EQ(p.game->MAIN->getChildIndex(n->dedoTutorial.get()), p.game->MAIN->numChildren() - 1);
  // The list's button and the pause button ignore presses while the demo runs.
  pulsar(p, *lista->botones[0]);
  EXPECT_EQ(n->mana(), manaInicial);
  EXPECT_TRUE(n->hud->interfazH);
  pulsar(p, *n->hud->botonPausa);
  EXPECT_FALSE(p.game->pausa->pausado);

  // Step 2: the finger is on the spell's slot, the list closed; the demo casts on the desktop.
  ASSERT_TRUE(hastaPaso(p, 2));
  EXPECT_EQ(n->dedoTutorial->y, y0 - 120);
  EXPECT_FALSE(n->tutorialInteractivoActivado);
  EXPECT_FALSE(n->hud->interfazH);
  EXPECT_TRUE(n->pasoFrameActivo());
  if (c.lanzaLaDemo) {
    EXPECT_EQ(n->mana(), 0);
    EXPECT_TRUE(n->hechizo_activo);
    ASSERT_TRUE(n->multiTimer.getTimer("finDeTiempoSinHechizos"));
    EXPECT_EQ(n->multiTimer.getTimer("finDeTiempoSinHechizos")->getFramesLeft(), 600u);
    // The wizards charge their bolts and let them fly.
    auto& proyectiles = brakmoor::Escenario::de(*p.game).proyectiles_array;
    for (int i = 0; i < 60 && proyectiles.empty(); ++i) p.frames(1);
    EXPECT_FALSE(proyectiles.empty());
  } else {
    EXPECT_EQ(n->mana(), manaInicial);
    EXPECT_FALSE(n->hechizo_activo);
  }
  ASSERT_TRUE(hastaPaso(p, -1));
  EXPECT_FALSE(n->dedoTutorial);
  EXPECT_EQ(n->estado(), Estado::Jugando);
  // Until a spell is cast from the list, it offers only the new one.
  EXPECT_EQ(n->tutorial_id_hechizo, brakmoor::EnumID::PROYECTIL_MAGICO_HECHIZO);
}

INSTANTIATE_TEST_SUITE_P(Tablas, Conjuro,
                         ::testing::Values(CasoConjuro{"PC_RELEASE", true}, CasoConjuro{"MOBILE", false}),
                         [](const auto& info) { return std::string(info.param.sistema); });

// ---- Headless, end to end -----------------------------------------------------------------------

TEST(TutorialHeadless, LevelOneOneFromANewSaveTurnsItsPagesAndRunsTheBoardDemo) {
  // The window's button: the window at (20, 20), 603 x 804, the 99-pixel button 20 in.
  const std::string boton = " 553 754\n";
  std::string guion;
  for (int f : {200, 220, 240, 260}) guion += std::to_string(f) + " down" + boton + std::to_string(f + 1) + " up" + boton;
  // During the demo: the pointer far left, then a press and release on the board.
  guion += "320 move 60 700\n440 down 320 700\n441 up 320 700\n";
  // After it: a press and release launch the ball.
  guion += "820 down 320 700\n821 up 320 700\n";
  auto c = prueba::correr(guion, {199, 219, 239, 259, 261, 320, 420, 450, 490, 580, 810, 830}, 1, "--level 101");
  ASSERT_EQ(c.estado, 0);
  // Moving and launching, the ball and the lives, then the stars and the aim cards.
  constexpr int kPaginas[4][3] = {{199, 0, 2}, {219, 1, 4}, {239, 2, -1}, {259, 3, 25}};
  for (const auto& [frame, pagina, fila] : kPaginas) {
    SCOPED_TRACE(frame);
    const auto& t = c.nivel(frame)["tutorial"];
    ASSERT_TRUE(t.is_object());
    EXPECT_EQ(t["nivel"], 101);
    EXPECT_EQ(t["pagina"], pagina);
    EXPECT_EQ(t["paginas"], 4);
    EXPECT_EQ(t["fila"], fila);
    EXPECT_TRUE(c.nivel(frame)["tutorial_ya_mostrado"]);
  }
  EXPECT_TRUE(c.nivel(261)["tutorial"].is_null());
  EXPECT_TRUE(c.nivel(261)["tutorialInteractivoActivado"]);
  EXPECT_EQ(c.nivel(420)["estado"], "bolaEnTabla");
  EXPECT_GE(c.nivel(420)["pasoTutorial"], 0);
  // The board follows the finger, not the pointer at x 60.
  for (int f : {490, 580}) {
    SCOPED_TRACE(f);
    const auto& dedo = c.nivel(f)["dedoTutorial"];
    ASSERT_TRUE(dedo.is_object());
    const double x = c.en(f)["bolas_tabla_magos"]["tabla"]["x"];
    const double xDedo = dedo["x"];
    EXPECT_NEAR(x, xDedo, 15);
    EXPECT_GT(x, 160);
  }
  EXPECT_EQ(c.nivel(450)["estado"], "bolaEnTabla");  // the press did not launch
  EXPECT_FALSE(c.nivel(450)["bolaLanzada"]);
  EXPECT_EQ(c.nivel(810)["pasoTutorial"], -1);
  EXPECT_FALSE(c.nivel(810)["tutorialInteractivoActivado"]);
  EXPECT_EQ(c.nivel(830)["estado"], "jugando");
}

}  // namespace
