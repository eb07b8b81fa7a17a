// CreateIconIndirect: icons and cursors made from the caller's bitmaps, read back through
// GetIconInfo.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "bitmap_pixels.h"

namespace {

// CreateBitmap reads width * height entries from the pointer and cannot check the vector's length,
// so the vector must hold at least that many: 2 x 2 needs four. Rows of 32-bit pixels need no
// padding. The caller deletes the returned bitmap.
HBITMAP Bitmap32(int width, int height, const std::vector<uint32_t>& topDownPixels) {
  return CreateBitmap(width, height, 1, 32, topDownPixels.data());
}

TEST(CreateIconIndirect, AColourCursorKeepsItsBitmapsAndHotSpot) {
  const std::vector<uint32_t> color = {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC};
  const std::vector<uint32_t> mask = {0, 0x00FFFFFF, 0x00FFFFFF, 0};
  HBITMAP colorBitmap = Bitmap32(2, 2, color);
  HBITMAP maskBitmap = Bitmap32(2, 2, mask);
  // The fields run fIcon, xHotspot, yHotspot, hbmMask, hbmColor, so the mask comes before the
  // colour bitmap. FALSE makes it a cursor, with its hot spot at (1, 0).
  ICONINFO made = {FALSE, 1, 0, maskBitmap, colorBitmap};
  HICON cursor = CreateIconIndirect(&made);
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(DeleteObject(colorBitmap)) << "the bitmaps stay the caller's";
  EXPECT_TRUE(DeleteObject(maskBitmap));

  ICONINFO read{};
  ASSERT_TRUE(GetIconInfo(cursor, &read));
  EXPECT_FALSE(read.fIcon);
  EXPECT_EQ(read.xHotspot, 1u);
  EXPECT_EQ(read.yHotspot, 0u);
  ASSERT_NE(read.hbmColor, nullptr);
  EXPECT_EQ(ReadTopDown(read.hbmColor, 2, 2), color);
  EXPECT_EQ(ReadTopDown(read.hbmMask, 2, 2), mask);
  // GetIconInfo hands its caller bitmaps to delete; they are separate from the two deleted above.
  DeleteObject(read.hbmColor);
  DeleteObject(read.hbmMask);
  EXPECT_TRUE(DestroyCursor(cursor));
  EXPECT_FALSE(GetIconInfo(cursor, &read)) << "a destroyed cursor is refused";
}

TEST(CreateIconIndirect, AMonochromeCursorTakesHalfTheMaskHeight) {
  // Without a colour bitmap the mask holds two halves, AND above XOR. 4 x 8 therefore describes a
  // 4 x 4 cursor, and the hot spot (2, 3) lies inside it. The mask read back keeps its full height
  // of 8.
  std::vector<uint32_t> mask(4 * 8, 0x00FFFFFF);
  HBITMAP maskBitmap = Bitmap32(4, 8, mask);
  ICONINFO made = {FALSE, 2, 3, maskBitmap, nullptr};
  HICON cursor = CreateIconIndirect(&made);
  ASSERT_NE(cursor, nullptr);
  ICONINFO read{};
  ASSERT_TRUE(GetIconInfo(cursor, &read));
  EXPECT_EQ(read.hbmColor, nullptr);
  BITMAP bitmap{};
  ASSERT_NE(GetObjectA(read.hbmMask, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 4);
  EXPECT_EQ(bitmap.bmHeight, 8);
  EXPECT_EQ(ReadTopDown(read.hbmMask, 4, 8), mask);
  DeleteObject(read.hbmMask);
  DestroyCursor(cursor);
  DeleteObject(maskBitmap);
}

TEST(CreateIconIndirect, AnIconHasItsHotSpotInTheCentre) {
  HBITMAP colorBitmap = Bitmap32(4, 6, std::vector<uint32_t>(24, 0));
  HBITMAP maskBitmap = Bitmap32(4, 6, std::vector<uint32_t>(24, 0));
  // The hot spot passed in is (0, 0), yet the icon reports half its size: 4 / 2 = 2 and 6 / 2 = 3.
  ICONINFO made = {TRUE, 0, 0, maskBitmap, colorBitmap};
  HICON icon = CreateIconIndirect(&made);
  ASSERT_NE(icon, nullptr);
  ICONINFO read{};
  ASSERT_TRUE(GetIconInfo(icon, &read));
  EXPECT_TRUE(read.fIcon);
  EXPECT_EQ(read.xHotspot, 2u);
  EXPECT_EQ(read.yHotspot, 3u);
  DeleteObject(read.hbmColor);
  DeleteObject(read.hbmMask);
  DestroyIcon(icon);
  DeleteObject(colorBitmap);
  DeleteObject(maskBitmap);
}

TEST(CreateIconIndirect, RefusesMissingOrMismatchedBitmaps) {
  HBITMAP mask2x2 = Bitmap32(2, 2, std::vector<uint32_t>(4, 0));
  HBITMAP color2x4 = Bitmap32(2, 4, std::vector<uint32_t>(8, 0));
  HBITMAP oddMask = Bitmap32(2, 3, std::vector<uint32_t>(6, 0));
  struct Case {
    const char* what;
    ICONINFO info;
  };
  // Each row breaks one rule. A 2 x 4 colour bitmap does not match a 2 x 2 mask, and a mask 3 rows
  // high cannot be split into two equal halves.
  const Case cases[] = {
      {"no mask", {FALSE, 0, 0, nullptr, color2x4}},
      {"colour of another size", {FALSE, 0, 0, mask2x2, color2x4}},
      {"stale colour bitmap", {FALSE, 0, 0, mask2x2, reinterpret_cast<HBITMAP>(0x12345)}},
      {"monochrome mask of odd height", {FALSE, 0, 0, oddMask, nullptr}},
  };
  for (const Case& c : cases) {
    // The call takes a pointer to a non-const ICONINFO, so the constant table entry is copied
    // first.
    ICONINFO info = c.info;
    EXPECT_EQ(CreateIconIndirect(&info), nullptr) << c.what;
  }
  EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
  DeleteObject(mask2x2);
  DeleteObject(color2x4);
  DeleteObject(oddMask);
}

}  // namespace
