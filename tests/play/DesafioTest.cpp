// A challenge's once-a-second rules, its score and its two HUD slots, over a level whose state
// each case sets; then the rules in a running challenge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>

#include "GuionAleatorio.h"
#include "Soporte.h"
#include "entities/BalaCanon.h"
#include "entities/BloqueHielo.h"
#include "entities/Escenario.h"
#include "levels/GestionObjetivos.h"

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::GestionObjetivos;

// A level reduced to what the challenge rules read, recording what they do.
struct NivelFalso : brakmoor::NivelObjetivos {
  // With these defaults an ice rule sees 9 wizards against 1 + 5 lives; the larger number wins,
  // which is why cases that leave both alone expect 9 blocks.
  uint32_t vidas = 5, frames = 0, magos = 9, hielo = 0, enemigos = 0, desdeLinea5 = 0;
  int32_t mana = 0;
  bool ganado = false;
  std::set<int> ocupadas, bombas;
  // What the rules did.
  int victorias = 0;
  // Arguments in call order: columns for balas, cells for bloques, amounts for manas. A rule that
  // acts twice in one second leaves two entries and fails its case.
  std::vector<int> balas, bloques, manas;

  uint32_t vidasRestantes() const override { return vidas; }
  uint32_t framesJugados() const override { return frames; }
  bool obstaculosEnPantalla() const override { return false; }
  uint32_t magosEnPantalla() const override { return magos; }
  plat::DisplayObjectContainer* panelObjetivos() const override { return nullptr; }
  int32_t manaNivel() const override { return mana; }
  // The amount is recorded but mana keeps its value, so manaNivel goes on answering what the case
  // set.
  void fijarMana(int32_t v) override { manas.push_back(v); }
  bool nivelGanado() const override { return ganado; }
  // Winning is counted without setting ganado, so a case that wants a won level has to set that
  // flag itself.
  void ganarDesafio() override { ++victorias; }
  void soltarBalaCanon(int c) override { balas.push_back(c); }
  uint32_t bloquesHieloEnPantalla() const override { return hielo; }
  uint32_t enemigosEnPantalla() const override { return enemigos; }
  uint32_t enemigosDesdeLaLinea(uint32_t linea) const override { return linea == 5 ? desdeLinea5 : 0; }
  // A bomb orc fills its cell too, so a case lists it in bombas without repeating it in ocupadas.
  bool celdaVacia(int pos) const override { return !ocupadas.count(pos) && !bombas.count(pos); }
  bool orcoBombaEn(int pos) const override { return bombas.count(pos) != 0; }
  // The block is recorded but not placed: hielo and the cell's state stay as they were, so a cell
  // picked twice would show up as a duplicate in bloques.
  void crearBloqueHielo(int pos) override { bloques.push_back(pos); }
};

// The aims of a challenge in mode `challenge` with `cuenta` seconds left, over a fake level.
struct Reglas {
  NivelFalso n;
  // g holds a pointer to the n beside it. A copied Reglas would still point at the first one's
  // level, so each case builds its own in place.
  GestionObjetivos g;
  Reglas(uint32_t challenge, int32_t cuenta) {
    g.nivel = &n;
    g.challenge_activado = challenge;
    g.cuenta_atras_tiempo = cuenta;
  }
};

// One second of play: the state before it, then what must have changed. Ice is given as a count
// because its cells are drawn at random, while a cannonball's column is exact because its draw is
// scripted.
struct CasoSegundo {
  const char* nombre;
  uint32_t challenge;
  int32_t cuenta;
  std::function<void(NivelFalso&)> preparar;
  int32_t cuentaDespues;
  int victorias;
  std::vector<int> balas;
  size_t bloques;
  std::vector<int> manas;
};

}  // namespace

