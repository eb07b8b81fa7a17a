// What the backend does on X11 beside SDL: an error handler, so that no protocol error ends the
// process (Xlib's default handler exits), and waiting on the connection itself. SDL's own wait
// wakes itself by sending an event to one of our windows through a second connection, which
// fails with BadWindow when that window was destroyed in the meantime; a wait of our own needs
// no wake-up.
#pragma once

namespace platform::display {

// Reports each X protocol error on standard error and goes on. Called once SDL's x11 driver runs.
void InstallWindowSystemErrorHandler();
// Waits until the X connection has input, `alsoWatch` (a descriptor, or -1) is readable, or
// timeoutMs passed. False when there is no X connection to wait on.
bool AwaitX11Input(int alsoWatch, int timeoutMs);

}  // namespace platform::display
