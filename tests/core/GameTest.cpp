// The hub: creation, sheets, the start-up chain in order, language and advert rules, focus,
// the version label, the development overlays, the dump and the entry function.
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <map>

#include "Soporte.h"
#include "core/Arranque.h"
#include "core/Game.h"
#include "services/ANEAdsControl.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"
#include "play/Pausa.h"
#include "platform/Runner.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/StateDump.h"
#include "platform/storage/SharedObject.h"
#include "entities/Escenario.h"

using namespace brakmoor;

namespace {

// A hub on its own stage and root clip, built from the fixture sheets.
struct Juego {
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<MainClip> main;
  // Borrowed from the Game singleton, not owned. It dangles once Game::resetInstance() has run,
  // which some tests call before this struct is destroyed.
  Game* g = nullptr;

  explicit Juego(Configuracion c = {}, std::string fabricante = "Linux", double fps = 60) {
    // Must come first: the settings prepared below are for the hub that instance() returns
    // afterwards, not for one an earlier test left behind.
    Game::resetInstance();
    // Every hub starts from an empty storage folder: no saved game from an earlier test.
    plat::SharedObject::setFolder(prueba::carpetaGuardado());
    for (auto& f : std::filesystem::directory_iterator(prueba::carpetaGuardado()))
      std::filesystem::remove_all(f.path());
    // A static that outlives the hub; the focus tests set it to 0.
    Sonido::generalVolume = 1;
    stage = prueba::escenario(fps);
    main = MainClip::crear();
    stage->addChild(main);
    AjustesJuego a;
    a.configuracion = std::move(c);
    a.fabricante = std::move(fabricante);
    a.assetDir = prueba::carpetaHojas();
    Game::prepararInstancia(a);
    g = &Game::instance();
    main->game = g;
    g->STAGE = stage;
    // STAGE and MAIN have to be in place before inicio(). The constructor does not call inicio()
    // itself, so a test can look at the hub before start-up or hook into it.
    g->MAIN = main;
  }
  // Runs even when the test has already reset the hub, so resetInstance() has to accept that there
  // is none. It does not run if the constructor throws.
  ~Juego() {
    Game::resetInstance();
    plat::SharedObject::closeAll();
    Sonido::generalVolume = 1;
  }
  int indice(const plat::DisplayObject* o) const { return main->getChildIndex(o); }
};

// Settings of a development build: the manufacturing switch at 0 is what turns on the trace
// display and the re-stacking of overlays.
Configuracion desarrollo(std::string system = "PC_RELEASE") {
  Configuracion c;
  c.system = std::move(system);
  c.RELEASE_TO_MANUFACTURING = 0;
  return c;
}

// A build with a forced language (or "") and some language switches off.
Configuracion conIdiomas(const std::string& forzado, const std::vector<std::string>& apagados) {
  Configuracion cfg;
  cfg.FORCE_UNIQUE_INITIAL_LANGUAGE = forzado;
  // Points into cfg, so the switches are written straight into the value returned. The map sorts
  // by name; it says nothing about the order in which languages replace each other.
  std::map<std::string, int*> sw = {{"English", &cfg.LANGUAGE_ENGLISH_AVAILABLE},
                                    {"German", &cfg.LANGUAGE_GERMAN_AVAILABLE},
                                    {"Spanish", &cfg.LANGUAGE_SPANISH_AVAILABLE},
                                    {"Chinese", &cfg.LANGUAGE_CHINESE_AVAILABLE},
                                    {"Korean", &cfg.LANGUAGE_KOREAN_AVAILABLE},
                                    {"Japanese", &cfg.LANGUAGE_JAPANESE_AVAILABLE}};
  // at() throws on a misspelt language, where operator[] would add a null pointer and write
  // through it.
  for (auto& a : apagados) *sw.at(a) = 0;
  return cfg;
}

TEST(Game, InstanceIsOneObjectUntilReset) {
  Juego j;
  EXPECT_EQ(&Game::instance(), j.g);
  EXPECT_EQ(&Game::instance(), j.g);
  EXPECT_TRUE(Game::hasInstance());
  // From here on j.g must not be used; the destructor resets once more.
  Game::resetInstance();
  EXPECT_FALSE(Game::hasInstance());
}

TEST(Game, CreationReadsTheDeviceAndTheTarget) {
  struct Caso {
    std::string fabricante, system;
    bool ios, android, vista960;
  };
  // The device is recognised from the start of the text, as in "iOS 17.2". The 960 view depends on
  // the target system instead: on for PC_RELEASE, off for MOBILE and BROWSER.
  for (const Caso& c : std::vector<Caso>{{"iOS 17.2", "MOBILE", true, false, false},
                                         {"Android", "MOBILE", false, true, false},
                                         {"Linux", "PC_RELEASE", false, false, true},
                                         {"Linux", "BROWSER", false, false, false}}) {
    Configuracion cfg;
    cfg.system = c.system;
    Juego j(cfg, c.fabricante);
    EXPECT_EQ(j.g->isIOS, c.ios) << c.fabricante;
    EXPECT_EQ(j.g->isAndroid, c.android) << c.fabricante;
    EXPECT_EQ(j.g->forzarVista640x960, c.vista960) << c.system;
    EXPECT_TRUE(j.g->activo);
    EXPECT_EQ(j.g->contenedor, nullptr);
    EXPECT_EQ(j.g->request_waiting_time.nTimers(), 0u);
  }
}

TEST(Game, PlayAreaConstants) {
  Juego j;
  EXPECT_EQ(j.g->AREA_X1, 8u);
  EXPECT_EQ(j.g->AREA_Y1, 12u);
  EXPECT_EQ(j.g->AREA_Y2, 890u);
  EXPECT_EQ(Game::ANCHO_CASILLA, 69);
  EXPECT_EQ(Game::NCOLUMNAS, 9);
  EXPECT_EQ(Game::NFILAS, 9);
  EXPECT_EQ(Game::YDIST_TABLA, 700u);
  EXPECT_EQ(Game::VIDAS_INICIALES, 5);
  EXPECT_EQ(Game::NSEGUNDOSHECHIZOS, 10);
  EXPECT_EQ(Game::WIDTHAPP, 640);
  // The same number is written out by hand in the saves that tests create, in escribirPartida and
  // in the language test below, so a new version has to be carried over there.
  EXPECT_EQ(Game::program_data_version, 10002);
  EXPECT_EQ(j.g->version, "v1.0.2");
  EXPECT_TRUE(Escenario::de(*j.g).escenario_array.empty());
  EXPECT_TRUE(j.g->ADCOLONY_APPID_IOS.empty());
}

TEST(Game, UnknownTargetSystemIsRefused) {
  Configuracion c;
  c.system = "PC";
  EXPECT_THROW(Juego j(c), std::invalid_argument);
  // The constructor threw, so no destructor runs, and whatever was prepared for the hub has to be
  // dropped here.
  Game::resetInstance();
}

TEST(Game, EveryTableSheetIsDecodedIntoItsFieldWithItsRows) {
  Juego j;
  for (const auto& h : hojas::HOJAS) {
    // The position in the table serves as the sheet's id, so IdHoja must list the sheets in the
    // same order as HOJAS. The loop variable has to stay a reference: with a copy the subtraction
    // would be between unrelated addresses.
    auto id = static_cast<hojas::IdHoja>(&h - hojas::HOJAS.data());
    const EstructuraSpritesPtr& s = j.g->hoja(id);
    ASSERT_NE(s, nullptr) << h.campo;
    // Must hold before the rows are compared, since posiciones is read with the indexes of the
    // table's rows.
    ASSERT_EQ(s->posiciones.size(), h.filas.size()) << h.campo;
    for (size_t r = 0; r < h.filas.size(); ++r) {
      EXPECT_EQ(s->posiciones[r].y, h.filas[r].y) << h.campo << " row " << r;
      EXPECT_EQ(s->posiciones[r].ancho, h.filas[r].ancho) << h.campo << " row " << r;
      EXPECT_EQ(s->posiciones[r].alto, h.filas[r].alto) << h.campo << " row " << r;
    }
  }
  // The lookup by id and the named field share one object; a second copy would be decoded twice.
  EXPECT_EQ(j.g->hoja(hojas::IdHoja::spritesBoss), j.g->spritesBoss);
  EXPECT_EQ(j.g->hoja(hojas::IdHoja::imgCredits), j.g->imgCredits);
  // Row 14 starts at 15 + 33 * 11 = 378.
  EXPECT_EQ(j.g->spritesIconosFeedback->posicion(14).y, 15 + 33 * 11);
}

TEST(Game, StartingDecodesNoSheetUntilSomethingDrawsIt) {
  Juego j;
  j.g->inicio();
  // A frame runs without drawing anything, so the sheets must still be undecoded after it.
  j.stage->advanceFrame();
  for (const auto& h : hojas::HOJAS) {
    auto id = static_cast<hojas::IdHoja>(&h - hojas::HOJAS.data());
    EXPECT_FALSE(j.g->hoja(id)->spriteSheet->decoded()) << h.campo;
  }
  // Drawing a sheet decodes it, and only it.
  j.stage->addChild(std::make_shared<plat::Bitmap>(j.g->spritesPausa->spriteSheet, plat::RectI{0, 0, 10, 10}));
  SDL_Surface* s = plat::renderToSurface(*j.stage, 640, 960);
  ASSERT_NE(s, nullptr);
  // The surface belongs to the caller, so it is freed here.
  SDL_FreeSurface(s);
  for (const auto& h : hojas::HOJAS) {
    auto id = static_cast<hojas::IdHoja>(&h - hojas::HOJAS.data());
    // Comparing with the id test covers both sides: the drawn sheet must be decoded and the others
    // must not.
    EXPECT_EQ(j.g->hoja(id)->spriteSheet->decoded(), id == hojas::IdHoja::spritesPausa) << h.campo;
  }
}

TEST(Game, AMissingSheetIsAStartUpErrorNamingTheFile) {
  Game::resetInstance();
  // The process id keeps test processes running side by side out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("brakmoor_core_missing_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // The file is removed from a copy, so the fixture sheets that the other tests load stay
  // complete.
  std::filesystem::copy(prueba::carpetaHojas(), dir, std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir / "sheets" / "spritesPausa.png");
  AjustesJuego a;
  a.assetDir = dir.string();
  try {
    // Built directly and not through the singleton, so a failed constructor leaves no instance
    // behind.
    Game g(a);
    FAIL() << "created without spritesPausa.png";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("spritesPausa.png"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
  // Sheets loaded before the missing one was reached must have been released when the constructor
  // threw.
  EXPECT_EQ(EstructuraSprites::vivas(), 0);
}

TEST(GameArranque, StartUpRunsItsStepsInOrder) {
  Configuracion c = desarrollo("MOBILE");
  Juego j(c, "Android", 60);
  std::vector<std::string> pasos;
  std::map<std::string, std::string> visto;
  // The hook is called as a step is announced, before it does its work. So the effect of a step
  // shows in the next snapshot: "setVersion" still sees an empty label, and "loadGame", two steps
  // on, sees v1.0.2.
  j.g->alPasoDeArranque = [&](const std::string& p) {
    pasos.push_back(p);
    visto[p] = "rate=" + std::to_string(int(j.stage->frameRate())) +
               " tile=" + std::to_string(int(Tile::frameRate)) +
               " escala=" + std::to_string(int(Tile::escalaDefault)) +
               " foco=" + (j.stage->hasEventListener(plat::EventType::Deactivate) ? "1" : "0") +
               " version=" + j.main->version_txt->text() +
               " banner=" + std::to_string(j.g->bannerHeight) +
               " resize=" + (j.stage->hasEventListener(plat::EventType::Resize) ? "1" : "0") +
               " consola=" + std::to_string(j.g->ctrace.customTrace_success);
  };
  j.g->inicio();
  // Some of the order is needed by later steps. loadGame precedes idioma because the saved
  // language takes part in the choice, and frameRate precedes Tile, whose rate ends up at the 20
  // the stage was lowered to.
  EXPECT_EQ(pasos, (std::vector<std::string>{
                       "setListenersActivos", "setVersion", "inicioMenuPrincipal", "loadGame",
                       "frameRate", "onResizeWindow", "checkScreenSettings", "Tile", "idioma",
                       "loadLanguageFile", "menus", "trazas",
                       "Extension_StartLoadingsAdsFromServer", "gotoMenuPrincipal"}));
  EXPECT_EQ(visto["setListenersActivos"], "rate=60 tile=0 escala=1 foco=0 version= banner=100 resize=0 consola=0");
  EXPECT_EQ(visto["setVersion"], "rate=60 tile=0 escala=1 foco=1 version= banner=100 resize=0 consola=0");
  EXPECT_EQ(visto["loadGame"], "rate=60 tile=0 escala=1 foco=1 version=v1.0.2 banner=100 resize=0 consola=0");
  EXPECT_EQ(visto["onResizeWindow"], "rate=20 tile=0 escala=1 foco=1 version=v1.0.2 banner=100 resize=0 consola=0");
  EXPECT_EQ(visto["checkScreenSettings"], "rate=20 tile=0 escala=1 foco=1 version=v1.0.2 banner=100 resize=1 consola=0");
  // checkScreenSettings has taken the banner height from 100 to 0 by now, though this is an
  // Android build with adverts.
  EXPECT_EQ(visto["Tile"], "rate=20 tile=0 escala=1 foco=1 version=v1.0.2 banner=0 resize=1 consola=0");
  EXPECT_EQ(visto["idioma"], "rate=20 tile=20 escala=3 foco=1 version=v1.0.2 banner=0 resize=1 consola=0");
  EXPECT_EQ(visto["Extension_StartLoadingsAdsFromServer"],
            "rate=20 tile=20 escala=3 foco=1 version=v1.0.2 banner=0 resize=1 consola=2");
  // No advert extension exists here: the wrapper's Init reports 41 on the console too.
  EXPECT_EQ(visto["gotoMenuPrincipal"],
            "rate=20 tile=20 escala=3 foco=1 version=v1.0.2 banner=0 resize=1 consola=4");
  EXPECT_NE(j.main->getChildByName("NoAdRect"), nullptr);  // the first fit made the menus' cover
  // Console lines are stored under their running number in brackets, so these keys pin the order
  // of the messages as well as their text.
  EXPECT_EQ(j.g->ctrace.getKeyValue("[0]"), "---isIOS=false");
  EXPECT_EQ(j.g->ctrace.getKeyValue("[1]"), "---isAndroid=true");
  EXPECT_EQ(j.g->ctrace.getKeyValue("[2]"), "Iniciamos new ADSCONTROL mode=2");
  EXPECT_EQ(j.g->ctrace.getKeyValue("[3]"), "ANEAdsControl Error encountered. Error ID: 41");
  ASSERT_TRUE(j.g->extension_ads);
  // The wrapper object exists even though its set-up failed; its presence alone does not mean that
  // adverts can be shown.
  EXPECT_FALSE(j.g->extension_ads->GetReady());
  EXPECT_DOUBLE_EQ(j.g->VELOCIDAD_INICIAL_BOLA, 16);
  EXPECT_DOUBLE_EQ(j.g->INCREMENTO_VELOCIDAD_BOLA, 1);
}

// The target system sets the frame rate and ball speeds, while adverts also need a phone as the
// device. Compare the Android run above, which has the same speeds but creates extension_ads.
TEST(GameArranque, MobileBuildOnANonPhoneDeviceRunsAtPhoneRateWithoutAdverts) {
  Juego j(desarrollo("MOBILE"), "Linux", 60);
  j.g->inicio();
  EXPECT_DOUBLE_EQ(j.stage->frameRate(), 20);
  EXPECT_DOUBLE_EQ(Tile::frameRate, 20);
  EXPECT_DOUBLE_EQ(j.g->VELOCIDAD_INICIAL_BOLA, 16);
  EXPECT_DOUBLE_EQ(j.g->INCREMENTO_VELOCIDAD_BOLA, 1);
  EXPECT_EQ(j.g->ctrace.count(), 2);  // the two platform traces, no advert set-up
  EXPECT_EQ(j.g->extension_ads, nullptr);
}

TEST(GameArranque, DesktopKeepsTheRateItIsGivenAndTheDefaultBallSpeeds) {
  Juego j(Configuracion{}, "Linux", 60);
  j.g->inicio();
  EXPECT_DOUBLE_EQ(j.stage->frameRate(), 60);
  EXPECT_DOUBLE_EQ(Tile::frameRate, 60);
  EXPECT_DOUBLE_EQ(Tile::escalaDefault, 3);
  // Faster than the phone's 16 and 1, but applied at 60 frames per second and not 20.
  EXPECT_DOUBLE_EQ(j.g->VELOCIDAD_INICIAL_BOLA, 18);
  EXPECT_DOUBLE_EQ(j.g->INCREMENTO_VELOCIDAD_BOLA, 1.2);
  EXPECT_EQ(j.g->ctrace.customTrace_display, nullptr);  // release build: the trace is inert
}

TEST(GameArranque, StartingWithoutStageOrMainIsAnError) {
  Juego j;
  j.g->MAIN = nullptr;
  EXPECT_THROW(j.g->inicio(), std::logic_error);
}

// A forced language is returned at once. Otherwise a saved name counts if it is one of the six,
// and if not the device is asked. When the language found is switched off, the last enabled one
// replaces it, and with none enabled the rejected one stays.
TEST(GameIdioma, StartUpLanguageChoice) {
  struct Caso {
    const char* nombre;
    std::string forzado, guardado, dispositivo;
    std::vector<std::string> apagados;
    std::string esperado;
  };
  // Replacements are looked for from the end of the order, which finishes with Chinese, Japanese,
  // Korean. German off gives Korean; German and Korean off give Japanese; English, Korean and
  // Japanese off give Chinese.
  const std::vector<Caso> casos = {
      {"forced language wins even when its switch is off", "German", "Spanish", "Korean",
       {"German"}, "German"},
      {"saved language is kept", "", "Spanish", "Korean", {}, "Spanish"},
      {"nothing saved takes the device's", "", "", "Japanese", {}, "Japanese"},
      {"saved language switched off becomes the last enabled (Korean)", "", "German", "English",
       {"German"}, "Korean"},
      {"with Korean off too the last enabled is Japanese", "", "German", "English",
       {"German", "Korean"}, "Japanese"},
      {"the order puts Japanese after Chinese", "", "English", "",
       {"English", "Korean", "Japanese"}, "Chinese"},
      {"device language switched off is replaced as well", "", "", "English", {"English"},
       "Korean"},
      {"all six off keeps the rejected language", "", "Spanish", "",
       {"English", "German", "Spanish", "Chinese", "Korean", "Japanese"}, "Spanish"},
      // A saved name that is none of the six is as if nothing were saved.
      {"an unknown saved name takes the device's", "", "Klingon", "Japanese", {}, "Japanese"},
      {"an unknown saved name with the device's off", "", "Klingon", "English", {"English"}, "Korean"},
      {"a name with a NUL inside is unknown", "", std::string("English\0x", 9), "German", {}, "German"},
      {"a ten-megabyte name is unknown", "", std::string(10 << 20, 'E'), "Spanish", {}, "Spanish"},
  };
  // Names must match in full. The row with a NUL passes its length, 9, so the string really holds
  // "English", the NUL and an x; without the length it would end at the NUL and be a valid name.
  const std::set<std::string> seis{"English", "German", "Spanish", "Chinese", "Japanese", "Korean"};
  for (const Caso& c : casos) {
    Configuracion cfg = conIdiomas(c.forzado, c.apagados);
    Juego j(cfg);
    int preguntas = 0;
    // The device's language is passed as a function, so it can be checked that it is asked for
    // when needed and not otherwise.
    std::string elegido = j.g->elegirIdioma(c.guardado, [&] {
      ++preguntas;
      return c.dispositivo;
    });
    EXPECT_EQ(elegido, c.esperado) << c.nombre;
    // A valid saved language that is switched off does not lead to the device: saved German with
    // its switch off becomes Korean with no question asked.
    EXPECT_EQ(preguntas, c.forzado.empty() && !seis.count(c.guardado) ? 1 : 0) << c.nombre;
  }
}

TEST(GameAnuncios, AdvertMode) {
  struct Caso {
    std::string fabricante, system, tienda;
    int activos, modo;
  };
  // The store matters on Android alone, where "amazon" turns mode 2 into 3; iOS stays at 1 with
  // the same store. A target other than MOBILE, a device that is no phone or the switch at 0 gives
  // 0.
  for (const Caso& c : std::vector<Caso>{{"Android", "MOBILE", "amazon", 1, 3},
                                         {"Android", "MOBILE", "", 1, 2},
                                         {"iOS", "MOBILE", "amazon", 1, 1},
                                         {"Android", "PC_DEBUG", "", 1, 0},
                                         {"Android", "MOBILE", "", 0, 0},
                                         {"Linux", "MOBILE", "", 1, 0},
                                         {"Linux", "PC_RELEASE", "amazon", 1, 0}}) {
    Configuracion cfg;
    cfg.system = c.system;
    cfg.SPECIAL_STORE = c.tienda;
    cfg.ADS_VIDEOREWARD_ACTIVE = c.activos;
    Juego j(cfg, c.fabricante);
    EXPECT_EQ(j.g->modoAnuncios(), c.modo) << c.fabricante << " " << c.system << " " << c.tienda;
  }
}

TEST(GameFoco, FocusLossPausesNothingInMenusAndMutesOnlyOnAndroidOrPcRelease) {
  struct Caso {
    std::string system, fabricante;
    bool silencia;
  };
  // Two separate conditions mute: the PC_RELEASE target or an Android device. The iOS row shows
  // that the MOBILE target alone does not.
  for (const Caso& c : std::vector<Caso>{{"PC_RELEASE", "Linux", true},
                                         {"MOBILE", "Android", true},
                                         {"MOBILE", "iOS", false},
                                         {"PC_DEBUG", "Linux", false},
                                         {"BROWSER", "Linux", false}}) {
    Configuracion cfg;
    cfg.system = c.system;
    Juego j(cfg, c.fabricante);
    j.g->inicio();
    int disparos = 0;
    // Due after three frames, all of which pass while the focus is lost, so it fires only if the
    // hub goes on counting.
    j.g->request_waiting_time.addTimer(3, Callback(&disparos, "espera", [&] { ++disparos; }),
                                       "finish_waiting");
    j.stage->focusChanged(false);
    EXPECT_FALSE(j.g->activo) << c.system;
    EXPECT_EQ(Sonido::generalVolume, c.silencia ? 0 : 1) << c.system << " " << c.fabricante;
    prueba::frames(j.stage, 3);
    EXPECT_EQ(disparos, 1) << "menus keep running without focus";
    j.stage->focusChanged(true);
    EXPECT_TRUE(j.g->activo);
    // Holds in the rows that were never muted too: regaining focus must leave the volume at 1
    // whichever way it went before.
    EXPECT_EQ(Sonido::generalVolume, 1);
  }
}

TEST(GameFoco, FocusLossPausesOnlyAnArmedGameAndRegainingItNeverResumes) {
  Juego j;
  j.g->inicio();
  j.g->pausa = std::make_shared<Pausa>();
  j.stage->focusChanged(false);  // disarmed: menus, fades, ribbons, waiting for a ball
  EXPECT_FALSE(j.g->pausa->pausado);
  j.stage->focusChanged(true);
  // The pause object acts on a focus loss only once it is armed; the same event a few lines above
  // left pausado false.
  j.g->pausa->activada = true;
  j.stage->focusChanged(false);
  EXPECT_TRUE(j.g->pausa->pausado);
  j.stage->focusChanged(true);
  // The player has to resume by hand. activo follows the focus, pausado does not.
  EXPECT_TRUE(j.g->pausa->pausado);
  EXPECT_TRUE(j.g->activo);
  j.g->pausa.reset();
}

TEST(GameVersion, TheLabelShowsTheVersionAndIsHiddenOutsideDevelopmentVersions) {
  struct Caso {
    int rtm;
    std::string version;
    bool visible;
  };
  // Both conditions are needed to show the label: a development build and a version such as v0.9.
  // In a development build of v1.0.2 it stays hidden.
  for (const Caso& c : std::vector<Caso>{{1, "v1.0.2", false}, {1, "v0.9", false},
                                         {0, "v1.0.2", false}, {0, "v0.9", true}}) {
    Configuracion cfg;
    cfg.RELEASE_TO_MANUFACTURING = c.rtm;
    cfg.version = c.version;
    Juego j(cfg);
    j.g->inicio();
    auto& label = j.main->version_txt;
    // The text is set in hidden labels as well.
    EXPECT_EQ(label->text(), c.version);
    EXPECT_DOUBLE_EQ(label->x, 452);
    EXPECT_DOUBLE_EQ(label->y, 2);
    EXPECT_EQ(label->visible, c.visible) << c.rtm << " " << c.version;
    // The listener depends on the build alone, so the hidden label of a v1.0.2 development build
    // has it too.
    EXPECT_EQ(label->hasEventListener(plat::EventType::MouseUp), c.rtm == 0);
  }
}

TEST(GameVersion, AReleaseOnTheLabelTogglesTheTraceDisplay) {
  Configuracion cfg = desarrollo();
  // With the default v1.0.2 the label would be hidden and the pointer would have nothing to hit.
  cfg.version = "v0.9";
  Juego j(cfg);
  j.g->inicio();
  auto& display = j.g->ctrace.customTrace_display;
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->visible);  // MASTER 1: hidden at first
  // The label's corner is at 452, 2, so this point is 8 to the right of it and 6 below.
  j.stage->pointerDown(460, 8);
  j.stage->pointerUp(460, 8);
  EXPECT_TRUE(display->visible);
  j.g->toggleCtraceDisplay();
  EXPECT_FALSE(display->visible);
}

TEST(GameTraza, TheTraceDisplaySitsLeftOfTheScreenOrInsideItOnPhones) {
  {
    Juego j(desarrollo());
    j.g->inicio();
    auto& d = j.g->ctrace.customTrace_display;
    // Off the left edge, where a window wider than the game can show it. On phones it moves right
    // by the screen's 640, to 240.
    EXPECT_DOUBLE_EQ(d->x, -400);
    EXPECT_DOUBLE_EQ(d->y, 210);
    EXPECT_EQ(d->parent(), j.main.get());
    EXPECT_EQ(j.g->ctrace.customTrace_formato->font, "_typewritter");
    EXPECT_EQ(j.g->ctrace.customTrace_formato->size, 20);
    EXPECT_EQ(j.g->ctrace.customTrace_formato->color, 0xFF0000u);
  }
  {
    Juego j(desarrollo("MOBILE"), "iOS");
    // Read before inicio() fills in the version text; the display is expected 12 below this
    // height.
    double alto = j.main->version_txt->height();
    j.g->inicio();
    auto& d = j.g->ctrace.customTrace_display;
    EXPECT_DOUBLE_EQ(d->x, 240);
    EXPECT_DOUBLE_EQ(d->y, 12 + alto);
  }
}

TEST(GameTraza, TracesReachTheDisplayOnlyInDevelopmentBuilds) {
  {
    Juego j(desarrollo());
    j.g->inicio();
    j.g->customTrace("Contador num Hechizos:", "3", 20);
    j.stage->advanceFrame();
    EXPECT_TRUE(j.g->ctrace.keyIsOnScreen("Contador num Hechizos:"));
    // Twenty seconds at 60 frames are 1200, and the one frame advanced above has used up the
    // first.
    EXPECT_EQ(j.g->ctrace.framesLeft("Contador num Hechizos:"), 60 * 20 - 1);
  }
  {
    Juego j;
    j.g->inicio();
    j.g->customTrace("B");
    j.g->customTraceConsole("x");
    // In a release build the calls are still allowed but leave nothing behind, so callers need not
    // check the build first.
    EXPECT_EQ(j.g->ctrace.count(), 0);
  }
}

TEST(GameOverlays, DevelopmentBuildsKeepTheOverlaysOnTopInOrder) {
  Configuracion cfg = desarrollo("PC_DEBUG");
  cfg.MASTER = 0;
  cfg.version = "v0.9";
  Juego j(cfg);
  j.g->inicio();
  auto stats = j.main->getChildByName("stats");
  ASSERT_NE(stats, nullptr);
  EXPECT_DOUBLE_EQ(stats->scaleX, 2);
  // Placed by its own width, after scaling, so that it ends exactly at the left edge of the
  // screen.
  EXPECT_DOUBLE_EQ(stats->x, -stats->width());
  EXPECT_TRUE(j.g->ctrace.customTrace_display->visible);  // MASTER 0: shown

  // Start-up made the side bars and the menus' bottom cover.
  auto cubierta = j.main->getChildByName("NoAdRect");
  ASSERT_NE(cubierta, nullptr);
  ASSERT_NE(j.g->barras, nullptr);
  auto pantalla = std::make_shared<plat::Sprite>();
  j.main->addChild(pantalla);
  // An addition deeper inside MAIN is caught on its way down too.
  j.main->setChildIndex(cubierta.get(), 0);
  // Both are pushed to the bottom on purpose, so that the order checked below must come from the
  // re-stacking and not from the order of creation.
  j.main->setChildIndex(j.g->barras.get(), 0);
  // This goes into pantalla and not into MAIN, so MAIN's number of children does not change; what
  // matters is that the addition is noticed.
  pantalla->addChild(std::make_shared<plat::Sprite>());

  int n = j.main->numChildren();
  // From the top down: bottom cover, stats, trace display, side bars, version label, and then the
  // game's own screens.
  EXPECT_EQ(j.indice(cubierta.get()), n - 1);
  EXPECT_EQ(j.indice(stats.get()), n - 2);
  EXPECT_EQ(j.indice(j.g->ctrace.customTrace_display.get()), n - 3);
  EXPECT_EQ(j.indice(j.g->barras.get()), n - 4);
  EXPECT_EQ(j.indice(j.main->version_txt.get()), n - 5);
  EXPECT_EQ(j.indice(pantalla.get()), n - 6);
}

TEST(GameOverlays, TheHeadsUpDisplayRisesOnlyWhileItsSpellsListIsOpen) {
  Configuracion cfg = desarrollo();
  cfg.version = "v0.9";
  Juego j(cfg);
  j.g->inicio();
  j.g->ponerNivel(std::make_shared<Nivel>());
  auto hud = std::make_shared<Hud>();
  j.g->nivel->hud = hud;
  j.main->addChild(hud);
  j.main->setChildIndex(hud.get(), 0);
  // Re-stacking is triggered by an addition, so a sprite with no other use is added to set it off.
  j.main->addChild(std::make_shared<plat::Sprite>());
  EXPECT_EQ(j.indice(hud.get()), 0);  // list closed: stays where it is
  // The list counts as open while interfazH is set. Setting it moves nothing by itself; the
  // display rises with the next addition.
  hud->interfazH = std::make_shared<InterfazHechizos>();
  auto pantalla = std::make_shared<plat::Sprite>();
  j.main->addChild(pantalla);
  // Above the version label, below the side bars and the bottom cover.
  EXPECT_GT(j.indice(hud.get()), j.indice(j.main->version_txt.get()));
  EXPECT_LT(j.indice(hud.get()), j.indice(j.g->barras.get()));
  EXPECT_GT(j.indice(hud.get()), j.indice(pantalla.get()));
  hud->interfazH.reset();
  j.g->nivel.reset();
}

TEST(GameOverlays, ReleaseBuildsReStackNothing) {
  Juego j;
  j.g->inicio();
  auto cubierta = j.main->getChildByName("NoAdRect");
  ASSERT_NE(cubierta, nullptr);
  auto encima = std::make_shared<plat::Sprite>();
  j.main->addChild(encima);
  EXPECT_EQ(j.indice(encima.get()), j.main->numChildren() - 1);
  EXPECT_LT(j.indice(cubierta.get()), j.indice(encima.get()));
  EXPECT_LT(j.indice(j.g->barras.get()), j.indice(encima.get()));
  // Without this listener nothing reacts to additions, so a release build's screens can cover the
  // side bars and the bottom cover.
  EXPECT_FALSE(j.main->hasEventListener(plat::EventType::Added));
}

TEST(GameDump, TheHubSectionHoldsItsState) {
  Configuracion cfg;
  cfg.system = "BROWSER";
  Juego j(cfg);
  j.g->inicio();
  Escenario::de(*j.g);  // the grid a run's start-up makes
  j.g->nivel_actual = 412;
  j.g->activo = false;
  nlohmann::json d = j.g->estadoDump();
  EXPECT_EQ(d["system"], "BROWSER");
  EXPECT_EQ(d["frameRate"], 60.0);
  EXPECT_EQ(d["activo"], false);
  EXPECT_EQ(d["nivel_actual"], 412);
  // Pins the number of registries in the dump, so adding one means changing this. The grid is
  // asked for above so that it is among them.
  EXPECT_EQ(d["registros"].size(), 16u);
  // The soak test reads this key with 0 as its fallback, so under another name it would report no
  // wizards left and not fail.
  EXPECT_EQ(d["registros"]["magos_array"], 0);
  EXPECT_TRUE(d.contains("idioma"));
}

TEST(GameReset, TearingTheHubDownLeavesNothingOnTheStage) {
  {
    Configuracion cfg = desarrollo("PC_DEBUG");
    cfg.MASTER = 0;
    Juego j(cfg);
    j.g->inicio();
    // Left pending with 50 frames to go, so the reset happens while a timer still refers to the
    // hub.
    j.g->request_waiting_time.addTimer(50, Callback(j.g, "x", [] {}), "x");
    // Shows that listeners were there to remove; otherwise the 0 after the reset would prove
    // nothing.
    EXPECT_GT(j.stage->frames().size(), 0u);
    Game::resetInstance();
    EXPECT_EQ(j.stage->frames().size(), 0u);
    EXPECT_FALSE(j.stage->hasEventListener(plat::EventType::Deactivate));
    EXPECT_FALSE(j.main->hasEventListener(plat::EventType::Added));
    EXPECT_FALSE(j.main->version_txt->hasEventListener(plat::EventType::MouseUp));
    // Tile's settings are static and go back to the values seen before start-up, 0 and 1, so the
    // next hub does not inherit them.
    EXPECT_EQ(Tile::frameRate, 0);
    EXPECT_EQ(Tile::escalaDefault, 1);
    prueba::frames(j.stage, 3);  // nothing left to call into the freed hub
  }
  // Checked after the block, when the fixture is gone as well and nothing may hold a sheet any
  // longer.
  EXPECT_EQ(EstructuraSprites::vivas(), 0);
}

TEST(Arranque, TheEntryBuildsMainStartsTheHubAndRegistersItsDump) {
  Game::resetInstance();
  // The dump sections are kept outside the hub, so they are cleared along with it each time in
  // this test.
  plat::StateDump::clear();
  auto stage = plat::Stage::create(640, 1136, 60);
  plat::RunOptions o;
  o.system = "MOBILE";
  o.os = "Android";
  o.seed = 77;
  o.assetDir = prueba::carpetaHojas();
  o.saveDir = prueba::carpetaGuardado();
  arrancarJuego(stage, o);
  Game& g = Game::instance();
  ASSERT_EQ(stage->numChildren(), 1);
  auto main = std::dynamic_pointer_cast<MainClip>(stage->getChildAt(0));
  ASSERT_NE(main, nullptr);
  // The entry function also makes the main clip the stage's logical root, which the Juego fixture
  // does not do.
  EXPECT_EQ(stage->logicalRoot(), main);
  EXPECT_EQ(main->game, &g);
  EXPECT_EQ(g.MAIN, main);
  EXPECT_EQ(g.STAGE, stage);
  EXPECT_EQ(main->version_txt->parent(), main.get());
  EXPECT_EQ(g.system, "MOBILE");
  EXPECT_TRUE(g.isAndroid);
  EXPECT_DOUBLE_EQ(stage->frameRate(), 20);
  nlohmann::json dump = plat::StateDump::collect();
  ASSERT_TRUE(dump.contains("game"));
  EXPECT_EQ(dump["game"]["system"], "MOBILE");
  EXPECT_EQ(dump["game"]["frameRate"], 20.0);
  // The first draw after start-up. The range is so wide that two runs would hardly agree by
  // chance.
  int primera = Utils::aleatorio(0, 1 << 30);
  Game::resetInstance();
  plat::StateDump::clear();

  // The same seed gives the same draws.
  auto otro = plat::Stage::create(640, 1136, 60);
  // Start-up itself must use up the same number of draws both times, or this value would differ in
  // spite of the seed.
  arrancarJuego(otro, o);
  EXPECT_EQ(Utils::aleatorio(0, 1 << 30), primera);
  Game::resetInstance();
  plat::StateDump::clear();
  // No Juego is used here, so what its destructor does, and the device set from the options, has
  // to be undone by hand.
  plat::Device::clearOverrides();
  plat::SharedObject::closeAll();
  EXPECT_EQ(plat::SharedObject::folder(), prueba::carpetaGuardado());
}

TEST(Arranque, AMissingAssetFolderIsARunError) {
  Game::resetInstance();
  auto stage = plat::Stage::create(640, 960, 60);
  plat::RunOptions o;
  o.assetDir = "/nonexistent/brakmoor";
  EXPECT_THROW(arrancarJuego(stage, o), plat::RunError);
  Game::resetInstance();
}

TEST(GameIdioma, StartUpChoosesTheLanguageAndLoadsItsTexts) {
  struct Caso {
    const char* nombre;
    std::string forzado;
    // No value for guardado means that no save is written at all, which is not the same as a save
    // with an unknown name.
    std::optional<std::string> guardado, dispositivo;
    std::vector<std::string> apagados;
    std::string esperado;
    bool textos;
  };
  const std::vector<Caso> casos = {
      {"the forced language wins over the save and its own switch", "German", "Spanish", "ko",
       {"German"}, "German", true},
      {"a saved language whose switch is off becomes the last enabled", "", "German", "en",
       {"German"}, "Korean", true},
      {"with nothing saved the device's language is taken", "", std::nullopt, "ja-JP", {},
       "Japanese", true},
      {"a device language outside the six gives English", "", std::nullopt, "fr-FR", {},
       "English", true},
      {"an unknown saved text gives way to the device's language", "", "Klingon", "de-DE", {},
       "German", true},
  };
  for (const Caso& c : casos) {
    Configuracion cfg = conIdiomas(c.forzado, c.apagados);
    Juego j(cfg);
    if (c.guardado) {
      auto so = plat::SharedObject::getLocal(Game::NOMBRE_PARTIDA_GUARDADA);
      so->set("program_data_version", 10002);
      so->set("language", *c.guardado);
      // Written out before inicio(), whose loadGame step reads the save; the language is chosen
      // some steps later.
      so->flush();
    }
    // Takes a language tag as a device reports it. "ja-JP" leads to Japanese, and "fr-FR", outside
    // the six, to English.
    plat::Device::setLanguage(c.dispositivo);
    j.g->inicio();
    plat::Device::clearOverrides();
    EXPECT_EQ(Idioma::idioma, c.esperado) << c.nombre;
    // "N/D" is what a missing text gives, so any other answer shows that the language file was
    // loaded and not just its name chosen.
    EXPECT_EQ(Idioma::cogerTraduccion("menu_select") != "N/D", c.textos) << c.nombre;
    EXPECT_EQ(j.g->estadoDump()["idioma"], c.esperado) << c.nombre;
    // The chosen language is static and survives the hub, so it is emptied before the next case
    // starts.
    Idioma::idioma.clear();
  }
}

}  // namespace