TEST(Desafio, EachSecondRunsTheRulesOfItsChallenge) {
  const auto nada = [](NivelFalso&) {};
  // The countdown drops first and the rules look at the new value: 221 becomes 220 and a ball
  // falls, while 220 becomes 219 and none does. In the same way 451 gives ice at 450, but 450
  // gives none at 449. The number of blocks is the larger of the wizards and 1 + the lives, so 2
  // wizards and 3 lives give 4, cut to the free candidates when there are fewer. The endless
  // countdown stays at -1 and its refill goes by the clock: 60 x 60 frames is a whole minute, 61 x
  // 60 is not.
  const std::vector<CasoSegundo> casos{
      {"the countdown drops", 1, 240, nada, 239, 0, {}, 0, {}},
      {"a cannonball at 220 seconds left, over the drawn column", 1, 221, nada, 220, 0, {4}, 0, {}},
      {"none at 219", 1, 220, nada, 219, 0, {}, 0, {}},
      {"the last second wins and drops nothing", 1, 1, nada, 0, 1, {}, 0, {}},
      {"a won level's countdown stands", 1, 100, [](NivelFalso& n) { n.ganado = true; }, 100, 0, {}, 0, {}},
      {"challenge 2 drops no cannonball", 2, 461, nada, 460, 0, {}, 0, {}},
      {"ice at 450 on a thin board: n is the wizards", 2, 451, [](NivelFalso& n) { n.enemigos = 17; },
       450, 0, {}, 9, {}},
      {"n is 1 + the lives when fewer wizards stand", 2, 451,
       [](NivelFalso& n) { n.magos = 2; n.vidas = 3; n.enemigos = 30; }, 450, 0, {}, 4, {}},
      {"a full board with enemies low down: no ice", 2, 451,
       [](NivelFalso& n) { n.enemigos = 18; n.desdeLinea5 = 1; }, 450, 0, {}, 0, {}},
      {"a full board with rows 4 to 8 clear: ice", 2, 451, [](NivelFalso& n) { n.enemigos = 40; },
       450, 0, {}, 9, {}},
      {"three blocks on the grid still allow more", 2, 451, [](NivelFalso& n) { n.hielo = 3; },
       450, 0, {}, 9, {}},
      {"four blocks do not", 2, 451, [](NivelFalso& n) { n.hielo = 4; }, 450, 0, {}, 0, {}},
      {"fewer candidates than n: all of them", 2, 451,
       [](NivelFalso& n) { for (int i = 36; i <= 53; ++i) if (i != 40 && i != 49) n.ocupadas.insert(i); },
       450, 0, {}, 2, {}},
      {"the ice comes only at multiples of 30", 2, 450, nada, 449, 0, {}, 0, {}},
      {"endless: the refill at a whole minute", 3, -1, [](NivelFalso& n) { n.frames = 60 * 60; }, -1, 0, {},
       0, {200}},
      {"endless: and at two", 3, -1, [](NivelFalso& n) { n.frames = 120 * 60; }, -1, 0, {}, 0, {200}},
      {"endless: nothing between", 3, -1, [](NivelFalso& n) { n.frames = 61 * 60; }, -1, 0, {}, 0, {}},
  };
  prueba::Partida p;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Seeding again for each case keeps its ice draws independent of the cases before it, so cases
    // can be added or reordered.
    brakmoor::Utils::sembrar(3);
    Reglas r(c.challenge, c.cuenta);
    // The names bind to the members in declaration order, so n and g here must follow the order in
    // Reglas.
    auto& [n, g] = r;
    c.preparar(n);
    {
      // The cannonball's column is the one draw of a challenge-1 second.
      std::unique_ptr<prueba::GuionAleatorio> guion;
      // Only a case that expects a ball gets the script, whose last number, 4, is the column
      // expected in balas. The pointer lives in this inner block, so the script is gone before the
      // results are compared and before the next case begins.
      if (c.challenge == 1 && !c.balas.empty())
        guion = std::make_unique<prueba::GuionAleatorio>(std::deque<prueba::GuionAleatorio::Tirada>{{0, 8, 4}});
      // One call stands for one second of play; no frames run here.
      g.especialChallenge();
    }
    EXPECT_EQ(g.cuenta_atras_tiempo, c.cuentaDespues);
    EXPECT_EQ(n.victorias, c.victorias);
    EXPECT_EQ(n.balas, c.balas);
    EXPECT_EQ(n.bloques.size(), c.bloques);
    // A set drops repeats, so equal sizes mean that no cell was chosen twice.
    EXPECT_EQ(std::set<int>(n.bloques.begin(), n.bloques.end()).size(), n.bloques.size()) << "distinct";
    EXPECT_EQ(n.manas, c.manas);
  }
}

