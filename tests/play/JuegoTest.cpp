// Whole levels from outside: the game executable, headless, driven by scripts through the real
// pointer and key input, judged by its dumps.
#include <gtest/gtest.h>

#include "Soporte.h"

namespace {

using brakmoor::prueba::correr;

// The ball lies on the board from frame 240 of a test-level run at 60 fps; the pointer press
// and release on the board at 300 launch it.
constexpr const char* kLanzar = "300 down 320 712\n301 up 320 712\n";
// The test level's bottom row sends the ball back beside the board; the bot keeps it in play
// once the pointer launched it.
constexpr const char* kSeguir = "302 autoplay on\n";

TEST(Juego, LaunchStartsTheClockTheDirectorAndTheSpellsButton) {
  auto c = correr(std::string(kLanzar) + kSeguir, {299, 400});
  ASSERT_EQ(c.estado, 0);
  const auto& antes = c.nivel(299);
  EXPECT_EQ(antes["estado"], "bolaEnTabla");
  EXPECT_FALSE(antes["bolaLanzada"]);
  EXPECT_EQ(antes["relojFrames"], 0);
  EXPECT_TRUE(antes["pausa"]["activada"]);
  EXPECT_TRUE(antes["director"]["ultimaDecision"].is_null());
  EXPECT_EQ(antes["hud"]["botonHechizos"], 2);

  const auto& despues = c.nivel(400);
  EXPECT_EQ(despues["estado"], "jugando");
  EXPECT_TRUE(despues["bolaLanzada"]);
  EXPECT_GT(despues["relojFrames"], 90);
  EXPECT_EQ(despues["hud"]["botonHechizos"], 0);
  EXPECT_EQ(despues["hud"]["tiempo_txt"], "00:01");
  // The test level has no block list and two drummers: the first cycle is an attack order.
  const auto& d = despues["director"]["ultimaDecision"];
  EXPECT_EQ(d["hacerCiclo"], -1);
  EXPECT_EQ(d["tipo"], 3);
  EXPECT_EQ(d["siguiente"], 2);
  EXPECT_TRUE(despues["director"]["framesRestantes"].is_number());
}

TEST(Juego, ThePauseBeforeTheLaunchKeepsClockAndDirectorStillUntilTheLaunch) {
  // The HUD's pause button (bottom left with the spells button on the right), then continue.
  auto c = correr("260 down 40 900\n261 up 40 900\n"
                  "300 down 420 440\n301 up 420 440\n"
                  "400 down 320 712\n401 up 320 712\n402 autoplay on\n",
                  {280, 350, 399, 500});
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.nivel(280)["estado"], "pausado");
  EXPECT_TRUE(c.nivel(280)["pausa"]["pausado"]);
  EXPECT_TRUE(c.nivel(280)["hud"]["botonHudPulsado"]);
  for (int f : {350, 399}) {
    const auto& n = c.nivel(f);
    EXPECT_EQ(n["estado"], "bolaEnTabla") << f;
    EXPECT_FALSE(n["pausa"]["pausado"]) << f;
    EXPECT_EQ(n["relojFrames"], 0) << f;
    EXPECT_TRUE(n["director"]["ultimaDecision"].is_null()) << f;
    EXPECT_FALSE(n["pasoFrame"]) << f;
  }
  EXPECT_EQ(c.nivel(500)["estado"], "jugando");
  EXPECT_GT(c.nivel(500)["relojFrames"], 0);
}

