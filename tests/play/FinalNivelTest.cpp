// The end of a level in this process: stars and the saved best, the two loss reasons, retry,
// the next level along the zone chains and back to the map, the credits hook, and the spell
// levels' grant. Levels are ended through the game's own operations (grid objects removed,
// wizards killed, the last life lost) rather than by play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "Soporte.h"
#include "core/Boton.h"
#include "core/EnumID.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/Objeto.h"
#include "levels/GestionObjetivos.h"
#include "campania/ArranqueNivel.h"
#include "play/InterfazHechizos.h"
#include "play/Pausa.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::Nivel;
using Estado = brakmoor::Nivel::EstadoJuego;
using plat::SharedObject;

// The level as the level buttons start it, with its ball on the board.
std::shared_ptr<Nivel> empezar(prueba::Partida& p, int id) {
  brakmoor::ArranqueNivel::startGame(id);
  auto n = p.game->nivel;
  EXPECT_TRUE(p.hasta(Estado::BolaEnTabla, 3000)) << id;
  return n;
}

void lanzar(prueba::Partida& p) {
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  auto& t = *p.game->nivel->tabla_mc;
  p.clic(t.x, t.y);
  ASSERT_EQ(p.game->nivel->estado(), Estado::Jugando);
}

// Every grid object goes through its own removal and nothing is left to come, so the next
// frame's win test ends the level; on a boss level the first boss cell's removal ends it.
void vaciarRejilla(prueba::Partida& p) {
  auto n = p.game->nivel;
  n->refuerzos = 0;
  if (!brakmoor::Escenario::de(*p.game).bossCasilla_array.empty()) {
    brakmoor::Escenario::de(*p.game).bossCasilla_array.front()->eliminarObjeto(brakmoor::EnumID::NINGUNO);
    return;
  }
  // A magic bolt is final even for a ghost in a chain; a few passes catch bomb chains.
  for (int pasada = 0; pasada < 4 && brakmoor::Escenario::hayEnemigosEnPantalla(); ++pasada)
    for (auto& o : std::vector<brakmoor::ObjetoPtr>(brakmoor::Escenario::de(*p.game).escenario_array))
      if (o && !o->muerto()) o->eliminarObjeto(brakmoor::EnumID::PROYECTIL_MAGICO_HECHIZO);
  ASSERT_FALSE(brakmoor::Escenario::hayEnemigosEnPantalla());
}

// Launches, clears the grid and waits for the end of the level: a win.
bool ganar(prueba::Partida& p) {
  lanzar(p);
  vaciarRejilla(p);
  return p.hasta(Estado::Terminado, 400);
}

// Every wizard dies, and the level sees it on the next frame.
void perderMagos(prueba::Partida& p) {
  for (auto& m : std::vector(brakmoor::Escenario::de(*p.game).magos_array)) m->matarMago(false);
  p.frames(1);
}

void recogerBotones(const plat::DisplayObjectPtr& o, std::map<std::string, brakmoor::BotonPtr>& out) {
  if (auto b = std::dynamic_pointer_cast<brakmoor::Boton>(o)) {
    if (!b->disabled) out[b->name] = b;
    return;
  }
  if (auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(o))
    for (auto& h : c->children()) recogerBotones(h, out);
}

// The end panel's live buttons, by name (the overlay container holds the panel).
std::map<std::string, brakmoor::BotonPtr> botonesFinal(prueba::Partida& p) {
  std::map<std::string, brakmoor::BotonPtr> out;
  if (p.game->contenedor) recogerBotones(p.game->contenedor, out);
  return out;
}

// Frames until the end panel is in and faded up; its buttons.
std::map<std::string, brakmoor::BotonPtr> esperarPanel(prueba::Partida& p) {
  for (int i = 0; i < 2000 && !botonesFinal(p).count("reset"); ++i) p.frames(1);
  p.frames(100);  // the panel's fade-in
  return botonesFinal(p);
}

plat::SpritePtr panelDe(const brakmoor::BotonPtr& b) {
  if (!b->parent()) return nullptr;
  return std::dynamic_pointer_cast<plat::Sprite>(b->parent()->shared_from_this());
}

// A press and release on the button through the stage's pointer.
void pulsar(prueba::Partida& p, const brakmoor::BotonPtr& b) {
  ASSERT_TRUE(b);
  const auto r = b->getBounds(b.get());
  const auto c = b->localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
  p.stage->pointerMove(c.x, c.y);
  p.stage->pointerDown(c.x, c.y);
  p.frames(1);
  p.stage->pointerUp(c.x, c.y);
  p.frames(1);
}