namespace {

struct CasoCandidatos {
  const char* nombre;
  std::function<void(NivelFalso&)> preparar;
  // Compared as a vector, so the order counts: ascending cells, row 4 before row 5.
  std::vector<int> esperados;
};

// Both ends are included and the cells in sin are left out: rango(37, 43, {38}) gives 37, 39, 40,
// 41, 42, 43.
std::vector<int> rango(int a, int b, std::set<int> sin = {}) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i)
    if (!sin.count(i)) v.push_back(i);
  return v;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's.
std::vector<int> unir(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(Desafio, IceBlocksGrowOnlyInTheirCandidateCells) {
  // A cell is row x 9 + column, so row 4 is 36 to 44 and row 5 is 45 to 53; the outer columns are
  // 36, 44, 45 and 53. A bomb orc in cell 2 stands in column 2 and closes 38 and 47, while one in
  // 48 leaves 39 above it open. Cell 28 lies right above 37 and closes it. With 40 taken, 49 below
  // it stays a candidate, since row 5 does not need the cell above free.
  const std::vector<CasoCandidatos> casos{
      {"no block yet: rows 4 and 5 without the outer columns", [](NivelFalso&) {},
       unir(rango(37, 43), rango(46, 52))},
      {"a block on the grid opens the outer columns", [](NivelFalso& n) { n.hielo = 1; }, rango(36, 53)},
      {"a bomb orc anywhere above closes its column", [](NivelFalso& n) { n.bombas = {2}; },
       unir(rango(37, 43, {38}), rango(46, 52, {47}))},
      {"a bomb orc in row 5 closes only its cell", [](NivelFalso& n) { n.bombas = {48}; },
       unir(rango(37, 43), rango(46, 52, {48}))},
      {"row 4 needs the cell above free, row 5 does not", [](NivelFalso& n) { n.ocupadas = {28}; },
       unir(rango(37, 43, {37}), rango(46, 52))},
      {"a taken cell is no candidate", [](NivelFalso& n) { n.ocupadas = {40, 50}; },
       unir(rango(37, 43, {40}), rango(46, 52, {50}))},
  };
  prueba::Partida p;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    NivelFalso n;
    c.preparar(n);
    GestionObjetivos g;
    g.nivel = &n;
    // The candidates are asked for directly, with no challenge or countdown set, so the result
    // depends on the board alone.
    EXPECT_EQ(g.candidatosBloquesHielo(), c.esperados);
  }
}

namespace {

struct CasoScore {
  const char* nombre;
  uint32_t challenge;
  int32_t cuenta;
  std::function<void(GestionObjetivos&, NivelFalso&)> preparar;
  // Line i of the score is entry i - 1. The total is kept apart because the endless challenge does
  // not add all six.
  std::vector<int32_t> lineas;  // 1 to 6
  int32_t total;
};

}  // namespace

