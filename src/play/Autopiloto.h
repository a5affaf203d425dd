#pragma once
// A bot that plays the running level through the real pointer input: it moves the pointer so
// that the board meets the lowest descending ball (or a projectile about to cross its line),
// presses and releases to launch a ball that waits on the board, casts spells through the spells
// button and its list, and so goes on after every lost life; on request it also goes on from
// the end panel. For tests, soak runs and demos.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display/Geometry.h"

namespace brakmoor {

class Nivel;

class Autopiloto {
 public:
  static void activar(bool encendido);
  static bool activo();
  // Whether the bot also goes on from the end panel: the next level after a win, else a retry;
  // and, between levels, through the menus.
  static void seguirCampania(bool seguir);
  // Where to press on the menu screen on show (stage coordinates), or none while nothing is to
  // be pressed; the menus, built above the level, give it.
  using PasoMenus = std::function<std::optional<plat::Point>()>;
  static void enMenus(PasoMenus paso);
  // One frame of play: steer, and launch when a ball waits.
  static void paso();
  // Where the board should stand for the balls in play (logical x), or none when no ball flies.
  static bool objetivo(const Nivel& nivel, double& x);

  Autopiloto() = delete;
};

}  // namespace brakmoor
