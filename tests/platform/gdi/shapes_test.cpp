// Brushes, FillRect, FrameRect, Rectangle and lines on a DIB section.
#include "dib_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(Shapes, FillRectWritesTheBrushColourAsDibPixelsInsideTheRectangleOnly) {
  DibCanvas canvas(8, 8);
  ASSERT_TRUE(canvas.valid());
  HBRUSH brush = CreateSolidBrush(RGB(0x11, 0x22, 0x33));
  const RECT rect{2, 3, 5, 6};
  EXPECT_NE(FillRect(canvas.dc(), &rect, brush), 0);
  // A COLORREF keeps red in its low byte, so the brush colour is 0x00332211 as a number, while the
  // DIB pixel has red in bits 16 to 23.
  EXPECT_EQ(canvas.At(2, 3), 0x00112233u);
  // The right and bottom edges are exclusive: with right 5 and bottom 6, the last filled pixel is
  // (4, 5).
  EXPECT_EQ(canvas.At(4, 5), 0x00112233u);
  EXPECT_EQ(canvas.InkBounds(0), rect);
  DeleteObject(brush);
}

TEST(Shapes, FillingBeyondTheBitmapIsClipped) {
  DibCanvas canvas(4, 4);
  const RECT rect{-100, -100, 100, 100};
  EXPECT_NE(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  // The background passed here is white, so a right edge of 0 means that no pixel differs from
  // white.
  EXPECT_EQ(canvas.InkBounds(0x00FFFFFF).right, 0) << "every pixel white";
}

TEST(Shapes, StaleBrushIsRefusedAndDrawsNothing) {
  DibCanvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  ASSERT_TRUE(DeleteObject(brush));
  const RECT rect{0, 0, 4, 4};
  EXPECT_EQ(FillRect(canvas.dc(), &rect, brush), 0);
  EXPECT_EQ(canvas.InkBounds(0).right, 0);
}

TEST(Shapes, FrameRectDrawsTheOneBorderPixelRing) {
  DibCanvas canvas(6, 6);
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  const RECT rect{1, 1, 5, 5};
  FrameRect(canvas.dc(), &rect, brush);
  EXPECT_EQ(canvas.At(1, 1), 0x00FFFFFFu);
  EXPECT_EQ(canvas.At(4, 4), 0x00FFFFFFu);
  EXPECT_EQ(canvas.At(2, 2), 0u) << "inside untouched";
  // The bounds alone would also match a filled square; together with the untouched pixel at (2, 2)
  // they show a ring.
  EXPECT_EQ(canvas.InkBounds(0), rect);
  DeleteObject(brush);
}

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  DibCanvas canvas(6, 6);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
  EXPECT_TRUE(Rectangle(canvas.dc(), 0, 0, 5, 5));
  EXPECT_EQ(canvas.At(0, 0), 0x00FF0000u);
  // The rectangle spans 0 to 5 with the end excluded, so column 4 is its right outline.
  EXPECT_EQ(canvas.At(4, 2), 0x00FF0000u);
  EXPECT_EQ(canvas.At(2, 2), 0x000000FFu);
  EXPECT_EQ(canvas.At(5, 5), 0u) << "right and bottom edges excluded";
  // SelectObject returns the object it replaces, which confirms the pen stayed selected. Both
  // objects are taken out of the DC before they are deleted.
  EXPECT_EQ(SelectObject(canvas.dc(), oldPen), pen);
  EXPECT_EQ(SelectObject(canvas.dc(), oldBrush), brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(Shapes, LineToStopsBeforeItsEndPointAndMovesTheCurrentPosition) {
  DibCanvas canvas(8, 8);
  HGDIOBJ old = SelectObject(canvas.dc(), GetStockObject(WHITE_PEN));
  POINT previous{};
  MoveToEx(canvas.dc(), 1, 2, &previous);
  EXPECT_TRUE(LineTo(canvas.dc(), 6, 2));
  // The line covers x from 1 to 5 on row 2, so its exclusive bounds are {1, 2, 6, 3}.
  EXPECT_EQ(canvas.InkBounds(0), (RECT{1, 2, 6, 3}));
  // This second move is made for its output: it reports the position LineTo left, which is the end
  // point (6, 2) although that pixel was not drawn.
  MoveToEx(canvas.dc(), 0, 0, &previous);
  EXPECT_EQ(previous.x, 6);
  EXPECT_EQ(previous.y, 2);
  SelectObject(canvas.dc(), old);
}

TEST(Shapes, DeletedSelectedBrushFallsBackToTheDefault) {
  DibCanvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(canvas.dc(), brush);
  // With no outline drawn, the pixel checked below can only come from the brush.
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  DeleteObject(brush);
  EXPECT_TRUE(Rectangle(canvas.dc(), 0, 0, 4, 4));
  EXPECT_EQ(canvas.At(1, 1), 0x00FFFFFFu) << "the stock white brush";
}

}  // namespace