TEST(Desafio, TheScoreAddsItsLines) {
  const auto contadores = [](GestionObjetivos& g, NivelFalso& n) {
    g.info_lanzasRecogidas = 3;
    g.info_balasRecogidas = 2;
    g.info_maldicionesRecibidas = 4;
    g.info_hechizosLanzados = 5;
    g.info_manaRecogidoEnemigosMuertos = 7;
    g.info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea = 2;
    n.mana = 150;
    n.magos = 6;
    n.vidas = 2;
    // The 59 extra frames fall short of a second, so the endless time line must still count 100
    // seconds.
    n.frames = 100 * 60 + 59;
  };
  // Skill 3 x 50 + 2 x 500 + 4 x 20 + 5 x 40 + 7 x 10 = 1500.
  const std::vector<CasoScore> casos{
      {"4 minutes, 100 seconds left", 1, 100, contadores, {1500, 14000, 1800, 400, 150, 1000}, 18850},
      {"8 minutes, 100 seconds left", 2, 100, contadores, {1500, 38000, 1800, 400, 150, 1000}, 42850},
      {"endless: the clock's whole seconds, no mana, no finish", 3, -1, contadores,
       {1500, 10000, 1800, 400, 150, 1000}, 13700},
      {"won at the end of the countdown", 1, 0, [](GestionObjetivos&, NivelFalso& n) { n.mana = 0; },
       {0, 24000, 2700, 0, 0, 1000}, 27700},
      {"lost on the last life", 1, 30,
       [](GestionObjetivos&, NivelFalso& n) { n.vidas = 0; n.magos = 4; },
       {0, 21000, 1200, 0, 0, 0}, 22200},
      {"lost by the last wizard", 2, 30,
       [](GestionObjetivos&, NivelFalso& n) { n.vidas = 0; n.magos = 0; n.mana = 80; },
       {0, 45000, 0, 0, 80, 0}, 45080},
  };
  prueba::Partida p;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reglas r(c.challenge, c.cuenta);
    auto& [n, g] = r;
    c.preparar(g, n);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.score(i), c.lineas[static_cast<size_t>(i - 1)]) << "line " << i;
    EXPECT_EQ(g.score(), c.total);
    // This differs from the total in the endless case, where all six lines give 14850 against a
    // total of 13700.
    EXPECT_EQ(g.score(7), c.lineas[0] + c.lineas[1] + c.lineas[2] + c.lineas[3] + c.lineas[4] + c.lineas[5])
        << "any other select adds all six";
  }
}

TEST(Desafio, TheSlotsShowTheSkillAndTheCountdown) {
  struct Caso {
    uint32_t challenge;
    int32_t cuenta;
    std::string hueco1, hueco2;
  };
  const std::vector<Caso> casos{
      {1, 240, "100", "-04:00"}, {1, 239, "100", "-03:59"}, {2, 480, "100", "-08:00"}, {3, -1, "100", "\u221E"}};
  prueba::Partida p;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hueco2);
    Reglas r(c.challenge, c.cuenta);
    auto& g = r.g;
    // Two spears at 50 points each make the 100 expected in the first slot.
    g.info_lanzasRecogidas = 2;
    EXPECT_EQ(g.nObjetivo(1), c.hueco1);
    EXPECT_EQ(g.nObjetivo(2), c.hueco2);
    // A missing tile has to stop the test here, because the next line dereferences it.
    ASSERT_TRUE(g.nTileObjetivo(1));
    EXPECT_EQ(g.nTileObjetivo(1)->fila, 13);
    EXPECT_EQ(g.nTileObjetivo(2)->fila, 5);
  }
  brakmoor::Idioma::idioma = "Chinese";
  // No level is attached to these aims: the icon's row follows from the challenge and the
  // language, 13 in English and 14 in Chinese.
  GestionObjetivos g;
  g.challenge_activado = 1;
  EXPECT_EQ(g.nTileObjetivo(1)->fila, 14);
  // The language is one setting for the whole program, so it goes back to English for the tests
  // that run later in this process.
  brakmoor::Idioma::idioma = "English";
}

// ---- End to end: the game executable from its challenges screen, with the bot -----------------

