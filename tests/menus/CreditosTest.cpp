// The credits: the two layers' 40-second scroll and where the studio block stops, the boss
// pictures once the campaign is finished, the one way out on any release, the music, and the
// road from the last level's end panel into them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EscenaMenus.h"
#include "menus/BotMenus.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"
#include "platform/display/TextField.h"
#include "play/Soporte.h"

namespace prueba = brakmoor::prueba;

namespace {

using Escena = prueba::EscenaMenus;
using Estado = brakmoor::Nivel::EstadoJuego;

// The menus, counting the main menus they build.
class MenusContados : public brakmoor::Menus {
 public:
  int principales = 0;
  void gotoMenuPrincipal() override {
    ++principales;
    Menus::gotoMenuPrincipal();
  }
};

MenusContados& contar(Escena& e) {
  auto m = std::make_shared<MenusContados>();
  e.game->menus = m;
  e.menus = m.get();
  return *m;
}

const nlohmann::json& capa(const nlohmann::json& creditos, const char* nombre) { return creditos.at(nombre); }

// The bottom of the studio block's last name, on screen.
double finalEstudio(const nlohmann::json& creditos) {
  const auto& s = capa(creditos, "contenedorCreditosEstudio");
  return s.at("y").get<double>() + s.at("height").get<double>();
}

// ---- The scroll ---------------------------------------------------------------------------------

struct Alto {
  int alto;
  double finalEsperado;  // H / 2 + 100
};
void PrintTo(const Alto& a, std::ostream* os) { *os << a.alto; }

class Desplazamiento : public ::testing::TestWithParam<Alto> {};

TEST_P(Desplazamiento, BothLayersScrollTogetherFor40SecondsAndTheStudioBlockStopsBelowTheMiddle) {
  const Alto a = GetParam();
  Escena e({.alto = a.alto});
  e.menus->gotoMenuCreditos();
  e.frames(1);
  const auto inicio = e.dump()["creditos"];
  ASSERT_TRUE(inicio.is_object());
  EXPECT_EQ(e.menus->pantalla, "mostrarCreditos");
  const double hC = capa(inicio, "contenedorCreditos")["height"];
  const double hS = capa(inicio, "contenedorCreditosEstudio")["height"];
  ASSERT_GT(hC, a.alto);  // six sections: longer than a screen
  const double paso = (a.alto + hC + 20) / (40.0 * 60);  // per frame at 60 fps
  EXPECT_NEAR(capa(inicio, "contenedorCreditos")["y"], a.alto - paso, 1e-6);
  EXPECT_NEAR(finalEstudio(inicio), a.alto + hC + 20 + a.finalEsperado - paso, 1e-6);
  EXPECT_FALSE(inicio["bosses"]);

  e.frames(1199);  // 20 s in: halfway, both at the same speed
  const auto mitad = e.dump()["creditos"];
  EXPECT_NEAR(capa(mitad, "contenedorCreditos")["y"], a.alto - (a.alto + hC + 20) / 2, 1e-6);
  EXPECT_NEAR(finalEstudio(mitad), (a.alto + hC + 20) / 2 + a.finalEsperado, 1e-6);

  e.frames(1260);  // past the end: everything stands still
  const auto fin = e.dump()["creditos"];
  EXPECT_DOUBLE_EQ(capa(fin, "contenedorCreditos")["y"], -hC - 20);
  EXPECT_DOUBLE_EQ(finalEstudio(fin), a.finalEsperado);
  EXPECT_DOUBLE_EQ(capa(fin, "contenedorCreditosEstudio")["height"], hS);
  e.frames(120);
  EXPECT_EQ(e.dump()["creditos"], fin);
  EXPECT_EQ(e.menus->pantalla, "mostrarCreditos");  // the screen waits for a tap
}

INSTANTIATE_TEST_SUITE_P(Tabla, Desplazamiento, ::testing::Values(Alto{960, 580}, Alto{1136, 668}),
                         [](const auto& i) { return std::to_string(i.param.alto); });

// ---- The sections -------------------------------------------------------------------------------

struct Terminado {
  int zona6;  // the furthest finished level of zone 6
  bool fotos;
};
void PrintTo(const Terminado& t, std::ostream* os) { *os << t.zona6; }

class Fotos : public ::testing::TestWithParam<Terminado> {};

TEST_P(Fotos, TheBossesStandAboveTheFirstSixTitlesOnlyOnceTheGameIsFinished) {
  const Terminado t = GetParam();
  Escena e;
  e.game->nivel_actual_terminado_zona6 = t.zona6;
  e.menus->mostrarCreditos();
  EXPECT_EQ(e.dump()["creditos"]["bosses"], t.fotos);

  // The layer's children in order: per section its picture (when shown), title and names.
  std::vector<std::shared_ptr<plat::TextField>> titulos;
  int fotos = 0;
  double arribaFoto = -1, altoFoto = 0;
  for (auto& h : e.menus->contenedorCreditos->children()) {
    if (auto s = std::dynamic_pointer_cast<brakmoor::SpriteTile>(h)) {
      if (fotos++ == 0) arribaFoto = s->y, altoFoto = s->height();
      EXPECT_NEAR(s->x + s->width() / 2, 320, 0.5);
    } else if (auto tf = std::dynamic_pointer_cast<plat::TextField>(h); tf && tf->textFormat().size == 48) {
      titulos.push_back(tf);
    }
  }
  ASSERT_EQ(titulos.size(), 6u);
  EXPECT_EQ(titulos[0]->text(), "Programming");
  EXPECT_EQ(fotos, t.fotos ? 6 : 0);
  if (t.fotos) {
    EXPECT_EQ(arribaFoto, 0);
    EXPECT_EQ(titulos[0]->y, altoFoto + 20);
  } else {
    EXPECT_EQ(titulos[0]->y, 20);
  }
  for (auto& tf : titulos) EXPECT_NEAR(tf->x + tf->width() / 2, 320, 0.5);

  // The studio block: the invisible measure at its top, then the credits picture at scale 1.
  auto& estudio = *e.menus->contenedorCreditosEstudio;
  ASSERT_GE(estudio.numChildren(), 3u);
  auto vacio = std::dynamic_pointer_cast<plat::TextField>(estudio.getChildAt(0));
  ASSERT_TRUE(vacio);
  EXPECT_FALSE(vacio->visible);
  EXPECT_EQ(vacio->y, 0);
  auto imagen = std::dynamic_pointer_cast<brakmoor::SpriteTile>(estudio.getChildAt(1));
  ASSERT_TRUE(imagen);
  EXPECT_EQ(imagen->width(), 280);
  EXPECT_EQ(imagen->height(), 200);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Fotos,
                         ::testing::Values(Terminado{0, false}, Terminado{614, false}, Terminado{615, true}),
                         [](const auto& i) { return "Zone6At" + std::to_string(i.param.zona6); });

// Each section's next one starts 100 below its last name; the studio block follows section 6.
TEST(Creditos, EachSectionStartsAHundredBelowThePreviousOnesLastName) {
  Escena e;
  e.menus->mostrarCreditos();
  double fondo = 0;  // the bottom of the last name laid out
  double abajo = 0;  // the bottom of the last title or name
  double fotoAbajo = -1;
  int titulos = 0;
  auto recorrer = [&](const plat::Sprite& capa) {
    for (auto& h : capa.children()) {
      if (auto s = std::dynamic_pointer_cast<brakmoor::SpriteTile>(h)) {
        EXPECT_DOUBLE_EQ(s->y, fondo + 100);  // a picture at its section's top
        fotoAbajo = s->y + s->height();
        continue;
      }
      auto tf = std::dynamic_pointer_cast<plat::TextField>(h);
      if (!tf || !tf->visible) continue;
      if (tf->textFormat().size > 28) {  // a title; names are 28
        const double arriba = titulos++ == 0 ? 0 : fondo + 100;
        EXPECT_DOUBLE_EQ(tf->y, fotoAbajo >= 0 ? fotoAbajo + 20 : arriba + 20) << tf->text();
        fotoAbajo = -1;
      } else {
        EXPECT_DOUBLE_EQ(tf->y, abajo + 5) << tf->text();  // the names stand 5 apart
        fondo = tf->y + tf->height();
      }
      abajo = tf->y + tf->height();
    }
  };
  recorrer(*e.menus->contenedorCreditos);
  recorrer(*e.menus->contenedorCreditosEstudio);
  EXPECT_EQ(titulos, 7);
  EXPECT_DOUBLE_EQ(e.menus->contenedorCreditosEstudio->height(), fondo);  // from the layer's top at 0
}

// Every section title keeps at least 16 px from each side of the screen, on one line and at a
// size of at least 32, in each of the six languages ("Developed and published by" reached 8 px).
class TitulosCaben : public ::testing::TestWithParam<const char*> {};

TEST_P(TitulosCaben, KeepSixteenPixelsEachSide) {
  Escena e({.idioma = GetParam()});
  e.menus->mostrarCreditos();
  int titulos = 0;
  for (const auto* capa : {e.menus->contenedorCreditos.get(), e.menus->contenedorCreditosEstudio.get()})
    for (auto& h : capa->children()) {
      auto tf = std::dynamic_pointer_cast<plat::TextField>(h);
      if (!tf || !tf->visible || tf->textFormat().size <= 28) continue;
      ++titulos;
      const double izquierda = tf->x + plat::TextField::kGutter;
      EXPECT_GE(izquierda, 16) << tf->text();
      EXPECT_LE(izquierda + tf->textWidth(), 640 - 16) << tf->text();
      EXPECT_EQ(tf->numLines(), 1) << tf->text();
      EXPECT_GE(tf->textFormat().size, 32) << tf->text();
    }
  EXPECT_EQ(titulos, 7);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TitulosCaben,
                         ::testing::Values("English", "German", "Spanish", "Chinese", "Korean", "Japanese"),
                         [](const auto& i) { return std::string(i.param); });

// ---- Leaving ------------------------------------------------------------------------------------

struct Toque {
  const char* nombre;
  int espera;       // frames from the start of the credits to the tap
  bool enUnNombre;  // on a name of the credits layer, else on the bare stage
};
void PrintTo(const Toque& t, std::ostream* os) { *os << t.nombre; }

class Salida : public ::testing::TestWithParam<Toque> {};

TEST_P(Salida, AnyReleaseLeavesForTheMainMenuExactlyOnce) {
  const Toque t = GetParam();
  Escena e;
  auto& m = contar(e);
  m.mostrarCreditos();
  e.frames(t.espera);
  double x = 5, y = 900;
  if (t.enUnNombre) {
    // A name on screen now.
    bool hallado = false;
    for (auto& h : m.contenedorCreditos->children()) {
      auto tf = std::dynamic_pointer_cast<plat::TextField>(h);
      if (!tf) continue;
      const plat::Rect r = tf->getBounds(e.MAIN.get());
      if (r.y > 100 && r.y + r.h < 860) {
        x = r.x + r.w / 2, y = r.y + r.h / 2, hallado = true;
        break;
      }
    }
    ASSERT_TRUE(hallado);
  }
  e.clic(x, y);
  e.clic(x, y);  // a second tap during the fade changes nothing
  e.frames(5);
  e.clic(320, 480);
  e.frames(60);
  EXPECT_EQ(m.principales, 1);
  EXPECT_EQ(m.pantalla, "gotoMenuPrincipal");
  EXPECT_FALSE(m.contenedorCreditos);
  EXPECT_FALSE(m.contenedorCreditosEstudio);
  EXPECT_TRUE(e.dump()["creditos"].is_null());
  EXPECT_FALSE(e.stage->hasEventListener(plat::EventType::MouseUp));
  EXPECT_FALSE(e.game->contenedor);  // the main menu faded in
  EXPECT_TRUE(m.boton("menu_credits"));
  // The main menu's own buttons work again.
  e.pulsar("menu_credits");
  e.frames(60);
  EXPECT_EQ(m.pantalla, "mostrarCreditos");
}

INSTANTIATE_TEST_SUITE_P(Tabla, Salida,
                         ::testing::Values(Toque{"DuringTheFadeIn", 1, false}, Toque{"OnTheStage", 600, false},
                                           Toque{"OnAName", 600, true}, Toque{"AfterTheScroll", 2500, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- From the last level ------------------------------------------------------------------------

TEST(Creditos, WinningTheLastLevelAndChoosingNextRunsTheCreditsWithTheBosses) {
  Escena e;
  auto& m = contar(e);
  e.game->opciones_showtutinfo_activado = false;  // play begins at once, without 6-15's text tutorial
  m.crearBoton("nivel_615", 100, 100, 9, false);
  m.pulsadoBoton(*m.boton("nivel_615"));
  auto hasta = [&](auto cond, int limite) {
    for (int i = 0; i < limite && !cond(); ++i) e.frames(1);
    return cond();
  };
  ASSERT_TRUE(hasta([&] { return e.game->nivel && e.game->nivel->estado() == Estado::BolaEnTabla; }, 3000));
  EXPECT_FALSE(e.game->checkPlayerHasFinishedTheGame());
  auto& t = *e.game->nivel->tabla_mc;
  e.clic(t.x, t.y);
  // The boss's last cell falls: the level is won.
  auto& celdas = brakmoor::Escenario::de(*e.game).bossCasilla_array;
  ASSERT_FALSE(celdas.empty());
  celdas.front()->eliminarObjeto(brakmoor::EnumID::NINGUNO);
  auto siguiente = [&]() -> brakmoor::BotonPtr {
    if (!e.game->contenedor) return nullptr;
    std::function<brakmoor::BotonPtr(const plat::DisplayObjectContainer&)> buscar =
        [&](const plat::DisplayObjectContainer& c) -> brakmoor::BotonPtr {
      for (auto& h : c.children()) {
        if (auto b = std::dynamic_pointer_cast<brakmoor::Boton>(h); b && b->name == "siguiente" && !b->disabled)
          return b;
        if (auto cc = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(h))
          if (auto b = buscar(*cc)) return b;
      }
      return nullptr;
    };
    return buscar(*e.game->contenedor);
  };
  ASSERT_TRUE(hasta([&] { return siguiente() != nullptr; }, 2000));
  e.frames(100);  // the panel's fade-in
  {
    // Through the stage's pointer at the button's own centre.
    auto b = siguiente();
    const plat::Rect r = b->getBounds(b.get());
    const auto c = b->localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    e.stage->pointerMove(c.x, c.y);
    e.stage->pointerDown(c.x, c.y);
    e.frames(1);
    e.stage->pointerUp(c.x, c.y);
  }
  ASSERT_TRUE(hasta([&] { return m.pantalla == "mostrarCreditos"; }, 200)) << m.pantalla;
  EXPECT_EQ(e.game->nivel->estado(), Estado::Desmontado);  // no level after the last one
  EXPECT_TRUE(e.game->checkPlayerHasFinishedTheGame());
  EXPECT_TRUE(e.dump()["creditos"]["bosses"]);
  e.sinFundido();
  EXPECT_FALSE(e.game->contenedor);  // the black screen faded out over the credits
  e.clic(320, 480);
  e.frames(60);
  EXPECT_EQ(m.principales, 1);
  EXPECT_EQ(m.pantalla, "gotoMenuPrincipal");
}

// ---- End to end ---------------------------------------------------------------------------------

std::string clic(int frame, int x, int y) {
  return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

struct Musica {
  const char* nombre;
  bool apagada;
};
void PrintTo(const Musica& mu, std::ostream* os) { *os << mu.nombre; }

class DeExtremoAExtremo : public ::testing::TestWithParam<Musica> {};

// From the main menu's credits entry on the 960-high desktop: the credits music on channel 1
// while the menu music stops, the scroll's end, and a tap back to the main menu and its music.
TEST_P(DeExtremoAExtremo, TheMainMenusCreditsScrollPlayTheirMusicAndATapLeaves) {
  const Musica mu = GetParam();
  std::string guion = mu.apagada ? clic(2, 35, 35) : "";
  const int entrada = 10, enCreditos = entrada + 30, fin = enCreditos + 40 * 60 + 30, toque = fin + 10,
            vuelta = toque + 60;
  guion += clic(entrada, 319, 572) + clic(toque, 320, 480);
  auto c = prueba::correr(guion, {enCreditos, fin, vuelta}, 1, "");
  ASSERT_EQ(c.estado, 0);
  const auto canal = [&](int f, int n) { return c.en(f)["sonido"]["channels"][n]; };
  EXPECT_EQ(c.en(enCreditos)["menus"]["pantalla"], "mostrarCreditos");
  EXPECT_FALSE(canal(enCreditos, 0)["busy"]);
  EXPECT_EQ(canal(enCreditos, 1)["busy"], !mu.apagada);
  if (!mu.apagada) {
    EXPECT_EQ(canal(enCreditos, 1)["sound"], "musica_creditos");
  }
  const auto& cr = c.en(fin)["menus"]["creditos"];
  EXPECT_DOUBLE_EQ(finalEstudio(cr), 580);
  EXPECT_DOUBLE_EQ(capa(cr, "contenedorCreditos")["y"].get<double>(),
                   -capa(cr, "contenedorCreditos")["height"].get<double>() - 20);
  EXPECT_FALSE(cr["bosses"]);
  EXPECT_EQ(c.en(vuelta)["menus"]["pantalla"], "gotoMenuPrincipal");
  EXPECT_TRUE(c.en(vuelta)["menus"]["creditos"].is_null());
  EXPECT_FALSE(canal(vuelta, 1)["busy"]);
  EXPECT_EQ(canal(vuelta, 0)["sound"], "musica_menu");
  EXPECT_EQ(canal(vuelta, 0)["paused"], mu.apagada);
}

INSTANTIATE_TEST_SUITE_P(Tabla, DeExtremoAExtremo,
                         ::testing::Values(Musica{"MusicOn", false}, Musica{"MusicOff", true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

// ---- The bot ------------------------------------------------------------------------------------

// A campaign run that wins the last level meets the credits: the bot lets them roll to their end,
// then taps once and is back on the main menu.
TEST(Creditos, TheBotWatchesTheCreditsToTheirEndThenLeaves) {
  Escena e;
  auto& m = contar(e);
  m.mostrarCreditos();
  e.frames(1200);  // 20 s in: still rolling
  EXPECT_FALSE(brakmoor::BotMenus::siguientePulsacion());
  e.frames(1300);  // past the 40 s scroll
  auto p = brakmoor::BotMenus::siguientePulsacion();
  ASSERT_TRUE(p);
  e.stage->pointerMove(p->x, p->y);
  e.stage->pointerDown(p->x, p->y);
  e.frames(1);
  e.stage->pointerUp(p->x, p->y);
  e.frames(60);
  EXPECT_EQ(m.principales, 1);
  EXPECT_EQ(m.pantalla, "gotoMenuPrincipal");
}
