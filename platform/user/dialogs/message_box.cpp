// MessageBoxA: a modal dialog titled with the caption, with the warning or error icon, the
// text (line breaks kept) and an OK button; it answers IDOK. The test observer sees every box
// first; on standard error (headless, or PLATFORM_MESSAGEBOX=stderr) the box is one line,
// "caption: text".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "controls/builtin_icons.h"
#include "dialogs/dialog_box.h"
#include "display/knobs.h"
#include "dialogs/message_box_observers.h"

namespace platform::user {
namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kTextControlId = 0xFFFF;

// The mask drops the button bits, so MB_OK | MB_ICONERROR gives the error icon. Other kinds give
// 0, which LayOut takes as no icon and no space for one.
int IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONWARNING: return kWarningIconId;
    case MB_ICONERROR: return kErrorIconId;
    default: return 0;
  }
}

SIZE TextSize(HFONT font, const std::string& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  RECT measured{0, 0, 0, 0};
  // DT_NOPREFIX matches the text control's SS_NOPREFIX, so an '&' is measured as it is drawn.
  // Without word breaking, lines end only where the text breaks them.
  DrawTextA(screen, text.c_str(), -1, &measured, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return SIZE{measured.right, measured.bottom};
}

// Places icon, text and button in pixels. For a 200 by 26 text without an icon the width is 12 +
// 200 + 12 = 224, the button starts at 12 + 26 + 12 + 2 = 52, the height is 52 + 23 + 12 = 87 and
// the button's left edge is (224 - 75) / 2 = 74.
DialogLayout LayOut(const std::string& text, const std::string& caption, UINT type) {
  DialogLayout layout;
  layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  layout.caption = caption;
  // Made before measuring, and handed on in the layout, so the text is drawn with the font it was
  // measured in.
  layout.font = CreateDialogFont("MS Shell Dlg", 8, FW_NORMAL, false);
  int icon = IconOf(type);
  SIZE textSize = TextSize(layout.font, text);
  int iconSpace = icon ? kBuiltinIconSize + kMargin : 0;
  int bodyHeight = std::max<int>(textSize.cy, icon ? kBuiltinIconSize : 0);
  // A text lower than the icon is centred beside it; a taller one starts at the margin.
  int textTop = kMargin + (bodyHeight - textSize.cy) / 2;
  int width = std::max<int>(kMargin + iconSpace + textSize.cx + kMargin, kButtonWidth + 2 * kMargin);
  // The button and its margins need just 99 pixels, so for short texts this floor decides the
  // width.
  width = std::max(width, 160);
  int buttonTop = kMargin + bodyHeight + kMargin + 2;
  int height = buttonTop + kButtonHeight + kMargin;
  if (icon) {
    // STATIC takes its icon by name, so the id is written as text after a '#'.
    layout.controls.push_back(ControlLayout{"STATIC", "#" + std::to_string(icon), -1, WS_VISIBLE | SS_ICON, 0,
                                            RECT{kMargin, kMargin, kMargin + kBuiltinIconSize, kMargin + kBuiltinIconSize}});
  }
  layout.controls.push_back(ControlLayout{"STATIC", text, kTextControlId, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                                          RECT{kMargin + iconSpace, textTop, kMargin + iconSpace + textSize.cx + 1,
                                               textTop + textSize.cy}});
  int buttonLeft = (width - kButtonWidth) / 2;
  layout.controls.push_back(ControlLayout{"BUTTON", "OK", IDOK,
                                          WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0,
                                          RECT{buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight}});
  layout.rect = CentredOnScreen(width, height);
  return layout;
}

// OK, Enter, Esc and the close box all end the box with IDOK, its only answer.
INT_PTR CALLBACK MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM) {
  // TRUE lets CreateDialogWindow give the focus to OK, the one tab stop in the box.
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // This only marks the dialog as ended; the modal loop sees the mark on its next turn and the
    // window is destroyed after it. Esc arrives as IDCANCEL although the box has no such button.
    EndDialog(box, IDOK);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  if (int answer = NotifyMessageBox(hWnd, lpText, lpCaption, uType)) return answer;
  std::string text = lpText ? lpText : "";
  // A null caption becomes "Error" while an empty one stays empty. The observer has already been
  // given "" for null.
  std::string caption = lpCaption ? lpCaption : "Error";
  if (platform::display::MessageBoxesOnStderr()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return IDOK;
  }
  // A handle that is no live window is replaced by no owner, so the box still appears;
  // DialogBoxParamA refuses such an owner.
  INT_PTR result = RunModalDialog(LayOut(text, caption, uType), hWnd && IsWindow(hWnd) ? hWnd : nullptr,
                                  MessageBoxProcedure, 0);
  // RunModalDialog gives -1 when the box can't be made or WM_QUIT cuts it short; the caller sees 0
  // for both.
  return result == IDOK ? IDOK : 0;
}