TEST(Juego, APressUnderTheManaPlateReachesTheRightHandButton) {
  // The mana plate covers (495, 924) to (585, 957), the right-hand button (543, 861) to the
  // bar's bottom at 960: presses on the button's lower left corner, under the plate, its
  // digits and its very corner, go through the stage's pointer dispatch to whichever button
  // stands there. The spells list opens on the press (and its release closes it again), the
  // pause screen on the release.
  struct Punto {
    int x, y;
  };
  for (const Punto p : {Punto{556, 940}, Punto{544, 956}, Punto{580, 940}, Punto{565, 930}}) {
    for (bool hechizosALaDerecha : {true, false}) {
      SCOPED_TRACE((hechizosALaDerecha ? "spells button at (" : "pause button at (") + std::to_string(p.x) +
                   ", " + std::to_string(p.y) + ")");
      auto guardado = brakmoor::prueba::carpetaNueva("placa");
      std::ofstream(guardado / "%2Fbrakmoor_savefile.sav.json")
          << nlohmann::json{{"opciones_magicbright_activado", hechizosALaDerecha}}.dump();
      const std::string punto = std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
      auto c = correr(std::string(kLanzar) + "310 down " + punto + "311 up " + punto, {309, 310, 330}, 1,
                      "--level 0", guardado);
      ASSERT_EQ(c.estado, 0);
      EXPECT_EQ(c.nivel(309)["estado"], "jugando");
      EXPECT_FALSE(c.nivel(309)["hud"]["botonHudPulsado"]);
      if (hechizosALaDerecha) {
        const auto& d = c.en(310);
        EXPECT_TRUE(d["hechizos"]["listaAbierta"]);
        EXPECT_EQ(d["nivel"]["hud"]["botonHechizos"], 1);
        EXPECT_FALSE(d["nivel"]["pausa"]["pausado"]);
      } else {
        const auto& n = c.nivel(330);
        EXPECT_TRUE(n["pausa"]["pausado"]);
        EXPECT_TRUE(n["hud"]["botonHudPulsado"]);
        EXPECT_EQ(n["estado"], "pausado");
      }
    }
  }
}

TEST(Juego, ThePKeyAfterTheLaunchFreezesClockAndDirectorAndResumesThem) {
  auto c = correr(std::string(kLanzar) + "320 key P\n420 key P\n", {321, 419, 440});
  ASSERT_EQ(c.estado, 0);
  const auto& a = c.nivel(321);
  const auto& b = c.nivel(419);
  EXPECT_EQ(a["estado"], "pausado");
  EXPECT_EQ(a["relojFrames"], b["relojFrames"]);
  EXPECT_EQ(a["director"]["framesRestantes"], b["director"]["framesRestantes"]);
  EXPECT_TRUE(b["director"]["pausado"]);
  const auto& r = c.nivel(440);
  EXPECT_EQ(r["estado"], "jugando");
  EXPECT_GT(r["relojFrames"].get<int>(), b["relojFrames"].get<int>());
  EXPECT_LT(r["director"]["framesRestantes"].get<int>(), b["director"]["framesRestantes"].get<int>());
}

TEST(Juego, AFocusLossPausesOnlyAnArmedGame) {
  // During the ribbon the pause is disarmed: nothing; once the ball lies on the board the game
  // pauses by itself because the focus is still lost; regaining it does not resume.
  auto c = correr("100 focus lost\n400 focus gained\n", {120, 260, 420});
  ASSERT_EQ(c.estado, 0);
  EXPECT_FALSE(c.nivel(120)["pausa"]["pausado"]);
  EXPECT_EQ(c.nivel(260)["estado"], "pausado");
  EXPECT_TRUE(c.nivel(420)["pausa"]["pausado"]);
}

TEST(Juego, ALostLifeShowsItsRibbonAndSummonsTheNextBall) {
  // The board stays where the press left it, at the left wall, so the ball falls past it.
  // Dumps every 20 frames find the first loss.
  std::vector<int> marcos;
  for (int f = 300; f <= 3000; f += 20) marcos.push_back(f);
  auto d = correr("300 down 30 712\n301 up 30 712\n", marcos);
  int perdida = -1;
  for (int f : marcos)
    if (d.nivel(f)["vidas"] == 4) { perdida = f; break; }
  ASSERT_GT(perdida, 0) << "the ball never fell";
  const auto& n = d.nivel(perdida);
  EXPECT_EQ(n["hud"]["vidas_txt"], "4");
  EXPECT_FALSE(n["bolaLanzada"]);
  EXPECT_FALSE(n["pausa"]["activada"]);
  EXPECT_EQ(n["hud"]["botonHechizos"], 2);
  EXPECT_TRUE(n["director"]["pausado"]);
  bool cinta = false, invoca = false, tabla = false;
  for (int f : marcos) {
    if (f < perdida) continue;
    const auto& m = d.nivel(f);
    if (m["estado"] == "esperando") cinta = true;
    if (m["estado"] == "invocando") invoca = true;
    if (invoca && m["estado"] == "bolaEnTabla") { tabla = true; break; }
  }
  EXPECT_TRUE(cinta);
  EXPECT_TRUE(invoca);
  EXPECT_TRUE(tabla);
}

