#pragma once
// Every menu screen of the game belongs to this one object, which the hub makes at start-up. A
// screen is the container `contenedor` of buttons, labels and decorations over its background
// `fondo_img`; every menu button is named by the language key of its label and calls the one
// dispatcher `pulsadoBoton` when it fires.
//
// The class is implemented in several files: Menus.cpp (the object, the button factory and its
// companions, the screen switch, the dump), MenusPulsado.cpp (the dispatcher), MenusCampania.cpp
// (main menu, zone and level selection, level start, credits entry) and MenusOpciones.cpp
// (challenges, options, language, the option screens, comics and the campaign's end) and
// MenusCreditos.cpp (the scrolling credits).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Boton.h"
#include "core/PuertoMenus.h"
#include "core/SpriteTile.h"
#include "menus/BotonesMundo.h"
#include "platform/Connection.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace brakmoor {

class Game;

class Menus : public PuertoMenus {
 public:
  Menus();
  ~Menus() override;
  Menus(const Menus&) = delete;
  Menus& operator=(const Menus&) = delete;

  // Makes this class the hub's menus (start-up creates them) and lets the bot find its way
  // through the screens.
  static void registrar();

  // A fixed frame's value when the button has none or does not exist.
  static constexpr uint32_t SIN_FOTOGRAMA = 4294967295u;

  // ---- State -----------------------------------------------------------------------------------
  Game* game;
  std::shared_ptr<plat::Sprite> contenedor;
  SpriteTilePtr fondo_img;
  SpriteTilePtr ventana;
  std::shared_ptr<plat::Sprite> ventana_oscurecer_fondo;
  std::function<void(const std::string&)> _funcionBotonConfirmacionPulsado;
  std::function<void(const std::string&)> _funcionBotonCancelarPulsado;
  std::string _dataFuncion;
  static constexpr int separacion_b_opc = 212;
  static constexpr int separacion_b_opc_sonido = 164;
  std::shared_ptr<plat::Sprite> contenedorCreditos;
  std::shared_ptr<plat::Sprite> contenedorCreditosEstudio;
  // The builder of the screen on show ("" before the first), for the dump and the bot.
  std::string pantalla;

  // ---- Buttons (Menus.cpp) ---------------------------------------------------------------------
  // especial: 0 plain, 1 option row, 2 volume row, 3 plain with a lock mark.
  BotonPtr crearBoton(const std::string& nombre, int posX, int posY, uint32_t indexGrafico = 0,
                      bool hayTexto = true, int especial = 0);
  // Fixes the frame of the named button (moving it where posX, posY are not -1), or makes an
  // image button of that name showing the frame.
  void asignarIndexBoton(const std::string& nombre, uint32_t indexTile = 0,
                         uint32_t indexGrafico = 0, int posX = -1, int posY = -1);
  // The named button's fixed frame; SIN_FOTOGRAMA when it is missing or has none.
  uint32_t getIndexTileBoton(const std::string& nombre) const;
  // The stars of a level button ("nivel_" and its number).
  void anadirDatos(const std::string& nombre, int posX, int posY);
  // The label a button of that name shows.
  static std::string textoBoton(const std::string& nombre);
  // The named button in contenedor, or none.
  BotonPtr boton(const std::string& nombre) const;

  // ---- Screen switch (Menus.cpp) ---------------------------------------------------------------
  void limpiar() override;
  void siguienteMenu(const std::function<void()>& funcionSiguiente);
  // Fades to black, then siguienteMenu with the builder (the dispatcher's "fade to").
  void fundidoA(const std::string& nombre, std::function<void()> constructor);
  // How many times each builder ran at the end of its fade, for the dump and tests.
  std::map<std::string, int> transiciones;

  // ---- The dispatcher (MenusPulsado.cpp) -------------------------------------------------------
  void pulsadoBoton(Boton& sender);

  // ---- Campaign road (MenusCampania.cpp) -------------------------------------------------------
  void musicaMenu();
  void gotoMenuPrincipal() override;
  void gotoMenuWorldSelect();
  void gotoMenuLevelSelect() override;
  void gotoMenuCreditos();
  void startGame(int nivel = 0);
  void startGameDebug();
  void startGameChallenge1();
  void startGameChallenge2();
  void startGameChallenge3();
  void create_NumLevelInfo(const std::string& str, int posX, int posY, uint32_t color_formato);
  void create_MapStarsCounter(const std::string& str, int posX, int posY, uint32_t color_formato);
  int calculate_num_estrellas(int world) const;
  static int calculate_max_num_estrellas(int world);
  static int calculate_max_levels(int world);
  // The background top of the main menu and the zone maps: 0 on a 1136-high screen, -76 on a
  // 960-high one.
  int arribaFondo() const;

  // Level button positions on each zone's map, in level order.
  static std::span<const mapas::PosBoton> botonesMundo(int zona) { return mapas::botonesMundo(zona); }

