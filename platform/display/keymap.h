// SDL keys to Windows virtual keys and PC scan codes, and back (for injected keys).
#pragma once

#include <SDL.h>

namespace platform::display {

struct KeyCode {
  int vk = 0;
  int scanCode = 0;  // PC set-1 scan code
  bool extended = false;
};

KeyCode KeyFromSdl(const SDL_Keysym& keysym);
// False for a virtual key without an SDL key.
bool SdlFromVirtualKey(int vk, SDL_Keysym* keysym);

}  // namespace platform::display
