/*
 * Runs a drop-down list box as one window procedure over a ComboState that lives as long as the
 * window. ComboBoxProcedure deals with creation, painting, focus and input itself, and hands what
 * is left to ListMessage, which answers the CB_ messages. Choices made by mouse or keyboard go
 * through UserSelect, which tells the parent; choices made by the program go straight to Select,
 * which only stores and repaints. Drop does not return until the pop-up list has closed, and
 * messages are dispatched meanwhile.
 */
#include "controls/combo_box.h"

#include <algorithm>
#include <cstring>

#include "controls/combo_list.h"
#include "controls/control_paint.h"
#include "controls/control_state.h"

namespace platform::user {
namespace {

constexpr int kButtonWidth = 16;

ComboState& State(HWND combo) { return *ControlState<ComboState>(combo); }

// The index is unsigned, so -1 arrives as a huge number and the single comparison rejects it along
// with indexes past the end or into an empty list.
bool ValidIndex(const ComboState& state, WPARAM index) { return index < state.items.size(); }

// The closed box is one text line high; the rest of the creation height is the list's.
void FitClosedHeight(HWND combo) {
  RECT rect;
  GetWindowRect(combo, &rect);
  // SetWindowPos places a child in its parent's client coordinates, while GetWindowRect answers in
  // screen coordinates, so the corner is converted to keep the box where it is.
  POINT origin{rect.left, rect.top};
  ScreenToClient(GetParent(combo), &origin);
  // The 6 is what Paint takes around the text: two pixels of edge and one of gap, above and below.
  // A 13-pixel font gives an item height of 15 and a box of 21.
  SetWindowPos(combo, nullptr, origin.x, origin.y, rect.right - rect.left, ComboItemHeight(State(combo)) + 6,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Paint(HWND combo) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(combo, &paint);
  const ComboState& state = State(combo);
  bool enabled = IsWindowEnabled(combo) != FALSE;
  RECT client;
  GetClientRect(combo, &client);
  DrawSunkenEdge(dc, client);
  RECT field{client.left + 2, client.top + 2, client.right - 2 - kButtonWidth, client.bottom - 2};
  FillSysColor(dc, field, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
  RECT button{field.right, field.top, client.right - 2, field.bottom};
  FillSysColor(dc, button, COLOR_BTNFACE);
  DrawRaisedEdge(dc, button);
  DrawDownArrow(dc, button, enabled);
  if (state.selected >= 0) {
    // While the list is down it shows the highlight, so the box itself drops its focus look.
    bool focused = GetFocus() == combo && !state.list;
    RECT text{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
    if (focused) FillSysColor(dc, text, COLOR_HIGHLIGHT);
    RECT inset{text.left + 2, text.top, text.right - 1, text.bottom};
    DrawControlText(dc, state.font, state.items[static_cast<size_t>(state.selected)].text.c_str(), inset,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, enabled,
                    focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (focused) DrawFocusFrame(dc, text);
  }
  EndPaint(combo, &paint);
}

void Select(HWND combo, int index) {
  ComboState& state = State(combo);
  if (state.selected == index) return;
  state.selected = index;
  InvalidateRect(combo, nullptr, FALSE);
}

// A selection the user made: redrawn, and announced when it changed.
void UserSelect(HWND combo, int index) {
  // A cancelled list yields -1, which leaves the old selection in place and sends nothing.
  if (index < 0 || index == State(combo).selected) return;
  // The selection is stored before the parent hears of it, so a CB_GETCURSEL sent from its handler
  // reads the new index.
  Select(combo, index);
  NotifyParent(combo, CBN_SELCHANGE);
}

void Drop(HWND combo) {
  ComboState& state = State(combo);
  if (state.list || !IsWindowEnabled(combo)) return;
  SetFocus(combo);
  // Sent before the list is sized and built, so items the parent adds in its handler are counted
  // and shown.
  NotifyParent(combo, CBN_DROPDOWN);
  int picked = DropDownList(combo, state);
  // The parent may destroy the box while the list's loop dispatches messages; the state is then
  // freed, and nothing more may be touched.
  if (!IsWindow(combo)) return;
  InvalidateRect(combo, nullptr, FALSE);
  UserSelect(combo, picked);
  NotifyParent(combo, CBN_CLOSEUP);
}

LRESULT KeyDown(HWND combo, WPARAM key) {
  const ComboState& state = State(combo);
  int last = static_cast<int>(state.items.size()) - 1;
  if (last < 0) return 0;
  // With nothing selected this is -1, and both directions land on the first item: max(-2, 0) and
  // min(0, last) are 0. At either end the index stays the same and UserSelect does nothing.
  int at = state.selected;
  switch (key) {
    case VK_UP:
    case VK_LEFT: UserSelect(combo, std::max(at - 1, 0)); break;
    case VK_DOWN:
    case VK_RIGHT: UserSelect(combo, std::min(at + 1, last)); break;
    case VK_HOME: UserSelect(combo, 0); break;
    case VK_END: UserSelect(combo, last); break;
    case VK_F4: Drop(combo); break;
    default: break;
  }
  return 0;
}

LRESULT CopyItemText(const ComboState& state, WPARAM index, LPARAM buffer) {
  if (!ValidIndex(state, index) || !buffer) return CB_ERR;
  const std::string& text = state.items[index].text;
  // The terminating null is copied too but not counted in the result, so the caller's buffer needs
  // CB_GETLBTEXTLEN plus one bytes.
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

LRESULT ListMessage(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboState& state = State(combo);
  switch (message) {
    case CB_ADDSTRING:
      if (!lParam) return CB_ERR;
      state.items.push_back(ComboItem{reinterpret_cast<const char*>(lParam), 0});
      return static_cast<LRESULT>(state.items.size() - 1);
    case CB_SETITEMDATA:
      if (!ValidIndex(state, wParam)) return CB_ERR;
      state.items[wParam].data = lParam;
      return TRUE;
    case CB_GETITEMDATA: return ValidIndex(state, wParam) ? state.items[wParam].data : CB_ERR;
    case CB_SETCURSEL: {
      // Out of range (or -1) clears the selection and answers CB_ERR.
      int index = ValidIndex(state, wParam) ? static_cast<int>(wParam) : -1;
      Select(combo, index);
      return index >= 0 ? index : CB_ERR;
    }
    case CB_GETCURSEL: return state.selected >= 0 ? state.selected : CB_ERR;
    case CB_GETCOUNT: return static_cast<LRESULT>(state.items.size());
    case CB_RESETCONTENT:
      state.items.clear();
      Select(combo, -1);
      return CB_OKAY;
    case CB_GETLBTEXT: return CopyItemText(state, wParam, lParam);
    case CB_GETLBTEXTLEN: return ValidIndex(state, wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : CB_ERR;
    case CB_GETDROPPEDSTATE: return state.list ? TRUE : FALSE;
    default: return DefWindowProcA(combo, message, wParam, lParam);
  }
}

}  // namespace

int ComboItemHeight(const ComboState& state) { return FontLineHeight(state.font) + 2; }

LRESULT CALLBACK ComboBoxProcedure(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  if (ManageControlState<ComboState>(combo, message)) return message == WM_NCCREATE ? TRUE : 0;
  // A top-level combo box is asked WM_GETMINMAXINFO before WM_NCCREATE has made its state.
  if (ControlState<ComboState>(combo) == nullptr) return DefWindowProcA(combo, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      // The full height has to be saved before FitClosedHeight shrinks the window, because
      // DropDownList later works out its row count from it.
      State(combo).dropHeight = reinterpret_cast<const CREATESTRUCTA*>(lParam)->cy;
      FitClosedHeight(combo);
      return 0;
    case WM_PAINT: Paint(combo); return 0;
    // Paint covers the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Drop(combo); return 0;
    case WM_KEYDOWN: return KeyDown(combo, wParam);
    case WM_SYSKEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        Drop(combo);
        return 0;
      }
      return DefWindowProcA(combo, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(combo, nullptr, FALSE); return 0;
    case WM_SETFONT:
      State(combo).font = reinterpret_cast<HFONT>(wParam);
      FitClosedHeight(combo);
      if (lParam) InvalidateRect(combo, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(State(combo).font);
    default: return ListMessage(combo, message, wParam, lParam);
  }
}

}  // namespace platform::user