// Presses the end panel's button and waits for the next attempt's ball on the board.
void elegir(prueba::Partida& p, const std::string& boton) {
  auto bs = esperarPanel(p);
  ASSERT_TRUE(bs.count(boton)) << boton;
  pulsar(p, bs.at(boton));
  EXPECT_TRUE(p.hasta(Estado::Desmontado, 200));
  EXPECT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
}

// The saved game as a new start would read it.
std::shared_ptr<SharedObject> guardado() {
  SharedObject::closeAll();
  return SharedObject::getLocal(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA);
}

int64_t entrada(const std::string& mapa, int64_t clave) {
  auto m = guardado()->getMap(mapa);
  if (!m || !m->count(clave)) return -1;
  return m->at(clave);
}

int64_t marca(const std::string& clave) { return guardado()->getInt(clave).value_or(0); }

// Two aims in place of the level's own: a lives aim and a wizards aim, each met or not.
void fijarObjetivos(Nivel& n, bool vidas, bool magos) {
  n.gobj->reset();
  n.gobj->estrella_por_numeroMinDeVidas = vidas ? 1 : 6;
  n.gobj->estrella_por_numeroMinDeMagos = magos ? 9 : 10;
}

int estrellasDe(bool vidas, bool magos) { return 1 + int(vidas) + int(magos); }

// Wins level 1-1 with the given aims met and waits for the won panel.
std::map<std::string, brakmoor::BotonPtr> ganar101(prueba::Partida& p, bool vidas, bool magos) {
  auto n = p.game->nivel;
  fijarObjetivos(*n, vidas, magos);
  lanzar(p);
  vaciarRejilla(p);
  EXPECT_TRUE(p.hasta(Estado::Terminado, 200));
  return esperarPanel(p);
}

// ---- Stars ------------------------------------------------------------------------------------

struct CasoEstrellas {
  const char* nombre;
  bool vidas, magos;
};

class Estrellas : public ::testing::TestWithParam<CasoEstrellas> {};

TEST_P(Estrellas, AWinShowsSavesAndOpensTheNextLevel) {
  prueba::Partida p;
  empezar(p, 101);
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), -1);
  auto bs = ganar101(p, GetParam().vidas, GetParam().magos);
  p.frames(40);  // the third star grows in last
  const int esperadas = estrellasDe(GetParam().vidas, GetParam().magos);
  ASSERT_TRUE(bs.count("siguiente"));
  EXPECT_TRUE(bs.count("menu"));
  auto panel = panelDe(bs.at("reset"));
  ASSERT_TRUE(panel);
  int estrellas = 0, rojas = 0, lineas = 0;
  for (auto& h : panel->children()) {
    if (std::dynamic_pointer_cast<brakmoor::Boton>(h)) continue;
    if (auto s = std::dynamic_pointer_cast<brakmoor::SpriteTile>(h)) {
      ++estrellas;
      EXPECT_DOUBLE_EQ(s->scaleX, 1);  // grown in by now
    }
    if (auto t = std::dynamic_pointer_cast<plat::TextField>(h)) {
      ++lineas;
      if (t->textFormat().color == 0xFF0000) ++rojas;
    }
  }
  EXPECT_EQ(lineas, 3);
  EXPECT_EQ(estrellas, esperadas);
  EXPECT_EQ(rojas, 3 - esperadas);
  EXPECT_EQ(p.game->nivel_num_estrellas_dictionary[101], esperadas);
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), esperadas);
  EXPECT_EQ(marca("nivel_actual_terminado"), 101);
  EXPECT_EQ(marca("nivel_actual_terminado_zona1"), 101);
}

