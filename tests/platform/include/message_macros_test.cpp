// The message-packing and colour macros, and <windowsx.h>'s crackers, from their documented
// behaviour: words and bytes split and join without sign extension, pointer coordinates come
// out signed, colours are 0x00BBGGRR.
#include "all_system_headers.h"

#include <gtest/gtest.h>

#include <type_traits>

// decltype never runs the macro, so these checks cost nothing at run time. They pin the signedness
// as well as the width: code that stores a result in a wider type relies on LPARAM and LRESULT
// being signed and WPARAM unsigned.
static_assert(std::is_same_v<decltype(MAKEWPARAM(1, 2)), WPARAM>);
static_assert(std::is_same_v<decltype(MAKELPARAM(1, 2)), LPARAM>);
static_assert(std::is_same_v<decltype(MAKELRESULT(1, 2)), LRESULT>);
static_assert(std::is_same_v<decltype(MAKELONG(1, 2)), LONG>);
static_assert(std::is_same_v<decltype(MAKEWORD(1, 2)), WORD>);
static_assert(std::is_same_v<decltype(LOWORD(1)), WORD> && std::is_same_v<decltype(HIWORD(1)), WORD>);
static_assert(std::is_same_v<decltype(LOBYTE(1)), BYTE> && std::is_same_v<decltype(HIBYTE(1)), BYTE>);
static_assert(std::is_same_v<decltype(RGB(1, 2, 3)), COLORREF>);

