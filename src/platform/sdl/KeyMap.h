#pragma once
// SDL key codes to the Flash key codes the game listens for.
#include <SDL_keycode.h>

namespace plat {
// -1 for keys the game has no use for.
int flashKeyCode(SDL_Keycode key);
}  // namespace plat