INSTANTIATE_TEST_SUITE_P(Tablas, Estrellas,
                         ::testing::Values(CasoEstrellas{"One", false, false},
                                           CasoEstrellas{"TwoByLives", true, false},
                                           CasoEstrellas{"TwoByWizards", false, true},
                                           CasoEstrellas{"Three", true, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoRepeticion {
  const char* nombre;
  int primera, segunda;  // aims met on each attempt: 0, 1 or 2
  int guardadas;
};

class Repeticion : public ::testing::TestWithParam<CasoRepeticion> {};

TEST_P(Repeticion, TheSavedStarsAreTheBestSoFar) {
  prueba::Partida p;
  empezar(p, 101);
  const auto& c = GetParam();
  ganar101(p, c.primera >= 1, c.primera >= 2);
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), 1 + c.primera);
  elegir(p, "reset");
  EXPECT_EQ(p.game->nivel_actual, 101);
  auto bs = ganar101(p, c.segunda >= 1, c.segunda >= 2);
  int estrellas = 0;
  for (auto& h : panelDe(bs.at("reset"))->children())
    if (std::dynamic_pointer_cast<brakmoor::SpriteTile>(h) && !std::dynamic_pointer_cast<brakmoor::Boton>(h))
      ++estrellas;
  EXPECT_EQ(estrellas, 1 + c.segunda);  // the panel shows this attempt's stars
  EXPECT_EQ(p.game->nivel_num_estrellas_dictionary[101], c.guardadas);
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), c.guardadas);
}

INSTANTIATE_TEST_SUITE_P(Tablas, Repeticion,
                         ::testing::Values(CasoRepeticion{"ThreeThenOne", 2, 0, 3},
                                           CasoRepeticion{"TwoThenOne", 1, 0, 2},
                                           CasoRepeticion{"ThreeThenTwo", 2, 1, 3},
                                           CasoRepeticion{"OneThenThree", 0, 2, 3}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(FinalNivel, ALostReplayOfAWonLevelShowsTheLostPanelAndKeepsTheStars) {
  prueba::Partida p;
  empezar(p, 101);
  ganar101(p, true, false);
  elegir(p, "reset");
  auto n = p.game->nivel;
  EXPECT_FALSE(n->hasGanado);  // the rebuild forgets the last attempt's win
  lanzar(p);
  n->vidas = 1;
  n->vidaPerdida();
  auto bs = esperarPanel(p);
  EXPECT_TRUE(bs.count("reset"));
  EXPECT_FALSE(bs.count("siguiente"));
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), 2);
  EXPECT_EQ(marca("nivel_actual_terminado"), 101);
}

TEST(FinalNivel, TheTestLevelShowsThreeDebugLinesAndSavesNothing) {
  prueba::Partida p;
  empezar(p, 0);
  lanzar(p);
  vaciarRejilla(p);
  auto bs = esperarPanel(p);
  ASSERT_TRUE(bs.count("siguiente"));
  int estrellas = 0;
  for (auto& h : panelDe(bs.at("reset"))->children()) {
    if (auto t = std::dynamic_pointer_cast<plat::TextField>(h)) {
      EXPECT_EQ(t->text(), "DEBUG");
    }
    if (std::dynamic_pointer_cast<brakmoor::SpriteTile>(h) && !std::dynamic_pointer_cast<brakmoor::Boton>(h))
      ++estrellas;
  }
  EXPECT_EQ(estrellas, 3);
  EXPECT_TRUE(p.game->nivel_num_estrellas_dictionary.empty());
  EXPECT_EQ(marca("nivel_actual_terminado"), 0);
}

// ---- Losses -----------------------------------------------------------------------------------

