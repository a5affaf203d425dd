#pragma once
// SDL key codes to the game's key codes (platform/Stage.h's keys).
#include <SDL_keycode.h>

namespace plat {
// -1 for keys the game has no use for.
int gameKeyCode(SDL_Keycode key);
}  // namespace plat
