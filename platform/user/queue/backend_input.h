// Backend events to window messages, in the order a Windows program sees them: changes of
// size, position, show state and activation are sent at once; input is posted.
#pragma once

#include "display/events.h"

namespace platform::user {

void HandleBackendEvent(const platform::display::Event& event);
// Handles every event the backend has ready, without waiting.
void PumpBackendEvents();

}  // namespace platform::user
