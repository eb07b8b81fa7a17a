// Windows' type sizes and the macros over them, as the system sees them.
#include "all_system_headers.h"

#include <gtest/gtest.h>

#include <type_traits>

// LONG and ULONG stay at 4 bytes even on platforms where the C++ long has 8.
static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4 && sizeof(DWORD) == 4 && sizeof(UINT) == 4);
static_assert(sizeof(HRESULT) == 4 && std::is_signed_v<HRESULT>);
static_assert(std::is_same_v<BOOL, int>);
static_assert(sizeof(WORD) == 2 && sizeof(BYTE) == 1 && sizeof(SHORT) == 2);
// Message parameters and results carry pointers, such as the CREATESTRUCT of WM_CREATE, so a
// narrower type would cut addresses.
static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*) &&
              sizeof(LRESULT) == sizeof(void*) && sizeof(UINT_PTR) == sizeof(void*));
static_assert(std::is_unsigned_v<WPARAM> && std::is_signed_v<LPARAM> && std::is_signed_v<LRESULT>);
static_assert(sizeof(LARGE_INTEGER) == 8 && sizeof(RECT) == 16 && sizeof(POINT) == 8);
static_assert(!std::is_same_v<HWND, HMENU> && !std::is_same_v<HDC, HBITMAP>, "handles do not mix");
// The info structure is the 40-byte header plus one 4-byte colour entry.
static_assert(sizeof(BITMAPINFOHEADER) == 40 && sizeof(BITMAPINFO) == 44);
// The fields add up to 2 + 4 + 2 + 2 + 4 = 14 only with 2-byte packing; natural alignment would
// pad the structure to 16 and shift the fields read from a file.
static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(RGBQUAD) == 4 && sizeof(PALETTEENTRY) == 4);

// Only the sign bit decides, so S_FALSE, which is 1, still counts as success.
TEST(SystemTypes, HresultMacrosClassifyBySign) {
  EXPECT_TRUE(SUCCEEDED(S_OK));
  EXPECT_TRUE(SUCCEEDED(S_FALSE));
  EXPECT_TRUE(FAILED(E_FAIL));
  EXPECT_TRUE(FAILED(E_OUTOFMEMORY));
  EXPECT_EQ(E_OUTOFMEMORY, static_cast<HRESULT>(0x8007000E));
  EXPECT_EQ(E_INVALIDARG, static_cast<HRESULT>(0x80070057));
}

// A nonzero code goes into the low word under 0x80070000, so 2 becomes 0x80070002. Zero is passed
// through, otherwise success would turn into a failure.
TEST(SystemTypes, Win32ErrorsBecomeFailureHresults) {
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), static_cast<HRESULT>(0x80070002));
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SUCCESS), S_OK);
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY), static_cast<HRESULT>(0x80070008));
}

TEST(SystemTypes, WordMacrosSplitAndJoin) {
  // The LONG is negative here, so widening it to a 64-bit LPARAM sets the upper bits; splitting
  // must ignore them.
  const LPARAM packed = MAKELONG(0x1234, 0xABCD);
  EXPECT_EQ(LOWORD(packed), 0x1234);
  EXPECT_EQ(HIWORD(packed), 0xABCD);
  EXPECT_EQ(GET_X_LPARAM(MAKELONG(-5, 7)), -5);
  EXPECT_EQ(GET_Y_LPARAM(MAKELONG(3, -9)), -9);
  EXPECT_EQ(MAKEWORD(0x34, 0x12), 0x1234);
}

TEST(SystemTypes, ResourceIdsAreIntegersInPointers) {
  LPCSTR id = MAKEINTRESOURCEA(141);
  EXPECT_TRUE(IS_INTRESOURCE(id));
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(id), 141u);
  // A real string's address has bits set above the low 16, which is how the two kinds of name are
  // told apart.
  EXPECT_FALSE(IS_INTRESOURCE("Direct3D Settings"));
}

TEST(SystemTypes, DocumentedConstantValues) {
  EXPECT_EQ(WM_SYSKEYDOWN, 0x0104);
  EXPECT_EQ(WM_ENTERSIZEMOVE, 0x0231);
  EXPECT_EQ(WS_OVERLAPPEDWINDOW, 0x00CF0000L);
  EXPECT_EQ(SC_KEYMENU, 0xF100);
  EXPECT_EQ(VK_F2, 0x71);
  EXPECT_EQ(CB_SETITEMDATA, 0x0151);
  EXPECT_EQ(CW_USEDEFAULT, static_cast<int>(0x80000000));
  EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
  EXPECT_EQ(MB_ICONERROR, 0x10L);
  EXPECT_EQ(MB_ICONWARNING, 0x30L);
}
