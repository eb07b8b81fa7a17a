// Events the display backend makes itself (runtime knobs), delivered before SDL's own.
#pragma once

#include "events.h"

namespace platform::display {

void QueueEvent(const Event& event);

}  // namespace platform::display
