// TranslateMessage: characters from key-down messages, for a US keyboard layout.
#include <windows.h>

#include "queue/message_queue.h"

namespace platform::user {
namespace {

struct Punctuation {
  int vk;
  char plain;
  char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':'},  {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'},      {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},
};

// Indexed by the digit, starting with 0: Shift+2 reads index 2, '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// GetKeyState reports a held key in bit 15, the sign bit of its SHORT.
bool Down(int vk) { return GetKeyState(vk) < 0; }

// 0 when the key makes no character; the key state is the message's own.
int CharacterOf(int vk) {
  bool shift = Down(VK_SHIFT);
  // Ctrl together with Alt does not count as control, so the key then makes its ordinary
  // character.
  bool control = Down(VK_CONTROL) && !Down(VK_MENU);
  bool capital = (GetKeyState(VK_CAPITAL) & 1) != 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl+C gives 67 - 65 + 1 = 3, the control character.
    if (control) return vk - 'A' + 1;
    // Letter key codes equal the capital letters. Shift and Caps Lock cancel each other: with both
    // on, 'A' gives 65 - 65 + 97 = 97, 'a'.
    return (shift != capital) ? vk : vk - 'A' + 'a';
  }
  if (control) return 0;
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
  switch (vk) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    case VK_TAB: return '\t';
    default: break;
  }
  for (const Punctuation& entry : kPunctuation) {
    if (entry.vk == vk) return shift ? entry.shifted : entry.plain;
  }
  return 0;
}

}  // namespace

}  // namespace platform::user

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (!lpMsg) return FALSE;
  UINT message = lpMsg->message;
  if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN && message != WM_SYSKEYUP) {
    return FALSE;
  }
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    // CharacterOf reads the state of the last input message retrieved, so a program must translate
    // a key message before it takes the next input.
    int character = platform::user::CharacterOf(static_cast<int>(lpMsg->wParam));
    if (character != 0) {
      UINT charMessage = message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
      // At the front, the character is retrieved before messages that were already posted,
      // directly after its key-down.
      platform::user::PostToQueueFront(platform::user::MakeMessage(lpMsg->hwnd, charMessage,
                                                                   static_cast<WPARAM>(character), lpMsg->lParam));
    }
  }
  // TRUE means a key message was seen, not that a character was made; key-up messages and keys
  // such as the arrows also end here.
  return TRUE;
}
