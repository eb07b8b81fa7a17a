/*
 * Measures menu text in the menu font and turns it into rectangles for painting and hit testing.
 * BarItemRects and LayOutPopup give one rectangle per menu item in menu order, separators
 * included, so an index from ItemAt is also an index into the menu's items. Labels are split at
 * the tab first, which keeps accelerator text out of bar widths and mnemonic searches.
 */
#include "menus/menu_metrics.h"

#include <algorithm>
#include <cctype>

namespace platform::user {
namespace {

// Width of a label as drawn ('&' prefixes removed) and the height of its line.
SIZE TextSize(const std::string& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, MenuFont());
  RECT measured{0, 0, 0, 0};
  DrawTextA(screen, text.empty() ? " " : text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // Empty text is measured as a space, so it keeps a line height while its width is reported as 0.
  return SIZE{text.empty() ? 0 : measured.right, measured.bottom};
}

int PopupItemHeight() { return std::max<int>(TextSize(" ").cy + 6, 18); }

}  // namespace

MenuLabel SplitLabel(const std::string& text) {
  size_t tab = text.find('\t');
  if (tab == std::string::npos) return MenuLabel{text, ""};
  return MenuLabel{text.substr(0, tab), text.substr(tab + 1)};
}

char Mnemonic(const std::string& text) {
  std::string label = SplitLabel(text).label;
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
    // Skips the second half of a doubled '&', which stands for a literal one: "A && &B" gives 'b'.
    ++i;
  }
  return 0;
}

int FindMnemonicItem(const Menu* menu, char key) {
  if (!menu) return -1;
  char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
  for (size_t i = 0; i < menu->items.size(); ++i) {
    if (!menu->items[i].IsSeparator() && Mnemonic(menu->items[i].text) == wanted) return static_cast<int>(i);
  }
  return -1;
}

HFONT MenuFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

std::vector<RECT> BarItemRects(const Menu& menu, int barHeight) {
  std::vector<RECT> rects;
  int x = 1;
  for (const MenuItem& item : menu.items) {
    int width = TextSize(SplitLabel(item.text).label).cx + 2 * kBarItemPadding;
    // Leaves one row free above and below. A label 30 wide spans 1 to 45, and the next title
    // starts at 45.
    rects.push_back(RECT{x, 1, x + width, barHeight - 1});
    x += width;
  }
  return rects;
}

PopupLayout LayOutPopup(const Menu& menu) {
  PopupLayout layout;
  int labelWidth = 0, acceleratorWidth = 0;
  for (const MenuItem& item : menu.items) {
    if (item.IsSeparator()) continue;
    MenuLabel parts = SplitLabel(item.text);
    labelWidth = std::max<int>(labelWidth, TextSize(parts.label).cx);
    acceleratorWidth = std::max<int>(acceleratorWidth, TextSize(parts.accelerator).cx);
  }
  int itemHeight = PopupItemHeight();
  // With label 60 and accelerator 40 the width is 18 + 60 + 20 + 40 + 18 = 156, and the
  // accelerators start at 3 + 18 + 60 + 20 = 101. Without accelerators the gap is dropped too.
  int width = kPopupCheckSpace + labelWidth + (acceleratorWidth ? kAcceleratorGap + acceleratorWidth : 0) +
              kPopupRightSpace;
  layout.acceleratorLeft = kPopupBorder + kPopupCheckSpace + labelWidth + kAcceleratorGap;
  int y = kPopupBorder;
  for (const MenuItem& item : menu.items) {
    int height = item.IsSeparator() ? kSeparatorHeight : itemHeight;
    layout.items.push_back(RECT{kPopupBorder, y, kPopupBorder + width, y + height});
    y += height;
  }
  layout.size = SIZE{width + 2 * kPopupBorder, y + kPopupBorder};
  return layout;
}

int ItemAt(const std::vector<RECT>& rects, POINT point) {
  for (size_t i = 0; i < rects.size(); ++i) {
    // PtInRect leaves out the right and bottom edges, so a point where two items touch belongs to
    // the later one.
    if (PtInRect(&rects[i], point)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform::user
