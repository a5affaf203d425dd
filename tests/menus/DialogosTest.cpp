// The dialogs over the menus and the rewarded-video offer, pressed through the real pointer path,
// with the scripted advert network standing in for a phone's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EscenaMenus.h"
#include "services/ANEAdsControl.h"
#include "services/ANECoreServices.h"
#include "services/ExtensionAnunciosFalsa.h"

namespace brakmoor {
namespace {

using prueba::AjustesMenus;
using prueba::EscenaMenus;

// Each test builds its own EscenaMenus, and the helpers take it by reference. The advert factory,
// a static of ANEAdsControl, is the one thing the fixture itself has to put back.
class Dialogos : public ::testing::Test {
 protected:
  // The factory outlives the test that set it. Left in place, it would give the scripted network
  // to the next test in the process, even to one that expects no adverts.
  void TearDown() override { ANEAdsControl::fabricaExtension = nullptr; }

  // The hub's start-up on an Android phone whose advert network follows the script ("" none).
  static void arrancarEnAndroid(EscenaMenus& e, const std::string& guion) {
    // The factory and isAndroid are set before inicioMenuPrincipal, so that start-up finds both.
    // The script must be one that leer accepts, because its result is dereferenced as the lambda
    // is created, not when the factory runs.
    if (!guion.empty())
      ANEAdsControl::fabricaExtension = [g = *GuionAnuncios::leer(guion)] {
        // Each call makes a new extension from the lambda's own copy of the script, so the
        // caller's string need not live on.
        return std::make_unique<ExtensionAnunciosFalsa>(g, 2);
      };
    e.game->isAndroid = true;
    e.game->inicioMenuPrincipal();
    e.sinFundido();
  }
  // A click on the centre of the named button of the open dialog.
  static void pulsarEnDialogo(EscenaMenus& e, const std::string& nombre) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // expectations.
    ASSERT_TRUE(e.menus->ventana) << nombre;
    for (auto& h : e.menus->ventana->children())
      if (auto b = std::dynamic_pointer_cast<Boton>(h); b && b->name == nombre) {
        // The bounds are taken in MAIN's coordinates, the ones clic expects, so the window's own
        // offset is already included.
        const plat::Rect r = b->getBounds(e.MAIN.get());
        e.clic(r.x + r.w / 2, r.y + r.h / 2);
        // The click may close the dialog and drop the children being iterated, so the loop must
        // not continue after it.
        return;
      }
    FAIL() << "no " << nombre << " in the dialog";
  }
  static nlohmann::json dialogo(const EscenaMenus& e) { return e.seccion("dialogo"); }
  // Gives null when no dialog is open or the button is missing. Indexing that null result yields
  // null again, so a missing button shows as a failed comparison and not as a crash.
  static nlohmann::json botonDialogo(const EscenaMenus& e, const std::string& nombre) {
    const auto d = dialogo(e);
    // d is const, and a const json may not be indexed by a key it lacks, so the closed dialog is
    // handled first.
    if (d.is_null()) return nullptr;
    for (auto& b : d["botones"])
      if (b["name"] == nombre) return b;
    return nullptr;
  }
  // The locked challenge 1's offer, from the challenges screen.
  static void abrirOferta(EscenaMenus& e) {
    // A new scene has no stars and challenge 1 needs 120, so the press opens the offer instead of
    // starting the challenge. The fade has to be gone before the press.
    e.menus->gotoMenuDesafios();
    e.sinFundido();
    e.pulsar("level_challenge1");
  }
  static int desafios(const EscenaMenus& e) {
    // The dump counts the requested transitions by name. A name that was never requested is
    // absent, which reads as 0.
    auto t = e.seccion("transiciones");
    return t.contains("startGameChallenge1") ? t["startGameChallenge1"].get<int>() : 0;
  }
  // Dialog layers on MAIN: the window and the dim layer.
  static int capas(const EscenaMenus& e) {
    // Each matching child adds one: 2 is a single open dialog, 0 is none, and 4 would be a second
    // dialog stacked on the first.
    int n = 0;
    for (auto& h : e.MAIN->children()) n += h->name == "ventana" || h->name == "ventana_oscurecer_fondo";
    return n;
  }
};

// ---- The message box ----------------------------------------------------------------------------

struct CasoVentana {
  int alto;
  double y;  // the message window's top
};
// The second base adds the parameter to the plain fixture, so the same helpers serve TEST_F and
// TEST_P.
class Ventanas : public Dialogos, public ::testing::WithParamInterface<CasoVentana> {};

TEST_P(Ventanas, ALockedZonesMessageHasOneButtonThatOnlyCloses) {
  // With no progress zone 2 is locked, so pressing it asks for the message instead of opening the
  // zone.
  EscenaMenus e({.alto = GetParam().alto});
  e.menus->gotoMenuWorldSelect();
  e.sinFundido();
  e.pulsar("mundo_02");
  auto d = dialogo(e);
  ASSERT_FALSE(d.is_null());
  EXPECT_EQ(d["tipo"], "mensaje_confirmacion");
  EXPECT_EQ(d["texto"], "Zone 2 locked.\nComplete the previous zone to unlock a new one.");
  EXPECT_EQ(d["x"], 80);
  EXPECT_EQ(d["y"], GetParam().y);
  ASSERT_EQ(d["botones"].size(), 1u);
  EXPECT_EQ(d["botones"][0]["name"], "continuar");
  // Button positions are the window's corner plus an offset inside it: x is 80 + 385 = 465, and y
  // is 260 + 145 = 405 on the 960-high screen.
  EXPECT_EQ(d["botones"][0]["x"], 80 + 385);
  EXPECT_EQ(d["botones"][0]["y"], GetParam().y + 145);
  EXPECT_EQ(capas(e), 2);

  // The dim layer takes a press on the back button behind it.
  e.pulsar("menu_ppal");
  // Half a second lets a transition show itself, had the press reached the back button.
  e.frames(30);
  EXPECT_EQ(e.menus->pantalla, "gotoMenuWorldSelect");
  EXPECT_FALSE(dialogo(e).is_null());

  pulsarEnDialogo(e, "continuar");
  e.frames(30);
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(capas(e), 0);
  EXPECT_EQ(e.menus->pantalla, "gotoMenuWorldSelect");
  EXPECT_TRUE(e.seccion("transiciones").empty());
}
// Both tops fit a centred window 440 high: (960 - 440) / 2 = 260 and (1136 - 440) / 2 = 348.
INSTANTIATE_TEST_SUITE_P(Alturas, Ventanas, ::testing::Values(CasoVentana{960, 260}, CasoVentana{1136, 348}));

TEST_F(Dialogos, ASecondDialogReplacesTheFirstAndTheCancelButtonOnlyCloses) {
  EscenaMenus e;
  int confirmados = 0;
  // This callback must be dropped along with its dialog. The second dialog has none, so confirming
  // it has to leave the counter at 0.
  e.menus->mensaje_confirmacion("first", [&confirmados](const std::string&) { ++confirmados; }, "a", true);
  e.menus->mensaje_confirmacion("second", nullptr, "b", true);
  EXPECT_EQ(capas(e), 2);
  auto d = dialogo(e);
  EXPECT_EQ(d["texto"], "second");
  ASSERT_EQ(d["botones"].size(), 2u);
  // With a cancel button present, confirm moves 90 to the left, to 375, and cancel takes the place
  // at 465 that a lone confirm button has.
  EXPECT_EQ(d["botones"][0]["x"], 80 + 295);
  EXPECT_EQ(d["botones"][1]["name"], "cancelar");
  EXPECT_EQ(d["botones"][1]["x"], 80 + 385);
  pulsarEnDialogo(e, "continuar");
  EXPECT_EQ(confirmados, 0);

  std::string recibido;
  // The last argument is the cancel callback. It receives the dialog's data string, here "c", and
  // the confirm callback must stay silent.
  e.menus->mensaje_confirmacion("third", [&confirmados](const std::string&) { ++confirmados; }, "c", true,
                                [&recibido](const std::string& dato) { recibido = dato; });
  pulsarEnDialogo(e, "cancelar");
  EXPECT_EQ(confirmados, 0);
  EXPECT_EQ(recibido, "c");
  EXPECT_TRUE(dialogo(e).is_null());
}

// ---- The resets ---------------------------------------------------------------------------------

struct CasoReset {
  const char* sistema;
  bool confirmar;
};
void PrintTo(const CasoReset& c, std::ostream* os) { *os << c.sistema << (c.confirmar ? " confirm" : " cancel"); }
class ResetPartida : public Dialogos, public ::testing::WithParamInterface<CasoReset> {};

// The same progress and options are set up for each case. Cancelling must leave the saved state
// identical, while confirming clears the progress and returns to the main menu.
TEST_P(ResetPartida, TheSaveResetClearsProgressAndKeepsOptionsOrChangesNothing) {
  const auto c = GetParam();
  EscenaMenus e({.system = c.sistema});
  Game& g = *e.game;
  g.nivel_num_estrellas_dictionary = {{101, 3}, {102, 2}, {201, 1}};
  g.nivel_actual_terminado = 201;
  g.nivel_actual_terminado_zona1 = 108;
  g.nivel_actual_terminado_zona2 = 201;
  g.nivel_tut_terminado_dictionary = {{101, 1}};
  g.opciones_bouncesounds_activado = false;
  g.opciones_volumen_musica = 0.4;
  // Without this the return to the main menu would count as the first visit on MOBILE and PC_DEBUG
  // and open the loading window, and the check that no dialog is left would fail.
  g.loading_menu_is_complete = true;
  Idioma::idioma = "German";
  Idioma::loadLanguageFile();
  g.saveGame();
  // A snapshot of the whole saved state, so the cancel case notices a change in any stored field
  // and not just in those set above.
  const auto antes = g.estadoGuardado();
  e.menus->gotoMenuOpcionesGenerales();
  e.sinFundido();
  e.pulsar("menu_gopts_reset_save");
  EXPECT_EQ(dialogo(e)["texto"], Idioma::cogerTraduccion("menu_gopts_reset_save_c"));
  pulsarEnDialogo(e, c.confirmar ? "continuar" : "cancelar");
  // Confirming changes screen through a fade, so the checks wait for its end and then for some
  // settled frames.
  e.sinFundido();
  e.frames(30);
  EXPECT_TRUE(dialogo(e).is_null());
  if (!c.confirmar) {
    EXPECT_EQ(e.menus->pantalla, "gotoMenuOpcionesGenerales");
    EXPECT_EQ(g.estadoGuardado(), antes);
    return;
  }
  EXPECT_EQ(e.menus->pantalla, "gotoMenuPrincipal");
  EXPECT_EQ(g.num_total_stars(), 0);
  EXPECT_TRUE(g.nivel_tut_terminado_dictionary.empty());
  // The bounce sounds were switched off above. Finding them on again means the options went back
  // to their defaults, which is expected on PC_DEBUG alone.
  const bool depuracion = std::string(c.sistema) == "PC_DEBUG";
  // A development build counts every zone as reached and also clears the options.
  EXPECT_EQ(g.opciones_bouncesounds_activado, depuracion);
  if (depuracion) return;
  EXPECT_EQ(Idioma::idioma, "German");
  EXPECT_EQ(g.opciones_volumen_musica, 0.4);
  e.menus->gotoMenuWorldSelect();
  // Frame 1 is a locked zone. Zone 1 is left out because it is open even without progress.
  for (int z = 2; z <= 6; ++z) EXPECT_EQ(e.botonDump("mundo_0" + std::to_string(z))["frame"], 1) << z;
}
INSTANTIATE_TEST_SUITE_P(Tabla, ResetPartida,
                         ::testing::Values(CasoReset{"PC_RELEASE", true}, CasoReset{"PC_RELEASE", false},
                                           CasoReset{"MOBILE", true}, CasoReset{"PC_DEBUG", true}));

TEST_F(Dialogos, TheTutorialResetEmptiesTheRecordForGoodAndDisablesItsButton) {
  auto guardado = prueba::carpetaNueva("reset_tut");
  {
    // The inner block destroys the first scene, and with it the game's set-up, before the second
    // scene prepares the same Game instance.
    EscenaMenus e;
    // The scene's constructor chose an empty folder of its own. It is replaced before saveGame so
    // that the second scene can read the same files.
    plat::SharedObject::setFolder(guardado);
    Game& g = *e.game;
    g.nivel_tut_terminado_dictionary = {{101, 1}, {103, 1}};
    g.nivel_num_estrellas_dictionary = {{101, 3}};
    g.saveGame();
    e.menus->gotoMenuOpcionesVisuales();
    e.sinFundido();
    EXPECT_EQ(e.botonDump("menu_gopts_reset_tut")["frame"], 0);
    e.pulsar("menu_gopts_reset_tut");
    pulsarEnDialogo(e, "cancelar");
    e.frames(30);
    EXPECT_EQ(g.nivel_tut_terminado_dictionary.size(), 2u);
    e.pulsar("menu_gopts_reset_tut");
    pulsarEnDialogo(e, "continuar");
    e.sinFundido();
    e.frames(30);
    EXPECT_EQ(e.menus->pantalla, "gotoMenuOpcionesVisuales");
    EXPECT_EQ(e.botonDump("menu_gopts_reset_tut")["frame"], 1);
    EXPECT_TRUE(g.nivel_tut_terminado_dictionary.empty());
    // The three stars of level 101 survive: this reset touches the tutorial record and not the
    // progress.
    EXPECT_EQ(g.num_total_stars(), 3);
  }
  EscenaMenus otra;
  // The new scene again points at its own empty folder, so the shared one is set before loading.
  // The test never saves after the reset, so an empty record here proves the reset wrote it.
  plat::SharedObject::setFolder(guardado);
  otra.game->loadGame();
  EXPECT_TRUE(otra.game->nivel_tut_terminado_dictionary.empty());
  EXPECT_EQ(otra.game->num_total_stars(), 3);
}

// ---- The loading window -------------------------------------------------------------------------

struct CasoCarga {
  const char* sistema;
  const char* fabricante;
  int red;       // network_working
  int estrellas;
  int segundos;  // how long the window stays; 0 none
};
void PrintTo(const CasoCarga& c, std::ostream* os) { *os << c.sistema << " " << c.fabricante << " " << c.estrellas; }
class CargaVentana : public Dialogos, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaVentana, TheFirstMainMenuVisitShowsTheLoadingWindowForItsTime) {
  const auto c = GetParam();
  EscenaMenus e({.system = c.sistema});
  e.game->isIOS = std::string(c.fabricante) == "iOS";
  // A static that keeps its value between tests, so each case sets it explicitly.
  ANECoreServices::network_working = c.red;
  // The ids start at 1000, away from the real levels, and carry one star each, so the total equals
  // the number of entries.
  for (int i = 0; i < c.estrellas; ++i) e.game->nivel_num_estrellas_dictionary[1000 + i] = 1;
  e.menus->gotoMenuPrincipal();
  const int fps = 60;
  if (c.segundos == 0) {
    EXPECT_TRUE(dialogo(e).is_null());
    return;
  }
  auto d = dialogo(e);
  EXPECT_EQ(d["tipo"], "waiting_window");
  EXPECT_EQ(d["texto"], Idioma::cogerTraduccion("loading_data"));
  EXPECT_TRUE(d["botones"].empty());
  // Nothing behind it can be pressed.
  e.pulsar("menu_options");
  // Stops half a second short, for 7 seconds at frame 390 of 420, to show the window is still up.
  // The next 30 frames bring it to its end.
  e.frames(c.segundos * fps - 30);
  EXPECT_EQ(e.menus->pantalla, "gotoMenuPrincipal");
  EXPECT_FALSE(dialogo(e).is_null());
  e.frames(30);
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(e.game->request_waiting_time.nTimers(), 0u);
  // The second visit shows none.
  e.menus->limpiar();
  e.menus->gotoMenuPrincipal();
  EXPECT_TRUE(dialogo(e).is_null());
}
// The window stays 4 seconds on iOS or with network_working at 1, and 7 seconds with 0 or -1. It
// is left out on PC_RELEASE and from 210 stars on; 209 still shows it.
INSTANTIATE_TEST_SUITE_P(Tabla, CargaVentana,
                         ::testing::Values(CasoCarga{"MOBILE", "Linux", -1, 0, 7}, CasoCarga{"MOBILE", "iOS", -1, 0, 4},
                                           CasoCarga{"MOBILE", "Linux", 1, 0, 4}, CasoCarga{"MOBILE", "Linux", 0, 0, 7},
                                           CasoCarga{"PC_DEBUG", "Linux", -1, 209, 7},
                                           CasoCarga{"MOBILE", "Linux", -1, 210, 0},
                                           CasoCarga{"PC_RELEASE", "Linux", -1, 0, 0}));

