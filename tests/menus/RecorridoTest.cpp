// The menus end to end: the game executable, headless, from its main menu, driven by presses at
// logical points of the 640 x 960 desktop layout, read back through the dump's menus section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/Soporte.h"

namespace prueba = brakmoor::prueba;

namespace {

// A press and release at a point, from a frame on.
std::string clic(int frame, int x, int y) {
  return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Button centres on the 960-high layout (the main menu's buttons stand 76 higher than on 1136).
constexpr int kJugar[] = {319, 272};         // menu_select
constexpr int kDesafios[] = {319, 372};      // menu_challenges
constexpr int kOpciones[] = {319, 472};      // menu_options
constexpr int kZona1[] = {182, 223};         // mundo_01
constexpr int kZona2[] = {458, 223};         // mundo_02
constexpr int kNivel101[] = {161, 808};      // nivel_101 on zone 1's map
constexpr int kAtras[] = {62, 49};           // every back button
constexpr int kFila1[] = {319, 228};         // the text buttons at y 180, 280, 380
constexpr int kFila2[] = {319, 328};
constexpr int kFila3[] = {319, 428};
// The won panel's "menu": its buttons, 99 wide, stand at x 161, 271 and 381 and at half the
// screen's height plus 82 (the lost panel's "menu" stands at x 326 instead).
constexpr int kMapaPanelGanado[] = {271 + 49, 960 / 2 + 82 + 49};

// A screen switch takes two fades of 0.3 s; presses come once the screen is up.
constexpr int kPaso = 60;

const nlohmann::json& menus(const prueba::Corrida& c, int frame) { return c.en(frame).at("menus"); }

nlohmann::json boton(const nlohmann::json& m, const std::string& nombre) {
  for (auto& b : m["botones"])
    if (b["name"] == nombre) return b;
  return nullptr;
}

// No level in the dump: no section, or an empty one (a const json has no operator[] for a
// missing key).
bool sinNivel(const nlohmann::json& d) { return !d.contains("nivel") || d.at("nivel").is_null(); }

TEST(Recorrido, ANewPlayerStartsOnTheMainMenu) {
  auto c = prueba::correr("", {30}, 1, "");
  ASSERT_EQ(c.estado, 0);
  const auto& m = menus(c, 30);
  EXPECT_EQ(m["pantalla"], "gotoMenuPrincipal");
  EXPECT_EQ(boton(m, "menu_select")["texto"], "Play");
  EXPECT_EQ(boton(m, "menu_select")["y"], 224);
  EXPECT_TRUE(sinNivel(c.en(30)));
}

TEST(Recorrido, ANewPlayerPlaysLevel1_1FromTheMapAndComesBackToItsStars) {
  const int enZonas = 5 + kPaso, enMapa = enZonas + kPaso, enNivel = enMapa + kPaso;
  const std::string ida = clic(5, kJugar[0], kJugar[1]) + clic(enZonas, kZona1[0], kZona1[1]) +
                          clic(enMapa, kNivel101[0], kNivel101[1]) + std::to_string(enNivel + 60) +
                          " autoplay on\n";
  // First run: where the bot has won the level.
  std::vector<int> marcos{enZonas - 1, enMapa - 1};
  for (int f = 1000; f <= 30000; f += 500) marcos.push_back(f);
  const auto guardado1 = prueba::carpetaNueva("recorrido1");
  auto c = prueba::correr(ida, marcos, 3, "", guardado1);
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(menus(c, enZonas - 1)["pantalla"], "gotoMenuWorldSelect");
  const auto& mapa = menus(c, enMapa - 1);
  EXPECT_EQ(mapa["pantalla"], "gotoMenuLevelSelect");
  EXPECT_EQ(mapa["mundo"], 1);
  EXPECT_FALSE(boton(mapa, "nivel_101").is_null());
  EXPECT_TRUE(boton(mapa, "nivel_102").is_null());  // nothing reached yet
  int fin = -1;
  for (int f = 1000; f <= 30000; f += 500)
    if (c.dumps.count(f) && c.nivel(f).value("estado", "") == "terminado") {
      fin = f;
      break;
    }
  ASSERT_GT(fin, 0) << "the bot did not finish level 1-1";
  ASSERT_GT(c.en(fin)["save"]["nivel_num_estrellas_dictionary"].value("101", 0), 0) << "lost";

  // Second run, the same until then: the won panel's map leads back to zone 1.
  const int pulsado = fin + 400, vuelta = pulsado + 200;
  auto d = prueba::correr(ida + clic(pulsado, kMapaPanelGanado[0], kMapaPanelGanado[1]), {pulsado - 1, vuelta},
                          3, "", prueba::carpetaNueva("recorrido2"));
  ASSERT_EQ(d.estado, 0);
  // The press finds the won panel on show (its stars' lines) and still on the level.
  const auto& antes = d.nivel(pulsado - 1);
  EXPECT_EQ(antes["estado"], "terminado");
  ASSERT_TRUE(antes["panelFinal"].is_array());
  EXPECT_FALSE(antes["panelFinal"].empty());
  const auto& m = menus(d, vuelta);
  EXPECT_EQ(m["pantalla"], "gotoMenuLevelSelect");
  EXPECT_EQ(m["mundo"], 1);
  const int estrellas = d.en(vuelta)["save"]["nivel_num_estrellas_dictionary"].value("101", 0);
  ASSERT_GT(estrellas, 0);
  // The stars stand below level 1-1's button, and 1-2 is drawn now.
  const auto b = boton(m, "nivel_101");
  ASSERT_FALSE(b.is_null());
  int debajo = 0;
  for (auto& s : m["estrellas"])
    if (s["y"] == b["y"].get<double>() + 80 && s["x"] >= b["x"].get<double>() - 5 &&
        s["x"] <= b["x"].get<double>() + 65)
      ++debajo;
  EXPECT_EQ(debajo, estrellas);
  EXPECT_FALSE(boton(m, "nivel_102").is_null());
  bool contador = false;
  for (auto& t : m["textos"]) contador |= t["texto"] == std::to_string(estrellas) + "/24";
  EXPECT_TRUE(contador);
}

TEST(Recorrido, EveryOptionToggleFlipsItsOptionAndSaves) {
  // Main menu, options, general options; each toggle once; back; graphics options; each toggle.
  const int generales = 5 + 2 * kPaso;
  std::string g = clic(5, kOpciones[0], kOpciones[1]) + clic(5 + kPaso, kFila2[0], kFila2[1]);
  const int yGenerales[] = {380, 480, 580, 680};
  int f = generales;
  for (int y : yGenerales) g += clic(f += 10, 474, y + 48);
  g += clic(f += 10, 420, 180 + 33);  // music step 1
  g += clic(f += 10, 516, 280 + 33);  // effects step 3
  const int despuesGenerales = f + 5;
  g += clic(f += 10, kAtras[0], kAtras[1]);
  g += clic(f + kPaso, kFila3[0], kFila3[1]);
  f = f + 2 * kPaso;
  const int yGraficas[] = {180, 280, 380, 480};
  for (int y : yGraficas) g += clic(f += 10, 474, y + 48);
  const int fin = f + 10;
  auto c = prueba::correr(g, {generales - 1, despuesGenerales, fin}, 1, "");
  ASSERT_EQ(c.estado, 0);
  const auto& antes = c.en(generales - 1)["save"];
  EXPECT_EQ(menus(c, generales - 1)["pantalla"], "gotoMenuOpcionesGenerales");
  // Defaults: music 0.4 lights steps 1 and 2, effects 0.6 steps 1 to 3.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(boton(menus(c, generales - 1), "menu_sopts_volmusic" + std::to_string(k))["frame"], k <= 2 ? 1 : 0);
    EXPECT_EQ(boton(menus(c, generales - 1), "menu_sopts_voleffects" + std::to_string(k))["frame"], k <= 3 ? 1 : 0);
  }
  const auto& m = menus(c, despuesGenerales);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(boton(m, "menu_sopts_volmusic" + std::to_string(k))["frame"], k <= 1 ? 1 : 0) << k;
    EXPECT_EQ(boton(m, "menu_sopts_voleffects" + std::to_string(k))["frame"], k <= 3 ? 1 : 0) << k;
  }
  const auto& despues = c.en(fin)["save"];
  EXPECT_DOUBLE_EQ(despues["opciones_volumen_musica"].get<double>(), 0.2);
  EXPECT_NEAR(despues["opciones_volumen_efectos"].get<double>(), 0.6, 1e-9);
  for (const char* o : {"opciones_bouncesounds_activado", "opciones_magicbright_activado",
                        "opciones_expandedmode_activado", "opciones_smartmagicb_activado",
                        "opciones_showbosslife_activado", "opciones_showtutinfo_activado",
                        "opciones_tutnorepeat_activado", "opciones_smartpointer_activado"})
    EXPECT_NE(despues[o], antes[o]) << o;
  EXPECT_EQ(menus(c, fin)["pantalla"], "gotoMenuOpcionesVisuales");
}

TEST(Recorrido, ALanguageChoiceRebuildsTheOptionsInItAndSurvivesARestart) {
  const auto guardado = prueba::carpetaNueva("idioma");
  const int elegido = 5 + 2 * kPaso + 5;
  const std::string g = clic(5, kOpciones[0], kOpciones[1]) + clic(5 + kPaso, kFila1[0], kFila1[1]) +
                        clic(5 + 2 * kPaso, kFila2[0], kFila2[1]);  // ~Deutsch
  auto c = prueba::correr(g, {5 + 2 * kPaso - 1, elegido + kPaso}, 1, "", guardado);
  ASSERT_EQ(c.estado, 0);
  const auto& lenguas = menus(c, 5 + 2 * kPaso - 1);
  EXPECT_EQ(lenguas["pantalla"], "gotoMenuLanguage");
  EXPECT_EQ(boton(lenguas, "~Deutsch")["y"], 280);
  const auto& m = menus(c, elegido + kPaso);
  EXPECT_EQ(m["pantalla"], "gotoMenuOpciones");
  const std::string aleman = boton(m, "menu_opts_generalopts")["texto"];
  EXPECT_NE(aleman, "General options");
  EXPECT_NE(aleman, "N/D");
  EXPECT_EQ(c.en(elegido + kPaso)["save"]["language"], "German");

  auto d = prueba::correr("", {30}, 1, "", guardado);
  ASSERT_EQ(d.estado, 0);
  EXPECT_EQ(d.en(30)["save"]["language"], "German");
  EXPECT_NE(boton(menus(d, 30), "menu_select")["texto"], "Play");
}

TEST(Recorrido, ALockedZoneAndALockedChallengeDoNotOpen) {
  const int zonas = 5 + kPaso, tras = zonas + 10 + kPaso;
  // The message's one button (at 385, 145 in the window at 80, 260) closes it first.
  const std::string g = clic(5, kJugar[0], kJugar[1]) + clic(zonas, kZona2[0], kZona2[1]) +
                        clic(zonas + kPaso, 80 + 385 + 49, 260 + 145 + 49) + clic(tras, kAtras[0], kAtras[1]) + clic(tras + kPaso, kDesafios[0], kDesafios[1]) +
                        clic(tras + 2 * kPaso, kFila2[0], kFila2[1]);  // level_challenge1
  const int fin = tras + 3 * kPaso;
  auto c = prueba::correr(g, {zonas + kPaso - 5, fin}, 1, "");
  ASSERT_EQ(c.estado, 0);
  const auto& z = menus(c, zonas + kPaso - 5);
  EXPECT_EQ(z["pantalla"], "gotoMenuWorldSelect");
  EXPECT_EQ(boton(z, "mundo_02")["frame"], 1);
  EXPECT_EQ(z["dialogoPedido"]["texto"], "Zone 2 locked.\nComplete the previous zone to unlock a new one.");
  const auto& d = menus(c, fin);
  EXPECT_EQ(d["pantalla"], "gotoMenuDesafios");
  EXPECT_EQ(boton(d, "level_challenge1")["frame"], 1);
  EXPECT_EQ(d["dialogoPedido"]["operacion"], "mensaje_selector_video_publicitario:1");
  EXPECT_TRUE(sinNivel(c.en(fin)));
}

TEST(Recorrido, TheMusicButtonPausesTheMenuMusicWhereItIsAndAStartWithMusicOffKeepsItPaused) {
  const auto guardado = prueba::carpetaNueva("musica");
  auto canal0 = [](const prueba::Corrida& c, int f) { return c.en(f)["sonido"]["channels"][0]; };
  auto c = prueba::correr(clic(5, 35, 35) + clic(40, 35, 35) + clic(80, 35, 35), {3, 10, 45, 90}, 1, "", guardado);
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(canal0(c, 3)["sound"], "musica_menu");
  EXPECT_FALSE(canal0(c, 3)["paused"]);
  EXPECT_TRUE(canal0(c, 10)["paused"]);
  EXPECT_EQ(boton(menus(c, 10), "opciones_musica_activada")["frame"], 0);
  EXPECT_FALSE(canal0(c, 45)["paused"]);
  EXPECT_EQ(canal0(c, 45)["sound"], "musica_menu");  // the same playback goes on
  EXPECT_TRUE(canal0(c, 90)["paused"]);
  EXPECT_FALSE(c.en(90)["save"]["opciones_musica_activada"]);

  auto d = prueba::correr("", {5}, 1, "", guardado);
  ASSERT_EQ(d.estado, 0);
  EXPECT_EQ(canal0(d, 5)["sound"], "musica_menu");
  EXPECT_TRUE(canal0(d, 5)["paused"]);
  EXPECT_EQ(boton(menus(d, 5), "opciones_musica_activada")["frame"], 0);
}

}  // namespace
