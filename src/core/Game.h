#pragma once
// The hub: one object for the whole run, reached through Game::instance(). It holds the build
// constants, the play-area constants, the grid (made by the entities layer), the references
// to the running game, progress and options, the sprite sheets and the shared services.
//
// The class is implemented in several files: Game.cpp (creation, start-up, focus, traces, the
// development overlays), and the files of the fades and ribbons, the screen fitting and the saved
// game, which add their own operations to this class.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Configuracion.h"
#include "core/Callback.h"
#include "core/CustomTrace.h"
#include "core/EstructuraSprites.h"
#include "core/MainClip.h"
#include "core/PuertoMenus.h"
#include "core/MultiTimer.h"
#include "core/OpcionGuardada.h"
#include "platform/Stage.h"
#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace plat {
class SharedObject;
}

namespace brakmoor {

class Nivel;
class Pausa;
class PuertoNivel;
class Boss;
class Escenario;
class ANEAdsControl;

// The embedded pixel font; every text uses its name.
struct Fuente {
  std::string fontName = "fuente";
};

// What a run gives the hub before it is created.
struct AjustesJuego {
  Configuracion configuracion;
  std::string fabricante = "Linux";  // the device's manufacturer text
  std::string assetDir;              // folder holding sheets/; empty: the build's asset folder
};

class Game : public Configuracion {
 public:
  // The hub; the first access creates it with the prepared settings. Asked for many times a
  // frame, so the look-up is inline.
  static Game& instance() { return instancia_ ? *instancia_ : crearInstancia(); }
  static bool hasInstance() { return instancia_ != nullptr; }
  // Settings used by the next creation of the hub.
  static void prepararInstancia(AjustesJuego ajustes);
  // Tears the hub down (tests): listeners, timers, the trace and the grid (its objects and the
  // boss's values) go with it, the tile statics are reset; the next instance() builds a fresh one.
  static void resetInstance();

  explicit Game(const AjustesJuego& ajustes);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- Play-area constants -------------------------------------------------------------------
  uint32_t AREA_X1 = 8;
  uint32_t AREA_X2 = 632;
  uint32_t AREA_Y1 = 12;
  uint32_t AREA_Y2 = 890;
  static constexpr int ANCHO_CASILLA = 69;
  static constexpr double NCOLUMNAS = 9;
  static constexpr double NFILAS = 9;
  static constexpr double VIDAS_INICIALES = 5;
  double VELOCIDAD_INICIAL_BOLA = 18;
  double INCREMENTO_VELOCIDAD_BOLA = 1.2;
  static constexpr uint32_t YDIST_TABLA = 700;
  static constexpr double NSEGUNDOSHECHIZOS = 10;

  // ---- Grid and registries --------------------------------------------------------------------
  // The 81 cells and the registries of live objects, with their queries (entities/Escenario.h).
  // Core cannot see the objects they hold, so the entities layer makes it (Escenario::de) and a
  // level's teardown empties it; the rest of the code reaches it as game.escenario.
  std::shared_ptr<Escenario> escenario;
  // Every registry's size for the hub's dump, lent by the grid when it is made.
  std::function<nlohmann::json()> registrosEscenario;

  // ---- References to the running game ---------------------------------------------------------
  std::shared_ptr<PuertoMenus> menus;  // the menus object (menus/Menus.h), made at start-up
  // The running level. Set it through ponerNivel, which also hands the entities its port.
  std::shared_ptr<Nivel> nivel;
  std::shared_ptr<Pausa> pausa;
  std::shared_ptr<Boss> boss;
  std::shared_ptr<plat::Sprite> contenedor;
  std::shared_ptr<MainClip> MAIN;
  std::shared_ptr<plat::Stage> STAGE;
  // The definition of the level last started through the level entry: where "map" leads in a
  // game without its menus (the next-level chain does not change it).
  std::function<void(Nivel&)> nivelElegido;

  // Makes `nivel` the running level (or none). N derives from PuertoNivel, which the hub keeps
  // without seeing how: core knows neither class.
  template <class N>
  void ponerNivel(std::shared_ptr<N> n) {
    puertoNivel_ = n.get();
    duenoPuerto_ = n;
    nivel = std::move(n);
  }
  // The running level's port; null without a level, or when `nivel` was set some other way.
  PuertoNivel* puertoNivel() const;
  // The same port sharing the level's ownership, for a handle that must not outlive it.
  std::shared_ptr<PuertoNivel> puertoNivelCompartido() const;

  // ---- What the play layer lends the hub (core sees none of its classes) -----------------------
  // Focus lost: the pause panel pauses the game when it is active. Empty outside play.
  std::function<void()> alPerderFocoEnJuego;
  // A layer that must stay above the rest of MAIN (the open spells list), or null.
  std::function<plat::DisplayObject*()> capaSobreTodo;