// ---- The rewarded-video offer -------------------------------------------------------------------

TEST_F(Dialogos, OnTheDesktopTheOfferEnablesItsButtonAfterTwoSecondsAndItOnlyCloses) {
  EscenaMenus e;
  abrirOferta(e);
  auto d = dialogo(e);
  EXPECT_EQ(d["tipo"], "mensaje_selector_video_publicitario");
  // The offer is centred across the stage: (640 - 495) / 2 = 72.5.
  EXPECT_EQ(d["x"], 72.5);
  EXPECT_EQ(d["y"], 95);
  EXPECT_EQ(e.seccion("estadoOferta"), "waiting_no_wrapper");
  auto ver = botonDialogo(e, "continuar");
  EXPECT_EQ(ver["frame"], 1);
  EXPECT_EQ(ver["accion"], false);
  EXPECT_EQ(ver["texto"], Idioma::cogerTraduccion("loading_data"));
  // The 99-wide cancel button sits flush in the window's lower right corner, at 468.5 and 566.
  EXPECT_EQ(botonDialogo(e, "cancelar")["x"], 72.5 + 495 - 99);
  EXPECT_EQ(botonDialogo(e, "cancelar")["y"], 95 + 570 - 99);
  pulsarEnDialogo(e, "continuar");
  EXPECT_FALSE(dialogo(e).is_null());

  // Frame 100 is before the two seconds and frame 120 is at them, which brackets the moment the
  // button is enabled.
  e.frames(100);
  EXPECT_EQ(botonDialogo(e, "continuar")["frame"], 1);
  e.frames(20);
  ver = botonDialogo(e, "continuar");
  EXPECT_EQ(ver["frame"], 0);
  EXPECT_EQ(ver["texto"], Idioma::cogerTraduccion("ads_see_videoad"));
  EXPECT_EQ(e.seccion("estadoOferta"), "enabled_no_action");
  pulsarEnDialogo(e, "continuar");
  e.frames(60);
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(e.seccion("estadoOferta"), "closed");
  EXPECT_EQ(desafios(e), 0);
  EXPECT_FALSE(e.game->contenedor);
}