namespace {

namespace fs = std::filesystem;

// Press in one frame, release in the next: clicEn(5, 319, 372) gives "5 down 319 372" and "6 up
// 319 372". Each line ends with a newline, so the results can be joined into one script.
std::string clicEn(int frame, int x, int y) {
  return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A save whose stars (3 on each of 70 levels) open every challenge.
fs::path partidaConEstrellas() {
  auto dir = prueba::carpetaNueva("estrellas");
  nlohmann::json estrellas = nlohmann::json::object();
  // Levels per zone, 70 in all. The keys are zone x 100 + level, from 101 to 108 for the first
  // zone up to 601 to 615 for the sixth.
  const int niveles[] = {8, 10, 10, 12, 15, 15};
  for (int zona = 1; zona <= 6; ++zona)
    for (int i = 1; i <= niveles[zona - 1]; ++i) estrellas[std::to_string(zona * 100 + i)] = 3;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the folder is handed to a run. The name comes from the storage class itself so that the
  // game finds the save.
  std::ofstream(dir / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA))
      << nlohmann::json{{"program_data_version", 10002}, {"nivel_num_estrellas_dictionary", estrellas}};
  return dir;
}

// Main menu, challenges, then challenge n: its button stands at y 180 + 100 n.
std::string hastaElDesafio(int n) {
  // The second click comes 60 frames after the first, once the challenges screen has had time to
  // open. It lands 48 below the button's y: 328 for challenge 1.
  return clicEn(5, 319, 372) + clicEn(65, 319, 228 + 100 * n);
}

struct Final {
  // Stays at -1 when no dump shows an end panel; the tests check for that before reading nivel.
  int frame = -1;
  nlohmann::json nivel;
};

// The first dump whose level shows its end panel.
Final primerFinal(const prueba::Corrida& c) {
  // The order of the checks matters: at throws on a missing key or on a value that is no object.
  // Dumps are samples, so the frame found can come some frames after the panel appeared.
  for (const auto& [f, d] : c.dumps)
    if (d.contains("nivel") && d.at("nivel").is_object() && !d.at("nivel").at("panelFinal").is_null())
      return {f, d.at("nivel")};
  return {};
}

// Multiples of paso up to hasta, without 0: cada(100, 9000) gives 90 frames. paso must be above 0
// or the loop would not advance.
std::vector<int> cada(int paso, int hasta) {
  std::vector<int> v;
  for (int f = paso; f <= hasta; f += paso) v.push_back(f);
  return v;
}

}  // namespace

TEST(DesafioCorrido, TheFourMinuteChallengeIsWonWhenItsCountdownRunsOut) {
  // 20 frames a second: 240 seconds of play are 4800 frames, besides the waits for new balls.
  auto c = prueba::correr(hastaElDesafio(1), cada(100, 9000), 2, "--autoplay --frame-rate 20",
                          partidaConEstrellas());
  ASSERT_EQ(c.estado, 0);
  const auto& inicio = c.nivel(300);
  EXPECT_EQ(c.en(300)["menus"]["pantalla"], "startGameChallenge1");
  EXPECT_EQ(c.en(300)["menus"]["mundo"], 0);
  EXPECT_EQ(inicio["nivel"], 0);
  EXPECT_EQ(inicio["objetivos"]["challenge_activado"], 1);
  // An upper bound, since some seconds of play may have passed by frame 300.
  EXPECT_LE(inicio["objetivos"]["cuenta_atras_tiempo"], 240);
  const auto fin = primerFinal(c);
  ASSERT_GE(fin.frame, 0) << "the challenge did not end";
  const auto& o = fin.nivel["objetivos"];
  EXPECT_TRUE(fin.nivel["hasGanado"]);
  EXPECT_EQ(o["cuenta_atras_tiempo"], 0);
  EXPECT_EQ(o["huecos"][1], "-00:00");
  // One ball at 220 and one every 20 seconds down to 20 make 11.
  EXPECT_EQ(o["eventos"]["balasCanonSoltadas"], 11);
  EXPECT_EQ(o["score"]["lineas"][1], 24000);
  EXPECT_EQ(o["score"]["lineas"][5], 1000);
  EXPECT_GT(o["score"]["lineas"][2], 0) << "wizards left";
  // The clock has to stop at the win: frames that pass while the ribbon and panel come up are not
  // play.
  EXPECT_EQ(fin.nivel["relojFrames"], 240 * 20);
  const auto& tabla = fin.nivel["panelFinal"];
  ASSERT_EQ(tabla.size(), 6u);
  EXPECT_EQ(tabla[1], "Game time: 240 x100");
  EXPECT_EQ(tabla[5], "Finished level: Yes +1000");
  // The countdown read one second less after each whole second of play.
  for (const auto& [f, d] : c.dumps) {
    if (!d.contains("nivel") || !d.at("nivel").is_object()) continue;
    const auto& n = d.at("nivel");
    if (f >= fin.frame) break;
    // Integer division drops the unfinished second: 399 frames are 19 seconds, so the countdown
    // must read 221.
    const int segundos = n.at("relojFrames").get<int>() / 20;
    EXPECT_EQ(n.at("objetivos").at("cuenta_atras_tiempo"), 240 - segundos) << f;
  }
}

