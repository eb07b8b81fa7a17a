// Runtime knobs from the environment.
#include "knobs.h"

#include <cstdlib>
#include <cstring>

#include "display.h"

namespace platform::display {
namespace {

// Reads settings from the environment at each call, turning an unset variable into empty text so
// that callers can compare or parse it without a null check.
const char* Knob(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool HeadlessRequested() { return std::strcmp(Knob("PLATFORM_HEADLESS"), "1") == 0; }

long ExitAfterFrames() {
  char* end = nullptr;
  const char* text = Knob("PLATFORM_EXIT_AFTER_FRAMES");
  long frames = std::strtol(text, &end, 10);
  // Refuses empty text, trailing characters as in "10x", and values below 1.
  if (end == text || *end != '\0' || frames <= 0) return 0;
  return frames;
}

std::string ScreenshotPath() { return Knob("PLATFORM_SCREENSHOT"); }

bool MessageBoxesOnStderr() {
  return IsHeadless() || std::strcmp(Knob("PLATFORM_MESSAGEBOX"), "stderr") == 0;
}

}  // namespace platform::display
