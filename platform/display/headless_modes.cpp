/*
 * Builds the mode list of headless displays and remembers which mode a fullscreen window has set
 * on each. The list is computed anew from the driver's modes on each call, while the set modes
 * live in one map shared by the whole process. A display without an entry in that map is at its
 * desktop mode. A mode is stored as given, so the caller has to pick it from the list first.
 */
#include "headless_modes.h"

#include <algorithm>
#include <map>

namespace platform::display {
namespace {

struct Size {
  int width, height;
};

// Sizes displays commonly offer, 4:3, 16:10 and 16:9.
constexpr Size kUsualSizes[] = {{640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},
                                {1280, 768},  {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},
                                {1366, 768},  {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050},
                                {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};

std::map<int, DisplayMode>& ModesSet() {
  static std::map<int, DisplayMode> modes;
  return modes;
}

// The refresh rate is not compared, since all modes built here share one.
bool Listed(const std::vector<DisplayMode>& modes, const DisplayMode& mode) {
  return std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
    return m.width == mode.width && m.height == mode.height && m.bitsPerPixel == mode.bitsPerPixel;
  });
}

}  // namespace

std::vector<DisplayMode> HeadlessModes(const std::vector<DisplayMode>& driverModes) {
  std::vector<DisplayMode> modes;
  for (const DisplayMode& largest : driverModes) {
    for (const Size& size : kUsualSizes) {
      const DisplayMode mode = {size.width, size.height, kHeadlessRefreshRate, largest.bitsPerPixel};
      // A single 1024 × 768 driver mode yields 640 × 480, 800 × 600 and 1024 × 768; wider or
      // taller sizes drop out.
      if (size.width <= largest.width && size.height <= largest.height && !Listed(modes, mode)) modes.push_back(mode);
    }
    // A driver size outside the usual ones, such as 1000 × 700, is still offered.
    const DisplayMode own = {largest.width, largest.height, kHeadlessRefreshRate, largest.bitsPerPixel};
    if (!Listed(modes, own)) modes.push_back(own);
  }
  std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
    // Deeper modes come first, then smaller sizes before larger.
    if (a.bitsPerPixel != b.bitsPerPixel) return a.bitsPerPixel > b.bitsPerPixel;
    return a.width != b.width ? a.width < b.width : a.height < b.height;
  });
  return modes;
}

DisplayMode HeadlessCurrentMode(int display, const DisplayMode& desktop) {
  const auto set = ModesSet().find(display);
  if (set != ModesSet().end()) return set->second;
  DisplayMode mode = desktop;
  mode.refreshRate = kHeadlessRefreshRate;
  return mode;
}

void SetHeadlessMode(int display, const DisplayMode* mode) {
  if (mode) {
    ModesSet()[display] = *mode;
  } else {
    ModesSet().erase(display);
  }
}

}  // namespace platform::display
