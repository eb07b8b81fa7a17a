// SIGINT and SIGTERM as a request to close the main window. The handler only sets a flag and
// writes a byte to a pipe, which the event wait watches; the events turn the request into the
// main window's close command (WM_CLOSE). A second signal that comes before the first was
// taken ends the process as the signal would without a handler. A signal the process inherited
// as ignored stays ignored.
#pragma once

namespace platform::display {

// Installs the handlers once; later calls do nothing.
void InstallCloseSignals();
// True once for each request, and clears it.
bool TakeCloseRequest();
// The pipe's read end, readable while a request is pending; -1 when there is none.
int CloseRequestDescriptor();

}  // namespace platform::display
