/*
 * Starts a whole run, a single level or a challenge. arrancarPartida sets the game up and may then
 * ask for a first level or challenge, which waits behind a fade to black. When the fade calls
 * back, the menus are cleared and both kinds of start meet in startGame(Definicion), which puts a
 * new level object in the hub and fills it. The hub behind Game::instance() is the state these
 * steps share.
 */
#include "campania/ArranqueNivel.h"

#include <stdexcept>
#include <string>

#include "core/Arranque.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "entities/Escenario.h"
#include "levels/GestionObjetivos.h"
#include "campania/Campania.h"
#include "play/Autopiloto.h"
#include "play/Nivel.h"
#include "platform/Runner.h"
#include "platform/headless/Script.h"

namespace brakmoor {

bool ArranqueNivel::existeNivel(int id) { return Campania::existe(id); }

bool ArranqueNivel::definirNivel(Nivel& nivel, int id) { return Campania::definir(nivel, id); }

void ArranqueNivel::startGame(int id) {
  // The result of definirNivel is dropped here, so the number must already be known to have a
  // definition; arrancar checks that first.
  startGame([id](Nivel& n) { definirNivel(n, id); });
}

void ArranqueNivel::startGame(Definicion definicion) {
  auto& game = Game::instance();
  if (game.system == "MOBILE") game.checkScreenSettings(false, false);
  auto nivel = std::make_shared<Nivel>();
  game.ponerNivel(nivel);
  game.nivelElegido = definicion;
  std::weak_ptr<Nivel> weak = nivel;
  // The level stores this closure in itself, so it holds a weak pointer: a shared one would form a
  // cycle and the level would never be freed.
  nivel->p_set_resetear_nivel = [weak, definicion] {
    if (auto n = weak.lock()) definicion(*n);
  };
  definicion(*nivel);
  Sonido::stopChannel(0);
}

void ArranqueNivel::startGameChallenge(int n) {
  startGame([n](Nivel& nivel) {
    if (n == 1) nivel.set_Nivel_Challenge1();
    else if (n == 2) nivel.set_Nivel_Challenge2();
    else if (n == 3) nivel.set_Nivel_Challenge3();
  });
}

void ArranqueNivel::arrancarDesafio(int n) {
  // Checked before the fade, so the exception reaches the try block in arrancarPartida instead of
  // arising inside the callback.
  if (!existeDesafio(n)) throw std::invalid_argument("no challenge " + std::to_string(n));
  auto& game = Game::instance();
  game.pantallaNegroIn(Callback(&game, "startGameChallenge", [n] {
    auto& menus = Game::instance().menus;
    if (menus) menus->limpiar();
    startGameChallenge(n);
  }));
}

void ArranqueNivel::arrancar(int id) {
  // arrancarPartida passes on only numbers from 0 up, so there -1 stays on the main menu.
  if (id < 0) id = 101;
  if (!existeNivel(id))
    throw std::invalid_argument("no definition for level " + std::to_string(id));
  auto& game = Game::instance();
  game.pantallaNegroIn(Callback(&game, "startGame", [id] {
    // The screen that start-up opened goes as a level button's press would clear it.
    if (auto& menus = Game::instance().menus) menus->limpiar();
    startGame(id);
  }));
}

std::string ArranqueNivel::dondeNivel() {
  if (!Game::hasInstance()) return {};
  auto& game = Game::instance();
  auto nivel = game.nivel;
  if (!nivel) return {};
  // A challenge and the test level both run as level 0.
  if (nivel->gobj && nivel->gobj->challenge_activado != 0)
    return "challenge " + std::to_string(nivel->gobj->challenge_activado);
  const int id = game.nivel_actual;
  if (id == 0) return "test level";
  // For 512, 512 / 100 is 5 and 512 % 100 is 12, giving "level 5-12 (512)".
  return "level " + std::to_string(id / 100) + "-" + std::to_string(id % 100) + " (" + std::to_string(id) + ")";
}

void ArranqueNivel::arrancarPartida(const std::shared_ptr<plat::Stage>& stage,
                                    const plat::RunOptions& opciones) {
  arrancarJuego(stage, opciones, dondeNivel);
  // The grid from the start: the hub's dump lists its registries on the menus too.
  Escenario::actual();
  plat::setAutoplayHandler([](bool on) { Autopiloto::activar(on); });
  try {
    // A challenge wins when both are given.
    if (opciones.challenge > 0) arrancarDesafio(opciones.challenge);
    else if (opciones.level >= 0) arrancar(opciones.level);
  } catch (const std::invalid_argument& e) {
    throw plat::RunError(e.what());
  }
  Autopiloto::seguirCampania(opciones.autoplayCampaign);
  if (opciones.autoplay || opciones.autoplayCampaign) Autopiloto::activar(true);
}

}  // namespace brakmoor
