// The overlay effects of the hub: fades to black and back, the ribbon, the sliding title, the
// four-step ribbon announcement, and the clock text.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {

constexpr double kTiempoEfecto = 0.3;  // every ribbon and title tween
constexpr double kPausaTitulo = 0.7;   // the title rests on the ribbon this long
constexpr double kAltoCinta = 80;
constexpr double kAltoAviso = 120;    // the notice ribbon's top, below the heads-up display
constexpr double kMargenAviso = 20;
constexpr int kLetraAviso = 22;
constexpr double kLecturaAviso = 5;   // seconds the notice stays

// A whole, non-negative number of seconds.
double segundosEnteros(double s) { return s > 0 ? std::trunc(s) : 0; }

// The completion holds the tweened object, so a chain goes on even when the object has been
// detached meanwhile (the tween engine itself keeps targets only weakly).
std::function<void()> alTerminar(plat::DisplayObjectPtr objetivo, std::function<void()> f) {
  return [objetivo = std::move(objetivo), f = std::move(f)] { f(); };
}

}  // namespace

void Game::pantallaNegroIn(Callback listener, double animDelay, double tiempo) {
  if (!contenedor) {
    contenedor = std::make_shared<plat::Sprite>();
    MAIN->addChild(contenedor);
  }
  // The listener may remove or replace the container; the screen goes to this one regardless.
  auto destino = contenedor;
  auto negro = plat::Shape::rect(0, 0, 640, 1136, 0x000000);
  if (tiempo > 0) {
    negro->alpha = 0;
    plat::TargetTweens::add(negro, {.alpha = 1}, tiempo, segundosEnteros(animDelay),
                       plat::Transition::Linear, alTerminar(negro, [listener] { listener(); }));
  } else {
    negro->alpha = 0.2;
    listener();
  }
  destino->addChild(negro);
}

void Game::pantallaNegroOut(Callback listener, double animDelay, double tiempo) {
  if (!contenedor) return;
  MAIN->addChild(contenedor);  // to the top of MAIN's children
  if (tiempo <= 0) {
    eliminarContenedor();
    return;
  }
  std::weak_ptr<const bool> vivo = vigencia_.testigo();
  plat::TargetTweens::add(contenedor, {.alpha = 0}, tiempo, segundosEnteros(animDelay),
                     plat::Transition::Linear,
                     alTerminar(contenedor, [this, vivo, listener] {
                       if (listener) listener();
                       else if (!vivo.expired()) eliminarContenedor();
                     }));
}

void Game::eliminarContenedor() {
  if (!contenedor || !contenedor->parent()) return;
  contenedor->removeFromParent();
  contenedor.reset();
}

void Game::crearCinta(double alto, Callback listener) {
  if (!contenedor) {
    contenedor = std::make_shared<plat::Sprite>();
    MAIN->addChild(contenedor);
  }
  auto cinta = plat::Shape::rect(0, guiSize.h / 2 - alto / 2, WIDTHAPP, alto, 0x000000, 0.8);
  cinta->name = "backIn";
  cinta->alpha = 0;
  contenedor->addChild(cinta);
  plat::TargetTweens::add(cinta, {.alpha = 1}, kTiempoEfecto, 0, plat::Transition::Linear,
                     alTerminar(cinta, [listener] { listener(); }));
}

// The title starts wholly outside the left edge and is centred vertically on the ribbon's centre
// line plus posDesdeElCentroY. The ribbon's height does not move that line.
void Game::crearTitulo(const std::string& texto, double /*alto*/, double posDesdeElCentroY,
                       Callback listener) {
  if (!contenedor) return;  // nothing to slide over
  auto titulo = std::make_shared<plat::TextField>();
  titulo->name = "tituloIn";
  titulo->selectable = false;
  plat::TextFormat formato;
  formato.font = fuente.fontName;
  formato.size = 36;
  formato.color = 0xFFFFFF;
  titulo->setTextFormat(formato);
  titulo->setAutoSize(plat::AutoSize::Center);
  titulo->setText(texto);
  titulo->x = -titulo->width();
  titulo->y = guiSize.h / 2 + posDesdeElCentroY - titulo->height() / 2;
  contenedor->addChild(titulo);
  plat::TargetTweens::add(titulo, {.x = WIDTHAPP / 2.0 - titulo->width() / 2}, kTiempoEfecto, 0,
                     plat::Transition::Linear, alTerminar(titulo, [listener] { listener(); }));
}

void Game::ocultarTitulo(double delay, Callback listener) {
  auto titulo = contenedor ? contenedor->getChildByName("tituloIn") : nullptr;
  if (!titulo) return;
  titulo->name = "tituloOut";
  plat::TargetTweens::add(titulo, {.x = WIDTHAPP + titulo->width()}, kTiempoEfecto, delay,
                     plat::Transition::Linear, alTerminar(titulo, [listener] { listener(); }));
}

