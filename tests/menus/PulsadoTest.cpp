// The dispatcher: what a press of each menu button name does, by the frame the button shows, in
// one table. A press is given to the dispatcher as the button fires it; what follows is read from
// the screen built after the fade, the dialog the press asked for and the saved game.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "EscenaMenus.h"
#include "core/OpcionGuardada.h"
#include "core/Sonido.h"

namespace {

using Escena = brakmoor::prueba::EscenaMenus;

constexpr int kSinFotograma = -1;

struct Caso {
  const char* nombre;
  int frame;            // the fixed frame the button shows; kSinFotograma: none
  const char* esperado;  // what follows, as resultado() writes it; "" for nothing
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre << " frame " << c.frame; }

// The screen built, the dialog asked for and each saved value that changed, in that order.
std::string resultado(Escena& e, const nlohmann::json& antes) {
  std::string r;
  auto parte = [&r](const std::string& p) { r += (r.empty() ? "" : " ") + p; };
  if (e.menus->pantalla != "antes") parte("pantalla:" + e.menus->pantalla);
  if (e.menus->dialogoPedido) parte("dialogo:" + e.menus->dialogoPedido->operacion + ":" + e.menus->dialogoPedido->texto);
  const auto despues = e.game->estadoGuardado();
  for (auto& [k, v] : despues.items())
    if (antes[k] != v) parte(k + "=" + v.dump());
  return r;
}

class Pulsado : public ::testing::TestWithParam<Caso> {};

TEST_P(Pulsado, TheFirstMatchingRowActs) {
  const Caso c = GetParam();
  Escena e;
  auto& g = *e.game;
  // Every option starts opposite to where a press on frame 1 leaves it, volumes at 0 and no
  // language chosen, so that whatever a press sets shows as a change.
  for (const auto& o : g.opciones)
    if (o.boton && !o.esVolumen()) o.poner(g, c.frame != 1);
  g.opciones_volumen_musica = g.opciones_volumen_efectos = 0;
  brakmoor::Idioma::idioma = "";

  if (c.frame == kSinFotograma) e.menus->crearBoton(c.nombre, 100, 100, 0, false);
  else e.menus->asignarIndexBoton(c.nombre, uint32_t(c.frame));
  e.menus->pantalla = "antes";
  const auto antes = g.estadoGuardado();

  e.menus->pulsadoBoton(*e.menus->boton(c.nombre));
  e.frames(60);

  EXPECT_EQ(resultado(e, antes), c.esperado);
  // The options and the language a press changes are on disk too.
  const auto despues = g.estadoGuardado();
  bool opciones = false;
  for (auto& [k, v] : despues.items())
    opciones |= antes[k] != v && (k.rfind("opciones_", 0) == 0 || k == "language");
  if (opciones) {
    std::ifstream in(e.guardado / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA));
    ASSERT_TRUE(in) << "not saved";
    const auto disco = nlohmann::json::parse(in);
    for (auto& [k, v] : despues.items())
      if (antes[k] != v && disco.contains(k)) {
        EXPECT_EQ(disco[k], v) << k;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Pulsado,
    ::testing::Values(
        Caso{"~TEST", kSinFotograma, "pantalla:startGameDebug"},
        // Option toggles: on exactly when the toggle showed 1; no frame turns it off.
        Caso{"menu_vopts_magicbright", 1, "opciones_magicbright_activado=true"},
        Caso{"menu_vopts_magicbright", 0, "opciones_magicbright_activado=false"},
        Caso{"menu_vopts_magicbright", kSinFotograma, "opciones_magicbright_activado=false"},
        Caso{"menu_vopts_showbosslife", 1, "opciones_showbosslife_activado=true"},
        Caso{"menu_sopts_bouncesounds", 1, "opciones_bouncesounds_activado=true"},
        Caso{"menu_gopts_expandedmode", 1, "opciones_expandedmode_activado=true"},
        Caso{"menu_gopts_smartmagicb", 1, "opciones_smartmagicb_activado=true"},
        Caso{"menu_gopts_showtutinfo", 1, "opciones_showtutinfo_activado=true"},
        Caso{"menu_gopts_tutnorepeat", 1, "opciones_tutnorepeat_activado=true"},
        Caso{"menu_gopts_smartpointer", 0, "opciones_smartpointer_activado=false"},
        // Volumes: the default button and the four steps.
        Caso{"menu_sopts_volmusic", kSinFotograma, "opciones_volumen_musica=0.4"},
        Caso{"menu_sopts_volmusic1", 0, "opciones_volumen_musica=0.2"},
        Caso{"menu_sopts_volmusic2", 1, "opciones_volumen_musica=0.4"},
        Caso{"menu_sopts_volmusic4", 0, "opciones_volumen_musica=0.8"},
        Caso{"menu_sopts_voleffects", kSinFotograma, "opciones_volumen_efectos=0.6"},
        Caso{"menu_sopts_voleffects1", 0, "opciones_volumen_efectos=0.2"},
        Caso{"menu_sopts_voleffects3", 0, "opciones_volumen_efectos=0.6"},
        // The resets ask only while enabled.
        Caso{"menu_gopts_reset_save", 0, "dialogo:mensaje_confirmacion:Delete all progress, stars and spells?"},
        Caso{"menu_gopts_reset_save", 1, ""},
        Caso{"menu_gopts_reset_tut", 0, "dialogo:mensaje_confirmacion:Show every tutorial again?"},
        Caso{"menu_gopts_reset_tut", 1, ""},
        Caso{"menu_ppal", kSinFotograma, "pantalla:gotoMenuPrincipal"},
        // The sound toggles flip whatever frame they show.
        Caso{"opciones_musica_activada", 1, "opciones_musica_activada=false"},
        Caso{"opciones_efectos_activados", 0, "opciones_efectos_activados=false"},
        Caso{"menu_select", 0, "pantalla:gotoMenuWorldSelect"},
        Caso{"menu_challenges", 0, "pantalla:gotoMenuDesafios"},
        // Challenges: open ones start, locked ones offer the video with the threshold, other
        // frames do nothing.
        Caso{"level_challenge1", 0, "pantalla:startGameChallenge1"},
        Caso{"level_challenge1", 1,
             "dialogo:mensaje_selector_video_publicitario:1:Challenge locked.\nGet 120 stars to unlock."},
        Caso{"level_challenge1", kSinFotograma, ""},
        Caso{"level_challenge2", 1,
             "dialogo:mensaje_selector_video_publicitario:2:Challenge locked.\nGet 165 stars to unlock."},
        Caso{"level_challenge3", 0, "pantalla:startGameChallenge3"},
        Caso{"level_challenge3", 1,
             "dialogo:mensaje_selector_video_publicitario:3:Challenge locked.\nGet 210 stars to unlock."},
        Caso{"menu_options", 0, "pantalla:gotoMenuOpciones"},
        Caso{"menu_opts_language", 0, "pantalla:gotoMenuLanguage"},
        // Languages: set, saved, and the options built again.
        Caso{"~English", 0, "pantalla:gotoMenuOpciones language=\"English\""},
        Caso{"~Deutsch", 0, "pantalla:gotoMenuOpciones language=\"German\""},
        Caso{"~Español", 0, "pantalla:gotoMenuOpciones language=\"Spanish\""},
        Caso{"~中文", 0, "pantalla:gotoMenuOpciones language=\"Chinese\""},
        Caso{"~한국어", 0, "pantalla:gotoMenuOpciones language=\"Korean\""},
        Caso{"~日本語", 0, "pantalla:gotoMenuOpciones language=\"Japanese\""},
        Caso{"menu_opts_visualopts", 0, "pantalla:gotoMenuOpcionesVisuales"},
        Caso{"menu_opts_generalopts", 0, "pantalla:gotoMenuOpcionesGenerales"},
        Caso{"menu_credits", 0, "pantalla:mostrarCreditos"},
        // Zones: a locked one tells which, an open one opens its level selection.
        Caso{"mundo_05", 1, "dialogo:mensaje_confirmacion:Zone 5 locked.\nComplete the previous zone to unlock a new one."},
        Caso{"mundo_05", 0, "pantalla:gotoMenuLevelSelect"},
        Caso{"mundo_01", kSinFotograma, "pantalla:gotoMenuLevelSelect"},
        Caso{"mundo_07", 0, ""},
        Caso{"volver_comic", kSinFotograma, "pantalla:gotoMenuLevelSelect"},
        Caso{"comic_42", kSinFotograma, "pantalla:gotoComic"},
        Caso{"nivel_210", kSinFotograma, "pantalla:startGame nivel_actual=210"},
        Caso{"nivel_", kSinFotograma, ""},
        // No row: nothing.
        Caso{"texto", 0, ""}, Caso{"menu_world", 0, ""}),
    [](const ::testing::TestParamInfo<Caso>& i) {
      std::string n;
      for (char ch : std::string(i.param.nombre))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      if (n.find_first_not_of('_') == std::string::npos || n[0] == '_') n = "L" + std::to_string(i.index) + n;
      return n + "_F" + (i.param.frame < 0 ? std::string("none") : std::to_string(i.param.frame));
    });

TEST(Pulsado, AZoneButtonSetsTheZoneItOpens) {
  Escena e;
  e.menus->asignarIndexBoton("mundo_05", 0);
  e.menus->pulsadoBoton(*e.menus->boton("mundo_05"));
  EXPECT_EQ(e.menus->mundo, 5u);
  e.frames(60);
  EXPECT_EQ(e.dump()["fondo"]["fila"], 4);  // zone 5's map
}

TEST(Pulsado, ALevelButtonStartsItsLevelAndTheLevelSetsTheZone) {
  Escena e;
  e.menus->crearBoton("nivel_210", 100, 100, 9, false);
  e.menus->pulsadoBoton(*e.menus->boton("nivel_210"));
  e.frames(60);
  ASSERT_TRUE(e.game->nivel);
  EXPECT_EQ(e.game->nivel_actual, 210);
  EXPECT_EQ(e.menus->mundo, 2u);
  EXPECT_FALSE(e.menus->contenedor);  // the menu screen went with the fade
}

TEST(Pulsado, AnOptionToggledTwiceComesBackAndSavesTwice) {
  Escena e;
  e.menus->gotoMenuOpcionesVisuales();
  const bool antes = e.game->opciones_showbosslife_activado;
  e.menus->pulsadoBoton(*e.menus->boton("menu_vopts_showbosslife"));
  EXPECT_NE(e.game->opciones_showbosslife_activado, antes);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_vopts_showbosslife"), antes ? 1u : 0u);
  e.menus->pulsadoBoton(*e.menus->boton("menu_vopts_showbosslife"));
  EXPECT_EQ(e.game->opciones_showbosslife_activado, antes);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_vopts_showbosslife"), antes ? 0u : 1u);
}

// An option that is only a row of the hub's table, with a button and a field of the test's own:
// its toggle and volume buttons act on it and save it like any other.
namespace {
bool conmutadorDePrueba = false;
double volumenDePrueba = 0;
}  // namespace

TEST(Pulsado, AnOptionRowWithAButtonIsToggledAndSavedByIt) {
  Escena e;
  auto& g = *e.game;
  std::vector<brakmoor::OpcionGuardada> tabla(g.opciones.begin(), g.opciones.end());
  tabla.push_back({"opciones_prueba_activado", +[](brakmoor::Game&) -> bool& { return conmutadorDePrueba; }, false,
                   "menu_prueba"});
  tabla.push_back({"opciones_volumen_prueba", +[](brakmoor::Game&) -> double& { return volumenDePrueba; }, 0.4,
                   "menu_volprueba"});
  g.opciones = tabla;
  struct Paso {
    const char* boton;
    int frame;
    bool conmutador;
    double volumen;
  } pasos[] = {
      {"menu_prueba", 1, true, 0}, {"menu_prueba", 0, false, 0}, {"menu_volprueba3", 0, false, 0.6},
      {"menu_volprueba", 0, false, 0.4},  // the row's default button
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.boton);
    e.menus->asignarIndexBoton(p.boton, uint32_t(p.frame));
    e.menus->pulsadoBoton(*e.menus->boton(p.boton));
    EXPECT_EQ(conmutadorDePrueba, p.conmutador);
    EXPECT_DOUBLE_EQ(volumenDePrueba, p.volumen);
    std::ifstream in(e.guardado / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA));
    ASSERT_TRUE(in) << "not saved";
    const auto disco = nlohmann::json::parse(in);
    EXPECT_EQ(disco["opciones_prueba_activado"], p.conmutador);
    EXPECT_DOUBLE_EQ(disco["opciones_volumen_prueba"].get<double>(), p.volumen);
  }
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_prueba"), 1u);  // off
}

TEST(Pulsado, ThePressThatStartsAFadeCannotBeRepeatedThroughTheBlackCover) {
  Escena e;
  e.menus->gotoMenuPrincipal();
  e.sinFundido();
  e.pulsar("menu_select");
  // The black cover now lies over the screen: a second click on the same spot reaches nothing.
  e.pulsar("menu_select");
  e.frames(60);
  EXPECT_EQ(e.menus->pantalla, "gotoMenuWorldSelect");
  EXPECT_FALSE(e.game->contenedor);
}

}  // namespace