  // ---- Services and flags ---------------------------------------------------------------------
  Fuente fuente;
  CustomTrace ctrace;
  MultiTimer request_waiting_time;
  std::shared_ptr<ANEAdsControl> extension_ads;
  bool activo = true;
  bool isIOS = false;
  bool isAndroid = false;
  bool loading_menu_is_complete = false;

  // ---- Screen fitting ------------------------------------------------------------------------
  plat::Rect deviceSize;
  double ratio = 0;
  plat::Rect guiSize{0, 0, 640, 960};
  double appScale = 1;
  plat::Rect appScaledSize;
  double appLeftOffset = 0;
  double appTopOffset = 0;
  int bannerHeight = 100;
  bool forzarVista640x960 = false;
  bool forzarStrechToScreen = false;
  std::shared_ptr<plat::Sprite> barras;
  std::shared_ptr<plat::Shape> noBannerRectangle;

  // ---- Screen fitting operations (GamePantalla.cpp) -------------------------------------------
  // The set-up for the menus (activarBanner true) or play (false); llamadaInicial only at start-up.
  void checkScreenSettings(bool activarBanner, bool llamadaInicial);
  // Fits MAIN to the stage; the stage's resize handler, also called directly to re-fit.
  void onResizeWindow(plat::Event* event = nullptr);
  // The fit, for the headless dump.
  nlohmann::json estadoPantalla() const;

  // ---- Fades, ribbons, titles and clock text (GameTransiciones.cpp) ---------------------------
  // Every listener is a callback that carries its own arguments; an empty one is "none".
  // animDelay is whole seconds (a fraction is cut); tiempo and delays are real seconds.
  void pantallaNegroIn(Callback listener = {}, double animDelay = 0, double tiempo = 0.3);
  void pantallaNegroOut(Callback listener = {}, double animDelay = 0, double tiempo = 0.3);
  void eliminarContenedor();
  void crearCinta(double alto, Callback listener = {});
  void crearTitulo(const std::string& texto, double alto, double posDesdeElCentroY,
                   Callback listener = {});
  void ocultarTitulo(double delay = 0, Callback listener = {});
  void ocultarCinta(Callback listener = {});
  void transicionCinta(const std::string& texto, Callback listener = {}, uint32_t ID = 0);
  void pausarTransiciones();
  void reanudarTransiciones();
  // "mm:ss" of a frame count at the stage frame rate; minutes are not limited to two digits.
  std::string formatearReloj(double frames) const;
  // A short notice on a ribbon near the top, over everything, gone after a few seconds.
  void mostrarAviso(const std::string& texto);

  // ---- Progress and options (mirrored by the saved game) --------------------------------------
  int nivel_actual = 0;
  int nivel_actual_terminado = 0;
  int nivel_actual_terminado_zona1 = 0;
  int nivel_actual_terminado_zona2 = 0;
  int nivel_actual_terminado_zona3 = 0;
  int nivel_actual_terminado_zona4 = 0;
  int nivel_actual_terminado_zona5 = 0;
  int nivel_actual_terminado_zona6 = 0;
  int general_rating_message_status = 0;
  int general_banner_times_displayed = 0;
  std::map<int, int> nivel_num_estrellas_dictionary;
  std::map<int, int> nivel_id_hechizos_conseguidos_dictionary;
  std::map<int, int> nivel_tut_terminado_dictionary;
  static constexpr double MODIFICADORVOLUMENMUSICA_INICIAL = 0.4;
  static constexpr double MODIFICADORVOLUMENEFECTOS_INICIAL = 0.6;
  // The player's options: their keys, first-run values and buttons are the rows of `opciones`,
  // which set them when the hub is made and on every load.
  bool opciones_musica_activada{};
  bool opciones_efectos_activados{};
  double opciones_volumen_musica{};
  double opciones_volumen_efectos{};
  bool opciones_magicbright_activado{};
  bool opciones_expandedmode_activado{};
  bool opciones_showbosslife_activado{};
  bool opciones_bouncesounds_activado{};
  bool opciones_smartmagicb_activado{};
  bool opciones_showtutinfo_activado{};
  bool opciones_tutnorepeat_activado{};
  bool opciones_smartpointer_activado{};
  bool opciones_line9danger_activado{};
  bool opciones_detailedaims_activado{};
  // The saved options (core/OpcionGuardada.h): the game's table; a test may lend a longer one.
  std::span<const OpcionGuardada> opciones;

