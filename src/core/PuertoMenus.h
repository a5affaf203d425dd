#pragma once
// What the hub and the level reach of the menus, which are built above them: the current zone
// and the screens that start-up and the end of a level open. The menus object is the one
// implementation; it registers its factory before the game starts, and without one (a game
// built without its menus, as in the lower layers' tests) the hub makes none.
#include <cstdint>
#include <functional>
#include <memory>

namespace brakmoor {

class PuertoMenus {
 public:
  virtual ~PuertoMenus() = default;

  // The current zone, 1 to 6; 0 for no zone (a challenge or the test level). Set by the level
  // build; the way back to the map reads it.
  uint32_t mundo = 0;

  virtual void gotoMenuPrincipal() = 0;
  // The level selection of zone `mundo`.
  virtual void gotoMenuLevelSelect() = 0;
  virtual void gotoMenuDesafios() = 0;
  // The credits, which close the campaign after its last level and end on the main menu.
  virtual void mostrarCreditos() = 0;
  // Clears the current screen (a level started without a menu's button).
  virtual void limpiar() = 0;

  // Makes the menus object at start-up; empty when the game has no menus.
  static inline std::function<std::shared_ptr<PuertoMenus>()> fabrica;
};

}  // namespace brakmoor
