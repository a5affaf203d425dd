// What each screen shows, where and in which state, for the cases where the progress, the
// options, the build switches or the screen height change it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EscenaMenus.h"

namespace {

using brakmoor::Configuracion;
using Ajustes = brakmoor::prueba::AjustesMenus;
using Escena = brakmoor::prueba::EscenaMenus;

// The names of the screen's buttons in order, with their y.
std::vector<std::pair<std::string, double>> botones(const Escena& e) {
  // Pairs each name with its y, which lets one comparison check the set of buttons, their drawing
  // order and their rows. Where x matters it is checked separately.
  std::vector<std::pair<std::string, double>> r;
  for (auto& b : e.seccion("botones")) r.push_back({b["name"], b["y"].get<double>()});
  return r;
}

std::vector<std::string> textos(const Escena& e) {
  std::vector<std::string> r;
  for (auto& t : e.seccion("textos")) r.push_back(t["texto"]);
  return r;
}

// ---- Main menu ------------------------------------------------------------------------------

struct Alto {
  // The shift follows from the height as min(0, alto - 1036): 960 gives -76, 1000 gives -36, and
  // from 1036 on it stays 0.
  int alto;
  int arriba;
};
void PrintTo(const Alto& a, std::ostream* os) { *os << a.alto; }

class MenuPrincipal : public ::testing::TestWithParam<Alto> {};

TEST_P(MenuPrincipal, ShiftsItsBackgroundAndButtonsWithTheScreenHeight) {
  const auto a = GetParam();
  Escena e({.alto = a.alto});
  e.menus->gotoMenuPrincipal();
  EXPECT_EQ(e.dump()["fondo"]["y"], a.arriba);
  EXPECT_EQ(e.dump()["fondo"]["fila"], 0);
  // The two sound toggles keep to the top of the screen, while the four menu buttons add the
  // shift. At 960 the first of them stands at 300 - 76 = 224.
  const std::vector<std::pair<std::string, double>> esperado{
      {"opciones_musica_activada", 5},          {"opciones_efectos_activados", 85},
      {"menu_select", 300.0 + a.arriba},        {"menu_challenges", 400.0 + a.arriba},
      {"menu_options", 500.0 + a.arriba},       {"menu_credits", 600.0 + a.arriba}};
  EXPECT_EQ(botones(e), esperado);
  for (auto& b : e.seccion("botones"))
    if (b["name"] != "opciones_musica_activada" && b["name"] != "opciones_efectos_activados") {
      EXPECT_EQ(b["x"], 187);
    }
}

INSTANTIATE_TEST_SUITE_P(Alturas, MenuPrincipal,
                         ::testing::Values(Alto{960, -76}, Alto{1036, 0}, Alto{1136, 0}, Alto{1000, -36}),
                         [](const auto& i) { return "H" + std::to_string(i.param.alto); });

TEST(MenuPrincipal, TheSoundTogglesShowTheirOptions) {
  Escena e;
  e.game->opciones_musica_activada = false;
  e.menus->gotoMenuPrincipal();
  // For these two toggles index 1 means on and 0 off, the reverse of the switches on the options
  // screens, where 0 is on.
  EXPECT_EQ(e.menus->getIndexTileBoton("opciones_musica_activada"), 0u);
  EXPECT_EQ(e.menus->getIndexTileBoton("opciones_efectos_activados"), 1u);
}

TEST(MenuPrincipal, WithoutSoundOrChallengesItsButtonsKeepTheirPlaces) {
  Escena e({.configurar = [](Configuracion& c) {
    c.FORCE_NO_SOUND = 1;
    c.CHALLENGE1_NOT_VISIBLE = c.CHALLENGE2_NOT_VISIBLE = c.CHALLENGE3_NOT_VISIBLE = 1;
  }});
  e.menus->gotoMenuPrincipal();
  // At the default height the rows are 224, 324, 424 and 524. The challenges' row at 324 stays
  // empty and the buttons below do not move up.
  const std::vector<std::pair<std::string, double>> esperado{
      {"menu_select", 224}, {"menu_options", 424}, {"menu_credits", 524}};
  EXPECT_EQ(botones(e), esperado);
}

TEST(MenuPrincipal, OneVisibleChallengeKeepsTheChallengesButton) {
  // Two of the three challenges are hidden here. The button goes away when all three are, as the
  // test above shows.
  Escena e({.configurar = [](Configuracion& c) { c.CHALLENGE1_NOT_VISIBLE = c.CHALLENGE3_NOT_VISIBLE = 1; }});
  e.menus->gotoMenuPrincipal();
  EXPECT_TRUE(e.menus->boton("menu_challenges"));
}

struct Visita {
  const char* system;
  int estrellas;
  bool ventana;
};
void PrintTo(const Visita& v, std::ostream* os) { *os << v.system << " " << v.estrellas; }

class Carga : public ::testing::TestWithParam<Visita> {};

// Checks the request and not the window's duration. The first visit asks for it depending on
// system and stars, and a second visit never does.
TEST_P(Carga, TheLoadingWindowIsAskedForOnTheFirstVisitOnly) {
  const auto v = GetParam();
  Escena e({.system = v.system});
  for (int i = 0; i < v.estrellas; ++i) e.game->nivel_num_estrellas_dictionary[1000 + i] = 1;
  e.menus->gotoMenuPrincipal();
  EXPECT_EQ(e.menus->dialogoPedido.has_value(), v.ventana);
  // The flag is set even when 210 stars make the window unnecessary. On PC_RELEASE it stays false,
  // yet no window is asked for there.
  EXPECT_EQ(e.game->loading_menu_is_complete, std::string(v.system) != "PC_RELEASE");
  // Empties the request left by the first visit, so that one found after the second visit can only
  // be new.
  e.menus->dialogoPedido.reset();
  e.menus->limpiar();
  e.menus->gotoMenuPrincipal();
  EXPECT_FALSE(e.menus->dialogoPedido.has_value());
}

INSTANTIATE_TEST_SUITE_P(Tabla, Carga,
                         ::testing::Values(Visita{"MOBILE", 0, true}, Visita{"PC_DEBUG", 209, true},
                                           Visita{"MOBILE", 210, false}, Visita{"PC_RELEASE", 0, false}),
                         [](const auto& i) { return "L" + std::to_string(i.index); });

// ---- Zone selection -------------------------------------------------------------------------

struct Zonas {
  int zona1;  // check_world_level(1) .. (5)
  int zona2, zona3, zona4, zona5;
  const char* abiertas;  // the open zones' digits
};
void PrintTo(const Zonas& z, std::ostream* os) { *os << z.abiertas; }

class SeleccionZona : public ::testing::TestWithParam<Zonas> {};

// Sets the five marks directly and reads which zones the screen draws as open. Zone 6 has no mark
// here because no zone follows it.
TEST_P(SeleccionZona, OpensAZoneOnceThePreviousZonesBossIsReached) {
  const auto z = GetParam();
  Escena e;
  auto& g = *e.game;
  g.nivel_actual_terminado_zona1 = z.zona1;
  g.nivel_actual_terminado_zona2 = z.zona2;
  g.nivel_actual_terminado_zona3 = z.zona3;
  g.nivel_actual_terminado_zona4 = z.zona4;
  g.nivel_actual_terminado_zona5 = z.zona5;
  e.menus->gotoMenuWorldSelect();
  std::string abiertas;
  int contadores = 0;
  for (int zona = 1; zona <= 6; ++zona) {
    auto b = e.botonDump("mundo_0" + std::to_string(zona));
    ASSERT_FALSE(b.is_null());
    // Frame 0 is the open picture. The padlock must be present exactly when the zone is not open.
    const bool abierta = b["frame"] == 0;
    if (abierta) abiertas += std::to_string(zona);
    EXPECT_EQ(b["candado"], !abierta);
    EXPECT_EQ(b["texto"], "Zone " + std::to_string(zona));
    contadores += abierta;
  }
  EXPECT_EQ(abiertas, z.abiertas);
  // Counters are the screen's separate texts, and a locked zone has none, so their number equals
  // that of the open zones.
  EXPECT_EQ(textos(e).size(), size_t(contadores));
}

// A zone opens when the one before reaches its last level: 108, 210, 310, 412 and 515. The rows
// with 107, 209, 411 and 514 stop one short and must keep the next zone closed.
INSTANTIATE_TEST_SUITE_P(Tabla, SeleccionZona,
                         ::testing::Values(Zonas{0, 0, 0, 0, 0, "1"}, Zonas{107, 0, 0, 0, 0, "1"},
                                           Zonas{108, 0, 0, 0, 0, "12"}, Zonas{108, 209, 0, 0, 0, "12"},
                                           Zonas{108, 210, 310, 411, 0, "1234"},
                                           Zonas{108, 210, 310, 412, 514, "12345"},
                                           Zonas{108, 210, 310, 412, 515, "123456"}),
                         [](const auto& i) { return "L" + std::to_string(i.index) + "Open" + i.param.abiertas; });

TEST(SeleccionZona, PlacesTheZonesAndTheirCounters) {
  Escena e;
  e.game->nivel_actual_terminado_zona1 = 108;
  e.menus->gotoMenuWorldSelect();
  // The zones fill two columns, at x 50 and 326, in rows 156 apart: 180, 336 and 492. The back
  // button is drawn last.
  const std::vector<std::pair<std::string, double>> esperado{
      {"mundo_01", 180}, {"mundo_02", 180}, {"mundo_03", 336}, {"mundo_04", 336},
      {"mundo_05", 492}, {"mundo_06", 492}, {"menu_ppal", 10}};
  EXPECT_EQ(botones(e), esperado);
  std::vector<double> xs;
  for (auto& b : e.seccion("botones")) xs.push_back(b["x"]);
  EXPECT_EQ(xs, (std::vector<double>{50, 326, 50, 326, 50, 326, 10}));
  // Zone 2 just opened: nothing won there yet.
  EXPECT_EQ(textos(e), (std::vector<std::string>{"0/24", "0/30"}));
  // A copy of the section, because dump returns a temporary that is gone by the end of the
  // statement. Index 1 is zone 2's counter, expected at 397 and 273.
  auto cs = e.dump()["textos"];
  EXPECT_EQ(cs[1]["x"], 414 - 17);
  EXPECT_EQ(cs[1]["y"], 265 + 8);
}

TEST(SeleccionZona, AZonesCounterSumsItsStarsUpToTheLevelReached) {
  Escena e;
  auto& g = *e.game;
  // Level 101 has 3 stars and 102 has 2, giving 5 of a possible 24, which is three for each of
  // zone 1's 8 levels.
  g.nivel_num_estrellas_dictionary = {{101, 3}, {102, 2}};
  // Two marks are needed: the zone's own one, and the overall one, which limits the levels whose
  // stars are summed.
  g.nivel_actual_terminado = g.nivel_actual_terminado_zona1 = 102;
  e.menus->gotoMenuWorldSelect();
  EXPECT_EQ(textos(e), std::vector<std::string>{"5/24"});
  EXPECT_EQ(e.menus->calculate_num_estrellas(1), 5);
  // Stars of levels beyond the highest reached do not count.
  g.nivel_actual_terminado = 101;
  // With the overall mark back at 101, the 2 stars of level 102 drop out and 3 remain, although
  // the dictionary still holds them.
  EXPECT_EQ(e.menus->calculate_num_estrellas(1), 3);
}

struct Flecha {
  bool opcion;
  int zona1;
  bool vista;
};
class FlechaAyuda : public ::testing::TestWithParam<Flecha> {};

// The same expectation is checked on the zone screen and on the level screen, each in a new scene
// so that neither inherits the other's state.
TEST_P(FlechaAyuda, ShowsOnlyToANewPlayerWithTheOptionOn) {
  const auto f = GetParam();
  for (int pantalla = 0; pantalla < 2; ++pantalla) {
    Escena e;
    e.game->opciones_smartpointer_activado = f.opcion;
    e.game->nivel_actual_terminado_zona1 = f.zona1;
    // The level screen draws the zone held in mundo, so it must be set before that screen is
    // opened.
    e.menus->mundo = 1;
    if (pantalla == 0) e.menus->gotoMenuWorldSelect();
    else e.menus->gotoMenuLevelSelect();
    auto flecha = e.menus->contenedor->getChildByName("flecha");
    EXPECT_EQ(flecha != nullptr, f.vista);
    if (!flecha) continue;
    // On the level screen the arrow follows level 101's button, moved by 26 each way and raised by
    // the 76 of a 960-high screen: 141 and 715. On the zone screen its place is fixed.
    const double esperadoX = pantalla == 0 ? 167 : 115 + 26, esperadoY = pantalla == 0 ? 140 : 765 + 26 - 76;
    EXPECT_EQ(flecha->x, esperadoX);
    EXPECT_EQ(flecha->y, esperadoY);
    auto t = std::dynamic_pointer_cast<brakmoor::SpriteTile>(flecha);
    // The starting column is read rather than assumed, since the check is about one step of the
    // animation, and the modulo covers the wrap from the third picture to the first.
    const int antes = t->tile->columna;
    e.frames(11);  // 0.17 s is 11 frames at 60 per second
    EXPECT_EQ(t->tile->columna, (antes + 1) % 3);
  }
}

// Either the switched-off option or a first level already won is enough to hide the arrow.
INSTANTIATE_TEST_SUITE_P(Tabla, FlechaAyuda,
                         ::testing::Values(Flecha{true, 0, true}, Flecha{false, 0, false}, Flecha{true, 101, false}),
                         [](const auto& i) { return "L" + std::to_string(i.index); });

// ---- Level selection ------------------------------------------------------------------------

struct Niveles {
  int zona;
  int alcanzado;  // check_world_level(zona)
  const char* system;
  int primero, ultimo;  // the level buttons drawn
};
void PrintTo(const Niveles& n, std::ostream* os) { *os << n.zona << " " << n.alcanzado; }

class SeleccionNivel : public ::testing::TestWithParam<Niveles> {};

// Compares the complete list of level buttons, so a missing, extra or misplaced one fails. The
// number drawn depends on the zone's mark and on the system.
TEST_P(SeleccionNivel, DrawsTheLevelsReachedAndTheNextOne) {
  const auto n = GetParam();
  Escena e({.system = n.system});
  auto& g = *e.game;
  // The six marks are separate members of Game. Gathering their addresses lets the zone number,
  // less one, choose which to set.
  int* marcas[] = {&g.nivel_actual_terminado_zona1, &g.nivel_actual_terminado_zona2,
                   &g.nivel_actual_terminado_zona3, &g.nivel_actual_terminado_zona4,
                   &g.nivel_actual_terminado_zona5, &g.nivel_actual_terminado_zona6};
  *marcas[n.zona - 1] = n.alcanzado;
  e.menus->mundo = uint32_t(n.zona);
  e.menus->gotoMenuLevelSelect();
  std::vector<std::string> niveles;
  // The screen also has a back button, and in some builds comics, so only names starting with
  // "nivel_" are collected.
  for (auto& b : e.seccion("botones"))
    if (b["name"].get<std::string>().rfind("nivel_", 0) == 0) niveles.push_back(b["name"]);
  std::vector<std::string> esperado;
  for (int id = n.primero; id <= n.ultimo; ++id) esperado.push_back("nivel_" + std::to_string(id));
  EXPECT_EQ(niveles, esperado);
}

// Mark 503 draws up to 504, and mark 0 only the first level. At 108 zone 1 is complete and no
// level follows. On PC_DEBUG the whole zone is drawn without progress, 15 levels in zone 6 and 10
// in zone 3.
INSTANTIATE_TEST_SUITE_P(Tabla, SeleccionNivel,
                         ::testing::Values(Niveles{5, 503, "PC_RELEASE", 501, 504},
                                           Niveles{5, 0, "PC_RELEASE", 501, 501},
                                           Niveles{1, 108, "PC_RELEASE", 101, 108},
                                           Niveles{2, 209, "PC_RELEASE", 201, 210},
                                           Niveles{6, 0, "PC_DEBUG", 601, 615},
                                           Niveles{3, 0, "PC_DEBUG", 301, 310}),
                         [](const auto& i) { return "L" + std::to_string(i.index); });

struct Posicion {
  int alto;
  int nivel;
  double x, y;  // the button on screen
  const char* banderin;
};
void PrintTo(const Posicion& p, std::ostream* os) { *os << p.nivel << " at " << p.alto; }

class PosicionNivel : public ::testing::TestWithParam<Posicion> {};

TEST_P(PosicionNivel, StandsOnItsMapPointWithItsBanner) {
  const auto p = GetParam();
  // The debug system draws all the levels, so any of them can be looked up without setting
  // progress first.
  Escena e({.system = "PC_DEBUG", .alto = p.alto});
  // The zone is the hundreds of the level id: 515 / 100 gives 5.
  e.menus->mundo = uint32_t(p.nivel / 100);
  e.menus->gotoMenuLevelSelect();
  auto b = e.botonDump("nivel_" + std::to_string(p.nivel));
  ASSERT_FALSE(b.is_null());
  EXPECT_EQ(b["x"], p.x);
  EXPECT_EQ(b["y"], p.y);
  // Without this flag a missing banner would pass unnoticed, since the expectations inside the
  // loop would simply never run.
  bool hallado = false;
  for (auto& t : e.seccion("textos"))
    if (t["texto"] == p.banderin) {
      hallado = true;
      // The banner hangs 8 to the left of its button and 14 above it, whatever the level or the
      // height.
      EXPECT_EQ(t["x"], p.x - 8);
      EXPECT_EQ(t["y"], p.y - 14);
    }
  EXPECT_TRUE(hallado) << p.banderin;
}

// A map point is moved down by 76 and then by the screen's shift. For level 101 that is 765 + 76 -
// 76 = 765 at 960 high, where the shift is -76, and 841 at 1136, where it is 0.
INSTANTIATE_TEST_SUITE_P(Tabla, PosicionNivel,
                         ::testing::Values(Posicion{960, 101, 115, 765 + 76 - 76, "1 - 1"},
                                           Posicion{1136, 101, 115, 765 + 76, "1 - 1"},
                                           Posicion{1136, 210, 497, 548 + 76, "2 - 10"},
                                           Posicion{960, 515, 150, 238, "5 - 15"},
                                           Posicion{1136, 615, 157, 347 + 76, "6 - 15"}),
                         [](const auto& i) { return std::to_string(i.param.nivel) + "_" + std::to_string(i.param.alto); });

TEST(SeleccionNivel, TheTitleStaysAtTheTopWithTheZoneCounterAndTheBackButton) {
  Escena e({.alto = 960});
  e.game->nivel_num_estrellas_dictionary = {{101, 3}, {102, 2}};
  e.game->nivel_actual_terminado = e.game->nivel_actual_terminado_zona1 = 102;
  e.menus->mundo = 1;
  e.menus->gotoMenuLevelSelect();
  // On this height the background is raised by 76, while the title strip below must still start at
  // 0.
  EXPECT_EQ(e.dump()["fondo"]["y"], -76);
  EXPECT_EQ(e.dump()["fondo"]["fila"], 0);
  auto franja = e.menus->contenedor->getChildByName("franja");
  ASSERT_TRUE(franja);
  EXPECT_EQ(franja->y, 0);
  auto palabra = e.menus->contenedor->getChildByName("palabraZona");
  auto digito = e.menus->contenedor->getChildByName("digitoZona");
  EXPECT_EQ(palabra->y, 50);
  // The middle of the word lies on 320, half the stage's width. Half a pixel is allowed for words
  // of odd width.
  EXPECT_NEAR(palabra->x + palabra->width() / 2, 320, 0.5);
  // The digit is placed from the word's measured width, 10 beyond its right edge, and the next
  // check aligns their lower edges.
  EXPECT_EQ(digito->x, palabra->x + palabra->width() + 10);
  EXPECT_EQ(digito->y + digito->height(), palabra->y + palabra->height());
  auto t = e.dump()["textos"];
  // The zone's counter is drawn after the level banners, so it is the last of the texts.
  EXPECT_EQ(t.back()["texto"], "5/24");
  EXPECT_EQ(t.back()["x"], 530 - 17);
  auto atras = e.botonDump("menu_select");
  EXPECT_EQ(atras["x"], 10);
  // The back button has no alternative pictures, so its entry holds null instead of a frame
  // number.
  EXPECT_EQ(atras["frame"], nullptr);
}

struct Palabra {
  const char* idioma;
  int frame;
};
class PalabraZona : public ::testing::TestWithParam<Palabra> {};

TEST_P(PalabraZona, ShowsTheFrameOfTheLanguage) {
  Escena e({.idioma = GetParam().idioma});
  e.menus->mundo = 4;
  e.menus->gotoMenuLevelSelect();
  auto palabra = std::dynamic_pointer_cast<brakmoor::SpriteTile>(e.menus->contenedor->getChildByName("palabraZona"));
  auto digito = std::dynamic_pointer_cast<brakmoor::SpriteTile>(e.menus->contenedor->getChildByName("digitoZona"));
  // The word's sheet has five columns in use. German shares English's column 1, while the other
  // languages have their own.
  EXPECT_EQ(palabra->tile->columna, GetParam().frame);
  // Columns count from 0, so zone 4 is column 3.
  EXPECT_EQ(digito->tile->columna, 3);
}

INSTANTIATE_TEST_SUITE_P(Tabla, PalabraZona,
                         ::testing::Values(Palabra{"Spanish", 0}, Palabra{"English", 1}, Palabra{"German", 1},
                                           Palabra{"Chinese", 2}, Palabra{"Japanese", 3}, Palabra{"Korean", 4}),
                         [](const auto& i) { return std::string(i.param.idioma); });

TEST(SeleccionNivel, TheStoryBuildAddsTheComicsOfTheZoneReached) {
  // Comics need this switch.
  Escena e({.configurar = [](Configuracion& c) { c.VIDEOSACTIVADOS = true; }});
  e.menus->mundo = 4;
  e.menus->gotoMenuLevelSelect();
  // With zone 4's mark still at 0 the opening comic is offered already, but the closing one has to
  // wait for the zone's last level, 412.
  EXPECT_TRUE(e.menus->boton("comic_41"));
  EXPECT_FALSE(e.menus->boton("comic_42"));
  // The old screen is cleared before it is built again, because the new mark shows only in a newly
  // built one.
  e.menus->limpiar();
  e.game->nivel_actual_terminado_zona4 = 412;
  e.menus->gotoMenuLevelSelect();
  auto b = e.botonDump("comic_42");
  ASSERT_FALSE(b.is_null());
  EXPECT_EQ(b["x"], 110);
  // The comic's map point moves with the screen like the levels do: 215 + 66 - 76 = 205 at 960
  // high.
  EXPECT_EQ(b["y"], 215 + 66 - 76);
}

// ---- Challenges -----------------------------------------------------------------------------

struct Umbrales {
  int estrellas;
  const char* abiertos;
};
class Desafios : public ::testing::TestWithParam<Umbrales> {};

TEST_P(Desafios, OpenAtTheirThresholds) {
  Escena e;
  // One star for each made-up id makes the total exactly the number under test, independent of the
  // real levels.
  for (int i = 0; i < GetParam().estrellas; ++i) e.game->nivel_num_estrellas_dictionary[1000 + i] = 1;
  e.menus->gotoMenuDesafios();
  std::string abiertos;
  for (int n = 1; n <= 3; ++n) {
    auto b = e.botonDump("level_challenge" + std::to_string(n));
    // The rows come out at 280, 380 and 480.
    EXPECT_EQ(b["y"], 180 + 100 * n);
    EXPECT_EQ(b["x"], 187);
    // A closed challenge carries no padlock, unlike a locked zone. Only its frame tells the two
    // states apart.
    EXPECT_FALSE(b["candado"]);
    if (b["frame"] == 0) abiertos += std::to_string(n);
  }
  EXPECT_EQ(abiertos, GetParam().abiertos);
  EXPECT_EQ(e.dump()["fondo"]["fila"], 1);
  // The test level must not appear on the release system, however many stars there are.
  EXPECT_FALSE(e.menus->boton("~TEST"));
}

// The thresholds are 120, 165 and 210. Each is tried at its exact value and at one star less.
INSTANTIATE_TEST_SUITE_P(Tabla, Desafios,
                         ::testing::Values(Umbrales{119, ""}, Umbrales{120, "1"}, Umbrales{164, "1"},
                                           Umbrales{165, "12"}, Umbrales{209, "12"}, Umbrales{210, "123"}),
                         [](const auto& i) { return "Stars" + std::to_string(i.param.estrellas); });

TEST(Desafios, AHiddenChallengeLeavesItsPlaceEmpty) {
  Escena e({.configurar = [](Configuracion& c) {
    c.CHALLENGE2_NOT_VISIBLE = 1;
    c.CHALLENGE3_ALWAYS_UNLOCKED = 1;
  }});
  e.menus->gotoMenuDesafios();
  // Challenge 3 stays at 480 and the row at 380 is left empty: places depend on the challenge's
  // number, not on how many are visible.
  const std::vector<std::pair<std::string, double>> esperado{
      {"level_challenge1", 280}, {"level_challenge3", 480}, {"menu_ppal", 10}};
  EXPECT_EQ(botones(e), esperado);
  // There are no stars here, so challenge 1 is closed, and challenge 3 is open purely through its
  // configuration switch.
  EXPECT_EQ(e.menus->getIndexTileBoton("level_challenge1"), 1u);
  EXPECT_EQ(e.menus->getIndexTileBoton("level_challenge3"), 0u);
}

TEST(Desafios, ADevelopmentBuildOnTheDebugSystemOffersTheTestLevel) {
  // Both the debug system and this version are set, as the extra button belongs to that
  // combination.
  Escena e({.system = "PC_DEBUG", .configurar = [](Configuracion& c) { c.version = "v0.9"; }});
  e.menus->gotoMenuDesafios();
  auto b = e.botonDump("~TEST");
  ASSERT_FALSE(b.is_null());
  EXPECT_EQ(b["texto"], "TEST");
  EXPECT_EQ(b["x"], 299);
  EXPECT_EQ(b["y"], 105);
  EXPECT_EQ(e.menus->getIndexTileBoton("level_challenge3"), 0u);  // every challenge open there
}

// ---- Options and language -------------------------------------------------------------------

struct Idiomas {
  const char* apagado;  // the language switched off, or ""
  std::vector<std::string> botones;
};
class Lenguas : public ::testing::TestWithParam<Idiomas> {};

// Here a language that is switched off leaves no gap, unlike a hidden challenge: the ones after it
// move up.
TEST_P(Lenguas, StandInTheirOrderOneHundredApart) {
  const auto c = GetParam();
  // c is captured by value, so the lambda does not depend on this function's local staying where
  // it is.
  Escena e({.configurar = [c](Configuracion& k) {
    const std::string a = c.apagado;
    if (a == "German") k.LANGUAGE_GERMAN_AVAILABLE = 0;
    if (a == "English") k.LANGUAGE_ENGLISH_AVAILABLE = 0;
    if (a == "Japanese") k.LANGUAGE_JAPANESE_AVAILABLE = 0;
  }});
  e.menus->gotoMenuLanguage();
  std::vector<std::pair<std::string, double>> esperado;
  // The row follows from the position in the shortened list. Without German, "~Español" moves from
  // 380 to 280.
  for (size_t i = 0; i < c.botones.size(); ++i) esperado.push_back({c.botones[i], 180 + 100.0 * i});
  esperado.push_back({"menu_options", 10});
  EXPECT_EQ(botones(e), esperado);
  for (auto& b : e.seccion("botones"))
    if (b["name"] != "menu_options") {
      // The label is the name without its leading "~". That sign is one byte, so substr(1) leaves
      // the multi-byte characters after it whole.
      EXPECT_EQ(b["texto"], b["name"].get<std::string>().substr(1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Lenguas,
    ::testing::Values(Idiomas{"", {"~English", "~Deutsch", "~Español", "~中文", "~한국어", "~日本語"}},
                      Idiomas{"German", {"~English", "~Español", "~中文", "~한국어", "~日本語"}},
                      Idiomas{"English", {"~Deutsch", "~Español", "~中文", "~한국어", "~日本語"}},
                      Idiomas{"Japanese", {"~English", "~Deutsch", "~Español", "~中文", "~한국어"}}),
    [](const auto& i) { return std::string("Off") + (*i.param.apagado ? i.param.apagado : "None"); });

TEST(Opciones, TheLanguageButtonGoesWithAForcedLanguageAndTheOthersKeepTheirPlaces) {
  // Both cases share one list. A forced language takes away the row at 180, and the rows at 280
  // and 380 must not move.
  for (bool forzado : {false, true}) {
    Escena e({.configurar = [forzado](Configuracion& c) {
      if (forzado) c.FORCE_UNIQUE_INITIAL_LANGUAGE = "Spanish";
    }});
    e.menus->gotoMenuOpciones();
    std::vector<std::pair<std::string, double>> esperado{
        {"menu_opts_generalopts", 280}, {"menu_opts_visualopts", 380}, {"menu_ppal", 10}};
    if (!forzado) esperado.insert(esperado.begin(), {"menu_opts_language", 180});
    EXPECT_EQ(botones(e), esperado);
    EXPECT_EQ(e.dump()["fondo"]["fila"], 2);
  }
}

TEST(Opciones, TheGraphicsOptionsShowEachOptionAndTheTutorialReset) {
  Escena e;
  // One option off and one on, so that both pictures of the switches are seen: 0 for on and 1 for
  // off.
  e.game->opciones_tutnorepeat_activado = false;
  e.game->opciones_showbosslife_activado = true;
  e.menus->gotoMenuOpcionesVisuales();
  const std::vector<std::pair<std::string, double>> esperado{
      {"menu_vopts_showbosslife", 180}, {"menu_gopts_showtutinfo", 280}, {"menu_gopts_tutnorepeat", 380},
      {"menu_gopts_smartpointer", 480}, {"menu_gopts_reset_tut", 580},   {"menu_options", 10}};
  EXPECT_EQ(botones(e), esperado);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_vopts_showbosslife"), 0u);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_gopts_tutnorepeat"), 1u);
  EXPECT_EQ(e.botonDump("menu_gopts_smartpointer")["x"], 399);
  // No tutorial seen yet: the reset is disabled, and pressing it does nothing.
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_gopts_reset_tut"), 1u);
  // The button's state is set when the screen is built, so the screen is cleared and opened again
  // after the record changes. A single finished tutorial is enough to enable the reset.
  e.menus->limpiar();
  e.game->nivel_tut_terminado_dictionary[101] = 1;
  e.menus->gotoMenuOpcionesVisuales();
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_gopts_reset_tut"), 0u);
}

TEST(Opciones, TheGeneralOptionsWithoutSoundShowOnlyTheOtherRows) {
  // Without sound the first three rows vanish, and the remaining ones keep their places from 480
  // down instead of moving up.
  for (int sinSonido : {0, 1}) {
    Escena e({.configurar = [sinSonido](Configuracion& c) { c.FORCE_NO_SOUND = sinSonido; }});
    e.menus->gotoMenuOpcionesGenerales();
    std::vector<std::pair<std::string, double>> esperado{
        {"menu_vopts_magicbright", 480}, {"menu_gopts_expandedmode", 580}, {"menu_gopts_smartmagicb", 680},
        {"menu_gopts_reset_save", 780},  {"menu_options", 10}};
    if (sinSonido == 0) {
      std::vector<std::pair<std::string, double>> sonido;
      // A volume row is five buttons at the same height: the label's button under the plain key,
      // then the steps with 1 to 4 added to the name.
      for (const char* clave : {"menu_sopts_volmusic", "menu_sopts_voleffects"}) {
        const double y = std::string(clave) == "menu_sopts_volmusic" ? 180 : 280;
        sonido.push_back({clave, y});
        for (int k = 1; k <= 4; ++k) sonido.push_back({clave + std::to_string(k), y});
      }
      sonido.push_back({"menu_sopts_bouncesounds", 380});
      // The sound rows are drawn before the others, so they go to the front of the expected list.
      esperado.insert(esperado.begin(), sonido.begin(), sonido.end());
    }
    EXPECT_EQ(botones(e), esperado) << sinSonido;
  }
}

TEST(Opciones, TheVolumeRowsStandAfterTheirLabel) {
  Escena e;
  e.menus->gotoMenuOpcionesGenerales();
  EXPECT_EQ(e.botonDump("menu_sopts_volmusic")["x"], 351);
  // The steps stand 48 apart after the first button at 351, which puts them at 399, 447, 495 and
  // 543.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.botonDump("menu_sopts_voleffects" + std::to_string(k))["x"], 351 + 48 * k);
}

TEST(Opciones, TheSaveResetIsEnabledOnceALevelIsReached) {
  // Mark 0 means nothing is there to erase, so the button shows its disabled picture, index 1. Any
  // level reached, here 101, enables it.
  for (int alcanzado : {0, 101}) {
    Escena e;
    e.game->nivel_actual_terminado = alcanzado;
    e.menus->gotoMenuOpcionesGenerales();
    EXPECT_EQ(e.menus->getIndexTileBoton("menu_gopts_reset_save"), alcanzado ? 0u : 1u);
  }
}

struct Volumen {
  double musica, efectos;
  const char* encendidosMusica;  // the lit steps
  const char* encendidosEfectos;
};
class Volumenes : public ::testing::TestWithParam<Volumen> {};

// Collects the numbers of the lit steps into a string, so that a gap in the row would show as well
// as a wrong count.
TEST_P(Volumenes, LightTheStepsUpToTheVolume) {
  const auto v = GetParam();
  Escena e;
  e.game->opciones_volumen_musica = v.musica;
  e.game->opciones_volumen_efectos = v.efectos;
  e.menus->gotoMenuOpcionesGenerales();
  std::string m, f;
  for (int k = 1; k <= 4; ++k) {
    // For the steps index 1 is lit, the reverse of the on and off switches on the same screen.
    if (e.menus->getIndexTileBoton("menu_sopts_volmusic" + std::to_string(k)) == 1) m += std::to_string(k);
    if (e.menus->getIndexTileBoton("menu_sopts_voleffects" + std::to_string(k)) == 1) f += std::to_string(k);
  }
  EXPECT_EQ(m, v.encendidosMusica);
  EXPECT_EQ(f, v.encendidosEfectos);
}

// A step is worth 0.2, so 0.4 lights two. As doubles, 0.2 * 3 is slightly more than 0.6, and both
// must light three steps: rounding may neither lose a step nor add one.
INSTANTIATE_TEST_SUITE_P(Tabla, Volumenes,
                         ::testing::Values(Volumen{0.4, 0.6, "12", "123"}, Volumen{0.2, 0.8, "1", "1234"},
                                           Volumen{0, 0.2 * 3, "", "123"}, Volumen{0.8, 0.2 * 2, "1234", "12"}),
                         [](const auto& i) { return "L" + std::to_string(i.index); });

TEST(Opciones, EachVolumeStepLightsItselfAndTheStepsBelow) {
  Escena e;
  e.menus->gotoMenuOpcionesGenerales();
  for (int paso = 1; paso <= 4; ++paso) {
    // The handler is called directly here, without the pointer. The steps are taken upwards on one
    // screen, so the lights must be updated in place, without building it again.
    e.menus->pulsadoBoton(*e.menus->boton("menu_sopts_voleffects" + std::to_string(paso)));
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(e.menus->getIndexTileBoton("menu_sopts_voleffects" + std::to_string(k)), k <= paso ? 1u : 0u)
          << "step " << paso << " light " << k;
  }
  // The label belongs to the default button.
  auto etiqueta = e.menus->boton("menu_sopts_volmusic")->getChildByName("texto");
  ASSERT_TRUE(etiqueta);
  // Starts at the loudest value so that the fall to the default can be seen. The label's press
  // must give 0.4, which is step 2 lit and step 3 dark.
  e.game->opciones_volumen_musica = 0.8;
  const plat::Rect r = etiqueta->getBounds(e.MAIN.get());
  // Presses just inside the label's left edge, in MAIN's coordinates, to show that the text
  // belongs to the button's pressable area.
  e.clic(r.x + 5, r.y + r.h / 2);
  EXPECT_DOUBLE_EQ(e.game->opciones_volumen_musica, 0.4);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_sopts_volmusic2"), 1u);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_sopts_volmusic3"), 0u);
}

TEST(Opciones, PressingAnOptionsLabelTogglesItAsTheToggleDoes) {
  Escena e;
  e.menus->gotoMenuOpcionesGenerales();
  // The starting value is read and the press must reverse it, so the test does not depend on the
  // option's default.
  const bool antes = e.game->opciones_expandedmode_activado;
  auto etiqueta = e.menus->boton("menu_gopts_expandedmode")->getChildByName("texto");
  const plat::Rect r = etiqueta->getBounds(e.MAIN.get());
  e.clic(r.x + 5, r.y + r.h / 2);
  EXPECT_NE(e.game->opciones_expandedmode_activado, antes);
}

TEST(Comic, ShowsOnlyItsBackButtonWithoutABackground) {
  Escena e({.configurar = [](Configuracion& c) { c.VIDEOSACTIVADOS = true; }});
  // The comic is opened directly by its number, without passing through the level screen that
  // normally offers it.
  e.menus->gotoComic("42");
  const std::vector<std::pair<std::string, double>> esperado{{"volver_comic", 10}};
  EXPECT_EQ(botones(e), esperado);
  // No background object may exist at all. The single button in the list above is the way back.
  EXPECT_FALSE(e.menus->fondo_img);
}

}  // namespace
