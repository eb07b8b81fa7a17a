#include "close_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace platform::display {
namespace {

volatile sig_atomic_t pending = 0;
int pipeEnds[2] = {-1, -1};

void OnCloseSignal(int number) {
  if (pending) {
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  pending = 1;
  if (pipeEnds[1] >= 0) {
    char byte = 1;
    ssize_t written = write(pipeEnds[1], &byte, 1);
    (void)written;  // a full pipe already wakes the wait
  }
}

}  // namespace

void InstallCloseSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) pipeEnds[0] = pipeEnds[1] = -1;
  struct sigaction action = {};
  action.sa_handler = OnCloseSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGINT, SIGTERM}) {
    struct sigaction before = {};
    // A signal ignored from the start stays ignored (a shell's background job, nohup).
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

bool TakeCloseRequest() {
  if (!pending) return false;
  pending = 0;  // before draining: a signal in between stays pending
  char drained[16];
  if (pipeEnds[0] >= 0) {
    while (read(pipeEnds[0], drained, sizeof drained) > 0) {
    }
  }
  return true;
}

int CloseRequestDescriptor() { return pipeEnds[0]; }

}  // namespace platform::display
