// The counted pause: menus, sizing, minimising and the commands nest pauses; only the first
// stops the running time and only the last resume starts it again.
#include "app_framework.h"
#include "frame_timer.h"

int pauseCount = 0;

void AppFramework::SetPaused(bool pause) {
  pauseCount += pause ? 1 : -1;
  isActive = pauseCount == 0;
  if (!animating) return;
  if (pause && pauseCount == 1) FrameTimer(TimerOp::Stop);
  if (pauseCount == 0) FrameTimer(TimerOp::Start);
}
