// The thread's message queue: posted messages, the quit flag, input messages and pending
// paints, taken in that order; and the pump that turns backend events into messages.
#pragma once

#include <windows.h>

namespace platform::user {

// A posted message: taken before any input.
void PostToQueue(const MSG& message);
// Input, in arrival order after the posted messages: the message carries the key state of its
// moment, which GetKeyState reports once the message is retrieved.
void PostInputToQueue(const MSG& message);
// Puts the message at the head of the posted messages (TranslateMessage's characters come next).
void PostToQueueFront(const MSG& message);
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
