/*
 * Shows the pop-up list and runs it to a result inside one call. DropDownList keeps a ListView on
 * its stack, ties it to the list window and calls Step until the view is done or a window is gone.
 * Step takes mouse and key messages off the queue for ListMouse and ListKey, which scroll,
 * highlight or call Finish. Other messages are dispatched normally, and that is how painting
 * reaches ComboListProcedure, which reads the same view through the window's extra bytes.
 */
#include "controls/combo_list.h"

#include <windowsx.h>

#include <algorithm>

#include "controls/control_paint.h"
#include "display/backend.h"

namespace platform::user {
namespace {

constexpr int kScrollWidth = 16;

struct ListView {
  HWND combo = nullptr;
  ComboState* state = nullptr;
  int rows = 1;  // visible rows
  int top = 0;   // first visible item
  int hot = -1;  // the highlighted item
  bool done = false;
  int picked = -1;
};

ListView* ViewOf(HWND list) { return reinterpret_cast<ListView*>(GetWindowLongPtrA(list, 0)); }

int Count(const ListView& view) { return static_cast<int>(view.state->items.size()); }
bool Scrolls(const ListView& view) { return Count(view) > view.rows; }
int ItemHeight(const ListView& view) { return ComboItemHeight(*view.state); }

void ScrollTo(HWND list, ListView& view, int top) {
  // The last useful top leaves the final page full: 10 items in 4 rows allow 0 to 6. When all
  // items fit, the limit is 0.
  top = std::clamp(top, 0, std::max(Count(view) - view.rows, 0));
  if (top == view.top) return;
  view.top = top;
  InvalidateRect(list, nullptr, FALSE);
}

// Scrolls just far enough to show the item: with 4 rows from top 0, index 5 moves top to 2, so
// items 2 to 5 are visible. Clamping here lets the key handlers pass indexes beyond either end.
void Highlight(HWND list, ListView& view, int index) {
  index = std::clamp(index, 0, Count(view) - 1);
  if (index < view.top) ScrollTo(list, view, index);
  if (index >= view.top + view.rows) ScrollTo(list, view, index - view.rows + 1);
  if (index == view.hot) return;
  view.hot = index;
  InvalidateRect(list, nullptr, FALSE);
}

void PaintScrollBar(HDC dc, const RECT& client, const ListView& view) {
  RECT bar{client.right - 1 - kScrollWidth, client.top + 1, client.right - 1, client.bottom - 1};
  FillSysColor(dc, bar, COLOR_3DLIGHT);
  RECT up{bar.left, bar.top, bar.right, bar.top + kScrollWidth};
  RECT down{bar.left, bar.bottom - kScrollWidth, bar.right, bar.bottom};
  for (const RECT* arrow : {&up, &down}) {
    FillSysColor(dc, *arrow, COLOR_BTNFACE);
    DrawRaisedEdge(dc, *arrow);
  }
  DrawUpArrow(dc, up, true);
  DrawDownArrow(dc, down, true);
  int track = (down.top - up.bottom);
  // The thumb's share of the track equals the visible share of the items, but never under 8
  // pixels. With a track of 100, 5 rows and 20 items it is 25 high; at the last top, 15, it starts
  // 75 down and ends exactly at the lower arrow.
  int thumbHeight = std::max(track * view.rows / Count(view), 8);
  int range = std::max(Count(view) - view.rows, 1);
  int thumbTop = up.bottom + (track - thumbHeight) * view.top / range;
  RECT thumb{bar.left, thumbTop, bar.right, thumbTop + thumbHeight};
  FillSysColor(dc, thumb, COLOR_BTNFACE);
  DrawRaisedEdge(dc, thumb);
}

void PaintList(HDC dc, HWND list, const ListView& view) {
  RECT client;
  GetClientRect(list, &client);
  FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
  int right = client.right - 1 - (Scrolls(view) ? kScrollWidth : 0);
  int height = ItemHeight(view);
  for (int row = 0; row < view.rows; ++row) {
    int index = view.top + row;
    RECT item{1, 1 + row * height, right, 1 + (row + 1) * height};
    bool hot = index == view.hot;
    FillSysColor(dc, item, hot ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    // A row without an item is still filled, since WM_ERASEBKGND paints nothing; an empty list has
    // one such row.
    if (index >= Count(view)) continue;
    RECT text{item.left + 3, item.top, item.right - 1, item.bottom};
    DrawControlText(dc, view.state->font, view.state->items[static_cast<size_t>(index)].text.c_str(), text,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, true,
                    hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  }
  if (Scrolls(view)) PaintScrollBar(dc, client, view);
}

// A list window the program made itself has no view and stays blank.
void Paint(HWND list) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(list, &paint);
  if (const ListView* view = ViewOf(list)) PaintList(dc, list, *view);
  EndPaint(list, &paint);
}

// The item under a point of the list's client area, or -1 (the frame, the scroll bar).
int ItemAt(const ListView& view, HWND list, int x, int y) {
  RECT client;
  GetClientRect(list, &client);
  // This edge must match the one in PaintList, or clicks would pick items under the scroll bar.
  int right = client.right - 1 - (Scrolls(view) ? kScrollWidth : 0);
  // The test on y has to come before the division, which rounds toward zero: y = 0 would otherwise
  // count as the first row instead of the frame.
  if (x < 1 || x >= right || y < 1) return -1;
  int index = view.top + (y - 1) / ItemHeight(view);
  return index < Count(view) && (y - 1) / ItemHeight(view) < view.rows ? index : -1;
}

// A click on the scroll bar: the arrows step, the track pages.
void ScrollBarClick(HWND list, ListView& view, int y) {
  RECT client;
  GetClientRect(list, &client);
  if (y < 1 + kScrollWidth) {
    ScrollTo(list, view, view.top - 1);
  } else if (y >= client.bottom - 1 - kScrollWidth) {
    ScrollTo(list, view, view.top + 1);
  } else {
    int track = client.bottom - 2 - 2 * kScrollWidth;
    // Turns the height in the track into an item number. With a track of 66 and 20 items, y = 50
    // gives 33 * 20 / 66 = 10, which pages up when top is 12 and down when it is 3.
    int position = (y - 1 - kScrollWidth) * Count(view) / std::max(track, 1);
    ScrollTo(list, view, position < view.top ? view.top - view.rows : view.top + view.rows);
  }
}

// Only marks the end; DropDownList leaves its loop on the flag and destroys the window itself.
void Finish(ListView& view, int picked) {
  view.done = true;
  view.picked = picked;
}

void ListMouse(HWND list, ListView& view, const MSG& message) {
  int x = GET_X_LPARAM(message.lParam), y = GET_Y_LPARAM(message.lParam);
  int item = ItemAt(view, list, x, y);
  switch (message.message) {
    case WM_MOUSEMOVE:
      if (item >= 0) Highlight(list, view, item);
      break;
    case WM_LBUTTONDOWN:
      if (item < 0 && Scrolls(view)) ScrollBarClick(list, view, y);
      break;
    // Picking on release rather than press lets a drag from the box end on an item. Releasing over
    // no item is ignored, so a plain click on the box leaves the list open.
    case WM_LBUTTONUP:
      if (item >= 0) Finish(view, item);
      break;
    // One wheel notch is 120, so it scrolls three items; the cast to short keeps the sign for the
    // direction.
    case WM_MOUSEWHEEL: ScrollTo(list, view, view.top - static_cast<short>(HIWORD(message.wParam)) / 40); break;
    default: break;
  }
}

void ListKey(HWND list, ListView& view, const MSG& message) {
  bool alt = message.message == WM_SYSKEYDOWN;
  switch (message.wParam) {
    case VK_UP:
      if (alt) Finish(view, view.hot); else Highlight(list, view, view.hot - 1);
      break;
    case VK_DOWN:
      if (alt) Finish(view, view.hot); else Highlight(list, view, view.hot + 1);
      break;
    // Paging moves one less than the visible rows: with 4 rows, from item 9 to item 6.
    case VK_PRIOR: Highlight(list, view, view.hot - view.rows + 1); break;
    case VK_NEXT: Highlight(list, view, view.hot + view.rows - 1); break;
    case VK_HOME: Highlight(list, view, 0); break;
    case VK_END: Highlight(list, view, Count(view) - 1); break;
    case VK_RETURN:
    case VK_F4:
    case VK_TAB: Finish(view, view.hot); break;
    case VK_ESCAPE: Finish(view, -1); break;
    default: break;
  }
}

bool IsMouseButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_NCLBUTTONDOWN;
}

bool IsMouse(UINT message) {
  return (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK);
}

bool IsKey(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR; }

// A mouse message for another window, carried into the list's client area when the pointer is
// over the list: while a button is held the window system reports the pointer to the window
// that took the press, so a drag from the box onto the list arrives at the box's window.
bool OverList(HWND list, MSG* message) {
  if (message->hwnd == list) return true;
  // The wheel and non-client messages are left out because their positions are in screen
  // coordinates, not those of the window they name.
  bool clientMouse = message->message >= WM_MOUSEMOVE && message->message <= WM_MBUTTONDBLCLK;
  if (!clientMouse || !message->hwnd) return false;
  POINT point{GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam)};
  ClientToScreen(message->hwnd, &point);
  ScreenToClient(list, &point);
  RECT client;
  GetClientRect(list, &client);
  if (!PtInRect(&client, point)) return false;
  message->hwnd = list;
  message->lParam = MAKELONG(point.x, point.y);
  return true;
}

// Takes one message: the list's own input drives it, input elsewhere cancels (a click) or is
// swallowed, everything else is dispatched as usual.
void Step(HWND list, ListView& view) {
  MSG message;
  if (!GetMessageA(&message, nullptr, 0, 0)) {
    // The quit message has been consumed here, so it is posted again with its exit code for the
    // program's own loop to end on.
    PostQuitMessage(static_cast<int>(message.wParam));
    Finish(view, -1);
    return;
  }
  if (IsMouse(message.message)) {
    if (OverList(list, &message)) ListMouse(list, view, message);
    else if (IsMouseButtonDown(message.message)) Finish(view, -1);
    return;
  }
  if (IsKey(message.message)) {
    // Key releases and characters are swallowed as well, so nothing typed reaches the focused
    // window while the list is open.
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) ListKey(list, view, message);
    return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

RECT ListRect(HWND combo, const ListView& view) {
  RECT box;
  GetWindowRect(combo, &box);
  int height = view.rows * ItemHeight(view) + 2;
  RECT screen{0, 0, 1024, 768};
  platform::display::DisplayBounds(0, &screen);
  // Below is preferred, and kept when neither side fits. On a screen 768 high, a box from 700 to
  // 721 with a list of 92 would end at 813, so the list goes above, at 608.
  int top = box.bottom + height <= screen.bottom || box.top - height < screen.top ? box.bottom : box.top - height;
  return RECT{box.left, top, box.right, top + height};
}

}  // namespace

int DropDownList(HWND combo, ComboState& state) {
  ListView view;
  view.combo = combo;
  view.state = &state;
  RECT box;
  GetWindowRect(combo, &box);
  // The creation height less the closed box and the list's two frame lines. For 120 and a box of
  // 21 that leaves 97, or 6 rows of 15; the clamp then keeps at least one row and no more than
  // there are items.
  int listRoom = state.dropHeight - (box.bottom - box.top) - 2;
  view.rows = std::clamp(listRoom / ComboItemHeight(state), 1, std::max(Count(view), 1));
  view.hot = state.selected;
  view.top = std::clamp(state.selected, 0, std::max(Count(view) - view.rows, 0));
  RECT rect = ListRect(combo, view);
  HWND list = CreateWindowExA(WS_EX_TOPMOST, kComboListClass, "", WS_POPUP, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
  if (!list) return -1;
  // The view must be attached before the window is shown, or the first paint would find none and
  // leave the list blank.
  SetWindowLongPtrA(list, 0, reinterpret_cast<LONG_PTR>(&view));
  state.list = list;
  // Shown without activation, so the focus stays on the box and its parent window stays active.
  ShowWindow(list, SW_SHOWNA);
  UpdateWindow(list);
  while (!view.done && IsWindow(combo) && IsWindow(list)) Step(list, view);
  DestroyWindow(list);
  // The state belongs to the box and is freed with it, so it is written only while the box still
  // exists.
  if (IsWindow(combo)) state.list = nullptr;
  // If the loop ended because a window vanished, nothing was finished and the answer is the same
  // as for a cancel.
  return view.done ? view.picked : -1;
}

LRESULT CALLBACK ComboListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(list); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcA(list, message, wParam, lParam);
  }
}

}  // namespace platform::user
