/*
 * Turns a dialog template into a pixel layout. LayOutDialog makes the font first, because the base
 * units measured from it scale the rectangles of the dialog and its controls. The same font
 * travels in the layout and passes to the window made from it, so text is drawn at the size the
 * units were taken from. The font and centring helpers also serve message boxes, which are laid
 * out directly in pixels.
 */
#include "dialogs/dialog_layout.h"

#include "display/backend.h"

namespace platform::user {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Sizes are scaled apart from positions, so equal controls stay equal wherever they stand. With
// base units 6 by 13, x 7 becomes 11 (10.5 rounded), cx 50 becomes 75 and cy 14 becomes 23.
RECT ToPixels(SIZE base, int x, int y, int cx, int cy) {
  int left = MulDiv(x, base.cx, 4), top = MulDiv(y, base.cy, 8);
  return RECT{left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8)};
}

}  // namespace

HFONT CreateDialogFont(const char* face, int pointSize, int weight, bool italic) {
  // A negative height asks for the character height without internal leading. At 96 dots per inch
  // 8 points give -11.
  return CreateFontA(-MulDiv(pointSize, 96, 72), 0, 0, 0, weight ? weight : FW_NORMAL, italic ? TRUE : FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, face);
}

SIZE DialogBaseUnits(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32A(screen, kAlphabet, 52, &extent);
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // Rounds the mean width of the 52 letters: 338 pixels give 13, then 14 / 2 = 7, for a mean of
  // 6.5.
  return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT CentredOnScreen(int width, int height) {
  RECT display{0, 0, 1024, 768};
  platform::display::DisplayBounds(0, &display);
  int left = display.left + (display.right - display.left - width) / 2;
  int top = display.top + (display.bottom - display.top - height) / 2;
  return RECT{left, top, left + width, top + height};
}

DialogLayout LayOutDialog(const DialogResource& resource, HWND owner) {
  DialogLayout layout;
  layout.style = resource.style;
  layout.exStyle = resource.exStyle;
  layout.caption = resource.caption ? resource.caption : "";
  layout.font = resource.fontFace
                    ? CreateDialogFont(resource.fontFace, resource.fontPointSize, resource.fontWeight, resource.fontItalic)
                    : CreateDialogFont("MS Shell Dlg", 8, FW_NORMAL, false);
  SIZE base = DialogBaseUnits(layout.font);
  RECT client = ToPixels(base, resource.x, resource.y, resource.cx, resource.cy);
  if (resource.style & DS_CENTER) {
    // The template's x and y play no part here, just its size.
    layout.rect = CentredOnScreen(client.right - client.left, client.bottom - client.top);
  } else {
    POINT origin{0, 0};
    // Without an owner the origin stays at 0,0 and the template's position is a screen position.
    if (owner) ClientToScreen(owner, &origin);
    layout.rect = RECT{client.left + origin.x, client.top + origin.y, client.right + origin.x, client.bottom + origin.y};
  }
  for (size_t i = 0; i < resource.controlCount; ++i) {
    const DialogControlResource& control = resource.controls[i];
    layout.controls.push_back(ControlLayout{control.className ? control.className : "", control.text ? control.text : "",
                                            control.id, control.style, control.exStyle,
                                            ToPixels(base, control.x, control.y, control.cx, control.cy)});
  }
  return layout;
}

}  // namespace platform::user
