// One table of the keys that are not letters or digits; letters and digits follow SDL's
// keycodes (so the layout decides them, as on Windows).
#include "keymap.h"

#include <windows.h>

#include <cstring>

namespace platform::display {
namespace {

// Translates keys between SDL and Windows in both directions, using arithmetic for letters and
// digits and one shared table for the rest. KeyFromSdl searches the table by scancode,
// SdlFromVirtualKey by virtual key. Several rows share a virtual key, so the way back is not
// exact: it gives the first row that matches. There is only constant data here, so calls need no
// order.
struct KeyEntry {
  // KeyFromSdl matches on this field alone, so a second row with the same scancode would never be
  // reached.
  SDL_Scancode scancode;
  // Used only on the way back, to fill the keysym's sym; KeyFromSdl does not compare it.
  SDL_Keycode keycode;
  // Not unique: both Shift keys carry VK_SHIFT, and scanCode or extended tells such rows apart.
  int vk;
  int scanCode;
  // Stands for the E0 prefix, which scanCode leaves out: Enter and keypad Enter are both 0x1C and
  // differ only here.
  bool extended;
};

// Row order matters where a virtual key repeats. The search from VK_RETURN stops at the main Enter
// key, and VK_SHIFT, VK_CONTROL and VK_MENU give the left-hand keys, so keep those rows ahead of
// their twins.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE, 0x01, false},
    {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN, 0x1C, false},
    {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN, 0x1C, true},
    {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, VK_BACK, 0x0E, false},
    {SDL_SCANCODE_TAB, SDLK_TAB, VK_TAB, 0x0F, false},
    {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE, 0x39, false},
    {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, SDLK_RIGHT, VK_RIGHT, 0x4D, true},
    {SDL_SCANCODE_UP, SDLK_UP, VK_UP, 0x48, true},
    {SDL_SCANCODE_DOWN, SDLK_DOWN, VK_DOWN, 0x50, true},
    {SDL_SCANCODE_HOME, SDLK_HOME, VK_HOME, 0x47, true},
    {SDL_SCANCODE_END, SDLK_END, VK_END, 0x4F, true},
    {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, VK_PRIOR, 0x49, true},
    {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT, 0x51, true},
    {SDL_SCANCODE_INSERT, SDLK_INSERT, VK_INSERT, 0x52, true},
    {SDL_SCANCODE_DELETE, SDLK_DELETE, VK_DELETE, 0x53, true},
    {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT, 0x2A, false},
    {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_SHIFT, 0x36, false},
    {SDL_SCANCODE_LCTRL, SDLK_LCTRL, VK_CONTROL, 0x1D, false},
    {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL, 0x1D, true},
    {SDL_SCANCODE_LALT, SDLK_LALT, VK_MENU, 0x38, false},
    {SDL_SCANCODE_RALT, SDLK_RALT, VK_MENU, 0x38, true},
    {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, VK_CAPITAL, 0x3A, false},
    {SDL_SCANCODE_PAUSE, SDLK_PAUSE, VK_PAUSE, 0x45, false},
    {SDL_SCANCODE_F1, SDLK_F1, VK_F1, 0x3B, false},
    {SDL_SCANCODE_F2, SDLK_F2, VK_F2, 0x3C, false},
    {SDL_SCANCODE_F3, SDLK_F3, VK_F3, 0x3D, false},
    {SDL_SCANCODE_F4, SDLK_F4, VK_F4, 0x3E, false},
    {SDL_SCANCODE_F5, SDLK_F5, VK_F5, 0x3F, false},
    {SDL_SCANCODE_F6, SDLK_F6, VK_F6, 0x40, false},
    {SDL_SCANCODE_F7, SDLK_F7, VK_F7, 0x41, false},
    {SDL_SCANCODE_F8, SDLK_F8, VK_F8, 0x42, false},
    {SDL_SCANCODE_F9, SDLK_F9, VK_F9, 0x43, false},
    {SDL_SCANCODE_F10, SDLK_F10, VK_F10, 0x44, false},
    {SDL_SCANCODE_F11, SDLK_F11, VK_F11, 0x57, false},
    {SDL_SCANCODE_F12, SDLK_F12, VK_F12, 0x58, false},
    {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, VK_ADD, 0x4E, false},
    {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, VK_SUBTRACT, 0x4A, false},
    {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, VK_MULTIPLY, 0x37, false},
    {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, VK_DIVIDE, 0x35, true},
    {SDL_SCANCODE_MINUS, SDLK_MINUS, VK_OEM_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, SDLK_EQUALS, VK_OEM_PLUS, 0x0D, false},
    {SDL_SCANCODE_COMMA, SDLK_COMMA, VK_OEM_COMMA, 0x33, false},
    {SDL_SCANCODE_PERIOD, SDLK_PERIOD, VK_OEM_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, SDLK_SLASH, VK_OEM_2, 0x35, false},
    {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, VK_OEM_1, 0x27, false},
    {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, VK_OEM_3, 0x29, false},
    {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, VK_OEM_4, 0x1A, false},
    {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, VK_OEM_5, 0x2B, false},
    {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, VK_OEM_6, 0x1B, false},
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, VK_OEM_7, 0x28, false},
};

// PC scan codes of the letters A..Z and of the digits 0..9.
constexpr int kLetterScanCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Indexed by the digit's value, so '0' comes first although its key sits after '9' on the
// keyboard.
constexpr int kDigitScanCodes[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

}  // namespace

// For letters and digits the scan code follows the character, not keysym.scancode. On a French
// layout the key in the US Q position sends SDLK_a and so yields 'A' with 0x1E.
KeyCode KeyFromSdl(const SDL_Keysym& keysym) {
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    // SDL's letter keycodes are lowercase ASCII and the Windows virtual keys uppercase: SDLK_c
    // gives index 2, hence 'C' and 0x2E.
    int index = keysym.sym - SDLK_a;
    return KeyCode{'A' + index, kLetterScanCodes[index], false};
  }
  if (keysym.sym >= SDLK_0 && keysym.sym <= SDLK_9) {
    int index = keysym.sym - SDLK_0;
    return KeyCode{'0' + index, kDigitScanCodes[index], false};
  }
  for (const KeyEntry& entry : kKeys) {
    if (entry.scancode == keysym.scancode) return KeyCode{entry.vk, entry.scanCode, entry.extended};
  }
  // A key with no row gives vk 0, which is no valid virtual key, so a caller can test for it.
  return KeyCode{};
}

bool SdlFromVirtualKey(int vk, SDL_Keysym* keysym) {
  // Clears the modifiers too, and leaves an all-zero keysym when the function returns false.
  std::memset(keysym, 0, sizeof *keysym);
  if (vk >= 'A' && vk <= 'Z') {
    keysym->scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A'));
    keysym->sym = SDLK_a + (vk - 'A');
    return true;
  }
  if (vk >= '0' && vk <= '9') {
    // SDL numbers the digit scancodes 1 to 9 and then 0, so '0' needs its own case; '7' becomes
    // SDL_SCANCODE_1 + 6.
    keysym->scancode = vk == '0' ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1'));
    keysym->sym = SDLK_0 + (vk - '0');
    return true;
  }
  for (const KeyEntry& entry : kKeys) {
    if (entry.vk == vk) {
      keysym->scancode = entry.scancode;
      keysym->sym = entry.keycode;
      return true;
    }
  }
  return false;
}

}  // namespace platform::display
