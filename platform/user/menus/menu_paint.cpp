/*
 * Draws the menu bar into the window's strip and a pop-up into the DC it is given, using system
 * colours. Both painters take their rectangles from the menu metrics, the same ones used for hit
 * testing, so what is drawn matches what the mouse finds. Selection and highlight come in as
 * arguments; nothing is remembered between calls.
 */
#include "menus/menu_paint.h"

#include "controls/control_paint.h"
#include "windows/menu_hooks.h"

namespace platform::user {
namespace {

constexpr UINT kLineFormat = DT_SINGLELINE | DT_VCENTER;

// A thin (one-pixel) edge around a bar title.
void ThinEdge(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  RECT top{r.left, r.top, r.right, r.top + 1}, left{r.left, r.top, r.left + 1, r.bottom};
  RECT bottom{r.left, r.bottom - 1, r.right, r.bottom}, right{r.right - 1, r.top, r.right, r.bottom};
  FillSysColor(dc, top, topLeft);
  FillSysColor(dc, left, topLeft);
  // Drawn after the top and left edges, so the top-right and bottom-left corners take the
  // bottomRight colour.
  FillSysColor(dc, bottom, bottomRight);
  FillSysColor(dc, right, bottomRight);
}

// A check mark seven pixels wide: columns three pixels tall, down to the third, then up.
void CheckMark(HDC dc, const RECT& item, int sysColor) {
  int left = item.left + 6, top = (item.top + item.bottom) / 2 - 4;
  for (int x = 0; x < 7; ++x) {
    // The offsets from top run 2, 3, 4, 3, 2, 1, 0, so the mark covers seven rows. It ends 13
    // pixels into the item, inside the 18 kept for it.
    int y = top + (x <= 2 ? 2 + x : 6 - x);
    FillSysColor(dc, RECT{left + x, y, left + x + 1, y + 3}, sysColor);
  }
}

void PaintSeparator(HDC dc, const RECT& item) {
  // For a separator from row 22 to 31 the middle is 26: shadow on row 25, light on row 26.
  int middle = (item.top + item.bottom) / 2;
  RECT shadow{item.left + 1, middle - 1, item.right - 1, middle};
  RECT light{item.left + 1, middle, item.right - 1, middle + 1};
  FillSysColor(dc, shadow, COLOR_BTNSHADOW);
  FillSysColor(dc, light, COLOR_BTNHIGHLIGHT);
}

void PaintItem(HDC dc, const MenuItem& item, const RECT& rect, const PopupLayout& layout, bool hot) {
  FillSysColor(dc, rect, hot ? COLOR_HIGHLIGHT : COLOR_MENU);
  bool enabled = item.IsEnabled();
  // A greyed item keeps its embossed look on the face; on the highlight it is plain grey.
  int color = hot ? (enabled ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT) : COLOR_MENUTEXT;
  // Passed inverted as the enabled argument, so a greyed item under the highlight is drawn as
  // enabled text, just in the grey colour.
  bool embossed = !enabled && !hot;
  if (item.flags & MF_CHECKED) CheckMark(dc, rect, embossed ? COLOR_GRAYTEXT : color);
  MenuLabel parts = SplitLabel(item.text);
  RECT label{rect.left + kPopupCheckSpace, rect.top, rect.right - kPopupRightSpace, rect.bottom};
  DrawControlText(dc, MenuFont(), parts.label.c_str(), label, kLineFormat | DT_LEFT, !embossed, color);
  if (parts.accelerator.empty()) return;
  RECT accelerator{layout.acceleratorLeft, rect.top, rect.right - kPopupRightSpace, rect.bottom};
  // DT_NOPREFIX makes an '&' in the accelerator text show as itself instead of underlining the
  // next character.
  DrawControlText(dc, MenuFont(), parts.accelerator.c_str(), accelerator, kLineFormat | DT_LEFT | DT_NOPREFIX,
                  !embossed, color);
}

}  // namespace

void PaintMenuBar(HWND window, const Menu* menu, int selected, BarTitleState titleState) {
  RECT bounds;
  if (!GetWindowRect(window, &bounds)) return;
  // The window DC has its origin at the window's corner, which is where the strip and the bar
  // rectangles start.
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  int height = MenuBarHeight(window, GetMenu(window));
  // The whole strip is filled first, which also wipes the edge of a title selected earlier; with a
  // null menu the strip stays blank.
  FillSysColor(dc, RECT{0, 0, bounds.right - bounds.left, height}, COLOR_MENU);
  if (menu) {
    std::vector<RECT> rects = BarItemRects(*menu, height);
    for (size_t i = 0; i < rects.size(); ++i) {
      const MenuItem& item = menu->items[i];
      RECT text = rects[i];
      if (static_cast<int>(i) == selected && titleState == BarTitleState::Sunken) {
        ThinEdge(dc, rects[i], COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        // Only the text moves, by one pixel each way, to look pressed; the edge stays on the
        // title's rectangle.
        OffsetRect(&text, 1, 1);
      } else if (static_cast<int>(i) == selected && titleState == BarTitleState::Raised) {
        ThinEdge(dc, rects[i], COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
      }
      DrawControlText(dc, MenuFont(), SplitLabel(item.text).label.c_str(), text, kLineFormat | DT_CENTER,
                      item.IsEnabled(), COLOR_MENUTEXT);
    }
  }
  ReleaseDC(window, dc);
}

void PaintPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot) {
  RECT face{0, 0, layout.size.cx, layout.size.cy};
  FillSysColor(dc, face, COLOR_MENU);
  DrawRaisedEdge(dc, face);
  // The layout dates from when the pop-up opened and the menu may have changed since, so the loop
  // stops at the shorter of the two.
  for (size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    if (item.IsSeparator()) {
      PaintSeparator(dc, layout.items[i]);
    } else {
      PaintItem(dc, item, layout.items[i], layout, static_cast<int>(i) == hot);
    }
  }
}

}  // namespace platform::user
