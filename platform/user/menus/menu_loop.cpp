/*
 * Runs a window's menu bar as a nested message loop that turns input into changes to one Tracker.
 * RunMenuLoop keeps the Tracker on its stack, points active at it and calls Step until done is
 * set, the owner is gone or its menu is replaced. Step routes input to Mouse or Key, which move
 * the selection through SelectBarItem and SetHot and end through Finish. Painting reads the same
 * Tracker through TrackedBarTitle and the view pointer, so state must be set before a repaint is
 * requested. Messages sent to the owner run its code mid-step, so helpers look menus up again by
 * handle.
 */
#include "menus/menu_loop.h"

#include <windowsx.h>

#include "windows/menu_hooks.h"

namespace platform::user {
namespace {

// The pop-up window is given a pointer to view, so a Tracker must stay in place and outlive its
// pop-up. A command of 0 means the menu was cancelled.
struct Tracker {
  HWND owner = nullptr;
  HMENU bar = nullptr;
  int barItem = -1;
  HWND popup = nullptr;  // open when not null
  PopupView view;
  bool altPressed = false;  // Alt went down inside the loop: its release closes the menu
  bool done = false;
  UINT command = 0;
};

Tracker* active = nullptr;  // one menu loop at a time: it is modal

const Menu* BarMenu(const Tracker& t) { return FindMenu(t.bar); }

int BarCount(const Tracker& t) {
  const Menu* menu = BarMenu(t);
  return menu ? static_cast<int>(menu->items.size()) : 0;
}

const MenuItem* BarItem(const Tracker& t, int index) {
  const Menu* menu = BarMenu(t);
  if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return nullptr;
  return &menu->items[static_cast<size_t>(index)];
}

const Menu* PopupMenu(const Tracker& t) { return t.popup ? FindMenu(t.view.menu) : nullptr; }

void RepaintBar(const Tracker& t) { SendMenuBarPaint(t.owner); }

RECT BarItemOnScreen(const Tracker& t, int index) {
  RECT window{}, item{};
  const Menu* menu = BarMenu(t);
  GetWindowRect(t.owner, &window);
  if (menu && index >= 0 && index < static_cast<int>(menu->items.size())) {
    item = BarItemRects(*menu, MenuBarHeight(t.owner, t.bar))[static_cast<size_t>(index)];
  }
  OffsetRect(&item, window.left, window.top);
  return item;
}

void Select(Tracker& t, UINT id, UINT flags, HMENU menu) {
  SendMessageA(t.owner, WM_MENUSELECT, MAKELONG(id, flags), reinterpret_cast<LPARAM>(menu));
}

// The next item of the pop-up that is not a separator, stepping from `from` (-1: from the
// start or the end), wrapping round.
int NextItem(const Tracker& t, int from, int step) {
  const Menu* menu = PopupMenu(t);
  if (!menu || menu->items.empty()) return -1;
  int count = static_cast<int>(menu->items.size());
  // With three items, -1 stepping forward starts at -1 and lands on 0; -1 stepping back starts at
  // 3 and lands on 2. The try limit ends the search when the pop-up holds nothing but separators.
  int index = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int tries = 0; tries < count; ++tries) {
    index = ((index + step) % count + count) % count;
    if (!menu->items[static_cast<size_t>(index)].IsSeparator()) return index;
  }
  return -1;
}

void SetHot(Tracker& t, int index) {
  const Menu* menu = PopupMenu(t);
  // Mouse moves within one item stop here, so the owner gets one WM_MENUSELECT per change and not
  // one per move.
  if (!menu || index == t.view.hot) return;
  t.view.hot = index;
  InvalidateRect(t.popup, nullptr, FALSE);
  if (index < 0) return;
  const MenuItem& item = menu->items[static_cast<size_t>(index)];
  Select(t, item.id, (item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_HILITE, t.view.menu);
}

void ClosePopup(Tracker& t) {
  if (!t.popup) return;
  HWND popup = t.popup;
  // Cleared before DestroyWindow, because messages sent during destruction can reach OpenPopupOf,
  // which must no longer report this window.
  t.popup = nullptr;
  t.view = PopupView{};
  DestroyWindow(popup);
}

void OpenPopup(Tracker& t, bool hotFirst) {
  const MenuItem* item = BarItem(t, t.barItem);
  if (!item || !item->IsPopup() || !item->IsEnabled()) return;
  // Sent before the layout is made, so the owner can still grey or check items. The submenu is
  // looked up only afterwards, since the handler may have changed it.
  SendMessageA(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item->submenu), MAKELONG(t.barItem, FALSE));
  const Menu* menu = FindMenu(item->submenu);
  if (!menu || t.done) return;
  t.view.menu = item->submenu;
  t.view.layout = LayOutPopup(*menu);
  t.view.hot = -1;
  RECT title = BarItemOnScreen(t, t.barItem);
  // The view must be filled by now, as the window paints before this call returns. A title ends
  // one row above the strip's end, so with a 20-row strip its bottom is 19 and the pop-up starts
  // at row 20.
  t.popup = OpenPopupWindow(&t.view, POINT{title.left, title.bottom + 1}, MenuBarHeight(t.owner, t.bar));
  if (hotFirst) SetHot(t, NextItem(t, -1, 1));
}

void SelectBarItem(Tracker& t, int index, bool open, bool hotFirst) {
  if (index == t.barItem && (t.popup != nullptr) == open) return;
  ClosePopup(t);
  t.barItem = index;
  if (const MenuItem* item = BarItem(t, index)) {
    UINT flags = (item->IsPopup() ? MF_POPUP : 0) | (item->flags & (MF_GRAYED | MF_DISABLED)) | MF_HILITE;
    // WM_MENUSELECT carries the position for an item with a pop-up and the id for a plain command.
    Select(t, item->IsPopup() ? static_cast<UINT>(index) : item->id, flags, t.bar);
  }
  if (open) OpenPopup(t, hotFirst);
  // Comes last because the title is drawn sunken or raised according to whether the pop-up is open
  // by then.
  RepaintBar(t);
}

void Finish(Tracker& t, UINT command) {
  t.done = true;
  t.command = command;
}

// A bar item without a pop-up is a command of its own.
void ChooseBarItem(Tracker& t) {
  const MenuItem* item = BarItem(t, t.barItem);
  if (item && !item->IsPopup() && item->IsEnabled() && !item->IsSeparator()) Finish(t, item->id);
}

void ChooseHot(Tracker& t) {
  const Menu* menu = PopupMenu(t);
  if (!menu || t.view.hot < 0) return;
  const MenuItem& item = menu->items[static_cast<size_t>(t.view.hot)];
  if (item.IsEnabled() && !item.IsSeparator() && !item.IsPopup()) Finish(t, item.id);
}

void MnemonicKey(Tracker& t, char key) {
  if (t.popup) {
    int index = FindMnemonicItem(PopupMenu(t), key);
    if (index < 0) return;
    SetHot(t, index);
    ChooseHot(t);
    return;
  }
  int index = FindMnemonicItem(BarMenu(t), key);
  if (index < 0) return;
  SelectBarItem(t, index, true, true);
  ChooseBarItem(t);
}

// Navigation keys; false for the keys that may be mnemonics.
bool NavigationKey(Tracker& t, WPARAM vk) {
  bool open = t.popup != nullptr;
  int count = BarCount(t);
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
      // Wraps at both ends: left from item 0 of 3 gives (-1 + 3) % 3 = 2. A neighbour opens only
      // if a pop-up was open before.
      if (count > 0) SelectBarItem(t, ((t.barItem + (vk == VK_LEFT ? -1 : 1)) % count + count) % count, open, open);
      return true;
    case VK_DOWN:
      if (open) SetHot(t, NextItem(t, t.view.hot, 1)); else SelectBarItem(t, t.barItem, true, true);
      return true;
    case VK_UP:
      if (open) {
        SetHot(t, NextItem(t, t.view.hot, -1));
      } else {
        SelectBarItem(t, t.barItem, true, false);
        // If the item has no pop-up to open, NextItem returns -1 and SetHot returns early, so
        // nothing is highlighted.
        SetHot(t, NextItem(t, -1, -1));
      }
      return true;
    case VK_RETURN:
      if (open) ChooseHot(t); else { SelectBarItem(t, t.barItem, true, true); ChooseBarItem(t); }
      return true;
    case VK_ESCAPE:
      // Escape goes back one level at a time: the first press closes the pop-up and leaves the
      // title selected, the next ends the loop.
      if (open) {
        ClosePopup(t);
        RepaintBar(t);
      } else {
        Finish(t, 0);
      }
      return true;
    case VK_F10: Finish(t, 0); return true;
    case VK_MENU: t.altPressed = true; return true;
    default: return false;
  }
}

