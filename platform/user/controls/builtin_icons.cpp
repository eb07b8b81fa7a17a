/*
 * Paints the icons row by row as filled runs, with shapes computed from the row number instead of
 * stored bitmaps. DrawBuiltinIcon picks the painter, which layers dark outline, coloured body and
 * mark in that order, each covering part of the last.
 */
#include "controls/builtin_icons.h"

#include <cmath>

namespace platform::user {
namespace {

// One horizontal run of pixels [left, right) on row y.
void Span(HDC dc, int left, int right, int y, HBRUSH brush) {
  // Empty runs are expected, as at the tip of the yellow area.
  if (right <= left) return;
  RECT run{left, y, right, y + 1};
  FillRect(dc, &run, brush);
}

void Warning(HDC dc, int x, int y) {
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  HBRUSH yellow = CreateSolidBrush(RGB(255, 214, 0));
  for (int row = 1; row <= 30; ++row) {
    // Grows from 0 at row 1 to 15 at row 30; row 15 gives 7, a black run 16 pixels wide.
    int half = (row - 1) * 15 / 29;
    Span(dc, x + 16 - half - 1, x + 16 + half + 1, y + row, black);
    int inner = half - 2;
    // The inset and the skipped rows leave the black border visible.
    if (row >= 4 && row <= 28) Span(dc, x + 16 - inner - 1, x + 16 + inner + 1, y + row, yellow);
  }
  RECT bar{x + 14, y + 10, x + 18, y + 21};
  RECT dot{x + 14, y + 23, x + 18, y + 27};
  FillRect(dc, &bar, black);
  FillRect(dc, &dot, black);
  DeleteObject(yellow);
  DeleteObject(black);
}

int HalfWidth(double radius, int row) {
  // Measures from the pixel row's centre to the disc's centre at 16. Row 1 with radius 15.5 gives
  // sqrt(30), rounded to 5; rows outside the disc give -1.
  double dy = row + 0.5 - 16.0;
  double squared = radius * radius - dy * dy;
  return squared > 0 ? static_cast<int>(std::lround(std::sqrt(squared))) : -1;
}

void Error(HDC dc, int x, int y) {
  HBRUSH rim = CreateSolidBrush(RGB(128, 0, 0));
  HBRUSH red = CreateSolidBrush(RGB(220, 20, 20));
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  for (int row = 0; row < 32; ++row) {
    int outer = HalfWidth(15.5, row);
    if (outer >= 0) Span(dc, x + 16 - outer, x + 16 + outer, y + row, rim);
    int inner = HalfWidth(14.0, row);
    if (inner >= 0) Span(dc, x + 16 - inner, x + 16 + inner, y + row, red);
  }
  // The cross: two diagonals three pixels thick.
  for (int row = 9; row <= 22; ++row) {
    int offset = row - 9;
    // The strokes move towards each other and cross, mirrored about x + 16.
    Span(dc, x + 9 + offset, x + 12 + offset, y + row, white);
    Span(dc, x + 20 - offset, x + 23 - offset, y + row, white);
  }
  DeleteObject(white);
  DeleteObject(red);
  DeleteObject(rim);
}

}  // namespace

void DrawBuiltinIcon(HDC dc, int x, int y, int iconId) {
  if (iconId == kWarningIconId) Warning(dc, x, y);
  if (iconId == kErrorIconId) Error(dc, x, y);
}

}  // namespace platform::user
