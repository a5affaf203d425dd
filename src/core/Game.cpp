/*
 * Builds the hub from settings parked beforehand, then brings the game up to its main menu.
 * prepararInstancia() has to run before the instance is created, since the constructor reads those
 * settings to load the sheets and set the options. STAGE and MAIN are assigned from outside
 * afterwards, and only then can inicio() subscribe the listeners, load the save, choose the
 * language and open the menu. From there on the hub reacts to stage events and frames through the
 * connections kept in conexiones_, which the destructor drops first.
 */
#include "core/Game.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Idioma.h"
#include "core/Sonido.h"
#include "core/TextoContador.h"
#include "core/Tile.h"
#include "platform/display/TextField.h"
#include "services/ANEAdsControl.h"
#include "services/ANECoreServices.h"

namespace brakmoor {

namespace {

// Returns a reference to one static object, so preparing, creating and resetting all work on the
// same settings.
AjustesJuego& ajustesPendientes() {
  static AjustesJuego a;
  return a;
}

std::string textoBool(bool b) { return b ? "true" : "false"; }

// Each sheet of the table and the field that holds it.
using CampoHoja = EstructuraSpritesPtr Game::*;
// The names must match the `campo` of the sheet table. An array with too few entries still
// compiles and is padded with empty names and null member pointers, so a sheet left out shows up
// only when campoDe() throws for it.
constexpr std::array<std::pair<std::string_view, CampoHoja>, hojas::NUM_HOJAS> CAMPOS_HOJAS{{
    {"spritesBoss", &Game::spritesBoss},
    {"spritesBolaExplosion", &Game::spritesBolaExplosion},
    {"spritesIconosFeedback", &Game::spritesIconosFeedback},
    {"spritesMago", &Game::spritesMago},
    {"spritesObjetosHabilidad", &Game::spritesObjetosHabilidad},
    {"spritesTablaPorteadores", &Game::spritesTablaPorteadores},
    {"spritesProyectilesParticulas", &Game::spritesProyectilesParticulas},
    {"spritesObjetosMenu", &Game::spritesObjetosMenu},
    {"spritesFondoMenu", &Game::spritesFondoMenu},
    {"spritesFondoMundo", &Game::spritesFondoMundo},
    {"spritesPausa", &Game::spritesPausa},
    {"spritesTutorial", &Game::spritesTutorial},
    {"spritesFondo", &Game::spritesFondo},
    {"spritesComprasMenu", &Game::spritesComprasMenu},
    {"imgCredits", &Game::imgCredits},
}};

CampoHoja campoDe(std::string_view nombre) {
  for (auto& [n, campo] : CAMPOS_HOJAS)
    if (n == nombre) return campo;
  throw std::logic_error("Game: no field for sheet " + std::string(nombre));
}

}  // namespace

// ---- The single instance ---------------------------------------------------------------------

Game& Game::crearInstancia() {
  // If the constructor throws, for example over a missing sheet, instancia_ is not assigned and
  // there is still no instance.
  instancia_ = new Game(ajustesPendientes());
  return *instancia_;
}

void Game::prepararInstancia(AjustesJuego ajustes) { ajustesPendientes() = std::move(ajustes); }

PuertoNivel* Game::puertoNivel() const {
  // When neither owner orders before the other, both share one control block. So puertoNivel_ is
  // handed out only while `nivel` is the very object it was stored with; once another level takes
  // its place the answer is null.
  if (!nivel || duenoPuerto_.owner_before(nivel) || nivel.owner_before(duenoPuerto_)) return nullptr;
  return puertoNivel_;
}

std::shared_ptr<PuertoNivel> Game::puertoNivelCompartido() const {
  auto* puerto = puertoNivel();
  // The aliasing constructor: the result points at the port but shares ownership of `nivel`, so
  // whoever holds it keeps the level alive.
  return puerto ? std::shared_ptr<PuertoNivel>(nivel, puerto) : nullptr;
}

void Game::resetInstance() {
  // The pointer is cleared before the destructor runs, so code called during destruction does not
  // find the dying hub through it.
  delete std::exchange(instancia_, nullptr);
  // The wrappers' callbacks may point into the hub's objects.
  ANEAdsControl::reiniciarEstaticos();
  ANECoreServices::reiniciarEstaticos();
  // Otherwise the next hub would start with the settings of this one.
  ajustesPendientes() = AjustesJuego{};
  // These statics are written by inicioMenuPrincipal() and would outlive the hub.
  Tile::frameRate = 0;
  Tile::escalaDefault = 1;
}

Game::Game(const AjustesJuego& ajustes) : Configuracion(ajustes.configuracion) {
  // `system` already holds the run's target, copied by the base class. It is checked before the
  // sheets are loaded, so a mistyped target fails at once.
  if (!sistemaValido(system))
    throw std::invalid_argument("Unknown target system \"" + system +
                                "\" (MOBILE, BROWSER, PC_DEBUG or PC_RELEASE)");
  std::string carpeta = ajustes.assetDir.empty() ? std::string(BRAKMOOR_ASSET_DIR) : ajustes.assetDir;
  carpeta = (std::filesystem::path(carpeta) / "sheets").string();
  for (const hojas::Hoja& h : hojas::HOJAS) this->*campoDe(h.campo) = EstructuraSprites::cargar(carpeta, h);

  isIOS = ajustes.fabricante.find("iOS") != std::string::npos;
  isAndroid = ajustes.fabricante.find("Android") != std::string::npos;
  forzarVista640x960 = system == "PC_RELEASE";
  // Comes after the platform flags, because each option works out its initial value from the hub
  // itself.
  opciones = opcionesGuardadas();
  for (const auto& o : opciones) o.poner(*this, o.inicial(*this));
}

Game::~Game() {
  conexiones_.clear();
  // MAIN is shared and may outlive the hub. Its back pointer is cleared only if it still points
  // here, so a MAIN already handed to another hub keeps that one.
  if (MAIN && MAIN->game == this) MAIN->game = nullptr;
}

// Looks the field up by name on each call. The reference is to a member of the hub, so it is valid
// only as long as the hub is.
const EstructuraSpritesPtr& Game::hoja(hojas::IdHoja id) const {
  return this->*campoDe(hojas::hoja(id).campo);
}

// ---- Start-up ---------------------------------------------------------------------------------

void Game::paso(const std::string& nombre) {
  // Callers report a step before running it, so after a failure the last name heard tells how far
  // the start-up got.
  if (alPasoDeArranque) alPasoDeArranque(nombre);
}

void Game::inicio() {
  if (!STAGE || !MAIN) throw std::logic_error("Game::inicio: STAGE and MAIN must be set first");
  paso("setListenersActivos");
  setListenersActivos();
  paso("setVersion");
  setVersion();
  TextoContador::prepararFuente();
  paso("inicioMenuPrincipal");
  inicioMenuPrincipal();
}

void Game::setListenersActivos() {
  conexiones_.push_back(STAGE->addEventListener(plat::EventType::Deactivate, {this, "focoPerdido"},
                          [this](plat::Event& e) { focoPerdido(&e); }));
  conexiones_.push_back(STAGE->addEventListener(plat::EventType::Activate, {this, "focoGanado"},
                          [this](plat::Event& e) { focoGanado(&e); }));

  if (MASTER == 0 && system == "PC_DEBUG") {
    // Any frame-rate monitor serves: a label with the stage's rate.
    auto stats = std::make_shared<plat::Sprite>();
    // handleAdded() finds the label by this name to keep it in front.
    stats->name = "stats";
    auto texto = std::make_shared<plat::TextField>();
    plat::TextFormat f;
    f.font = fuente.fontName;
    f.size = 12;
    f.color = 0x00FF00;
    texto->setTextFormat(f);
    texto->setAutoSize(plat::AutoSize::Left);
    texto->setText("FPS " + std::to_string(static_cast<int>(STAGE->frameRate())));
    stats->addChild(texto);
    stats->scaleX = stats->scaleY = 2;
    stats->x = -stats->width();
    MAIN->addChild(stats);
  }

  if (RELEASE_TO_MANUFACTURING == 0) {
    auto display = std::make_shared<plat::Sprite>();
    if (MASTER == 1) display->visible = false;
    plat::TextFormat f;
    f.font = "_typewritter";
    f.size = 20;
    f.color = 0xFF0000;
    // Until a display is set the trace ignores its calls, so with RELEASE_TO_MANUFACTURING at 1
    // the customTrace calls throughout the game cost almost nothing.
    ctrace.customTrace_display = display;
    ctrace.customTrace_formato = f;
    if (esMovil()) {
      display->x = WIDTHAPP - 400;
      display->y = AREA_Y1 + MAIN->version_txt->height();
    } else {
      display->x = -400;
      display->y = 210;
    }
    MAIN->addChild(display);
    conexiones_.push_back(
        STAGE->frames().subscribe({this, "showCustomTrace"}, [this] { ctrace.showCustomTrace(); }));
  }
}

void Game::setVersion() {
  auto& label = MAIN->version_txt;
  label->setText(version);
  label->x = 452;
  label->y = 2;
  if (RELEASE_TO_MANUFACTURING == 0) {
    conexiones_.push_back(label->addEventListener(plat::EventType::MouseUp, {this, "toggleCtraceDisplay"},
                            [this](plat::Event& e) { toggleCtraceDisplay(&e); }));
    conexiones_.push_back(MAIN->addEventListener(plat::EventType::Added, {this, "handleAdded"},
                           [this](plat::Event& e) { handleAdded(&e); }, true));
  }
  // "v1.0.2" begins with "v1", so its label is hidden in a development build too; a "v0" version
  // shows it there.
  if (RELEASE_TO_MANUFACTURING == 1 || version.substr(0, 2) != "v0") label->visible = false;
}

// The order matters: the save is loaded before the language is chosen, the frame rate is settled
// before the tiles copy it, and the language file is read before the menus are made.
void Game::inicioMenuPrincipal() {
  paso("loadGame");
  loadGame();

  paso("frameRate");
  if (esMovil() || system == "MOBILE") {
    STAGE->setFrameRate(20);
    VELOCIDAD_INICIAL_BOLA = 16;
    INCREMENTO_VELOCIDAD_BOLA = 1;
  }

  paso("onResizeWindow");
  // The stage is top-left and never scales by itself; the game fits MAIN on every resize.
  conexiones_.push_back(STAGE->addEventListener(plat::EventType::Resize, {this, "onResizeWindow"},
                          [this](plat::Event& e) { onResizeWindow(&e); }));

  paso("checkScreenSettings");
  checkScreenSettings(true, true);

  paso("Tile");
  // A copy, not a link: a later change of the stage's rate does not reach the tiles by itself.
  Tile::frameRate = STAGE->frameRate();
  Tile::escalaDefault = 3;

  paso("idioma");
  // The device language is passed as a function, so it is asked for only when no usable name was
  // saved.
  Idioma::idioma = elegirIdioma(Idioma::idioma, [] { return Idioma::idiomaLocalSoportado(); });
  paso("loadLanguageFile");
  Idioma::loadLanguageFile();

  paso("menus");
  // Menus set beforehand are kept. With neither menus nor a factory, the start-up still completes
  // but opens no menu.
  if (!menus && PuertoMenus::fabrica) menus = PuertoMenus::fabrica();

  paso("trazas");
  customTraceConsole("---isIOS=" + textoBool(isIOS));
  customTraceConsole("---isAndroid=" + textoBool(isAndroid));

  paso("Extension_StartLoadingsAdsFromServer");
  if (esMovil()) Extension_StartLoadingsAdsFromServer();

  paso("gotoMenuPrincipal");
  if (menus) menus->gotoMenuPrincipal();
}

std::string Game::elegirIdioma(const std::string& guardado,
                               const std::function<std::string()>& idiomaLocalSoportado) const {
  // A forced language wins over the saved one and is not checked against the switches.
  if (!FORCE_UNIQUE_INITIAL_LANGUAGE.empty()) return FORCE_UNIQUE_INITIAL_LANGUAGE;
  const std::array<std::pair<const char*, int>, 6> switches{{
      {"English", LANGUAGE_ENGLISH_AVAILABLE},
      {"German", LANGUAGE_GERMAN_AVAILABLE},
      {"Spanish", LANGUAGE_SPANISH_AVAILABLE},
      {"Chinese", LANGUAGE_CHINESE_AVAILABLE},
      {"Japanese", LANGUAGE_JAPANESE_AVAILABLE},
      {"Korean", LANGUAGE_KOREAN_AVAILABLE},
  }};
  std::string idioma = guardado;
  // A saved name that is none of the six (damaged or hand-edited) counts as nothing saved, so the
  // normal choice runs and the next save stores a real one.
  bool conocido = false;
  for (auto& [nombre, activo] : switches) conocido = conocido || idioma == nombre;
  if (!conocido) idioma.clear();
  if (idioma.empty() && idiomaLocalSoportado) idioma = idiomaLocalSoportado();
  for (auto& [nombre, activo] : switches) {
    // With German saved but switched off and the other five at 1, the inner loop ends on Korean.
    // If no switch is at 1 the rejected name stays, and an empty name matches nothing and is
    // returned empty.
    if (idioma != nombre || activo != 0) continue;
    // Rejected: each enabled language in turn, so the last enabled one in this order wins.
    for (auto& [otro, otroActivo] : switches)
      if (otroActivo == 1) idioma = otro;
    break;
  }
  return idioma;
}

int Game::modoAnuncios() const {
  int modo = 0;
  if (isAndroid && SPECIAL_STORE == "amazon") modo = 3;
  else if (isAndroid) modo = 2;
  else if (isIOS) modo = 1;
  // Tested last so that it overrides whatever the platform chose: an Android run for "amazon" gets
  // 3, but 0 under PC_DEBUG.
  if (system == "PC_DEBUG" || ADS_VIDEOREWARD_ACTIVE == 0) modo = 0;
  return modo;
}

void Game::Extension_StartLoadingsAdsFromServer() {
  int modo = modoAnuncios();
  customTraceConsole("Iniciamos new ADSCONTROL mode=" + std::to_string(modo));
  extension_ads = std::make_shared<ANEAdsControl>(modo);
  extension_ads->adcolony_your_ads_strategy_version = "1.0";
  // Indexed by the mode from modoAnuncios(), so the order must follow its numbers. Entry 0 holds
  // null pointers, which is why the range is checked before any of them is dereferenced.
  const std::pair<const std::string*, const std::string*> ids[] = {
      {nullptr, nullptr},
      {&ADCOLONY_APPID_IOS, &ADCOLONY_VIDEOZONE1_IOS},
      {&ADCOLONY_APPID_ANDROID_GOOGLEPLAY, &ADCOLONY_VIDEOZONE1_ANDROID_GOOGLEPLAY},
      {&ADCOLONY_APPID_ANDROID_AMAZON, &ADCOLONY_VIDEOZONE1_ANDROID_AMAZON},
  };
  if (modo >= 1 && modo <= 3) {
    extension_ads->adcolony_cur_app_id = *ids[modo].first;
    extension_ads->adcolony_cur_video_zone_array.push_back(*ids[modo].second);
  }
  // Set before Init() so that lines written during it reach the trace. The callback is static yet
  // captures this hub, so it does not go away with it; resetInstance() resets the wrapper's
  // statics for that reason.
  ANEAdsControl::consola = [this](const std::string& linea) { customTraceConsole(linea); };
  extension_ads->Init();
  // The network's events come in between frames, on the game thread.
  conexiones_.push_back(STAGE->frames().subscribe({this, "extension_ads"}, [this] {
    if (extension_ads) extension_ads->atenderEventos();
  }));
}

// ---- Focus ------------------------------------------------------------------------------------

void Game::focoPerdido(plat::Event*) {
  // Changed before the callback runs, so the callback already sees the game as inactive.
  activo = false;
  if (alPerderFocoEnJuego) alPerderFocoEnJuego();
  if (isAndroid || system == "PC_RELEASE") {
    Sonido::generalVolume = 0;
    Sonido::applyGeneralvolumeAll();
  }
}

void Game::focoGanado(plat::Event*) {
  activo = true;
  // Must stay the same condition as in focoPerdido(), or a target muted there would never get its
  // sound back. The volume returns to 1, not to the value it had before.
  if (isAndroid || system == "PC_RELEASE") {
    Sonido::generalVolume = 1;
    Sonido::applyGeneralvolumeAll();
  }
}

// ---- Development overlays and traces ------------------------------------------------------------

void Game::handleAdded(plat::Event*) {
  // Moves a direct child of MAIN to the top and ignores null or anything parented elsewhere. Each
  // call puts its object above the earlier ones, so the order of the calls below is the stacking
  // order: the version label lowest, "NoAdRect" highest.
  auto alFrente = [this](plat::DisplayObject* o) {
    if (!o || o->parent() != MAIN.get()) return;
    int ultimo = MAIN->numChildren() - 1;
    if (MAIN->getChildIndex(o) != ultimo) MAIN->setChildIndex(o, ultimo);
  };
  if (MAIN->version_txt->visible) alFrente(MAIN->version_txt.get());
  if (capaSobreTodo) alFrente(capaSobreTodo());
  alFrente(barras.get());
  if (system == "PC_DEBUG" || system == "MOBILE") alFrente(ctrace.customTrace_display.get());
  if (system == "PC_DEBUG") alFrente(MAIN->getChildByName("stats").get());
  alFrente(MAIN->getChildByName("NoAdRect").get());
}

void Game::customTrace(const std::string& key, std::optional<std::string> value, int seconds) {
  ctrace.traceValue(key, std::move(value), seconds);
}

void Game::customTraceConsole(std::optional<std::string> value) {
  ctrace.traceConsole(std::move(value));
}

void Game::toggleCtraceDisplay(plat::Event*) {
  if (ctrace.customTrace_display)
    ctrace.customTrace_display->visible = !ctrace.customTrace_display->visible;
}

nlohmann::json Game::estadoAnuncios() const {
  // Gives a JSON null when the adverts were never started, as on targets where esMovil() is false.
  if (!extension_ads) return nullptr;
  const auto& a = *extension_ads;
  return {{"modeOS", a.modeOS},
          {"ready", a.ready},
          {"adcolony_cur_video_zone_array", a.adcolony_cur_video_zone_array},
          {"numAdsAvailable", a.numAdsAvailable},
          {"numAdsDisplayedAdColony", a.numAdsDisplayedAdColony},
          {"last_ads_error", ANEAdsControl::last_ads_error},
          {"successAdAvailableCallback", bool(ANEAdsControl::successAdAvailableCallback)},
          {"successAdFinishedCallback", bool(ANEAdsControl::successAdFinishedCallback)}};
}

nlohmann::json Game::estadoDump() const {
  // Without a grid there is no live effect either.
  nlohmann::json registros =
      registrosEscenario ? registrosEscenario() : nlohmann::json{{"efectos_array", 0}};
  // Each inner pair starts with a string, so the JSON library builds an object and not an array. A
  // missing STAGE reads as rate 0, so the dump also works before start-up.
  return {
      {"system", system},
      {"frameRate", STAGE ? STAGE->frameRate() : 0.0},
      {"idioma", Idioma::idioma},
      {"activo", activo},
      {"isIOS", isIOS},
      {"isAndroid", isAndroid},
      {"registros", registros},
      {"nivel_actual", nivel_actual},
      {"extension_ads", estadoAnuncios()},
      {"network_working", ANECoreServices::network_working},
      {"aviso", textoAviso()},
  };
}

}  // namespace brakmoor