void Key(Tracker& t, MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Translation posts a character message that comes back through Step and reaches
      // MnemonicKey. Navigation keys are not translated, so they can't also act as mnemonics.
      if (!NavigationKey(t, message.wParam)) TranslateMessage(&message);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Without altPressed, letting go of the Alt key that opened the menu would close it at once.
      if (message.wParam == VK_MENU && t.altPressed) Finish(t, 0);
      break;
    case WM_CHAR:
    case WM_SYSCHAR: MnemonicKey(t, static_cast<char>(message.wParam)); break;
    default: break;
  }
}

bool IsNonClientMouse(UINT message) { return message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK; }
bool IsMouse(UINT message) {
  return IsNonClientMouse(message) || (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL);
}
bool IsKey(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR; }

POINT ScreenPoint(const MSG& message) {
  POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
  // Wheel and non-client messages already carry screen coordinates; the others are relative to the
  // client area of the window they were sent to.
  if (message.message == WM_MOUSEWHEEL || IsNonClientMouse(message.message)) return point;
  ClientToScreen(message.hwnd, &point);
  return point;
}

// The pop-up item under a screen point, -1 for none (a separator or the border), or
// kOffPopup when the point is not on the pop-up.
constexpr int kOffPopup = -2;

int PopupItemAt(const Tracker& t, POINT screen) {
  RECT window;
  if (!t.popup || !GetWindowRect(t.popup, &window) || !PtInRect(&window, screen)) return kOffPopup;
  POINT inside{screen.x - window.left, screen.y - window.top};
  // A separator has a rectangle of its own and so yields its index; callers must test for it
  // before acting on the item.
  return ItemAt(t.view.layout.items, inside);
}