// Whether the bot wins is left open: the panel and the sum of the score hold for both endings, and
// the countdown must agree with the one that came. A full run takes 480 x 20 = 9600 frames of
// play, and the dumps reach 16000 to leave room for waits.
TEST(DesafioCorrido, TheEightMinuteChallengePlaysToItsEnd) {
  auto c = prueba::correr(hastaElDesafio(2), cada(200, 16000), 3, "--autoplay --frame-rate 20",
                          partidaConEstrellas());
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.nivel(400)["objetivos"]["challenge_activado"], 2);
  const auto fin = primerFinal(c);
  ASSERT_GE(fin.frame, 0) << "the challenge did not end";
  const auto& o = fin.nivel["objetivos"];
  EXPECT_EQ(fin.nivel["panelFinal"].size(), 6u);
  EXPECT_EQ(o["score"]["total"], o["score"]["lineas"][0].get<int>() + o["score"]["lineas"][1].get<int>() +
                                      o["score"]["lineas"][2].get<int>() + o["score"]["lineas"][3].get<int>() +
                                      o["score"]["lineas"][4].get<int>() + o["score"]["lineas"][5].get<int>());
  // A win means the countdown ran out; a loss must leave time on it.
  if (fin.nivel["hasGanado"]) EXPECT_EQ(o["cuenta_atras_tiempo"], 0);
  else EXPECT_GT(o["cuenta_atras_tiempo"], 0);
}

TEST(DesafioCorrido, TheEndlessChallengePlaysToItsEndFromTheScreen) {
  auto c = prueba::correr(hastaElDesafio(3), cada(100, 8000), 11, "--autoplay --frame-rate 20",
                          partidaConEstrellas());
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.nivel(300)["objetivos"]["challenge_activado"], 3);
  EXPECT_EQ(c.nivel(300)["objetivos"]["huecos"][1], "\u221E");
  // The score early in the run, as the base that the final total has to exceed.
  const int32_t alEmpezar = c.nivel(300)["objetivos"]["score"]["total"];
  const auto fin = primerFinal(c);
  ASSERT_GE(fin.frame, 0) << "the challenge did not end";
  EXPECT_FALSE(fin.nivel["hasGanado"]);
  EXPECT_EQ(fin.nivel["panelFinal"].size(), 4u);
  const auto& o = fin.nivel["objetivos"];
  EXPECT_GT(o["score"]["total"], alEmpezar);
  EXPECT_EQ(o["score"]["total"], o["score"]["lineas"][0].get<int>() + o["score"]["lineas"][1].get<int>() +
                                      o["score"]["lineas"][2].get<int>() + o["score"]["lineas"][3].get<int>())
      << "no mana and no finish in the endless total";
}

