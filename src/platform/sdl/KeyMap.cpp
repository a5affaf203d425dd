/*
 * Turns an SDL key symbol into the integer code the stage's key handlers take, or -1 when there is
 * none.
 */
#include "platform/sdl/KeyMap.h"

#include "platform/Stage.h"

namespace plat {

int gameKeyCode(SDL_Keycode k) {
  // SDL's letter symbols are the lowercase characters, so c, two past a, gives 'A' + 2 = 67.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  switch (k) {
    case SDLK_SPACE: return keys::SPACE;
    case SDLK_ESCAPE: return keys::ESCAPE;
    case SDLK_RETURN: return keys::ENTER;
    case SDLK_MENU:
    case SDLK_APPLICATION: return keys::MENU;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: return -1;
  }
}

}  // namespace plat