int BarItemAt(const Tracker& t, POINT screen) {
  for (int i = 0; i < BarCount(t); ++i) {
    RECT title = BarItemOnScreen(t, i);
    if (PtInRect(&title, screen)) return i;
  }
  return -1;
}

void Mouse(Tracker& t, const MSG& message) {
  POINT screen = ScreenPoint(message);
  int inPopup = PopupItemAt(t, screen);
  int onTitle = BarItemAt(t, screen);
  const Menu* popupMenu = PopupMenu(t);
  switch (message.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      if (inPopup >= 0 && popupMenu && !popupMenu->items[static_cast<size_t>(inPopup)].IsSeparator()) {
        SetHot(t, inPopup);
      } else if (inPopup == kOffPopup && onTitle >= 0 && onTitle != t.barItem && t.popup) {
        SelectBarItem(t, onTitle, true, false);
      } else if (inPopup == kOffPopup && onTitle < 0) {
        SetHot(t, -1);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (inPopup != kOffPopup) break;  // on the pop-up: an item is chosen at the release
      // Another title opens; the open title, the rest of the bar or anywhere else closes the menu.
      if (onTitle >= 0 && !(onTitle == t.barItem && t.popup)) {
        SelectBarItem(t, onTitle, true, false);
        ChooseBarItem(t);
      } else {
        Finish(t, 0);
      }
      break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      // The release that follows a press on a title is off the pop-up and does nothing, so the
      // menu stays open. Dragging from the title to an item and releasing there chooses it.
      if (inPopup >= 0) {
        SetHot(t, inPopup);
        ChooseHot(t);
      }
      break;
    default: break;
  }
}

// One message: input drives the menu, anything else is dispatched as usual.
void Step(Tracker& t) {
  MSG message;
  // WM_ENTERIDLE goes out only when the queue is empty, just before GetMessageA blocks.
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    SendMessageA(t.owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(t.owner));
  }
  if (!GetMessageA(&message, nullptr, 0, 0)) {
    // WM_QUIT was taken by this nested loop, so it is posted again with its exit code for the loop
    // outside.
    PostQuitMessage(static_cast<int>(message.wParam));
    Finish(t, 0);
    return;
  }
  if (IsMouse(message.message)) {
    Mouse(t, message);
  } else if (IsKey(message.message)) {
    Key(t, message);
  } else {
    DispatchMessageA(&message);
  }
}

}  // namespace

void RunMenuLoop(HWND owner, HMENU bar, MenuLoopStart start) {
  if (active || !FindMenu(bar)) return;
  Tracker tracker;
  tracker.owner = owner;
  tracker.bar = bar;
  // Set before the first message to the owner, so a handler that tries to start another menu loop
  // is turned away by the check above.
  active = &tracker;
  SendMessageA(owner, WM_ENTERMENULOOP, FALSE, 0);
  SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
  if (IsWindow(owner) && !tracker.done) SelectBarItem(tracker, start.barItem, start.open, start.hotFirst);
  while (!tracker.done && IsWindow(owner) && GetMenu(owner) == bar) Step(tracker);
  ClosePopup(tracker);
  tracker.barItem = -1;
  // Must be cleared before the repaint below, or TrackedBarTitle would still report this loop to
  // the painter.
  active = nullptr;
  if (!IsWindow(owner)) return;
  SendMenuBarPaint(owner);
  SendMessageA(owner, WM_MENUSELECT, MAKELONG(0, 0xFFFF), 0);
  SendMessageA(owner, WM_EXITMENULOOP, FALSE, 0);
  // Posted, not sent, so the command runs after the owner has handled WM_EXITMENULOOP and this
  // Tracker is gone.
  if (tracker.command) PostMessageA(owner, WM_COMMAND, MAKELONG(tracker.command, 0), 0);
}

bool TrackedBarTitle(HWND owner, int* item, BarTitleState* state) {
  if (!active || active->owner != owner) return false;
  *item = active->barItem;
  *state = active->popup ? BarTitleState::Sunken : BarTitleState::Raised;
  return true;
}

HWND OpenPopupOf(HMENU menu, const PopupView** view) {
  if (!active || !active->popup || active->view.menu != menu) return nullptr;
  *view = &active->view;
  return active->popup;
}

}  // namespace platform::user
