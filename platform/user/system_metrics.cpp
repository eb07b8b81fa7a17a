// GetSystemMetrics: sizes as this platform draws them. The window manager draws captions and
// borders outside our surfaces, so caption, border and frame sizes are 0, as AdjustWindowRect
// adds nothing for them; the menu bar is our strip. Unknown indices answer 0.
#include <windows.h>

#include <algorithm>

#include "controls/builtin_icons.h"
#include "display/backend.h"
#include "display/display.h"
#include "windows/menu_hooks.h"
#include "windows/window_geometry.h"

namespace platform::user {
namespace {

constexpr int kSmallIconSize = 16;
constexpr int kCursorSize = 32;      // the system arrow's image
constexpr int kScrollBarWidth = 16;  // the combo box list's bar and its arrow boxes
constexpr int kEdgeWidth = 2;        // the controls' raised, sunken and etched edges
constexpr int kMouseButtons = 3;     // left, right and middle reach the program

SIZE DisplaySize(int display) {
  RECT bounds = PrimaryDisplayBounds();
  platform::display::DisplayBounds(display, &bounds);
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The union of every display's area.
RECT VirtualScreen() {
  RECT all = PrimaryDisplayBounds();
  for (int display = 1; display < platform::display::DisplayCount(); ++display) {
    RECT bounds{};
    if (!platform::display::DisplayBounds(display, &bounds)) continue;
    all = RECT{std::min(all.left, bounds.left), std::min(all.top, bounds.top), std::max(all.right, bounds.right),
               std::max(all.bottom, bounds.bottom)};
  }
  return all;
}

int DisplayMetric(int index) {
  switch (index) {
    case SM_CXSCREEN: return DisplaySize(platform::display::MainWindowDisplay()).cx;
    case SM_CYSCREEN: return DisplaySize(platform::display::MainWindowDisplay()).cy;
    // A maximised window's client area: no caption above it.
    case SM_CXFULLSCREEN: case SM_CXMAXIMIZED: return DefaultMinMaxInfo().ptMaxSize.x;
    case SM_CYFULLSCREEN: case SM_CYMAXIMIZED: return DefaultMinMaxInfo().ptMaxSize.y;
    case SM_CXMAXTRACK: return DefaultMinMaxInfo().ptMaxTrackSize.x;
    case SM_CYMAXTRACK: return DefaultMinMaxInfo().ptMaxTrackSize.y;
    case SM_CXMINTRACK: return DefaultMinMaxInfo().ptMinTrackSize.x;
    case SM_CYMINTRACK: return DefaultMinMaxInfo().ptMinTrackSize.y;
    case SM_XVIRTUALSCREEN: return VirtualScreen().left;
    case SM_YVIRTUALSCREEN: return VirtualScreen().top;
    case SM_CXVIRTUALSCREEN: return VirtualScreen().right - VirtualScreen().left;
    case SM_CYVIRTUALSCREEN: return VirtualScreen().bottom - VirtualScreen().top;
    case SM_CMONITORS: return std::max(platform::display::DisplayCount(), 1);
    default: return 0;
  }
}

}  // namespace
}  // namespace platform::user

int WINAPI GetSystemMetrics(int nIndex) {
  using namespace platform::user;
  switch (nIndex) {
    case SM_CXICON: case SM_CYICON: return kBuiltinIconSize;
    case SM_CXSMICON: case SM_CYSMICON: return kSmallIconSize;
    case SM_CXCURSOR: case SM_CYCURSOR: return kCursorSize;
    case SM_CYMENU: return MenuBarHeight(nullptr, nullptr);
    case SM_CYCAPTION: case SM_CYSMCAPTION: return 0;
    case SM_CXBORDER: case SM_CYBORDER: return 0;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 0;
    case SM_CXFRAME: case SM_CYFRAME: return 0;
    case SM_CXEDGE: case SM_CYEDGE: return kEdgeWidth;
    case SM_CXVSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: case SM_CYHSCROLL: return kScrollBarWidth;
    case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return kMouseButtons;
    case SM_SWAPBUTTON: case SM_REMOTESESSION: return 0;
    default: return DisplayMetric(nIndex);
  }
}