namespace {

// MAKELONG on its own gives a signed LONG, so a high word of 0x8000 or more makes it negative. The
// message macros pass through an unsigned 32-bit value before widening, which is why 0xABCD1234
// stays as it is in a 64-bit parameter.
TEST(MessageMacros, PackingIsZeroExtendedLowWordFirst) {
  struct Case {
    const char* what;
    // Wide enough to show the upper half of a 64-bit parameter: a sign-extended result would
    // arrive as 0xFFFFFFFFABCD1234 and fail the comparison.
    unsigned long long actual;
    unsigned long long expected;
  } cases[] = {
      {"MAKEWPARAM", MAKEWPARAM(0x1234, 0xABCD), 0xABCD1234ull},
      {"MAKELPARAM", static_cast<unsigned long long>(MAKELPARAM(0x1234, 0xABCD)), 0xABCD1234ull},
      {"MAKELRESULT", static_cast<unsigned long long>(MAKELRESULT(0x1234, 0xABCD)), 0xABCD1234ull},
      // Negative coordinates keep only their 16 bits.
      {"MAKELPARAM(-1, -2)", static_cast<unsigned long long>(MAKELPARAM(-1, -2)), 0xFFFEFFFFull},
      {"MAKEWPARAM(IDOK, BN_CLICKED)", MAKEWPARAM(IDOK, BN_CLICKED), 1ull},
      {"MAKEWPARAM(7, CBN_SELCHANGE)", MAKEWPARAM(7, CBN_SELCHANGE), 0x00010007ull},
      // Only the low 16 bits of each half count.
      {"MAKELPARAM(0x12345, 0x6789A)", static_cast<unsigned long long>(MAKELPARAM(0x12345, 0x6789A)), 0x789A2345ull},
      {"MAKELONG(0xFFFF, 0x7FFF)", static_cast<unsigned long long>(static_cast<DWORD>(MAKELONG(0xFFFF, 0x7FFF))),
       0x7FFFFFFFull},
      {"MAKEWORD(0x34, 0x12)", MAKEWORD(0x34, 0x12), 0x1234ull},
      {"MAKEWORD(0x1FF, 0x2EE)", MAKEWORD(0x1FF, 0x2EE), 0xEEFFull},
  };
  // Every row fails on the same source line, so the streamed name is what tells the rows apart.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Each macro masks after shifting, so bits above the wanted part drop out. HIWORD of
// 0x1111222233334444 shifts right by 16 and keeps 0x3333; HIBYTE of 0xABCD1234 gives 0x12 and
// ignores the upper word.
TEST(MessageMacros, SplittingTakesUnsignedWordsAndBytes) {
  struct Case {
    const char* what;
    // A signed 16-bit result would show up here: 0xFFFE would convert to 0xFFFFFFFE instead of
    // 0x0000FFFE.
    unsigned actual;
    unsigned expected;
  } cases[] = {
      {"LOWORD(0xABCD1234)", LOWORD(0xABCD1234u), 0x1234u},
      {"HIWORD(0xABCD1234)", HIWORD(0xABCD1234u), 0xABCDu},
      // A negative LPARAM: the words of its low 32 bits, never sign-extended.
      {"LOWORD(LPARAM -2)", LOWORD(static_cast<LPARAM>(-2)), 0xFFFEu},
      {"HIWORD(LPARAM -2)", HIWORD(static_cast<LPARAM>(-2)), 0xFFFFu},
      {"HIWORD(a 64-bit WPARAM)", HIWORD(static_cast<WPARAM>(0x1111222233334444ull)), 0x3333u},
      {"LOBYTE(0x1234)", LOBYTE(0x1234), 0x34u},
      {"HIBYTE(0x1234)", HIBYTE(0x1234), 0x12u},
      {"HIBYTE(0xABCD1234)", HIBYTE(0xABCD1234u), 0x12u},
      {"GET_KEYSTATE_WPARAM", GET_KEYSTATE_WPARAM(MAKEWPARAM(MK_LBUTTON | MK_SHIFT, 120)),
       static_cast<unsigned>(MK_LBUTTON | MK_SHIFT)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// The extraction goes through a signed 16-bit type before int. An x of -5 is packed as 0xFFFB and
// comes back as -5, where plain LOWORD would give 65531. The limits 32767 and -32768 are the ends
// of what one word can carry.
TEST(MessageMacros, PointerCoordinatesAndWheelTurnsAreSigned) {
  // volatile keeps the value from being folded into a constant, so the narrowing happens on a real
  // int: -240 is stored in the high word as 0xFF10 and has to come back as -240.
  volatile int twoNotchesBack = -2 * WHEEL_DELTA;  // a turn read at run time, as from a device
  struct Case {
    const char* what;
    int actual;
    int expected;
  } cases[] = {
      {"GET_X_LPARAM(-5, 7)", GET_X_LPARAM(MAKELPARAM(-5, 7)), -5},
      {"GET_Y_LPARAM(3, -9)", GET_Y_LPARAM(MAKELPARAM(3, -9)), -9},
      {"GET_X_LPARAM(32767, 0)", GET_X_LPARAM(MAKELPARAM(32767, 0)), 32767},
      {"GET_X_LPARAM(-32768, 0)", GET_X_LPARAM(MAKELPARAM(-32768, 0)), -32768},
      {"GET_Y_LPARAM of a sign-extended LPARAM", GET_Y_LPARAM(static_cast<LPARAM>(static_cast<LONG>(0xFFF6000A))), -10},
      {"GET_WHEEL_DELTA_WPARAM(+1 notch)", GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(0, WHEEL_DELTA)), 120},
      {"GET_WHEEL_DELTA_WPARAM(-2 notches)", GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(MK_CONTROL, twoNotchesBack)), -240},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Red sits at bit 0, green at bit 8 and blue at bit 16, so the hex form reads backwards: 212, 208,
// 200 is D4, D0, C8 and packs to 0x00C8D0D4.
TEST(ColourMacros, RgbIsRedInTheLowByte) {
  struct Case {
    // BYTE holds the channels to 0 to 255, the range in which splitting a packed colour returns
    // exactly what went in.
    BYTE r, g, b;
    COLORREF packed;
  } cases[] = {
      {0, 0, 0, 0x00000000u},    {255, 0, 0, 0x000000FFu}, {0, 255, 0, 0x0000FF00u},
      {0, 0, 255, 0x00FF0000u},  {1, 2, 3, 0x00030201u},   {255, 255, 255, 0x00FFFFFFu},
      {212, 208, 200, 0x00C8D0D4u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RGB(c.r, c.g, c.b), c.packed);
    EXPECT_EQ(GetRValue(c.packed), c.r);
    EXPECT_EQ(GetGValue(c.packed), c.g);
    EXPECT_EQ(GetBValue(c.packed), c.b);
  }
  // Channels keep their low byte only; the top byte of a COLORREF is not a channel.
  EXPECT_EQ(RGB(0x1FF, 0, 0), 0x000000FFu);
  // Shifting right by 16 leaves 0xAA11, and the cut to a byte drops the 0xAA.
  EXPECT_EQ(GetBValue(0xAA112233u), 0x11);
}

// The crackers hand the handler the documented parameters and pack its answer.
struct Seen {
  HWND window = nullptr;
  // Filled in the order of the handler's own parameters after the window, so the meaning changes
  // with the message: for OnSize they start with state, cx, cy, for OnMouseMove with x, y, keys.
  // Places a handler does not need stay 0.
  int a = 0, b = 0, c = 0, d = 0;
};
// The crackers call plain functions with no context argument, so the handlers leave what they
// received in this shared record. OnCreate and OnEraseBackground do not touch it; they are checked
// by their return value.
Seen seen;

void OnSize(HWND window, UINT state, int cx, int cy) { seen = {window, static_cast<int>(state), cx, cy, 0}; }
void OnMouseMove(HWND window, int x, int y, UINT keys) { seen = {window, x, y, static_cast<int>(keys), 0}; }
// Serves both the press and the double click; the cracker passes doubleClick as FALSE or TRUE
// according to the message.
void OnButtonDown(HWND window, BOOL doubleClick, int x, int y, UINT keys) {
  seen = {window, doubleClick, x, y, static_cast<int>(keys)};
}
void OnWheel(HWND window, int x, int y, int delta, UINT keys) { seen = {window, x, y, delta, static_cast<int>(keys)}; }
// A window handle need not fit in an int, so only its presence is recorded, which is enough to
// tell a control's command from a menu's.
void OnCommand(HWND window, int id, HWND control, UINT code) {
  seen = {window, id, control ? 1 : 0, static_cast<int>(code), 0};
}
// down comes from which of the two messages arrived, not from lParam; repeat is the low word of
// lParam and flags the high word.
void OnKey(HWND window, UINT vk, BOOL down, int repeat, UINT flags) {
  seen = {window, static_cast<int>(vk), down, repeat, static_cast<int>(flags)};
}
void OnChar(HWND window, CHAR ch, int repeat) { seen = {window, ch, repeat, 0, 0}; }
// The answer depends on the structure, so the test can choose acceptance or refusal through cx
// alone.
BOOL OnCreate(HWND, LPCREATESTRUCTA create) { return create->cx > 0; }
BOOL OnEraseBackground(HWND, HDC) { return TRUE; }

// Has the shape of a window procedure but is called directly, so no window or message loop is
// involved. HANDLE_MSG expands to a case label and a return, which is why no case needs a break.
LRESULT CALLBACK Cracked(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    HANDLE_MSG(hwnd, WM_SIZE, OnSize);
    HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
    HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
    HANDLE_MSG(hwnd, WM_RBUTTONDBLCLK, OnButtonDown);
    HANDLE_MSG(hwnd, WM_MOUSEWHEEL, OnWheel);
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
    HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
    HANDLE_MSG(hwnd, WM_CHAR, OnChar);
    HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
    HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBackground);
    // Differs from 0, -1 and TRUE, the results the handled messages give, so an unmatched message
    // cannot look like a handled one.
    default: return -99;
  }
}

// The menu row uses 40001 because it is above 32767: a signed reading of the low word would turn
// it into -25535. The wheel row packs -120 as 0xFF88 in the high word of wParam and expects it
// back signed.
TEST(MessageCrackers, HandlersReceiveTheDocumentedParameters) {
  // Made-up handle values: they are only passed through and compared, and no system call receives
  // them.
  HWND window = reinterpret_cast<HWND>(0x1234);
  HWND control = reinterpret_cast<HWND>(0x5678);
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Seen expected;
  } cases[] = {
      {"WM_SIZE", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), {window, SIZE_MAXIMIZED, 640, 480, 0}},
      {"WM_MOUSEMOVE left of the window", WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3, 12), {window, -3, 12, MK_LBUTTON, 0}},
      {"WM_LBUTTONDOWN", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, -6), {window, FALSE, 5, -6, MK_LBUTTON}},
      {"WM_RBUTTONDBLCLK", WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(1, 2), {window, TRUE, 1, 2, MK_RBUTTON}},
      {"WM_MOUSEWHEEL", WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA), MAKELPARAM(100, 200),
       {window, 100, 200, -120, MK_SHIFT}},
      {"WM_COMMAND from a control", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(control),
       {window, IDOK, 1, BN_CLICKED, 0}},
      {"WM_COMMAND from a menu", WM_COMMAND, MAKEWPARAM(40001, 0), 0, {window, 40001, 0, 0, 0}},
      {"WM_KEYDOWN", WM_KEYDOWN, VK_LEFT, MAKELPARAM(1, 0x4B), {window, VK_LEFT, TRUE, 1, 0x4B}},
      {"WM_KEYUP", WM_KEYUP, VK_F2, MAKELPARAM(1, 0xC03C), {window, VK_F2, FALSE, 1, 0xC03C}},
      {"WM_CHAR", WM_CHAR, 'q', MAKELPARAM(3, 0x10), {window, 'q', 3, 0, 0}},
  };
  for (const Case& c : cases) {
    // Without the reset, a message that reached no handler could match on what the previous row
    // left behind.
    seen = {};
    // These handlers return nothing, and the crackers then answer 0.
    EXPECT_EQ(Cracked(window, c.message, c.wParam, c.lParam), 0) << c.what;
    EXPECT_EQ(seen.window, c.expected.window) << c.what;
    EXPECT_EQ(seen.a, c.expected.a) << c.what;
    EXPECT_EQ(seen.b, c.expected.b) << c.what;
    EXPECT_EQ(seen.c, c.expected.c) << c.what;
    EXPECT_EQ(seen.d, c.expected.d) << c.what;
  }
  EXPECT_EQ(Cracked(window, WM_PAINT, 0, 0), -99);
}

TEST(MessageCrackers, AnswersArePackedIntoTheResult) {
  HWND window = reinterpret_cast<HWND>(0x1234);
  // The braces zero the structure, so refused keeps cx at 0 and OnCreate returns FALSE for it.
  CREATESTRUCTA accepted{};
  accepted.cx = 10;
  CREATESTRUCTA refused{};
  EXPECT_EQ(Cracked(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&accepted)), 0);
  // WM_CREATE does not return the handler's BOOL as it is: TRUE becomes 0, which lets creation go
  // on, and FALSE becomes -1, which stops it.
  EXPECT_EQ(Cracked(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&refused)), -1);
  EXPECT_EQ(Cracked(window, WM_ERASEBKGND, 0, 0), TRUE);
}

}  // namespace
