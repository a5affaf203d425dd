/*
 * Builds the bar of counters and buttons over a level, opens the pause and the spells list from
 * it, and draws the boss's life bar. Both buttons share botonHudPulsado: each handler refuses a
 * press while it is set and sets it once its own press is accepted. The life bar hangs from
 * game.MAIN rather than from this node, so it is placed and torn down apart from the other
 * children.
 */
#include "play/Hud.h"

#include <nlohmann/json.hpp>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/TextoContador.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"
#include "play/Pausa.h"
#include "play/Placa.h"
#include "platform/SmallBlocks.h"

namespace brakmoor {

bool Hud::conHechizos() {
  // Where this is false the Hud has neither spells button nor mana counter; both pointers stay
  // null, which is why later code tests them.
  auto& g = Game::instance();
  return g.system == "PC_DEBUG" || g.nivel_actual == 0 || g.max_id_hechizo_conseguido() != 0;
}

void Hud::escribir(plat::TextField& campo, const std::string& texto) { TextoContador::escribir(campo, texto); }

std::shared_ptr<plat::TextField> Hud::contador(double px, double py, const std::string& texto) {
  auto t = plat::makeSmallShared<plat::TextField>();
  t->selectable = false;
  // The mana counter reaches over the right-hand button: presses on a counter go to what is under it.
  t->pointerTransparent = true;
  t->x = px;
  t->y = py;
  t->setTextFormat(TextoContador::formato());
  t->setAutoSize(plat::AutoSize::Center);
  t->setText(texto);
  return t;
}

Hud::Hud() : SpriteTile(Game::instance().spritesPausa, 0), game(Game::instance()) {
  // The hub keeps the running level's HUD on top while its spells list is open.
  Game& g = game;
  // The lambda captures Game and not this Hud, so it stays valid after the Hud is gone and looks
  // up the current level's HUD at each call.
  game.capaSobreTodo = [&g]() -> plat::DisplayObject* {
    return g.nivel && g.nivel->hud && g.nivel->hud->interfazH ? g.nivel->hud.get() : nullptr;
  };
  // Read once, so the button and the counter are created together; a spell won later does not add
  // them to this Hud.
  const bool hechizos = conHechizos();
  refuerzos_txt = contador(342, 9, "");
  tiempo_txt = contador(399, 66, "");
  vidas_txt = contador(453, 9, "");
  if (hechizos) mana_txt = contador(507, 66, "0");

  const double anchoBarra = tile ? tile->width() : 642;
  if (hechizos) {
    botonHechizos = plat::makeSmallShared<SpriteTile>(game.spritesPausa, 7);
    botonHechizos->tile->cambiarTile(FRAME_HECHIZOS_NO_DISPONIBLE);
    // The option swaps the two buttons' sides. On a 642 wide bar, a 90 wide button on the right
    // starts at 552.
    botonHechizos->x = game.opciones_magicbright_activado ? anchoBarra - botonHechizos->width() : 0;
  }
  botonPausa = plat::makeSmallShared<Boton>(
      game.spritesPausa, 6, [this](Boton& b) { pulsadoPausa(b); }, "pausa", -1, 2);
  botonPausa->x = game.opciones_magicbright_activado ? 0 : anchoBarra - botonPausa->width();

  addChild(botonPausa);
  if (botonHechizos) addChild(botonHechizos);
  addChild(vidas_txt);
  addChild(tiempo_txt);
  addChild(refuerzos_txt);
  if (mana_txt) {
    // Added before the counter so that the number is drawn over the plate.
    ponerPlacaMana();
    addChild(mana_txt);
  }

  if (botonHechizos) {
    auto s = Fotograma::stage();
    const bool teclas =
        game.system == "PC_DEBUG" || game.system == "PC_RELEASE" || game.isAndroid;
    if (s && teclas)
      tecla_ = s->addEventListener(plat::EventType::KeyDown, {this, "pulsadoBotonHechizosKey"},
                                   [this](plat::Event& e) { pulsadoBotonHechizosKey(e); });
    // The real event is passed on, so a press goes through the handler's guards.
    pulsacion_ = botonHechizos->addEventListener(
        plat::EventType::MouseDown, {this, "pulsadoBotonHechizos"},
        [this](plat::Event& e) { pulsadoBotonHechizos(&e); });
  }
}

Hud::~Hud() = default;

void Hud::ponerPlacaMana() {
  // The mana plate lies over the lower left corner of the right-hand button, so it is drawn here
  // rather than in the bar, with the mana crystal at its left; presses pass through it.
  constexpr double A = 3, X = 165 * A, Y = 21 * A;
  // With A = 3 the plate is 90 by 33 at (495, 63) and the crystal goes at (501, 60).
  placaMana = crearPlaca(X, Y, 30 * A, 11 * A, kPlacaPizarra);
  placaMana->pointerTransparent = true;  // the button under it takes the whole of its press area
  addChild(placaMana);
  iconoMana = Tile::crear(game.spritesPausa, 16);
  iconoMana->pointerTransparent = true;
  iconoMana->x = X + 2 * A;
  iconoMana->y = Y - A;
  addChild(iconoMana);
}

// Gives -1 when there is no spells button, so callers can tell that from frame 0.
int Hud::frameBotonHechizos() const {
  return botonHechizos && botonHechizos->tile ? botonHechizos->tile->columna : -1;
}

void Hud::frameBotonHechizos(int frame) {
  if (botonHechizos && botonHechizos->tile) botonHechizos->tile->cambiarTile(frame);
}

void Hud::pulsadoPausa(Boton&) {
  auto& pausa = game.pausa;
  auto nivel = game.nivel;
  if (botonHudPulsado || !pausa || pausa->pausado) return;
  if (nivel && nivel->tutorialInteractivoActivado) return;
  if (!pausa->activada) return;
  botonHudPulsado = true;
  botonPausa->botonOverCambiarEstado(false);
  pausa->pausar();
  botonPausa->setTileIndex(0);
}

// A null event skips the guards and opens the list at once. With an event, the list opens only
// while the ball is launched, no spell is active and the pause is available but not in force.
void Hud::pulsadoBotonHechizos(plat::Event* event) {
  auto nivel = game.nivel;
  if (event) {
    if (botonHudPulsado) return;
    if (!game.pausa || !game.pausa->activada || game.pausa->pausado) return;
    if (!nivel || !nivel->bolaLanzada || nivel->hechizo_activo) return;
  }
  game.pantallaNegroIn({}, 0, 0);
  interfazH = std::make_shared<InterfazHechizos>();
  interfazH->ponerIconoHechizos();
  botonHudPulsado = true;
  if (botonPausa) botonPausa->botonOverCambiarEstado(false);
  // The level is tested again because the path with a null event has not checked it.
  if (nivel) nivel->pausarJuego();
}

void Hud::pulsadoBotonHechizosKey(plat::Event& event) {
  const bool tecla =
      event.keyCode == plat::keys::SPACE || (game.isAndroid && event.keyCode == plat::keys::MENU);
  if (!tecla) return;
  // A made-up press sends the key through the same guards as the pointer; a null event would
  // bypass them.
  plat::Event pulsacion{plat::EventType::MouseDown};
  pulsadoBotonHechizos(&pulsacion);
}

void Hud::cerrarListaHechizos() {
  // The local copy keeps the list alive through its own call, even if interfazH is reset
  // meanwhile.
  if (auto lista = interfazH) lista->despulsadoBotonHechizos();
  interfazH.reset();
}

void Hud::crearBarraVidaBoss() {
  if (!game.MAIN) return;
  barraVidaBossDecorado = Tile::crear(game.spritesPausa, 14);
  barraVidaBossDecorado->x = 0;
  const double alto = barraVidaBossDecorado->height();
  // With the option off, the bar takes the top and the Hud moves down by its height: for a height
  // of 24, the bar is at 0 and a Hud at 0 goes to 24. With it on, the Hud stays and the bar sits
  // just above: a Hud at 900 puts it at 876.
  if (!game.opciones_showbosslife_activado) {
    barraVidaBossDecorado->y = 0;
    y += alto;
  } else {
    barraVidaBossDecorado->y = y - alto;
  }
  heightBarraVida = static_cast<uint32_t>(alto);
  barraVidaBossPorcentaje = plat::Shape::rect(0, 0, 591, 12, 0xFF000C);
  barraVidaBossPorcentaje->x = 36;
  barraVidaBossPorcentaje->y = barraVidaBossDecorado->y + 6;
  game.MAIN->addChild(barraVidaBossDecorado);
  game.MAIN->addChild(barraVidaBossPorcentaje);
}

void Hud::actualizarVidaBoss(double vidaBoss, double vidaBossInicial) {
  // Does nothing before the bar exists; the negated test also turns away a NaN total, not just
  // zero or less.
  if (!barraVidaBossPorcentaje || !(vidaBossInicial > 0)) return;
  // The fill is drawn from its own x = 0, so it shrinks toward the left: 150 of 600 gives 0.25, or
  // 147.75 of its 591 units. Life below zero shows as empty.
  barraVidaBossPorcentaje->scaleX = std::max(0.0, vidaBoss / vidaBossInicial);
}

void Hud::kill() {
  // Leaving the parent may drop the last other owner, so this reference keeps the Hud alive until
  // the end of the method.
  auto keep = shared_from_this();
  // The listeners capture this, so they are let go before the nodes are taken apart.
  tecla_.reset();
  pulsacion_.reset();
  interfazH.reset();
  if (botonPausa) botonPausa->kill();
  if (botonHechizos) botonHechizos->kill();
  if (iconoMana) iconoMana->kill();
  SpriteTile::kill();
  if (barraVidaBossDecorado) barraVidaBossDecorado->kill();
  if (barraVidaBossPorcentaje) barraVidaBossPorcentaje->removeFromParent();
  barraVidaBossDecorado.reset();
  barraVidaBossPorcentaje.reset();
}

// Without spells, mana_txt is written as null rather than as an empty text.
nlohmann::json Hud::estadoDump() const {
  return {{"refuerzos_txt", refuerzos_txt->text()},
          {"tiempo_txt", tiempo_txt->text()},
          {"vidas_txt", vidas_txt->text()},
          {"mana_txt", mana_txt ? nlohmann::json(mana_txt->text()) : nlohmann::json()},
          {"botonHechizos", frameBotonHechizos()},
          {"botonPausaX", botonPausa->x},
          {"botonHudPulsado", botonHudPulsado},
          {"heightBarraVida", heightBarraVida},
          {"y", y}};
}

}  // namespace brakmoor
