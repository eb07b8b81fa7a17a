// Device-context state: colours, modes and alignment return their previous values; device
// caps; stock objects; stale DCs refused.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The first call to each setter reveals the default: black text, white background, opaque mode,
// top-left alignment. The second SetTextColor and the getters show that the new value was stored.
TEST(DeviceContext, SettersReturnThePreviousValueStartingFromTheDefaults) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(1, 2, 3));
  EXPECT_EQ(SetBkColor(dc, RGB(7, 8, 9)), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(dc), RGB(7, 8, 9));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  // Zero is the failure value here; TRANSPARENT and OPAQUE are both non-zero, so it cannot be
  // mistaken for a previous mode.
  EXPECT_EQ(SetBkMode(dc, 99), 0) << "unknown mode refused";
  EXPECT_EQ(SetTextAlign(dc, TA_BASELINE | TA_CENTER), static_cast<UINT>(TA_TOP | TA_LEFT));
  EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_BASELINE | TA_CENTER));
  EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_TEXT);
  DeleteDC(dc);
}

TEST(DeviceContext, ReportsNinetySixPixelsPerInch) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  // The usual conversion from points to pixels: 12 * 96 / 72 = 16. Font heights computed this way
  // depend on the 96 above.
  EXPECT_EQ(MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72), 16);
  DeleteDC(dc);
}

// The failure value differs per function. SetTextAlign must use GDI_ERROR because 0 is a valid
// alignment, top-left, whereas for the mode setters 0 is free to mean failure.
TEST(DeviceContext, StaleDcGetsEveryFailureValue) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(dc));
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
  EXPECT_EQ(SetTextAlign(dc, 0), static_cast<UINT>(GDI_ERROR));
  EXPECT_EQ(SetMapMode(dc, MM_TEXT), 0);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
  EXPECT_EQ(CreateCompatibleDC(dc), nullptr);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "a", 1, &size));
  EXPECT_FALSE(ExtTextOutA(dc, 0, 0, 0, nullptr, "a", 1, nullptr));
  RECT rect{0, 0, 10, 10};
  EXPECT_EQ(DrawTextA(dc, "a", -1, &rect, 0), 0);
  // The brush is a live stock object, so only the stale DC can cause the failure.
  EXPECT_EQ(FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
}

TEST(StockObjects, HaveTheirTypesAndSurviveDeleteObject) {
  struct Case {
    int index;
    DWORD type;
  };
  const Case cases[] = {{WHITE_BRUSH, OBJ_BRUSH}, {BLACK_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH},
                        {BLACK_PEN, OBJ_PEN},     {SYSTEM_FONT, OBJ_FONT},  {DEFAULT_GUI_FONT, OBJ_FONT}};
  for (const Case& c : cases) {
    HGDIOBJ object = GetStockObject(c.index);
    EXPECT_EQ(GetObjectType(object), c.type) << c.index;
    // Deleting a stock object reports success but has no effect, so code that deletes whatever it
    // was handed does not lose a shared object.
    EXPECT_TRUE(DeleteObject(object));
    EXPECT_EQ(GetStockObject(c.index), object) << "same object every time";
    EXPECT_EQ(GetObjectType(object), c.type) << "still alive after DeleteObject";
  }
  // Indexes below and above the known range give null.
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(1000), nullptr);
}

TEST(StockObjects, WhiteBrushDescribesItself) {
  LOGBRUSH brush{};
  ASSERT_EQ(GetObjectA(GetStockObject(WHITE_BRUSH), sizeof brush, &brush), static_cast<int>(sizeof brush));
  EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(brush.lbColor, RGB(255, 255, 255));
}

}  // namespace

namespace {

// Handles must survive a trip through a 32-bit value (GetClassLongA returns the class cursor
// as a DWORD) and never look like resource ids.
TEST(Handles, FitInThirtyOneBitsAboveTheResourceIdRange) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(0);
  const void* handles[] = {dc, brush, GetStockObject(WHITE_BRUSH), GetStockObject(SYSTEM_FONT)};
  for (const void* handle : handles) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    // Values up to 0xFFFF are what MAKEINTRESOURCE produces, so a handle in that range could be
    // taken for a resource id.
    EXPECT_GT(value, 0xFFFFu);
    // With bit 31 clear, widening the 32-bit value back to 64 bits gives the same number whether
    // it is treated as signed or unsigned.
    EXPECT_LT(value, uintptr_t{1} << 31);
    EXPECT_NE(GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(static_cast<DWORD>(value)))), 0u)
        << "still names its object after a 32-bit round trip";
  }
  DeleteObject(brush);
  DeleteDC(dc);
}

}  // namespace
