// What the SDL window system does on X11 beside SDL: an error handler, so that no protocol error
// ends the process (Xlib's default handler exits), showing a window without the keyboard focus,
// and waiting on the connection itself. SDL's own wait wakes itself by sending an event to one
// of our windows through a second connection, which fails with BadWindow when that window was
// destroyed in the meantime; a wait of our own needs no wake-up.
#pragma once

#include <SDL.h>

namespace platform::display {

// Reports each X protocol error on standard error and goes on. Called once SDL's x11 driver runs.
void InstallWindowSystemErrorHandler();
// Shows a window of an X11 display and leaves the keyboard focus where it is: a window manager
// is asked not to focus it, and without one, where SDL's own show gives every window the
// focus, it is mapped here. Each change of focus would make SDL release the keys held meanwhile
// and press the modifiers again. False on another driver.
bool ShowWithoutFocus(SDL_Window* window);
// Waits until the X connection `window` is on has input, `alsoWatch` (a descriptor, or -1) is
// readable, or timeoutMs passed. False when the window is not on X.
bool AwaitX11Input(SDL_Window* window, int alsoWatch, int timeoutMs);
// An X event sent to a window id the server has just destroyed, and the server's answer
// awaited. False when the window is not on X.
bool SendEventToDestroyedX11Window(SDL_Window* window);

}  // namespace platform::display