  // ---- Saved game and progress queries (GameGuardado.cpp) -------------------------------------
  static constexpr const char* NOMBRE_PARTIDA_GUARDADA = "/brakmoor_savefile.sav";
  // Raises the finished-level marks for nivel_actual, writes every key and flushes. False when
  // the save was not written or failed at once; during play it is written on the writer's thread
  // and its failure is told on the next frame. The fields keep their values either way.
  bool saveGame();
  void loadGame();
  void resetSaveGame();
  void guardarVersion();
  void update_10000_to_10001();
  void update_10001_to_10002();
  // Flushes the saved game. The first failure is told on stderr and on screen (with the folder);
  // later ones stay quiet until a flush works again.
  bool volcarGuardado();
  bool guardadoFallido = false;
  // Takes what the saves that ended came to and shows the notice a failure, or the start-up,
  // calls for once the language and the first screen exist: after each flush and every frame.
  void atenderGuardados();
  // The key of the notice's text waiting for a screen; empty when none.
  std::string avisoGuardadoPendiente;
  // The text of the notice on screen, or null, for the dump.
  nlohmann::json textoAviso() const;
  int check_world_level(int zona) const;
  int num_total_stars() const;
  int max_id_hechizo_conseguido() const;
  bool checkPlayerHasFinishedTheGame() const;
  // Progress, options and language, for the headless dump.
  nlohmann::json estadoGuardado() const;

 private:
  // Once a run: a save that is not written (another copy holds it, the file may not be read, the
  // folder takes no file) is told on screen as soon as there is one.
  void avisarArranqueGuardado(const plat::SharedObject& so);
  bool avisoArranqueDado = false;

 public:

  // ---- Sprite sheets (decoded once, at creation) ----------------------------------------------
  EstructuraSpritesPtr spritesBoss;
  EstructuraSpritesPtr spritesBolaExplosion;
  EstructuraSpritesPtr spritesIconosFeedback;
  EstructuraSpritesPtr spritesMago;
  EstructuraSpritesPtr spritesObjetosHabilidad;
  EstructuraSpritesPtr spritesTablaPorteadores;
  EstructuraSpritesPtr spritesProyectilesParticulas;
  EstructuraSpritesPtr spritesObjetosMenu;
  EstructuraSpritesPtr spritesFondoMenu;
  EstructuraSpritesPtr spritesFondoMundo;
  EstructuraSpritesPtr spritesPausa;
  EstructuraSpritesPtr spritesTutorial;
  EstructuraSpritesPtr spritesFondo;
  EstructuraSpritesPtr spritesComprasMenu;
  EstructuraSpritesPtr imgCredits;
  // The sheet of a table entry.
  const EstructuraSpritesPtr& hoja(hojas::IdHoja id) const;

  // ---- Start-up -------------------------------------------------------------------------------
  // Called once, after STAGE and MAIN are set: setListenersActivos, setVersion,
  // inicioMenuPrincipal.
  void inicio();
  void setListenersActivos();
  void setVersion();
  void inicioMenuPrincipal();
  // Called with each start-up step's name just before the step runs (tests, diagnostics).
  std::function<void(const std::string&)> alPasoDeArranque;

  // The start-up language rule: forced language, else the given one or (when "") the device's,
  // then a language whose switch is off is replaced by the last enabled one.
  std::string elegirIdioma(const std::string& guardado,
                           const std::function<std::string()>& idiomaLocalSoportado) const;
  // Advert mode: 3 Amazon Android, 2 Android, 1 iOS, 0 otherwise or when adverts are off.
  int modoAnuncios() const;
  // The advert wrapper's part of the dump: mode, readiness, zones, counters, last error and
  // which of the offer's callbacks are set; null without a wrapper.
  nlohmann::json estadoAnuncios() const;

  // ---- Focus ----------------------------------------------------------------------------------
  void focoPerdido(plat::Event* event = nullptr);
  void focoGanado(plat::Event* event = nullptr);

  // ---- Debug trace ----------------------------------------------------------------------------
  void customTrace(const std::string& key, std::optional<std::string> value = std::nullopt,
                   int seconds = -1);
  void customTraceConsole(std::optional<std::string> value = std::nullopt);
  void toggleCtraceDisplay(plat::Event* event = nullptr);

  // The hub's part of the headless dump: system, frame rate, language, focus, registry sizes,
  // current level.
  nlohmann::json estadoDump() const;

 protected:
  void Extension_StartLoadingsAdsFromServer();
  // Development builds: keeps the overlays on top of MAIN after every addition inside it.
  void handleAdded(plat::Event* event = nullptr);

 private:
  void paso(const std::string& nombre);
  bool esMovil() const { return isIOS || isAndroid; }
  // Expires with the hub: tween completions that call back into it check it first.
  Vigencia vigencia_;
  // The hub's own listeners on the stage, MAIN and the version label.
  std::vector<plat::Connection> conexiones_;
  PuertoNivel* puertoNivel_ = nullptr;
  // Whose port puertoNivel_ is: compared by owner with `nivel`, so a level set directly (or
  // gone) never hands out a stale port.
  std::weak_ptr<void> duenoPuerto_;

  static Game& crearInstancia();
  // Never destroyed at exit: the hub lives to the end of the process, and tearing it down after
  // the platform's own statics are gone would touch freed memory. Tests rebuild it explicitly.
  static inline Game* instancia_ = nullptr;
};

}  // namespace brakmoor
