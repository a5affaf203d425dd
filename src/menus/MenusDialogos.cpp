// The dialogs over the menu screens: the message box with one or two buttons, the waiting window
// and the rewarded-video offer for a locked challenge. They share one window slot, one dim layer
// and the confirm and cancel actions with their data.
#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "menus/Menus.h"
#include "platform/display/Shape.h"
#include "services/ANEAdsControl.h"

namespace brakmoor {

namespace {

// Opens, fills and closes the dialogs shown over a menu screen. An opener goes through
// abrirDialogo, which closes what was open and lays down the dim layer, then places the window and
// attaches its texts and buttons. A button press returns to mensaje_confirmacionPulsado, which
// removes window and layer before running the stored action with its data string. The video offer
// adds a path that may finish later: a callback or a timer enables its button, and the end of the
// video starts the challenge. estadoOferta follows that path, and estadoDialogo reports the open
// dialog as JSON.
constexpr int kFilaVentanaMensaje = 13;  // spritesObjetosMenu
constexpr int kFilaIconoVideo = 12;      // spritesObjetosMenu
constexpr int kFilaConfirmar = 3;        // spritesPausa
constexpr int kFilaCancelar = 4;         // spritesPausa

// The zone the offer uses: the first of the wrapper's list.
std::string zonaVideo(const ANEAdsControl& a) {
  // With no zones listed the result is an empty string, so element 0 is not read from an empty
  // array.
  return a.adcolony_cur_video_zone_array.empty() ? "" : a.adcolony_cur_video_zone_array[0];
}

}  // namespace

// ---- Shared pieces ------------------------------------------------------------------------------

void Menus::abrirDialogo(const std::string& tipo, const std::string& texto) {
  // Closing comes first because it reads the old tipoDialogo to decide whether a waiting offer
  // must be dropped, and then clears it. With the new type already stored, an old offer would go
  // unnoticed and the new type would be lost. The null sender means no action runs.
  mensaje_confirmacionPulsado(nullptr);
  tipoDialogo = tipo;
  dialogoPedido = Dialogo{tipo, texto};
  // Takes every press outside the window.
  ventana_oscurecer_fondo = std::make_shared<plat::Sprite>();
  // The layer goes into MAIN here, before the caller adds the window, so the window ends up above
  // it.
  ventana_oscurecer_fondo->name = "ventana_oscurecer_fondo";
  ventana_oscurecer_fondo->addChild(plat::Shape::rect(0, 0, Game::WIDTHAPP, game->guiSize.h + 2, 0x000000, 0.5));
  game->MAIN->addChild(ventana_oscurecer_fondo);
}

// Builds the window and centres it in the area above the banner, then raises it by 100. With a 960
// high GUI, a 100 high banner and a 570 high window, y is (960 - 100 - 570) / 2 - 100 = 45. The
// window is not attached to MAIN here: each caller does that after adding its content.
void Menus::colocarVentana(const EstructuraSpritesPtr& hoja, int fila) {
  ventana = std::make_shared<SpriteTile>(hoja, fila);
  ventana->name = "ventana";
  // Without a tile the size counts as 0, which puts the window's corner, not its middle, at the
  // computed centre.
  const double w = ventana->tile ? ventana->tile->width() : 0, h = ventana->tile ? ventana->tile->height() : 0;
  ventana->x = (game->guiSize.w - w) / 2;
  ventana->y = (game->guiSize.h - game->bannerHeight - h) / 2 - 100;
}

// Returns a wrapped white text field of fixed width that the caller must add to a window; x and y
// are relative to that window.
std::shared_ptr<plat::TextField> Menus::textoDialogo(const std::string& texto, int tam, double ancho, double x,
                                                     double y, bool centrado) {
  auto t = std::make_shared<plat::TextField>();
  plat::TextFormat f;
  f.font = game->fuente.fontName;
  f.size = tam;
  f.color = 0xFFFFFF;
  if (centrado) f.align = plat::TextAlign::Center;
  t->selectable = false;
  t->setTextFormat(f);
  t->setWordWrap(true);
  t->setMultiline(true);
  t->setFieldWidth(ancho);
  t->setAutoSize(plat::AutoSize::Left);
  t->setText(texto);
  t->x = x;
  t->y = y;
  return t;
}

// The button carries no action of its own. Its handler passes the button to
// mensaje_confirmacionPulsado, which chooses the action by name, so nombre has to be "continuar"
// or "cancelar" for anything beyond closing to happen.
BotonPtr Menus::botonDialogo(const EstructuraSpritesPtr& hoja, int fila, const std::string& nombre, double x,
                             double y) {
  // The handler captures a raw this, so it first checks the weak token and does nothing once the
  // token has expired.
  std::weak_ptr<const bool> vivo = vivo_;
  auto b = std::make_shared<Boton>(hoja, uint32_t(fila),
                                   [this, vivo](Boton& sender) {
                                     if (vivo.lock()) mensaje_confirmacionPulsado(&sender);
                                   },
                                   nombre);
  b->x = x;
  b->y = y;
  return b;
}

// ---- Closing ------------------------------------------------------------------------------------

void Menus::mensaje_confirmacionPulsado(Boton* sender) {
  // The one way out for each dialog here. A null sender closes silently; a button closes and then
  // runs the action that matches its name. Calling it with nothing open is harmless, as window and
  // layer are both tested first.
  if (ventana) {
    ventana->kill();
    ventana->removeFromParent();
    ventana.reset();
  }
  if (ventana_oscurecer_fondo) {
    ventana_oscurecer_fondo->removeFromParent();
    ventana_oscurecer_fondo.reset();
  }
  if (tipoDialogo == "mensaje_selector_video_publicitario") {
    // An offer that goes, whatever closes it, no longer waits for a video.
    if (estadoOferta == "waiting") ANEAdsControl::successAdAvailableCallback = nullptr;
    // This is set before the action runs, so accepting an offer goes from "closed" to "playing"
    // when confirmacion_video_publicitario takes over.
    estadoOferta = "closed";
  }
  // Cleared before the action is called, because an action that opens another dialog stores a new
  // type here.
  tipoDialogo.clear();
  if (!sender) return;
  // The action may open another dialog, which replaces these: call copies.
  const std::string dato = _dataFuncion;
  // An empty action is skipped, so a message box without callbacks just closes.
  if (sender->name == "continuar") {
    if (Accion f = _funcionBotonConfirmacionPulsado) f(dato);
  } else if (sender->name == "cancelar") {
    if (Accion f = _funcionBotonCancelarPulsado) f(dato);
  }
}

// ---- The message box ----------------------------------------------------------------------------

void Menus::mensaje_confirmacion(const std::string& texto_mensaje, Accion funcionBotonConfirmacionPulsado,
                                 const std::string& dataFuncion, bool sePuedeCancelar,
                                 Accion funcionBotonCancelarPulsado) {
  // Opening closes the previous dialog without running its actions; the new actions and data are
  // stored afterwards and wait for the press.
  abrirDialogo("mensaje_confirmacion", texto_mensaje);
  _funcionBotonConfirmacionPulsado = std::move(funcionBotonConfirmacionPulsado);
  _funcionBotonCancelarPulsado = std::move(funcionBotonCancelarPulsado);
  _dataFuncion = dataFuncion;
  colocarVentana(game->spritesObjetosMenu, kFilaVentanaMensaje);
  ventana->addChild(textoDialogo(texto_mensaje, 28, 390, 35, 35));
  // With two buttons, confirm stands at 295 and cancel at 385; a lone confirm button takes the
  // right-hand place at 385.
  ventana->addChild(botonDialogo(game->spritesPausa, kFilaConfirmar, "continuar", sePuedeCancelar ? 295 : 385, 145));
  if (sePuedeCancelar) ventana->addChild(botonDialogo(game->spritesPausa, kFilaCancelar, "cancelar", 385, 145));
  game->MAIN->addChild(ventana);
}

// Runs after the player accepts a reset. The data is the name of the reset button that was
// pressed, as pulsadoBoton passes it on; any other string does nothing.
void Menus::confirmarAccionCritica(const std::string& dataFuncion) {
  Game& g = *game;
  if (dataFuncion == "menu_gopts_reset_save") {
    g.resetSaveGame();
    fundidoA("gotoMenuPrincipal", [this] { gotoMenuPrincipal(); });
  } else if (dataFuncion == "menu_gopts_reset_tut") {
    // The dictionary is emptied before saving so that the cleared state is what gets written and
    // then loaded again. The screen is rebuilt afterwards, which lets the reset button show its
    // disabled frame.
    g.nivel_tut_terminado_dictionary.clear();
    g.saveGame();
    g.loadGame();
    fundidoA("gotoMenuOpcionesVisuales", [this] { gotoMenuOpcionesVisuales(); });
  }
}

// ---- The waiting window -------------------------------------------------------------------------

void Menus::waiting_window() {
  // This window has no buttons, so the player cannot dismiss it: it goes through
  // kill_waiting_window or when another dialog opens.
  abrirDialogo("waiting_window", Idioma::cogerTraduccion("loading_data"));
  _funcionBotonCancelarPulsado = nullptr;
  _dataFuncion.clear();
  colocarVentana(game->spritesObjetosMenu, kFilaVentanaMensaje);
  ventana->addChild(textoDialogo(Idioma::cogerTraduccion("loading_data"), 32, 340, 35, 135));
  game->MAIN->addChild(ventana);
}

void Menus::kill_waiting_window() {
  // Removes each timer in this list, including the offer's "ad_available_test", and then closes
  // whichever dialog is open, not just a waiting window.
  game->request_waiting_time.removeAll();
  mensaje_confirmacionPulsado(nullptr);
}

// ---- The rewarded-video offer -------------------------------------------------------------------

void Menus::mensaje_selector_video_publicitario(int tipoDesafio, const std::string& texto_mensaje) {
  // Builds the offer in two steps: it first finds out whether a video can be played, then draws
  // the window with the watch button enabled or disabled to match. tipoDesafio is the challenge
  // number, 1 to 3, and travels as text in _dataFuncion until the video is confirmed.
  Game& g = *game;
  abrirDialogo("mensaje_selector_video_publicitario", texto_mensaje);
  // Adds the challenge to the recorded request, for example ":2" for the second one.
  dialogoPedido->operacion += ":" + std::to_string(tipoDesafio);
  // Both actions must be emptied before the check below, because a confirm action left from an
  // earlier dialog would make the offer look ready.
  _funcionBotonConfirmacionPulsado = nullptr;
  _funcionBotonCancelarPulsado = nullptr;
  _dataFuncion = std::to_string(tipoDesafio);
  if (g.isIOS || g.isAndroid) {
    comprobar_estado_video_publicitario();
  } else {
    // Off mobile no wrapper is asked; a timer enables the button instead. At 30 frames per second
    // the delay passed is 60.
    g.request_waiting_time.addTimer(uint32_t(g.STAGE->frameRate() * 2),
                                    llamada("ad_available_test", [this] { successAdAvailable_video_publicitario_formato(); }),
                                    "ad_available_test");
  }
  // comprobar_estado_video_publicitario sets the confirm action at once when a video is ready, so
  // its presence is the readiness test.
  const bool listo = bool(_funcionBotonConfirmacionPulsado);
  estadoOferta = listo ? "ready" : (g.isIOS || g.isAndroid) ? "waiting" : "waiting_no_wrapper";

  colocarVentana(g.spritesComprasMenu, 0);
  // The fallback size stands in when the window has no tile, so the content can still be laid out.
  const double ancho = ventana->tile ? ventana->tile->width() : 495;
  const double alto = ventana->tile ? ventana->tile->height() : 570;
  ventana->addChild(textoDialogo(texto_mensaje, 28, 390, 35, 35));
  auto icono = std::make_shared<SpriteTile>(g.spritesObjetosMenu, kFilaIconoVideo);
  icono->name = "icono_video";
  icono->tile->cambiarTile(1);
  icono->x = (ancho - icono->tile->width()) / 2;
  icono->y = 193;
  ventana->addChild(icono);
  // With a 495 wide window, x is (495 - 420) / 2 + 10 = 47.5.
  ventana->addChild(textoDialogo(Idioma::cogerTraduccion("ads_choose_election"), 28, 390, (ancho - 420) / 2 + 10,
                                 260, true));

  // The name matters twice: it selects the confirm action on a press, and
  // successAdAvailable_video_publicitario_formato uses it to find this button again.
  auto ver = botonDialogo(g.spritesObjetosMenu, 0, "continuar", 0, 340);
  ver->x = (ancho - (ver->tile ? ver->tile->width() : 0)) / 2;
  auto etiqueta = std::make_shared<plat::TextField>();
  // The label is looked up by this name when the button is enabled later and when the dialog is
  // dumped.
  etiqueta->name = "texto";
  plat::TextFormat f;
  f.font = g.fuente.fontName;
  f.size = 28;
  f.color = 0xFFFFFF;
  etiqueta->selectable = false;
  etiqueta->setTextFormat(f);
  etiqueta->setAutoSize(plat::AutoSize::Center);
  ver->addChild(etiqueta);
  ventana->addChild(ver);
  if (listo) {
    etiqueta->setText(Idioma::cogerTraduccion("ads_see_videoad"));
  } else {
    etiqueta->setText(Idioma::cogerTraduccion("loading_data"));
    // Until a video is available the button has no handler, so pressing it neither runs an action
    // nor closes the window. Frame 1 goes with this state; both are undone in
    // successAdAvailable_video_publicitario_formato.
    ver->funcion = nullptr;
    ver->setTileIndex(1);
  }
  // Measured after the text and the frame are set, since the centring depends on both sizes. The
  // label then sits 8 above the middle.
  const double alturaVer = ver->tile ? ver->tile->height() : 0, anchoVer = ver->tile ? ver->tile->width() : 0;
  etiqueta->x = (anchoVer - etiqueta->width()) / 2;
  etiqueta->y = (alturaVer - etiqueta->height()) / 2 - 8;

  // Created at 0, 0 and moved once its size is known, so that it fits into the window's bottom
  // right corner. A 90 by 90 button in a 495 by 570 window lands at 405, 480.
  auto cancelarBoton = botonDialogo(g.spritesPausa, kFilaCancelar, "cancelar", 0, 0);
  cancelarBoton->x = ancho - (cancelarBoton->tile ? cancelarBoton->tile->width() : 0);
  cancelarBoton->y = alto - (cancelarBoton->tile ? cancelarBoton->tile->height() : 0);
  ventana->addChild(cancelarBoton);
  g.MAIN->addChild(ventana);
}

// Leaves exactly one of three results: no action at all without a usable wrapper, a confirm action
// when a video is ready, or a cancel action plus an availability callback when the offer has to
// wait.
void Menus::comprobar_estado_video_publicitario() {
  auto& ads = game->extension_ads;
  // A wrapper in mode 0 shows no video and would never report its end: it counts as none.
  if (!ads || ads->GetModeOS() == 0) return;
  std::weak_ptr<const bool> vivo = vivo_;
  if (ads->CheckAdReady(zonaVideo(*ads)) == ANEAdsControl::ERROR_NONE) {
    _funcionBotonConfirmacionPulsado = [this, vivo](const std::string& d) {
      if (vivo.lock()) confirmacion_video_publicitario(d);
    };
  } else {
    _funcionBotonCancelarPulsado = [this, vivo](const std::string& d) {
      if (vivo.lock()) cancelacion_video_publicitario(d);
    };
    // The callback is static in ANEAdsControl and can outlast this offer, hence the token check
    // here and the clearing when a waiting offer closes.
    ANEAdsControl::successAdAvailableCallback = [this, vivo] {
      if (vivo.lock()) successAdAvailable_video_publicitario();
    };
  }
}

// Completes a waiting offer. The callback is dropped first, so one offer reacts to one report, and
// the confirm action is stored before the formatting call, which reads it to set the state.
void Menus::successAdAvailable_video_publicitario() {
  ANEAdsControl::successAdAvailableCallback = nullptr;
  std::weak_ptr<const bool> vivo = vivo_;
  _funcionBotonConfirmacionPulsado = [this, vivo](const std::string& d) {
    if (vivo.lock()) confirmacion_video_publicitario(d);
  };
  successAdAvailable_video_publicitario_formato();
}

// Turns the waiting button into a usable one, reached from the availability callback or from the
// desktop timer. Each lookup may fail quietly: the dialog may have closed, or a message box may
// have replaced it, whose confirm button has no "texto" label and is therefore left alone.
void Menus::successAdAvailable_video_publicitario_formato() {
  if (!ventana) return;
  BotonPtr ver;
  for (auto& h : ventana->children())
    if (auto b = std::dynamic_pointer_cast<Boton>(h); b && b->name == "continuar") ver = b;
  if (!ver) return;
  auto etiqueta = std::dynamic_pointer_cast<plat::TextField>(ver->getChildByName("texto"));
  if (!etiqueta) return;
  etiqueta->setText(Idioma::cogerTraduccion("ads_see_videoad"));
  const double anchoVer = ver->tile ? ver->tile->width() : 0, alturaVer = ver->tile ? ver->tile->height() : 0;
  // Centred again because the new text has a different width from the loading text.
  etiqueta->x = (anchoVer - etiqueta->width()) / 2;
  etiqueta->y = (alturaVer - etiqueta->height()) / 2 - 8;
  std::weak_ptr<const bool> vivo = vivo_;
  ver->funcion = [this, vivo](Boton& sender) {
    if (vivo.lock()) mensaje_confirmacionPulsado(&sender);
  };
  ver->setTileIndex(0);
  // The desktop timer arrives without a confirm action, which gives "enabled_no_action": pressing
  // the button then just closes the window.
  estadoOferta = _funcionBotonConfirmacionPulsado ? "ready" : "enabled_no_action";
}

void Menus::cancelacion_video_publicitario(const std::string&) { ANEAdsControl::successAdAvailableCallback = nullptr; }

// Starts the video and arranges what follows it. For data "2", n is 2 and kFin[1] becomes the
// finish callback, which opens challenge 2.
void Menus::confirmacion_video_publicitario(const std::string& dataFuncion) {
  static const std::array<void (Menus::*)(), 3> kFin{&Menus::finalizamosVideoAdAccederDesafio1,
                                                    &Menus::finalizamosVideoAdAccederDesafio2,
                                                    &Menus::finalizamosVideoAdAccederDesafio3};
  int n = 0;
  try {
    n = std::stoi(dataFuncion);
  } catch (const std::logic_error&) {
    n = 0;
  }
  // Callbacks left by an earlier video are cleared first, so its ending cannot be taken for this
  // one's.
  ANEAdsControl::successAdStartCallback = nullptr;
  ANEAdsControl::successAdFinishedCallback = nullptr;
  if (n >= 1 && n <= 3) {
    std::weak_ptr<const bool> vivo = vivo_;
    auto fin = kFin[size_t(n - 1)];
    ANEAdsControl::successAdFinishedCallback = [this, vivo, fin] {
      if (vivo.lock()) (this->*fin)();
    };
  }
  ANEAdsControl::successAdPaymentCallback = nullptr;
  estadoOferta = "playing";
  Sonido::stopAll();
  // The wrapper and its zone are looked up inside the call, when it runs, rather than captured
  // now.
  game->pantallaNegroIn(llamada("PlayVideoAd", [this] {
    if (auto& ads = game->extension_ads) ads->PlayVideoAd(zonaVideo(*ads));
  }));
}

// Enters the challenge without looking at the star count. n must be 1 to 3, because it indexes
// kInicio as n - 1 unchecked.
void Menus::finalizamosVideoAdAccederDesafio(int n) {
  // Cleared so that a repeated end report does not start the challenge twice.
  ANEAdsControl::successAdFinishedCallback = nullptr;
  estadoOferta = "closed";
  static const std::array<void (Menus::*)(), 3> kInicio{&Menus::startGameChallenge1, &Menus::startGameChallenge2,
                                                       &Menus::startGameChallenge3};
  auto inicio = kInicio[size_t(n - 1)];
  fundidoA("startGameChallenge" + std::to_string(n), [this, inicio] { (this->*inicio)(); });
}

// These three take no argument so that they fit the member pointer table in
// confirmacion_video_publicitario.
void Menus::finalizamosVideoAdAccederDesafio1() { finalizamosVideoAdAccederDesafio(1); }
void Menus::finalizamosVideoAdAccederDesafio2() { finalizamosVideoAdAccederDesafio(2); }
void Menus::finalizamosVideoAdAccederDesafio3() { finalizamosVideoAdAccederDesafio(3); }

// ---- Dump ---------------------------------------------------------------------------------------

nlohmann::json Menus::estadoDialogo() const {
  // Returns JSON null when no window is open. Otherwise it sorts the window's direct children into
  // texts and buttons; other children, such as the video icon, are left out.
  if (!ventana) return nullptr;
  nlohmann::json textos = nlohmann::json::array(), botones = nlohmann::json::array();
  for (auto& h : ventana->children()) {
    if (auto t = std::dynamic_pointer_cast<plat::TextField>(h)) {
      textos.push_back(t->text());
    } else if (auto b = std::dynamic_pointer_cast<Boton>(h)) {
      auto etiqueta = std::dynamic_pointer_cast<plat::TextField>(b->getChildByName("texto"));
      // A negative fixedTileIndex is written as null. Positions add the window's own offset, and
      // "accion" is false for a watch button that is still waiting.
      botones.push_back({{"name", b->name},
                         {"frame", b->fixedTileIndex < 0 ? nlohmann::json() : nlohmann::json(b->fixedTileIndex)},
                         {"x", ventana->x + b->x},
                         {"y", ventana->y + b->y},
                         {"texto", etiqueta ? nlohmann::json(etiqueta->text()) : nlohmann::json()},
                         {"accion", bool(b->funcion)}});
    }
  }
  // "texto" is the first text field found, which is the message because the openers add it before
  // other texts.
  return {{"tipo", tipoDialogo},
          {"texto", textos.empty() ? nlohmann::json() : textos[0]},
          {"textos", textos},
          {"x", ventana->x},
          {"y", ventana->y},
          {"botones", botones},
          {"confirmacion", bool(_funcionBotonConfirmacionPulsado)},
          {"cancelacion", bool(_funcionBotonCancelarPulsado)},
          {"_dataFuncion", _dataFuncion}};
}

}  // namespace brakmoor