TEST_F(Dialogos, TheTestTimerAfterTheOfferClosedChangesNothing) {
  EscenaMenus e;
  abrirOferta(e);
  pulsarEnDialogo(e, "cancelar");
  // Opened while the cancelled offer's two-second timer would still be pending. A timer left
  // running could alter this dialog, and the 180 frames below outlast it.
  e.menus->mensaje_confirmacion("another");
  const auto antes = dialogo(e);
  e.frames(180);
  EXPECT_EQ(dialogo(e), antes);
  pulsarEnDialogo(e, "continuar");
  e.frames(180);
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(desafios(e), 0);
}

// Frames until the offer's video has played and the challenge's fade has ended.
constexpr int kVideoYFundidos = ExtensionAnunciosFalsa::FOTOGRAMAS_VIDEO + 40;

struct CasoOferta {
  const char* guion;
  const char* estado;  // right after opening
  int espera;          // frames until the watch button works (0: at once)
};
void PrintTo(const CasoOferta& c, std::ostream* os) { *os << c.guion; }
class Oferta : public Dialogos, public ::testing::WithParamInterface<CasoOferta> {};

TEST_P(Oferta, WatchingPlaysTheVideoAndStartsTheChallengeExactlyOnce) {
  const auto c = GetParam();
  EscenaMenus e;
  // Start-up has to come before the offer, since it creates the wrapper whose state the offer
  // reports.
  arrancarEnAndroid(e, c.guion);
  abrirOferta(e);
  EXPECT_EQ(e.seccion("estadoOferta"), c.estado);
  if (c.espera > 0) {
    EXPECT_EQ(botonDialogo(e, "continuar")["accion"], false);
    // A press while still waiting must neither close the offer nor be remembered for later. The
    // dialog is checked again once the video has arrived.
    pulsarEnDialogo(e, "continuar");
    e.frames(c.espera);
    EXPECT_FALSE(dialogo(e).is_null());
    EXPECT_EQ(e.seccion("estadoOferta"), "ready");
  }
  auto ver = botonDialogo(e, "continuar");
  EXPECT_EQ(ver["accion"], true);
  EXPECT_EQ(ver["texto"], Idioma::cogerTraduccion("ads_see_videoad"));
  // The availability callback is released as soon as the offer is ready, so a repeated report
  // finds nothing to call.
  EXPECT_FALSE(ANEAdsControl::successAdAvailableCallback);
  pulsarEnDialogo(e, "continuar");
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(e.seccion("estadoOferta"), "playing");
  EXPECT_TRUE(e.game->contenedor);  // the black cover
  e.frames(kVideoYFundidos);
  EXPECT_EQ(e.game->extension_ads->numAdsDisplayedAdColony, 1u);
  EXPECT_EQ(desafios(e), 1);
  EXPECT_FALSE(ANEAdsControl::successAdFinishedCallback);
  // More frames after the first start, so that a second report of the video's end would show up as
  // a second challenge.
  e.frames(200);
  EXPECT_EQ(desafios(e), 1);
  // Nothing is stored: the challenge stays locked.
  e.menus->gotoMenuDesafios();
  EXPECT_EQ(e.botonDump("level_challenge1")["frame"], 1);
}
// The "fail" script opens ready like the first and must still end in one displayed advert and one
// started challenge. "later:200" takes the waiting path.
INSTANTIATE_TEST_SUITE_P(Tabla, Oferta,
                         ::testing::Values(CasoOferta{"ready", "ready", 0}, CasoOferta{"fail", "ready", 0},
                                           CasoOferta{"later:200", "waiting", 200}));