TEST(DesafioCorrido, TheEndlessChallengeRunsTenMinutesAndItsScoreGrows) {
  // The bot retries from each end panel, so the endless challenge runs attempt after attempt:
  // 20 frames a second, 10 minutes of play are 12000 frames.
  auto c = prueba::correr("", cada(50, 16000), 11, "--challenge 3 --autoplay-campaign --frame-rate 20");
  ASSERT_EQ(c.estado, 0);
  // jugado adds up the clocks of finished attempts, while reloj holds the last clock seen in the
  // current one.
  uint32_t jugado = 0, reloj = 0;
  int intentos = 0, tablas = 0;
  int32_t lineaTiempo = -1, alEmpezar = -1, total = 0;
  for (const auto& [f, d] : c.dumps) {
    if (!d.contains("nivel") || !d.at("nivel").is_object()) continue;
    const auto& n = d.at("nivel");
    const auto& o = n.at("objetivos");
    // A dismantled level lies between two attempts, so its dump is left out of the bookkeeping.
    if (n.at("estado") == "desmontado") continue;
    EXPECT_EQ(o.at("challenge_activado"), 3) << f;
    EXPECT_EQ(o.at("huecos").at(1), "\u221E");
    const uint32_t r = n.at("relojFrames");
    // The clock starts again with each attempt, so a smaller reading marks a new one: 150 after
    // 4000 closes an attempt of 4000 frames. The first dump has nothing before it and is let in by
    // the count of attempts.
    if (r < reloj || intentos == 0) {
      // A new attempt: the last one's score had grown from its start.
      if (intentos > 0) {
        EXPECT_GT(total, alEmpezar) << "attempt " << intentos;
      }
      jugado += reloj;
      ++intentos;
      alEmpezar = o.at("score").at("total");
      // Back below zero, so that the new attempt's time line may begin at 0 without failing the
      // check that it never drops.
      lineaTiempo = -1;
    }
    reloj = r;
    total = o.at("score").at("total");
    const int32_t tiempo = o.at("score").at("lineas").at(1);
    EXPECT_GE(tiempo, lineaTiempo) << f;
    lineaTiempo = tiempo;
    EXPECT_EQ(tiempo, static_cast<int32_t>(r / 20) * 100);
    if (!n.at("panelFinal").is_null()) {
      // Counts dumps that show a table, not attempts, as one panel can appear in several dumps.
      ++tablas;
      EXPECT_EQ(n.at("panelFinal").size(), 4u) << "the endless table has four lines";
      EXPECT_FALSE(n.at("hasGanado"));
    }
  }
  // The last attempt has no successor to add its clock, so it is added here.
  jugado += reloj;
  EXPECT_GE(jugado, 600u * 20) << "ten minutes of play over " << intentos << " attempts";
  EXPECT_GE(tablas, 1);
}

// ---- The rules' reach into a running level ----------------------------------------------------

TEST(Desafio, ACannonballAndAnIceBlockEnterWhereTheRulesPutThem) {
  prueba::Partida p;
  auto n = p.nivelNuevo();
  n->set_Nivel_Challenge2();
  ASSERT_TRUE(p.hasta(brakmoor::Nivel::EstadoJuego::BolaEnTabla, 3000));
  auto& e = brakmoor::Escenario::de(*p.game);

  // The size before the call, to show that exactly one projectile is added whatever the level
  // already held.
  const size_t proyectiles = e.proyectiles_array.size();
  n->soltarBalaCanon(4);
  ASSERT_EQ(e.proyectiles_array.size(), proyectiles + 1);
  auto bala = std::dynamic_pointer_cast<brakmoor::BalaCanon>(e.proyectiles_array.back());
  ASSERT_TRUE(bala);
  // 4.5 x 69, the middle of column 4 when columns are 69 wide and counted from 0.
  EXPECT_DOUBLE_EQ(bala->x, 310.5);
  // Its own height above y 0, so it comes in from beyond the top edge.
  EXPECT_DOUBLE_EQ(bala->y, -bala->height());
  EXPECT_EQ(bala->velocidad, 28);
  EXPECT_EQ(bala->parent(), p.MAIN.get());
  EXPECT_EQ(p.MAIN->getChildIndex(bala.get()), p.MAIN->numChildren() - 1) << "on top";

  // Row 5 of challenge 2's grid is empty.
  ASSERT_FALSE(brakmoor::Escenario::celda(49));
  // Cell 49 is 5 x 9 + 4, row 5 and column 4, which gives the position checked below.
  n->crearBloqueHielo(49);
  auto bloque = std::dynamic_pointer_cast<brakmoor::BloqueHielo>(brakmoor::Escenario::celda(49));
  ASSERT_TRUE(bloque);
  ASSERT_EQ(e.bloquesHielo_array.size(), 1u);
  EXPECT_EQ(e.bloquesHielo_array.front(), bloque);
  EXPECT_DOUBLE_EQ(bloque->x, p.game->AREA_X1 + 4 * 69.0);
  EXPECT_DOUBLE_EQ(bloque->y, p.game->AREA_Y1 + 5 * 69.0);
  EXPECT_EQ(p.MAIN->getChildIndex(bloque.get()), n->filaDepth(5) + 1) << "just above row 5's marker";
  EXPECT_EQ(n->bloquesHieloEnPantalla(), 1u);
  EXPECT_FALSE(n->celdaVacia(49));
}
