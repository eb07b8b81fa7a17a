// GetAsyncKeyState and GetKeyState over the recorded key state.
#include "keyboard.h"

#include <windows.h>

#include <array>

namespace platform::user {
namespace {

// The toggle is kept for ordinary keys as well as lock keys.
struct KeyState {
  bool down = false;
  bool pressedSinceQuery = false;
  bool toggled = false;
};

std::array<KeyState, 256> keys;
// Set when VK_MENU goes down and cleared when a key other than Alt does. Releasing Alt leaves it
// set, so it can be read at the release.
bool altAlone = false;

bool ValidKey(int vk) { return vk > 0 && vk < 256; }

}  // namespace

bool NoteKey(int vk, bool down) {
  if (!ValidKey(vk)) return false;
  KeyState& key = keys[static_cast<size_t>(vk)];
  bool wasDown = key.down;
  // Auto-repeat reports a held key as down again; skipping those keeps one press to one toggle.
  if (down && !wasDown) {
    key.pressedSinceQuery = true;
    key.toggled = !key.toggled;
    bool altKey = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
    if (vk == VK_MENU) altAlone = true;
    if (!altKey) altAlone = false;
  }
  key.down = down;
  return wasDown;
}

bool IsKeyDown(int vk) { return ValidKey(vk) && keys[static_cast<size_t>(vk)].down; }

bool AltPressedAlone() { return altAlone; }

}  // namespace platform::user

using namespace platform::user;

SHORT WINAPI GetAsyncKeyState(int vKey) {
  if (!ValidKey(vKey)) return 0;
  KeyState& key = keys[static_cast<size_t>(vKey)];
  auto state = static_cast<uint16_t>((key.down ? 0x8000 : 0) | (key.pressedSinceQuery ? 1 : 0));
  // Reading uses up the low bit: a second call without a new press returns it clear.
  key.pressedSinceQuery = false;
  return static_cast<SHORT>(state);
}

SHORT WINAPI GetKeyState(int nVirtKey) {
  if (!ValidKey(nVirtKey)) return 0;
  const KeyState& key = keys[static_cast<size_t>(nVirtKey)];
  // The down flag is the sign bit, so callers test for a value below 0.
  return static_cast<SHORT>(static_cast<uint16_t>((key.down ? 0x8000 : 0) | (key.toggled ? 1 : 0)));
}