struct CasoCancelar {
  const char* guion;  // "" the desktop, without a wrapper
  int antes;          // frames before cancelling
};
void PrintTo(const CasoCancelar& c, std::ostream* os) { *os << "'" << c.guion << "' after " << c.antes; }
class Cancelar : public Dialogos, public ::testing::WithParamInterface<CasoCancelar> {};

TEST_P(Cancelar, CancellingInEveryStateClosesAndLaterReportsChangeNothing) {
  const auto c = GetParam();
  EscenaMenus e;
  // The word "desktop" skips the phone's start-up. An empty script still goes through it, but with
  // no factory set.
  if (std::string(c.guion) != "desktop") arrancarEnAndroid(e, c.guion);
  abrirOferta(e);
  e.frames(c.antes);
  pulsarEnDialogo(e, "cancelar");
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(capas(e), 0);
  EXPECT_FALSE(ANEAdsControl::successAdAvailableCallback);
  // Outlasts the longest scripted delay, 100 frames, and the desktop's two seconds, so late
  // reports and timers have had their chance to fire.
  e.frames(400);
  EXPECT_TRUE(dialogo(e).is_null());
  EXPECT_EQ(desafios(e), 0);
  EXPECT_FALSE(e.game->contenedor);
  // Without the phone's start-up there may be no wrapper at all, so the count is read only if one
  // exists.
  if (e.game->extension_ads) {
    EXPECT_EQ(e.game->extension_ads->numAdsDisplayedAdColony, 0u);
  }
}
INSTANTIATE_TEST_SUITE_P(Tabla, Cancelar,
                         ::testing::Values(CasoCancelar{"ready", 0}, CasoCancelar{"later:100", 10},
                                           CasoCancelar{"later:100", 150}, CasoCancelar{"never", 10},
                                           CasoCancelar{"unsupported", 10}, CasoCancelar{"", 10},
                                           CasoCancelar{"desktop", 10}, CasoCancelar{"desktop", 150}));

