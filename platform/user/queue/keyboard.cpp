// GetAsyncKeyState (the backend's view) and GetKeyState (the message view).
#include "queue/keyboard.h"

#include <windows.h>

namespace platform::user {
namespace {

KeySnapshot current;     // the backend's view
KeySnapshot atMessage;   // as of the last input message retrieved
// Set by NoteKey when a key goes down and cleared by GetAsyncKeyState, so a press and release
// between two queries is still reported.
std::bitset<256> pressedSinceQuery;

bool ValidKey(int vk) { return vk > 0 && vk < 256; }

}  // namespace

bool NoteKey(int vk, bool down) {
  if (!ValidKey(vk)) return false;
  auto index = static_cast<size_t>(vk);
  bool wasDown = current.down[index];
  // Auto-repeat reports a held key as down again. Acting only on the change from up to down keeps
  // a held Caps Lock from flipping its toggle repeatedly.
  if (down && !wasDown) {
    pressedSinceQuery[index] = true;
    current.toggled.flip(index);
    bool altKey = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
    // Alt starts the run and any key other than an Alt key ends it: after Alt, then F, altAlone is
    // false and releasing Alt opens no menu.
    if (vk == VK_MENU) current.altAlone = true;
    if (!altKey) current.altAlone = false;
  }
  current.down[index] = down;
  return wasDown;
}

bool IsKeyDown(int vk) { return ValidKey(vk) && current.down[static_cast<size_t>(vk)]; }

KeySnapshot SnapshotKeys() { return current; }

void ApplyKeySnapshot(const KeySnapshot& snapshot) { atMessage = snapshot; }

bool AltPressedAlone() { return atMessage.altAlone; }

}  // namespace platform::user

using namespace platform::user;

SHORT WINAPI GetAsyncKeyState(int vKey) {
  if (!ValidKey(vKey)) return 0;
  auto index = static_cast<size_t>(vKey);
  // A key that is down and newly pressed gives 0x8001. Bit 15 makes the SHORT negative, so callers
  // can test for < 0.
  auto state = static_cast<uint16_t>((current.down[index] ? 0x8000 : 0) | (pressedSinceQuery[index] ? 1 : 0));
  pressedSinceQuery[index] = false;
  return static_cast<SHORT>(state);
}

SHORT WINAPI GetKeyState(int nVirtKey) {
  if (!ValidKey(nVirtKey)) return 0;
  auto index = static_cast<size_t>(nVirtKey);
  return static_cast<SHORT>(
      static_cast<uint16_t>((atMessage.down[index] ? 0x8000 : 0) | (atMessage.toggled[index] ? 1 : 0)));
}
