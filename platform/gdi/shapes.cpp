// Brushes, pens and the shapes controls are drawn with: FillRect, FrameRect, Rectangle,
// MoveToEx/LineTo (one-pixel pens), SetPixel and GetPixel.
#include "brush_pen.h"
#include "canvas.h"
#include "color.h"
#include "stock_objects.h"

#include <cstdlib>

using namespace platform::gdi;

namespace {

// A brush handle in the DC that does not resolve falls back to the white stock brush. Rectangle
// dereferences the result without a test, so it depends on this fallback.
const Brush* SelectedBrush(const DeviceContext& dc) {
  const Brush* brush = Resolve<Brush>(dc.brush);
  return brush != nullptr ? brush : Resolve<Brush>(DefaultBrush());
}

// The same fallback for pens, ending at the black stock pen; LineTo and Rectangle read the style
// straight from the result.
const Pen* SelectedPen(const DeviceContext& dc) {
  const Pen* pen = Resolve<Pen>(dc.pen);
  return pen != nullptr ? pen : Resolve<Pen>(DefaultPen());
}

// A BS_NULL brush leaves the pixels as they are, and the callers still report success.
void FillWithBrush(Canvas& canvas, const RECT& rect, const Brush& brush) {
  if (brush.style != BS_NULL) canvas.Fill(rect, PixelFromColor(brush.color));
}

// Four one-pixel strips: {0, 0, 4, 3} paints rows 0 and 2 and columns 0 and 3. The early return
// matters because a rectangle with right equal to left would otherwise still get one-pixel side
// strips.
void FrameWithBrush(Canvas& canvas, const RECT& r, const Brush& brush) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  FillWithBrush(canvas, {r.left, r.top, r.right, r.top + 1}, brush);
  FillWithBrush(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, brush);
  FillWithBrush(canvas, {r.left, r.top, r.left + 1, r.bottom}, brush);
  FillWithBrush(canvas, {r.right - 1, r.top, r.right, r.bottom}, brush);
}

// Bresenham from (x0, y0) up to but not including (x1, y1), as GDI draws lines.
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1, uint32_t pixel) {
  // dy is kept negative so that one error term can serve both axes.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (x0 != x1 || y0 != y1) {
    canvas.Put(x0, y0, pixel);
    // Both tests use the error from before the step, so both can pass and move diagonally. From
    // (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

}  // namespace

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  auto brush = std::make_unique<Brush>();
  // Keeps the three colour bytes and drops the top one: 0x02FF8000 is stored as 0x00FF8000.
  brush->color = color & 0x00FFFFFFu;
  return AddObject<HBRUSH>(std::move(brush));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle != PS_SOLID && iStyle != PS_DASH && iStyle != PS_DOT && iStyle != PS_NULL) return nullptr;
  auto pen = std::make_unique<Pen>();
  pen->style = iStyle;
  pen->width = cWidth < 1 ? 1 : cWidth;
  pen->color = color & 0x00FFFFFFu;
  return AddObject<HPEN>(std::move(pen));
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const DeviceContext* dc = Resolve<DeviceContext>(hDC);
  const Brush* brush = Resolve<Brush>(hbr);
  if (dc == nullptr || lprc == nullptr || brush == nullptr) return 0;
  // A DC without pixels, such as the screen DC, skips the drawing but still counts as success.
  Canvas canvas(*dc);
  if (canvas.Valid()) FillWithBrush(canvas, *lprc, *brush);
  return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const DeviceContext* dc = Resolve<DeviceContext>(hDC);
  const Brush* brush = Resolve<Brush>(hbr);
  if (dc == nullptr || lprc == nullptr || brush == nullptr) return 0;
  Canvas canvas(*dc);
  if (canvas.Valid()) FrameWithBrush(canvas, *lprc, *brush);
  return 1;
}

// The pen outlines the rectangle (right and bottom excluded); the brush fills the inside.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return FALSE;
  Canvas canvas(*dc);
  if (!canvas.Valid()) return TRUE;
  const Pen* pen = SelectedPen(*dc);
  const bool outlined = pen->style != PS_NULL;
  // With a pen the fill shrinks by a pixel on each side to leave room for the outline: (0, 0, 10,
  // 6) fills x 1 to 8 and y 1 to 4.
  const RECT inside = outlined ? RECT{left + 1, top + 1, right - 1, bottom - 1} : RECT{left, top, right, bottom};
  FillWithBrush(canvas, inside, *SelectedBrush(*dc));
  if (outlined) {
    // A temporary brush in the pen's colour lets the frame code draw the outline; it gets no
    // handle and ends with this block.
    Brush outline;
    outline.color = pen->color;
    FrameWithBrush(canvas, {left, top, right, bottom}, outline);
  }
  return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return FALSE;
  // The old position must be copied out before the next line overwrites it.
  if (lppt != nullptr) *lppt = dc->position;
  dc->position = {x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return FALSE;
  const Pen* pen = SelectedPen(*dc);
  Canvas canvas(*dc);
  if (canvas.Valid() && pen->style != PS_NULL) DrawLine(canvas, dc->position.x, dc->position.y, x, y, PixelFromColor(pen->color));
  // The position moves even when nothing was drawn, so a chain of LineTo calls keeps its shape.
  dc->position = {x, y};
  return TRUE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return static_cast<COLORREF>(-1);
  Canvas canvas(*dc);
  uint32_t stored = 0;
  // Get doubles as the bounds test, so a point outside the canvas fails before anything is
  // written.
  if (!canvas.Valid() || !canvas.Get(x, y, &stored)) return static_cast<COLORREF>(-1);
  canvas.Put(x, y, PixelFromColor(color));
  // Reading back returns the colour the target really holds, which may differ from the one
  // requested.
  canvas.Get(x, y, &stored);
  return ColorFromPixel(stored);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return CLR_INVALID;
  Canvas canvas(*dc);
  uint32_t pixel = 0;
  if (!canvas.Valid() || !canvas.Get(x, y, &pixel)) return CLR_INVALID;
  return ColorFromPixel(pixel);
}
