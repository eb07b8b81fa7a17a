// DIB sections, compatible and monochrome bitmaps, GetDIBits row order, GetObjectA, and the
// refusal of stale or absurd input.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <vector>

namespace {

// The sign of the height sets the row order: negative means the first row in memory is the top of
// the image, positive means it is the bottom.
BITMAPINFO Header32(LONG width, LONG height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A 2 x 3 DIB section whose rows the program writes through its bits pointer.
struct RowsFixture {
  // Pass -3 for top-down or 3 for bottom-up. A row is 2 pixels of 4 bytes, already a multiple of
  // 4, so there is no padding and bits[0] to bits[5] cover the whole image.
  explicit RowsFixture(LONG height) {
    info = Header32(2, height);
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  }
  ~RowsFixture() { DeleteObject(bitmap); }
  BITMAPINFO info;
  HBITMAP bitmap = nullptr;
  // Points into memory that belongs to the bitmap, so it is valid only until the bitmap is
  // deleted.
  uint32_t* bits = nullptr;
};

// Reads up to `lines` rows from `start`, in the order given by the sign of `height`, which is
// independent of how the bitmap itself is stored. The result holds only the rows GetDIBits reports
// as copied, so its size tells the caller how many there were.
std::vector<uint32_t> ReadLines(HBITMAP bitmap, LONG height, UINT start, UINT lines) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = Header32(2, height);
  // Room for all 2 x 3 pixels. The filler differs from the values the tests write, so a row that
  // is reported but not written shows up.
  std::vector<uint32_t> out(6, 0xDEADBEEF);
  const int copied = GetDIBits(dc, bitmap, start, lines, out.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  // Two pixels per row: 2 copied rows leave 4 values, and 0 rows leave an empty vector.
  out.resize(static_cast<size_t>(copied) * 2);
  return out;
}

TEST(DibSection, NegativeHeightIsTopDownInTheProgramsMemory) {
  RowsFixture rows(-3);
  ASSERT_NE(rows.bitmap, nullptr);
  for (int i = 0; i < 6; ++i) rows.bits[i] = 0x100u * i;  // memory order: rows 0, 1, 2
  // Read top-down: memory order. Read bottom-up: the last row of the image comes first.
  EXPECT_EQ(ReadLines(rows.bitmap, -3, 0, 3), (std::vector<uint32_t>{0x000, 0x100, 0x200, 0x300, 0x400, 0x500}));
  EXPECT_EQ(ReadLines(rows.bitmap, 3, 0, 3), (std::vector<uint32_t>{0x400, 0x500, 0x200, 0x300, 0x000, 0x100}));
}

TEST(DibSection, PositiveHeightKeepsTheBottomRowFirstInMemory) {
  RowsFixture rows(3);
  ASSERT_NE(rows.bitmap, nullptr);
  for (int i = 0; i < 6; ++i) rows.bits[i] = 0x100u * i;  // memory row 0 is the image's bottom
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, rows.bitmap);
  // Memory row 2 starts at bits[4], which holds 0x400, so green is 4. Only the green byte is used
  // because it sits in the same place in a DIB pixel and a COLORREF, while red and blue are
  // swapped.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x00, 0x04, 0x00));  // top-left is memory row 2
  EXPECT_EQ(GetPixel(dc, 1, 2), RGB(0x00, 0x01, 0x00));  // bottom-right is memory row 0
  // GetDIBits requires that the bitmap is not selected into a DC, so it is deselected before
  // ReadLines.
  SelectObject(dc, previous);
  DeleteDC(dc);
  EXPECT_EQ(ReadLines(rows.bitmap, 3, 0, 3), (std::vector<uint32_t>{0x000, 0x100, 0x200, 0x300, 0x400, 0x500}));
}

TEST(DibSection, GetDIBitsCopiesOnlyTheLinesThatExist) {
  RowsFixture rows(-3);
  for (int i = 0; i < 6; ++i) rows.bits[i] = static_cast<uint32_t>(i + 1);
  // Ten rows are requested from row 1, but only rows 1 and 2 exist, giving the values 3 to 6.
  // Starting at row 3 is already past the end and copies nothing.
  EXPECT_EQ(ReadLines(rows.bitmap, -3, 1, 10), (std::vector<uint32_t>{3, 4, 5, 6}));
  EXPECT_TRUE(ReadLines(rows.bitmap, -3, 3, 1).empty());
}

TEST(DibSection, GetObjectDescribesTheBitmapInTheDocumentedLayout) {
  // The offset of bmBits is only bounded from below because pointer alignment moves it from 20 to
  // 24 in a 64-bit build.
  static_assert(offsetof(BITMAP, bmType) == 0 && offsetof(BITMAP, bmWidth) == 4 && offsetof(BITMAP, bmHeight) == 8 &&
                offsetof(BITMAP, bmWidthBytes) == 12 && offsetof(BITMAP, bmPlanes) == 16 &&
                offsetof(BITMAP, bmBitsPixel) == 18 && offsetof(BITMAP, bmBits) >= 20);
  RowsFixture rows(-3);
  BITMAP description{};
  EXPECT_EQ(GetObjectA(rows.bitmap, sizeof description, &description), static_cast<int>(sizeof description));
  EXPECT_EQ(description.bmWidth, 2);
  // The height is reported as positive although the header asked for -3, so the row order cannot
  // be read from this field.
  EXPECT_EQ(description.bmHeight, 3);
  EXPECT_EQ(description.bmWidthBytes, 8);
  EXPECT_EQ(description.bmPlanes, 1);
  EXPECT_EQ(description.bmBitsPixel, 32);
  EXPECT_EQ(description.bmBits, rows.bits);
  // With a null buffer GetObjectA returns the size the caller must provide.
  EXPECT_EQ(GetObjectA(rows.bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
}

// Each row breaks one condition while the rest of the header stays valid. The absurd size would
// need 2^20 * 2^20 * 4 = 2^42 bytes, and INT_MIN has no positive counterpart in 32 bits, so a
// plain negation of the height would overflow.
TEST(DibSection, RefusesFormatsAndSizesItCannotHold) {
  struct Case {
    const char* what;
    LONG width, height;
    WORD bits;
    DWORD compression;
  };
  const Case cases[] = {
      {"zero width", 0, 4, 32, BI_RGB},       {"zero height", 4, 0, 32, BI_RGB},
      {"negative width", -4, 4, 32, BI_RGB},  {"absurd size", 1 << 20, 1 << 20, 32, BI_RGB},
      {"lowest height", 4, INT_MIN, 32, BI_RGB}, {"24 bits", 4, 4, 24, BI_RGB},
      {"compressed", 4, 4, 32, BI_RLE8},
  };
  for (const Case& c : cases) {
    BITMAPINFO info = Header32(c.width, c.height);
    info.bmiHeader.biBitCount = c.bits;
    info.bmiHeader.biCompression = c.compression;
    // Starts as a non-null value so that the check below proves the failed call cleared the
    // pointer.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.what;
    EXPECT_EQ(bits, nullptr) << c.what;
  }
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
}

// A new memory DC holds a 1 x 1 monochrome bitmap until another is selected, and a compatible
// bitmap takes its format from that. This is why colour bitmaps must be created from the screen
// DC.
TEST(Bitmaps, CompatibleBitmapOfAFreshMemoryDcIsMonochromeAndOfTheScreenDcIsColour) {
  HDC memory = CreateCompatibleDC(nullptr);
  HDC screen = GetDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(memory, 8, 8);
  HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
  BITMAP description{};
  ASSERT_NE(GetObjectA(mono, sizeof description, &description), 0);
  EXPECT_EQ(description.bmBitsPixel, 1);
  // Eight pixels at 1 bit fill one byte, and bitmap rows are rounded up to a 16-bit boundary,
  // which gives 2.
  EXPECT_EQ(description.bmWidthBytes, 2);
  EXPECT_EQ(description.bmBits, nullptr);
  ASSERT_NE(GetObjectA(colour, sizeof description, &description), 0);
  EXPECT_EQ(description.bmBitsPixel, 32);
  DeleteObject(mono);
  DeleteObject(colour);
  ReleaseDC(nullptr, screen);
  DeleteDC(memory);
}

TEST(Bitmaps, MonochromeBitmapReadsBackAsBlackAndWhitePixels) {
  // The leftmost pixel is the highest bit: 0xA0 starts with 1010, so row 0 reads white, black,
  // white, black, and 0x50 starts with 0101, the reverse.
  const WORD rows[2] = {0x00A0, 0x0050};  // bytes 0xA0 0x00 and 0x50 0x00: set bits are white
  HBITMAP bitmap = CreateBitmap(4, 2, 1, 1, rows);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = Header32(4, -2);
  std::vector<uint32_t> out(8);
  ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, out.data(), &info, DIB_RGB_COLORS), 2);
  const uint32_t w = 0x00FFFFFF;
  EXPECT_EQ(out, (std::vector<uint32_t>{w, 0, w, 0, 0, w, 0, w}));
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(Bitmaps, SelectObjectReturnsThePreviousBitmapAndABitmapSitsInOneDcOnly) {
  RowsFixture rows(-3);
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HGDIOBJ initial = SelectObject(first, rows.bitmap);
  ASSERT_NE(initial, nullptr);
  EXPECT_EQ(GetObjectType(initial), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(SelectObject(second, rows.bitmap), nullptr) << "already selected into the first DC";
  EXPECT_FALSE(DeleteObject(rows.bitmap)) << "a selected bitmap cannot be deleted";
  // Putting the initial bitmap back releases this one from the first DC, which is what lets the
  // second DC take it on the next line.
  EXPECT_EQ(SelectObject(first, initial), rows.bitmap);
  EXPECT_NE(SelectObject(second, rows.bitmap), nullptr);
  DeleteDC(second);  // deleting the DC releases its bitmap
  DeleteDC(first);
  EXPECT_TRUE(DeleteObject(rows.bitmap));
  // The fixture's destructor would otherwise pass on a handle that has already been deleted.
  rows.bitmap = nullptr;
}

TEST(Bitmaps, StaleHandlesAreRefused) {
  BITMAPINFO info = Header32(4, 4);
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteObject(bitmap));
  ASSERT_TRUE(DeleteDC(dc));
  // A new object may reuse the slot; the old handles still name nothing.
  HBITMAP reused = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  BITMAP description{};
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(GetObjectA(bitmap, sizeof description, &description), 0);
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(SelectObject(dc, reused), nullptr);
  EXPECT_EQ(GetObjectType(dc), 0u);
  std::vector<uint32_t> out(16);
  EXPECT_EQ(GetDIBits(dc, reused, 0, 4, out.data(), &info, DIB_RGB_COLORS), 0);
  // Success here also shows that deleting through the stale handle above did not destroy the new
  // bitmap.
  EXPECT_TRUE(DeleteObject(reused));
}

}  // namespace