void Game::ocultarCinta(Callback listener) {
  auto cinta = contenedor ? contenedor->getChildByName("backIn") : nullptr;
  if (!cinta) return;
  cinta->name = "backOut";
  std::weak_ptr<const bool> vivo = vigencia_.testigo();
  plat::TargetTweens::add(cinta, {.alpha = 0}, kTiempoEfecto, 0, plat::Transition::Linear,
                     alTerminar(cinta, [this, vivo, listener] {
                       if (listener) listener();
                       else if (!vivo.expired()) eliminarContenedor();
                     }));
}

void Game::transicionCinta(const std::string& texto, Callback listener, uint32_t ID) {
  auto siguiente = [this, texto, listener, ID] {
    return vigencia_.llamada(this, "transicionCinta",
                             [this, texto, listener, ID] { transicionCinta(texto, listener, ID + 1); });
  };
  switch (ID) {
    case 0: crearCinta(kAltoCinta, siguiente()); break;
    case 1: crearTitulo(texto, kAltoCinta, 0, siguiente()); break;
    case 2: ocultarTitulo(kPausaTitulo, siguiente()); break;
    case 3: ocultarCinta(listener); break;
    default: break;
  }
}

void Game::pausarTransiciones() {
  if (!contenedor) return;
  for (const auto& hijo : contenedor->children()) plat::TargetTweens::pause(hijo);
}

void Game::reanudarTransiciones() {
  if (!contenedor) return;
  for (const auto& hijo : contenedor->children()) plat::TargetTweens::resume(hijo);
}

void Game::mostrarAviso(const std::string& texto) {
  if (!MAIN) return;
  if (auto viejo = MAIN->getChildByName("aviso")) viejo->removeFromParent();
  auto aviso = std::make_shared<plat::Sprite>();
  aviso->name = "aviso";
  auto campo = std::make_shared<plat::TextField>();
  campo->name = "texto";
  campo->selectable = false;
  plat::TextFormat formato;
  formato.font = fuente.fontName;
  formato.size = kLetraAviso;
  formato.color = 0xFFFFFF;
  campo->setTextFormat(formato);
  campo->setFieldWidth(WIDTHAPP - 2 * kMargenAviso);
  campo->setMultiline(true);
  campo->setWordWrap(true);
  campo->setAutoSize(plat::AutoSize::Center);
  campo->setText(texto);
  campo->x = kMargenAviso;
  campo->y = kAltoAviso + kMargenAviso / 2;
  aviso->addChild(plat::Shape::rect(0, kAltoAviso, WIDTHAPP, campo->height() + kMargenAviso, 0x000000, 0.8));
  aviso->addChild(campo);
  aviso->alpha = 0;
  MAIN->addChild(aviso);
  // In, a few seconds to read, out; the chain holds the notice, so it ends even when detached.
  plat::TargetTweens::add(aviso, {.alpha = 1}, kTiempoEfecto, 0, plat::Transition::Linear,
                     alTerminar(aviso, [aviso] {
                       plat::TargetTweens::add(aviso, {.alpha = 0}, kTiempoEfecto, kLecturaAviso,
                                          plat::Transition::Linear,
                                          alTerminar(aviso, [aviso] { aviso->removeFromParent(); }));
                     }));
}

nlohmann::json Game::textoAviso() const {
  auto aviso = MAIN ? std::dynamic_pointer_cast<plat::Sprite>(MAIN->getChildByName("aviso")) : nullptr;
  auto campo = aviso ? std::dynamic_pointer_cast<plat::TextField>(aviso->getChildByName("texto")) : nullptr;
  return campo ? nlohmann::json(campo->text()) : nlohmann::json();
}

std::string Game::formatearReloj(double frames) const {
  double r = STAGE ? STAGE->frameRate() : 0;
  if (!(r > 0)) throw std::logic_error("Game - formatearReloj: no stage frame rate");
  double segundos = std::trunc(std::fmod(frames / r, 60));
  double minutos = std::trunc(frames / r / 60);
  auto dos = [](double v) {
    // Whole minutes and seconds print as integers; the float formatter only for what is not one.
    if (!std::signbit(v) && v < 1e9) {
      std::string s = std::to_string(static_cast<long>(v));
      return v < 10 ? "0" + s : s;
    }
    return fmt::format("{}{:.0f}", v < 10 ? "0" : "", v);
  };
  return dos(minutos) + ":" + dos(segundos);
}

}  // namespace brakmoor
