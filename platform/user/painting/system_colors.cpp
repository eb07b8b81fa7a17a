// GetSysColor and GetSysColorBrush: one classic grey scheme, with a stock-like brush per colour
// that lives as long as the process (never to be deleted by the caller, as on Windows).
#include <windows.h>

#include <array>

namespace {

constexpr int kColorCount = COLOR_INFOBK + 1;

constexpr std::array<COLORREF, kColorCount> kScheme = {
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
};

bool Known(int index) { return index >= 0 && index < kColorCount; }

}  // namespace

DWORD WINAPI GetSysColor(int nIndex) { return Known(nIndex) ? kScheme[static_cast<size_t>(nIndex)] : 0; }

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  static std::array<HBRUSH, kColorCount> brushes{};
  if (!Known(nIndex)) return nullptr;
  HBRUSH& brush = brushes[static_cast<size_t>(nIndex)];
  if (!brush) brush = CreateSolidBrush(kScheme[static_cast<size_t>(nIndex)]);
  return brush;
}
