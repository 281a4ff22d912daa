#pragma once
// The platform's key for an SDL key (None for keys it does not know).

#include <SDL.h>

#include "platform/input/key_code.hpp"

namespace plat {

KeyCode keyCodeFromSdl(SDL_Keycode key);

}  // namespace plat