// The contrast of a text colour with what a panel draws behind the middle of one of its texts:
// the topmost shape fill under that point, else the ribbon's black.
double contrasteDetras(const plat::DisplayObjectContainer& panel, const plat::TextField& texto, uint32_t color) {
  auto luminancia = [](uint32_t rgb) {
    auto lin = [](uint32_t v) {
      double c = v / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(rgb >> 16 & 0xFF) + 0.7152 * lin(rgb >> 8 & 0xFF) + 0.0722 * lin(rgb & 0xFF);
  };
  const plat::Rect caja = texto.getBounds(&panel);
  const plat::Point medio{caja.x + caja.w / 2, caja.y + caja.h / 2};
  uint32_t fondo = 0x000000;
  for (int i = 0; i < panel.getChildIndex(&texto); ++i)
    if (auto forma = std::dynamic_pointer_cast<plat::Shape>(panel.children()[size_t(i)]))
      for (const auto& f : forma->fills())
        if (plat::Rect{f.rect.x + forma->x, f.rect.y + forma->y, f.rect.w, f.rect.h}.contains(medio)) fondo = f.rgb;
  const double a = luminancia(fondo), b = luminancia(color);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct CasoDerrota {
  const char* nombre;
  std::function<void(prueba::Partida&)> perder;
  std::string razon;
};

class Derrota : public ::testing::TestWithParam<CasoDerrota> {};

TEST_P(Derrota, ShowsItsReasonAtOnceAndSavesNothing) {
  prueba::Partida p;
  auto n = empezar(p, 101);
  lanzar(p);
  GetParam().perder(p);
  p.frames(1);
  EXPECT_EQ(n->estado(), Estado::Terminado);
  EXPECT_FALSE(n->hasGanado);
  EXPECT_EQ(n->vidas, 0u);
  EXPECT_FALSE(n->multiTimer.exists("esperaTrasGanar"));  // no won-wait
  auto bs = esperarPanel(p);
  EXPECT_TRUE(bs.count("reset"));
  EXPECT_TRUE(bs.count("menu"));
  EXPECT_FALSE(bs.count("siguiente"));
  std::vector<std::string> textos;
  auto panel = panelDe(bs.at("reset"));
  for (auto& h : panel->children())
    if (auto t = std::dynamic_pointer_cast<plat::TextField>(h)) {
      textos.push_back(t->text());
      EXPECT_EQ(t->textFormat().color, 0xAA0000u);
      EXPECT_GE(contrasteDetras(*panel, *t, 0xAA0000), 4.5) << "the dark red reason on the ribbon";
    }
  EXPECT_EQ(textos, std::vector<std::string>{GetParam().razon});
  EXPECT_TRUE(p.game->nivel_num_estrellas_dictionary.empty());
  EXPECT_EQ(marca("nivel_actual_terminado"), 0);
  // Leaving the lost level saves nothing either.
  pulsar(p, bs.at("menu"));
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  EXPECT_EQ(p.game->nivel_actual, 101);  // the level chosen at the start
  EXPECT_EQ(marca("nivel_actual_terminado"), 0);
  EXPECT_EQ(entrada("nivel_num_estrellas_dictionary", 101), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, Derrota,
    ::testing::Values(
        CasoDerrota{"NoWizardLeft",
                    [](prueba::Partida& p) {
                      for (auto& m : std::vector(brakmoor::Escenario::de(*p.game).magos_array)) m->matarMago(false);
                    },
                    "You lost all your wizards!"},
        CasoDerrota{"NoLifeLeft",
                    [](prueba::Partida& p) {
                      p.game->nivel->vidas = 1;
                      p.game->nivel->vidaPerdida();
                    },
                    "You don't have any lives left!"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- Retry ------------------------------------------------------------------------------------

TEST(FinalNivel, RetryRebuildsTheLevelFromItsDefinition) {
  prueba::Partida p;
  auto n = empezar(p, 306);
  const auto grid = n->formacionInicial_array;
  const auto filas = n->formacionRefuerzos_array;
  const auto bloques = n->situacionBloquesRefuerzos_array;
  const auto refuerzos = n->refuerzos;
  const auto objetos = brakmoor::Escenario::de(*p.game).rasos_array.size() + brakmoor::Escenario::de(*p.game).barricadas_array.size() +
                       brakmoor::Escenario::de(*p.game).tambores_array.size();
  ASSERT_FALSE(bloques.empty());
  lanzar(p);
  // The director's resting entry and one reinforcement row go before the loss.
  n->gestionarNivel(Nivel::CICLO_REFUERZO);
  for (uint32_t c = 0; c < 9; ++c)  // room in the top row
    if (auto o = brakmoor::Escenario::de(*p.game).escenario_array[c]) o->eliminarObjeto(brakmoor::EnumID::PROYECTIL_MAGICO_HECHIZO);
  ASSERT_TRUE(n->gestionarRefuerzos());
  p.frames(60);
  EXPECT_LT(n->refuerzos, refuerzos);
  EXPECT_NE(n->situacionBloquesRefuerzos_array, bloques);
  perderMagos(p);
  elegir(p, "reset");
  EXPECT_EQ(p.game->nivel, n);
  EXPECT_EQ(p.game->nivel_actual, 306);
  EXPECT_EQ(n->formacionInicial_array, grid);
  EXPECT_EQ(n->formacionRefuerzos_array, filas);
  EXPECT_EQ(n->situacionBloquesRefuerzos_array, bloques);
  EXPECT_EQ(n->refuerzos, refuerzos);
  EXPECT_EQ(brakmoor::Escenario::de(*p.game).rasos_array.size() + brakmoor::Escenario::de(*p.game).barricadas_array.size() +
                brakmoor::Escenario::de(*p.game).tambores_array.size(),
            objetos);
  EXPECT_EQ(brakmoor::Escenario::de(*p.game).magos_array.size(), 9u);
  EXPECT_EQ(n->vidas, 5u);
  EXPECT_FALSE(n->hasGanado);
  EXPECT_EQ(n->relojFrames, 0u);
  EXPECT_TRUE(n->tutorial_ya_mostrado);
}

TEST(FinalNivel, RetryRedrawsTheRandomCellsOfTheLastLevel) {
  prueba::Partida p;
  auto n = empezar(p, 615);
  const uint32_t filasBloque = n->numRefuerzosInfinitos;
  ASSERT_EQ(filasBloque, 11u);
  const auto antes = n->formacionRefuerzos_array;
  lanzar(p);
  n->vidas = 1;
  n->vidaPerdida();
  elegir(p, "reset");
  EXPECT_EQ(p.game->nivel_actual, 615);
  const auto despues = n->formacionRefuerzos_array;
  ASSERT_EQ(despues.size(), antes.size());
  EXPECT_EQ(n->numRefuerzosInfinitos, filasBloque);
  // The endless block's drawn cells: every column but 3 and 5 of its rows 0, 1, 3, 4, 6, 7, 9.
  const std::set<uint32_t> filasSorteadas{0, 1, 3, 4, 6, 7, 9};
  const std::set<int> tropas{1, 2, 4, 5, 6, 13};  // what a draw of the four troop kinds gives
  int distintas = 0;
  for (uint32_t i = 0; i < antes.size(); ++i) {
    const uint32_t fila = i / 9, col = i % 9;
    const bool sorteada = fila < filasBloque && filasSorteadas.count(fila) && col != 3 && col != 5;
    if (!sorteada) {
      EXPECT_EQ(despues[i], antes[i]) << "cell " << i;
    } else {
      EXPECT_TRUE(tropas.count(despues[i])) << "cell " << i << ": " << despues[i];
      distintas += despues[i] != antes[i];
    }
  }
  EXPECT_GT(distintas, 0);
}

// ---- Next level and the map -------------------------------------------------------------------

struct CasoSiguiente {
  int desde, hasta;
  bool boss = false;
};

class Siguiente : public ::testing::TestWithParam<CasoSiguiente> {};

TEST_P(Siguiente, LeadsAlongTheChainAndRetriesTheLevelItStarted) {
  prueba::Partida p;
  const auto& c = GetParam();
  auto n = empezar(p, c.desde);
  lanzar(p);
  vaciarRejilla(p);
  if (c.boss) {
    // A boss level waits three seconds before the ribbon.
    EXPECT_TRUE(n->multiTimer.exists("esperaTrasGanar"));
    p.frames(170);
    EXPECT_NE(n->estado(), Estado::Terminado);
  }
  ASSERT_TRUE(p.hasta(Estado::Terminado, 400));
  elegir(p, "siguiente");
  EXPECT_EQ(p.game->nivel, n);
  EXPECT_EQ(p.game->nivel_actual, c.hasta);
  EXPECT_GE(marca("nivel_actual_terminado"), c.desde);
  if (c.desde != 0) {
    EXPECT_GE(entrada("nivel_num_estrellas_dictionary", c.desde), 1);
  }
  // The retry entry is now the level just started.
  lanzar(p);
  perderMagos(p);
  elegir(p, "reset");
  EXPECT_EQ(p.game->nivel_actual, c.hasta);
}

// A zone's last level leads to the map, which without the menus is the level chosen at the
// start (here the same level); without the menus there are no credits, so 6-15 does the same.
INSTANTIATE_TEST_SUITE_P(Tablas, Siguiente,
                         ::testing::Values(CasoSiguiente{108, 201}, CasoSiguiente{210, 301},
                                           CasoSiguiente{310, 401}, CasoSiguiente{101, 102},
                                           CasoSiguiente{412, 412, true},
                                           CasoSiguiente{515, 515, true},
                                           CasoSiguiente{615, 615, true}, CasoSiguiente{0, 0}),
                         [](const auto& i) {
                           return std::to_string(i.param.desde) + "_" + std::to_string(i.param.hasta);
                         });

// Without the menus "map" is the level chosen at the start, not the level reached along the
// chain, and it is the retry entry again afterwards.
TEST(FinalNivel, TheEndPanelsMapLeadsBackToTheLevelChosenAtTheStart) {
  prueba::Partida p;
  empezar(p, 310);
  ASSERT_TRUE(ganar(p));
  elegir(p, "siguiente");
  ASSERT_EQ(p.game->nivel_actual, 401);
  lanzar(p);
  perderMagos(p);
  elegir(p, "menu");
  EXPECT_EQ(p.game->nivel_actual, 310);
  lanzar(p);
  perderMagos(p);
  elegir(p, "reset");
  EXPECT_EQ(p.game->nivel_actual, 310);
}

TEST(FinalNivel, AZonesLastLevelReachedAlongTheChainLeadsBackToTheLevelChosen) {
  prueba::Partida p;
  empezar(p, 411);
  ASSERT_TRUE(ganar(p));
  elegir(p, "siguiente");
  ASSERT_EQ(p.game->nivel_actual, 412);
  ASSERT_TRUE(ganar(p));
  elegir(p, "siguiente");
  EXPECT_EQ(p.game->nivel_actual, 411);
  EXPECT_GE(marca("nivel_actual_terminado"), 412);
}

TEST(FinalNivel, ThePauseScreensMapLeadsBackToTheLevelChosenAtTheStart) {
  prueba::Partida p;
  auto n = empezar(p, 310);
  ASSERT_TRUE(ganar(p));
  elegir(p, "siguiente");
  ASSERT_EQ(p.game->nivel_actual, 401);
  lanzar(p);
  p.game->pausa->pausar();
  ASSERT_TRUE(p.game->pausa->pausado);
  p.clic(270 + 10, 400 + 10);  // "menu"
  EXPECT_FALSE(p.game->pausa->pausado);
  EXPECT_TRUE(p.hasta(Estado::Desmontado, 200));
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  EXPECT_EQ(p.game->nivel, n);  // the same level object
  EXPECT_EQ(p.game->nivel_actual, 310);
  EXPECT_EQ(marca("nivel_actual_terminado"), 310);  // leaving 4-1 saves nothing
}

int botonesReset(const plat::DisplayObjectPtr& o) {
  if (auto b = std::dynamic_pointer_cast<brakmoor::Boton>(o)) return b->name == "reset";
  int n = 0;
  if (auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(o))
    for (auto& h : c->children()) n += botonesReset(h);
  return n;
}

TEST(FinalNivel, SeveralEntriesInOneFrameEndTheLevelOnce) {
  prueba::Partida p;
  auto n = empezar(p, 412);
  lanzar(p);
  // Every boss cell goes, then the win test's entry, all before the wait ends.
  for (auto& c : std::vector(brakmoor::Escenario::de(*p.game).bossCasilla_array)) c->eliminarObjeto(brakmoor::EnumID::NINGUNO);
  n->hasGanado = true;
  n->transicionFinalNivel();
  ASSERT_TRUE(p.hasta(Estado::Terminado, 400));
  esperarPanel(p);
  p.frames(200);
  ASSERT_TRUE(p.game->contenedor);
  EXPECT_EQ(botonesReset(p.game->contenedor), 1);
  EXPECT_EQ(p.game->nivel_num_estrellas_dictionary.count(412), 1u);
}

// The saved game's files and their write times.
std::map<std::string, std::filesystem::file_time_type> archivosGuardados(const std::filesystem::path& dir) {
  std::map<std::string, std::filesystem::file_time_type> out;
  for (auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().string()] = e.last_write_time();
  return out;
}

// The launch flag stays set after a win, so neither the P key nor the HUD's pause button may take
// the ended level as playing: a pause over the panel and a resume behind it would run the win
// test and the end chain again.
TEST(FinalNivel, ThePKeyTwiceOrThePauseButtonOnAWonLevelsPanelChangesNothing) {
  prueba::Partida p;
  auto n = empezar(p, 101);
  auto bs = ganar101(p, true, true);
  ASSERT_TRUE(bs.count("siguiente"));
  ASSERT_TRUE(n->bolaLanzada);
  const auto guardados = archivosGuardados(p.guardado);
  ASSERT_FALSE(guardados.empty());
  const auto reloj = n->relojFrames;
  constexpr int kTeclaP = 80;
  for (int vez = 0; vez < 2; ++vez) {
    p.stage->keyDown(kTeclaP);
    p.stage->keyUp(kTeclaP);
    p.frames(1);
    EXPECT_FALSE(p.game->pausa->pausado) << vez;
    EXPECT_EQ(n->estado(), Estado::Terminado) << vez;
    p.frames(600);  // room for a second ribbon, title and panel
  }
  // The HUD's pause button, pressed behind the panel, does nothing either.
  ASSERT_TRUE(n->hud && n->hud->botonPausa);
  n->hud->pulsadoPausa(*n->hud->botonPausa);
  p.frames(600);
  EXPECT_FALSE(p.game->pausa->pausado);
  ASSERT_TRUE(p.game->contenedor);
  EXPECT_EQ(botonesReset(p.game->contenedor), 1);
  EXPECT_EQ(n->relojFrames, reloj);
  EXPECT_EQ(archivosGuardados(p.guardado), guardados);
  // The panel still leads on.
  elegir(p, "siguiente");
  EXPECT_EQ(p.game->nivel_actual, 102);
}

// A level object whose credits only count their calls.
class NivelConCreditos : public Nivel {
 public:
  int creditos = 0;

 protected:
  void mostrarCreditos() override { ++creditos; }
};

TEST(FinalNivel, TheLastLevelsNextButtonRunsTheCreditsInsteadOfALevel) {
  prueba::Partida p;
  auto n = std::make_shared<NivelConCreditos>();
  p.game->ponerNivel(n);
  std::weak_ptr<Nivel> weak = n;
  n->p_set_resetear_nivel = [weak] {
    if (auto l = weak.lock()) brakmoor::ArranqueNivel::definirNivel(*l, 615);
  };
  brakmoor::ArranqueNivel::definirNivel(*n, 615);
  ASSERT_TRUE(ganar(p));
  auto bs = esperarPanel(p);
  ASSERT_TRUE(bs.count("siguiente"));
  pulsar(p, bs.at("siguiente"));
  p.frames(200);
  EXPECT_EQ(n->creditos, 1);
  EXPECT_EQ(n->estado(), Estado::Desmontado);  // no level started after the credits
  EXPECT_EQ(marca("nivel_actual_terminado"), 615);
  EXPECT_EQ(marca("nivel_actual_terminado_zona6"), 615);
}

// ---- Spell levels -----------------------------------------------------------------------------

struct CasoHechizo {
  int nivel;
  int hechizo;
  uint32_t coste;
};

class NivelHechizo : public ::testing::TestWithParam<CasoHechizo> {};

TEST_P(NivelHechizo, GrantsAndSavesTheSpellBeforeTheLevelCountsAsFinished) {
  prueba::Partida p;
  const auto& c = GetParam();
  const std::string zona = "nivel_actual_terminado_zona" + std::to_string(c.nivel / 100);
  brakmoor::ArranqueNivel::startGame(c.nivel);
  auto n = p.game->nivel;
  // At once, before any play: the spell is saved, the level is not finished.
  EXPECT_EQ(entrada("nivel_id_hechizos_conseguidos_dictionary", c.hechizo), 1);
  EXPECT_LT(marca("nivel_actual_terminado"), c.nivel);
  EXPECT_LT(marca(zona), c.nivel);
  EXPECT_EQ(n->tutorial_id_hechizo, c.hechizo);
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  EXPECT_EQ(n->mana(), static_cast<int32_t>(c.coste));
  // A loss keeps the spell and still finishes nothing.
  lanzar(p);
  n->vidas = 1;
  n->vidaPerdida();
  elegir(p, "reset");
  const auto hechizos = guardado()->getMap("nivel_id_hechizos_conseguidos_dictionary");
  ASSERT_TRUE(hechizos);
  EXPECT_EQ(hechizos->size(), 1u);
  EXPECT_EQ(hechizos->at(c.hechizo), 1);
  EXPECT_LT(marca("nivel_actual_terminado"), c.nivel);
  EXPECT_EQ(n->mana(), static_cast<int32_t>(c.coste));
  // The win is what finishes it.
  lanzar(p);
  vaciarRejilla(p);
  esperarPanel(p);
  EXPECT_EQ(marca("nivel_actual_terminado"), c.nivel);
  EXPECT_EQ(marca(zona), c.nivel);
  EXPECT_EQ(entrada("nivel_id_hechizos_conseguidos_dictionary", c.hechizo), 1);
}

using brakmoor::EnumID;
using brakmoor::InterfazHechizos;
INSTANTIATE_TEST_SUITE_P(
    Tablas, NivelHechizo,
    ::testing::Values(
        CasoHechizo{105, EnumID::PROYECTIL_MAGICO_HECHIZO, InterfazHechizos::COSTE_PROYECTIL_MAGICO},
        CasoHechizo{204, EnumID::RAYO_HECHIZO, InterfazHechizos::COSTE_BOLA_RAYO},
        CasoHechizo{307, EnumID::HIELO_HECHIZO, InterfazHechizos::COSTE_BOLA_HIELO},
        CasoHechizo{406, EnumID::FUEGO_HECHIZO, InterfazHechizos::COSTE_BOLA_FUEGO},
        CasoHechizo{509, EnumID::INVOCAR_BOLA_EXTRA_HECHIZO, InterfazHechizos::COSTE_INVOCAR_BOLA_EXTRA}),
    [](const auto& i) { return std::to_string(i.param.nivel); });

// ---- Tutorials across a win, a retry and a new start -------------------------------------------

// Reads level 1-1's four pages through the window's button and waits out the board demo.
void pasarTutorial101(prueba::Partida& p) {
  for (int pagina = 0; pagina < 4; ++pagina) {
    for (int i = 0; i < 2000 && !p.game->MAIN->getChildByName("ventanaTutorial"); ++i) p.frames(1);
    auto v = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(
        p.game->MAIN->getChildByName("ventanaTutorial"));
    ASSERT_TRUE(v) << pagina;
    brakmoor::BotonPtr b;
    for (auto& h : v->children())
      if (auto c = std::dynamic_pointer_cast<brakmoor::Boton>(h)) b = c;
    pulsar(p, b);
  }
  ASSERT_TRUE(p.hasta(Estado::BolaEnTabla, 3000));
  for (int i = 0; i < 2000 && p.game->nivel->dedoTutorial; ++i) p.frames(1);
  ASSERT_FALSE(p.game->nivel->dedoTutorial);
}

// Frames until a tutorial window shows (true) or the ball waits on the board without one.
bool mostroTutorial(prueba::Partida& p) {
  for (int i = 0; i < 3000 && p.game->nivel->estado() != Estado::BolaEnTabla; ++i) {
    if (p.game->MAIN->getChildByName("ventanaTutorial")) return true;
    p.frames(1);
  }
  EXPECT_EQ(p.game->nivel->estado(), Estado::BolaEnTabla);
  return false;
}

struct CasoTutorialVisto {
  const char* nombre;
  bool soloUnaVez;
  bool otraVez;  // the next start from the level selection shows it again
};

class TutorialVisto : public ::testing::TestWithParam<CasoTutorialVisto> {};

TEST_P(TutorialVisto, AWinRecordsItARetryNeverShowsItANewStartByTheOption) {
  const auto& c = GetParam();
  prueba::Partida p;
  p.game->opciones_showtutinfo_activado = true;
  p.game->opciones_tutnorepeat_activado = c.soloUnaVez;
  brakmoor::ArranqueNivel::startGame(101);
  pasarTutorial101(p);
  ASSERT_TRUE(ganar(p));
  esperarPanel(p);
  EXPECT_EQ(entrada("nivel_tut_terminado_dictionary", 101), 1);
  // The retry shows no text tutorial and no demo.
  pulsar(p, esperarPanel(p).at("reset"));
  ASSERT_TRUE(p.hasta(Estado::Desmontado, 200));
  EXPECT_FALSE(mostroTutorial(p));
  EXPECT_FALSE(p.game->nivel->dedoTutorial);
  EXPECT_TRUE(p.game->nivel->tutorial_ya_mostrado);
  // A new start, as the level selection makes one: a new level object.
  ASSERT_TRUE(ganar(p));
  esperarPanel(p);
  p.game->nivel->terminarNivel();
  brakmoor::ArranqueNivel::startGame(101);
  EXPECT_EQ(mostroTutorial(p), c.otraVez);
}

INSTANTIATE_TEST_SUITE_P(Tablas, TutorialVisto,
                         ::testing::Values(CasoTutorialVisto{"EveryTime", false, true},
                                           CasoTutorialVisto{"OnlyOnce", true, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(FinalNivel, ALossRecordsNoTutorial) {
  prueba::Partida p;
  p.game->opciones_showtutinfo_activado = true;
  brakmoor::ArranqueNivel::startGame(101);
  pasarTutorial101(p);
  lanzar(p);
  perderMagos(p);
  esperarPanel(p);
  const auto registro = guardado()->getMap("nivel_tut_terminado_dictionary");
  EXPECT_TRUE(!registro || registro->empty());
}

}  // namespace