  // ---- Challenges, options and language (MenusOpciones.cpp) ------------------------------------
  void gotoMenuDesafios() override;
  void gotoMenuOpciones();
  void gotoMenuLanguage();
  void gotoMenuOpcionesVisuales();
  void gotoMenuOpcionesGenerales();
  void setMusicAndEffects();
  void gotoComic(const std::string& id_comicStr = "00");
  void presentacionFinalJuego();

  // ---- Screens of later work: each holds its one seam ------------------------------------------
  // ---- Dialogs and the rewarded-video offer (MenusDialogos.cpp) ---------------------------------
  // One window slot and one dim layer: every dialog removes the one on screen first.
  using Accion = std::function<void(const std::string&)>;
  void mensaje_confirmacion(const std::string& texto_mensaje, Accion funcionBotonConfirmacionPulsado = {},
                            const std::string& dataFuncion = "", bool sePuedeCancelar = false,
                            Accion funcionBotonCancelarPulsado = {});
  // The action of every dialog button; null closes the dialog on screen.
  void mensaje_confirmacionPulsado(Boton* sender);
  void confirmarAccionCritica(const std::string& dataFuncion);
  void waiting_window();
  void kill_waiting_window();
  void mensaje_selector_video_publicitario(int tipoDesafio, const std::string& texto_mensaje);
  void comprobar_estado_video_publicitario();
  void successAdAvailable_video_publicitario();
  void successAdAvailable_video_publicitario_formato();
  void cancelacion_video_publicitario(const std::string& dataFuncion);
  void confirmacion_video_publicitario(const std::string& dataFuncion);
  void finalizamosVideoAdAccederDesafio1();
  void finalizamosVideoAdAccederDesafio2();
  void finalizamosVideoAdAccederDesafio3();
  // The open dialog's kind ("" when none): "mensaje_confirmacion", "waiting_window" or
  // "mensaje_selector_video_publicitario".
  std::string tipoDialogo;
  // Where the offer stands: "waiting", "waiting_no_wrapper", "ready", "enabled_no_action",
  // "playing", "closed"; "" before any offer.
  std::string estadoOferta;
  // The last dialog opened (operation and text), kept after it closes.
  struct Dialogo {
    std::string operacion;
    std::string texto;
  };
  std::optional<Dialogo> dialogoPedido;
  // The open dialog for the dump: kind, texts, buttons with frame, place, label and whether they
  // act, which actions are set and their data; null when none is open.
  nlohmann::json estadoDialogo() const;

  // ---- Credits (MenusCreditos.cpp) -------------------------------------------------------------
  void mostrarCreditos() override;
  // Lays out section `apartado` (0 to 6) from its top posY; gives the bottom of its last name.
  double insertarCredito(int apartado, const std::string& titulo, const std::vector<std::string>& nombres,
                         uint32_t posY);
  // Any release on the stage or the credits leaves for the main menu, once.
  void botonSalirCreditosPulsado();
  // After the leaving fade: the picture fitted for the menus, then the screen change to irA.
  void pantallaActivarBannerGoto(const std::function<void()>& irA = nullptr);

  // The screen for the headless dump: builder, zone, buttons with frame, place and label, the
  // stars and texts beside them, the open dialog.
  nlohmann::json estadoDump() const;

 private:
  void filaOpcion(const std::string& clave, int y);
  void filaVolumen(const std::string& clave, int y);
  void botonAtras(const std::string& nombre);
  void flechaAyuda(double x, double y);
  // Makes contenedor, on top of MAIN, when there is none.
  void asegurarContenedor();
  // A builder's first step: the screen's name, contenedor, and the background of that sheet row
  // (none without a sheet) beneath everything, its top at y.
  void abrirPantalla(const std::string& nombre, const EstructuraSpritesPtr& hoja, int fila, int y = 0);
  // The three challenge starts.
  void empezarDesafio(int n);
  // Dialog pieces (MenusDialogos.cpp): the slot cleared and the dim layer added; the window
  // picture placed; a white text of the pixel font; a button calling mensaje_confirmacionPulsado.
  void abrirDialogo(const std::string& tipo, const std::string& texto);
  void colocarVentana(const EstructuraSpritesPtr& hoja, int fila);
  std::shared_ptr<plat::TextField> textoDialogo(const std::string& texto, int tam, double ancho, double x,
                                                double y, bool centrado = false);
  BotonPtr botonDialogo(const EstructuraSpritesPtr& hoja, int fila, const std::string& nombre, double x, double y);
  void finalizamosVideoAdAccederDesafio(int n);
  // A fade with a callback that does nothing once the menus are gone.
  Callback llamada(const std::string& op, std::function<void()> f) const;
  // The credits layers for the dump (null without them), and their clean-up with the screen.
  nlohmann::json estadoCreditos() const;
  void quitarCreditos();
  plat::Connection salirCreditosEscenario_, salirCreditosCapa_;
  std::shared_ptr<const bool> vivo_ = std::make_shared<const bool>(true);
};

}  // namespace brakmoor
