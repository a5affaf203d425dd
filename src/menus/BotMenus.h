#pragma once
// The bot's way through the menus between levels, as a player going through the campaign takes
// it: from the main menu to the zones, into the furthest open zone not yet finished, and there
// onto the furthest level button not yet won (the furthest drawn once the zone is finished); any
// other screen goes back to the main menu.
#include <optional>
#include <string>

#include "platform/display/Geometry.h"

namespace brakmoor {

class Menus;

class BotMenus {
 public:
  // Gives the bot this way through the menus.
  static void registrar();
  // The button to press on the screen on show, or none while a fade runs or nothing is shown.
  static std::optional<std::string> botonElegido(const Menus& menus);
  // Where to press for it, in stage coordinates.
  static std::optional<plat::Point> siguientePulsacion();

  BotMenus() = delete;
};

}  // namespace brakmoor
