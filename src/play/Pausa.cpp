/*
 * Puts the pause panel over the running level, stops the level and the sound, and then either
 * resumes them or leaves the level through a fade to black. activada says whether losing focus may
 * pause; pausar itself does not look at it, so other callers decide for themselves. pausado
 * prevents a second panel and makes reanudar do nothing when there is none. The panel lives in
 * contenedor, which is built anew for each pause.
 */
#include "play/Pausa.h"

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "play/Hud.h"
#include "play/Nivel.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace brakmoor {

namespace {

// The width is read after the text is set, since it depends on it: a text 200 wide starts 100 left
// of the centre, plus ajusteX.
std::shared_ptr<plat::TextField> textoCentrado(const std::string& s, double y, double ajusteX) {
  auto& game = Game::instance();
  auto t = std::make_shared<plat::TextField>();
  plat::TextFormat f;
  f.font = game.fuente.fontName;
  f.size = 36;
  f.color = 0xFFFFFF;
  f.align = plat::TextAlign::Center;
  t->selectable = false;
  t->setTextFormat(f);
  t->setAutoSize(plat::AutoSize::Center);
  t->setText(s);
  t->x = Configuracion::WIDTHAPP / 2.0 - t->width() / 2 + ajusteX;
  t->y = y;
  return t;
}

}  // namespace

Pausa::Pausa() : game(Game::instance()) {
  // The hub pauses through this on focus loss; it reads whichever panel the hub holds then.
  Game& g = game;
  // Captures the Game and not this, so the callback holds no pointer to a panel that may have been
  // destroyed.
  game.alPerderFocoEnJuego = [&g] {
    if (g.pausa && g.pausa->activada) g.pausa->pausar();
  };
}

Pausa::~Pausa() {
  if (contenedor) contenedor->removeFromParent();
}

void Pausa::activarPausa() {
  activada = true;
  // A focus loss while unarmed was ignored by the callback, so it is made good here.
  if (!game.activo) pausar();
}

void Pausa::desactivarPausa() { activada = false; }

void Pausa::pausar(plat::Event*) {
  if (pausado) return;
  pausado = true;
  auto nivel = game.nivel;
  if (nivel && nivel->hud && nivel->hud->interfazH) nivel->hud->cerrarListaHechizos();

  contenedor = std::make_shared<plat::Sprite>();
  if (game.MAIN) game.MAIN->addChild(contenedor);
  auto dim = plat::Shape::rect(0, 0, 640, 1136, 0x000000, 0.5);
  Sonido::pauseAll(2);

  auto titulo = textoCentrado(nivel ? nivel->tituloPausa() : std::string(), 328, 3);
  auto palabra = textoCentrado(Idioma::cogerTraduccion("pause"), 508, 0);

  auto accion = [this](Boton& b) { botonPulsado(b); };
  auto reset = std::make_shared<Boton>(game.spritesPausa, 1, accion, "reset", -1, 2);
  auto menu = std::make_shared<Boton>(game.spritesPausa, 2, accion, "menu", -1, 2);
  auto continuar = std::make_shared<Boton>(game.spritesPausa, 3, accion, "continuar", -1, 2);
  reset->x = 165;
  menu->x = 270;
  continuar->x = 375;
  reset->y = menu->y = continuar->y = 400;

  contenedor->addChild(dim);
  contenedor->addChild(titulo);
  contenedor->addChild(palabra);
  contenedor->addChild(menu);
  contenedor->addChild(continuar);
  contenedor->addChild(reset);

  if (nivel) nivel->pausarJuego();
}

// Walks a copy of the children, because killing a button may take it out of the list.
void Pausa::cerrarPantalla() {
  pausado = false;
  if (!contenedor) return;
  // Buttons are killed so that their pointer reactions go with them.
  for (auto& hijo : plat::DisplayObjectContainer::Children(contenedor->children()))
    if (auto* b = dynamic_cast<Boton*>(hijo.get())) b->kill();
  contenedor->removeFromParent();
  contenedor.reset();
}

void Pausa::reanudar(plat::Event*) {
  if (!pausado) return;
  cerrarPantalla();
  Sonido::resumeAll();
  if (auto nivel = game.nivel) {
    nivel->reanudarJuego();
    if (nivel->hud) {
      // Frees the HUD's buttons from the press that opened the pause.
      nivel->hud->botonHudPulsado = false;
      if (nivel->hud->botonPausa) nivel->hud->botonPausa->botonOverCambiarEstado(true);
    }
  }
}

void Pausa::botonPulsado(Boton& sender) {
  // Copied because cerrarPantalla kills the sender, while the name is still needed for the
  // callback below.
  const std::string nombre = sender.name;
  if (nombre == "continuar") {
    reanudar();
    if (auto nivel = game.nivel; nivel && nivel->hud && nivel->hud->botonPausa)
      nivel->hud->botonPausa->setTileIndex(-1);
    return;
  }
  // "menu" takes the end panel's map path, so both lead to the same place.
  const int paso = nombre == "reset" ? 5 : nombre == "menu" ? 6 : -1;
  if (paso < 0) return;
  // Closes the panel without resuming level or sound; the level goes straight to its final
  // transition once the screen is black.
  cerrarPantalla();
  game.eliminarContenedor();
  std::weak_ptr<Nivel> nivel = game.nivel;
  game.pantallaNegroIn(Callback(this, "finPausa" + nombre, [nivel, paso] {
    if (auto n = nivel.lock()) n->transicionFinalNivel(paso);
  }));
}

}  // namespace brakmoor
