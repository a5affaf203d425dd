/*
 * Starts a level from its number. A request is checked first, then the level is built inside the
 * callback handed to pantallaNegroIn, and its contents come from set_Nivel_0_0 for 0 or from
 * Campania for other numbers. Game holds the new Nivel before its definition runs.
 */
#include "play/ArranqueNivel.h"

#include <stdexcept>
#include <string>

#include "core/Arranque.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "levels/Campania.h"
#include "play/Autopiloto.h"
#include "play/Nivel.h"
#include "platform/Runner.h"
#include "platform/headless/Script.h"

namespace brakmoor {

void ArranqueNivel::set_Nivel_0_0(Nivel& n) {
  n.game.nivel_actual = 0;
  n.p_set_proximo_nivel = nullptr;
  n.formacionInicial_array = {
      1, 1, 2, 1, 1, 1, 2, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1,
      0, 1, 1, 1, 0, 1, 1, 1, 0,
  };
  n.formacionRefuerzos_array = {};
  n.transicionInicioNivel();
}

bool ArranqueNivel::existeNivel(int id) { return id == 0 || Campania::existe(id); }

bool ArranqueNivel::definirNivel(Nivel& nivel, int id) {
  if (id == 0) {
    set_Nivel_0_0(nivel);
    return true;
  }
  return Campania::definir(nivel, id);
}

void ArranqueNivel::startGame(int id) {
  auto& game = Game::instance();
  if (game.system == "MOBILE") game.checkScreenSettings(false, false);
  auto nivel = std::make_shared<Nivel>();
  game.nivel = nivel;
  if (id != 0) {
    // The level stores this callback itself, so a shared_ptr here would form a cycle and keep the
    // level alive for good.
    std::weak_ptr<Nivel> weak = nivel;
    nivel->p_set_resetear_nivel = [weak, id] {
      if (auto n = weak.lock()) definirNivel(*n, id);
    };
  }
  definirNivel(*nivel, id);
  Sonido::stopChannel(0);
}

void ArranqueNivel::arrancar(int id) {
  // A negative id means no level was chosen: 101 if it is defined, else 0, which existeNivel
  // accepts unconditionally.
  if (id < 0) id = existeNivel(101) ? 101 : 0;
  if (!existeNivel(id))
    throw std::invalid_argument("no definition for level " + std::to_string(id));
  auto& game = Game::instance();
  game.pantallaNegroIn(Callback(&game, "startGame", [id] { startGame(id); }));
}

void ArranqueNivel::arrancarPartida(const std::shared_ptr<plat::Stage>& stage,
                                    const plat::RunOptions& opciones) {
  arrancarJuego(stage, opciones);
  plat::setAutoplayHandler([](bool on) { Autopiloto::activar(on); });
  try {
    // A headless run with a negative level starts none, while a run with a screen falls through to
    // arrancar's default.
    if (opciones.level >= 0 || !opciones.headless) arrancar(opciones.level);
  } catch (const std::invalid_argument& e) {
    throw plat::RunError(e.what());
  }
  if (opciones.autoplay) Autopiloto::activar(true);
}

}  // namespace brakmoor
