/*
 * Finds the next tap for the autopilot while a menu is up. registrar hands siguientePulsacion to
 * Autopiloto; that method reads the running Menus, asks botonElegido for a button name and turns
 * the button's bounds into a stage point. Nothing is remembered between calls: each choice is
 * worked out afresh from the screen's name, its drawn buttons and the stars stored in Game.
 */
#include "menus/BotMenus.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "menus/Menus.h"
#include "play/Autopiloto.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {

// Being in the dictionary is what counts, not the value: a level stored with 0 stars is won.
bool ganado(const Game& g, int nivel) { return g.nivel_num_estrellas_dictionary.count(nivel) > 0; }

bool zonaTerminada(const Game& g, int zona) {
  return ganado(g, 100 * zona + Menus::calculate_max_levels(zona));
}

// The furthest open zone not yet finished, else the furthest open one.
int zonaElegida(const Menus& m) {
  int abierta = 1;
  for (int zona = 6; zona >= 1; --zona) {
    if (m.getIndexTileBoton("mundo_0" + std::to_string(zona)) != 0) continue;
    if (!zonaTerminada(*m.game, zona)) return zona;
    // Zones are walked from 6 down, so the first finished one met is the furthest and max keeps
    // it.
    abierta = std::max(abierta, zona);
  }
  return abierta;
}

}  // namespace

void BotMenus::registrar() { Autopiloto::enMenus(&BotMenus::siguientePulsacion); }

std::optional<std::string> BotMenus::botonElegido(const Menus& m) {
  const Game& g = *m.game;
  if (!m.contenedor || g.contenedor || m.ventana) return std::nullopt;
  if (m.pantalla == "gotoMenuPrincipal") return "menu_select";
  if (m.pantalla == "gotoMenuWorldSelect") return "mundo_0" + std::to_string(zonaElegida(m));
  if (m.pantalla == "gotoMenuLevelSelect") {
    const int zona = int(m.mundo);
    if (zonaTerminada(g, zona)) {
      // Finished: on to another zone when one is open and not finished.
      for (int otra = 1; otra <= 6; ++otra)
        if (otra != zona && !zonaTerminada(g, otra) &&
            (otra == 1 || g.check_world_level(otra - 1) >= 100 * (otra - 1) + Menus::calculate_max_levels(otra - 1)))
          return "menu_select";
    }
    std::optional<std::string> elegido;
    // Walks down from the last level, skipping levels with no button, so the first one not won is
    // the furthest.
    for (int i = Menus::calculate_max_levels(zona); i >= 1; --i) {
      const std::string nombre = "nivel_" + std::to_string(100 * zona + i);
      if (!m.boton(nombre)) continue;
      if (!elegido) elegido = nombre;  // the furthest drawn
      if (!ganado(g, 100 * zona + i)) return nombre;
    }
    return elegido;
  }
  return "menu_ppal";
}

std::optional<plat::Point> BotMenus::siguientePulsacion() {
  if (!Game::hasInstance()) return std::nullopt;
  auto& g = Game::instance();
  auto* m = dynamic_cast<Menus*>(g.menus.get());
  if (!m || !g.STAGE) return std::nullopt;
  if (m->pantalla == "mostrarCreditos") {
    // The credits leave on any tap: the bot watches them roll to their end, then taps.
    if (!m->contenedorCreditos || plat::TargetTweens::isTweening(m->contenedorCreditos) ||
        (m->contenedorCreditosEstudio && plat::TargetTweens::isTweening(m->contenedorCreditosEstudio)))
      return std::nullopt;
    return plat::Point{g.STAGE->stageWidth() / 2.0, g.STAGE->stageHeight() / 2.0};
  }
  auto nombre = botonElegido(*m);
  if (!nombre) return std::nullopt;
  auto b = m->boton(*nombre);
  if (!b) return std::nullopt;
  // Bounds in the stage's own space give the right centre even if a parent is moved or scaled.
  const plat::Rect r = b->getBounds(g.STAGE.get());
  return plat::Point{r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace brakmoor