TEST(Juego, TheLossOfTheLastLifeEndsTheLevelLost) {
  // Press on the left wall every second: each new ball is launched and falls past the board.
  std::string guion;
  for (int f = 300; f < 9000; f += 60)
    guion += std::to_string(f) + " down 30 712\n" + std::to_string(f + 1) + " up 30 712\n";
  auto c = correr(guion, {9000});
  ASSERT_EQ(c.estado, 0);
  const auto& n = c.nivel(9000);
  EXPECT_EQ(n["estado"], "terminado");
  EXPECT_FALSE(n["hasGanado"]);
  EXPECT_FALSE(n["pausa"]["activada"]);
  EXPECT_EQ(n["temporizadores"], 0);
  EXPECT_EQ(n["vidas"], 0);
  EXPECT_EQ(n["hud"]["vidas_txt"], "0");
}

TEST(Juego, TheTestLevelHasNoAims) {
  auto c = correr("", {300});
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.nivel(300)["objetivos"]["huecos"], nlohmann::json::array({"---", "---"}));
}

// The test level's shield and ghost rows outlast the bot; level 1-1 is cleared in a few minutes.
TEST(Juego, TheBotClearsLevelOneOneAndWins) {
  auto c = correr("", {20000}, 1, "--level 101 --autoplay");
  ASSERT_EQ(c.estado, 0);
  const auto& n = c.nivel(20000);
  EXPECT_EQ(n["estado"], "terminado");
  EXPECT_TRUE(n["hasGanado"]);
  EXPECT_EQ(n["refuerzos"], 0);
  EXPECT_EQ(n["hud"]["refuerzos_txt"], "0");
  EXPECT_EQ(n["bolas"], 0);  // the win's wait dismissed the ball
  EXPECT_EQ(n["temporizadores"], 0);
  const auto& r = c.en(20000)["game"]["registros"];
  for (const char* k : {"rasos_array", "tambores_array", "proyectiles_array"}) EXPECT_EQ(r[k], 0) << k;
  // The clock text is the whole seconds of play.
  const int segundos = n["relojFrames"].get<int>() / 60;
  char reloj[32];
  std::snprintf(reloj, sizeof reloj, "%02d:%02d", segundos / 60, segundos % 60);
  EXPECT_EQ(n["hud"]["tiempo_txt"], reloj);
}

// 1-5 grants the magic bolt with enough mana for one cast: the bot opens the list through the
// spells button and releases on the bolt, on the shipped system, the development one and the
// phone's, whose fixed spells menu only closes on a press outside the buttons.
TEST(Juego, TheBotCastsTheSpellItsLevelGrants) {
  for (const char* sistema : {"PC_RELEASE", "PC_DEBUG", "MOBILE"}) {
    SCOPED_TRACE(sistema);
    auto c = correr("", {3000}, 1, std::string("--level 105 --autoplay --system ") + sistema,
                    brakmoor::prueba::guardadoSinTutoriales());
    ASSERT_EQ(c.estado, 0);
    const auto& n = c.nivel(3000);
    EXPECT_GE(n["objetivos"]["info"]["info_hechizosLanzados"], 1);
    EXPECT_FALSE(c.en(3000)["hechizos"]["listaAbierta"]);
  }
}

TEST(Juego, TheScriptTurnsTheBotOnAndOff) {
  auto c = correr("0 autoplay on\n600 autoplay off\n", {599});
  ASSERT_EQ(c.estado, 0);
  EXPECT_TRUE(c.nivel(599)["bolaLanzada"]);
}

TEST(Juego, AnUnknownLevelIsARunError) {
  auto c = correr("", {1}, 1, "--level 777");
  EXPECT_EQ(c.estado, 2);
}

}  // namespace