TEST_F(Dialogos, AnotherDialogOverAWaitingOfferIsNotTurnedIntoAVideo) {
  EscenaMenus e;
  arrancarEnAndroid(e, "later:60");
  abrirOferta(e);
  ASSERT_TRUE(ANEAdsControl::successAdAvailableCallback);
  // Replacing the offer has to clear its availability callback too. The video arrives at frame 60,
  // inside the 100 frames run below, and would otherwise act on this message.
  e.menus->mensaje_confirmacion("message");
  EXPECT_EQ(capas(e), 2);
  EXPECT_FALSE(ANEAdsControl::successAdAvailableCallback);
  e.frames(100);
  EXPECT_EQ(dialogo(e)["texto"], "message");
  pulsarEnDialogo(e, "continuar");
  e.frames(kVideoYFundidos);
  EXPECT_EQ(e.game->extension_ads->numAdsDisplayedAdColony, 0u);
  EXPECT_EQ(desafios(e), 0);
}

TEST_F(Dialogos, AnAdvertWrapperThatShowsNoVideoKeepsTheOfferWaiting) {
  // A development build on a phone runs the wrapper in mode 0: it would never report a video's end.
  EscenaMenus e({.system = "PC_DEBUG"});
  // Skips the loading window that PC_DEBUG would show on its first visit to the main menu.
  e.game->loading_menu_is_complete = true;
  arrancarEnAndroid(e, "ready");
  ASSERT_TRUE(e.game->extension_ads);
  EXPECT_EQ(e.game->extension_ads->GetModeOS(), 0);
  // Called directly because challenges are open on the debug system, so pressing one would start
  // it and never make the offer.
  e.menus->mensaje_selector_video_publicitario(1, "locked");
  EXPECT_EQ(e.seccion("estadoOferta"), "waiting");
  e.frames(300);
  EXPECT_EQ(botonDialogo(e, "continuar")["accion"], false);
  pulsarEnDialogo(e, "cancelar");
  EXPECT_TRUE(dialogo(e).is_null());
}

}  // namespace
}  // namespace brakmoor
