/*
 * Checks the small kernel helpers for strings, scaled division and module handles, mostly at their
 * edges: limits, null pointers, rounding and overflow. The tests are independent and share no
 * state.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(Lstrcpyn, CopiesAtMostOneLessThanTheLimitAndTerminates) {
  struct Case {
    const char* source;
    int limit;
    const char* expected;
  };
  const Case cases[] = {
      {"hello", 10, "hello"}, {"hello", 6, "hello"}, {"hello", 5, "hell"},
      {"hello", 1, ""},       {"", 4, ""},
  };
  for (const Case& c : cases) {
    char buffer[16];
    // The fill makes any byte written past the limit visible. The buffer is longer than the
    // largest limit, 10, so reading buffer[c.limit] stays inside it.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(lstrcpynA(buffer, c.source, c.limit), buffer);
    EXPECT_STREQ(buffer, c.expected) << c.source << " limit " << c.limit;
    EXPECT_EQ(buffer[c.limit], 'x') << "wrote past the limit";
  }
}

// With no room even for the terminator, the old text must stay and the buffer is still returned.
TEST(Lstrcpyn, ZeroLimitWritesNothing) {
  char buffer[4] = {'a', 'b', 'c', '\0'};
  EXPECT_EQ(lstrcpynA(buffer, "zz", 0), buffer);
  EXPECT_STREQ(buffer, "abc");
}

TEST(StringHelpers, NullPointersAreRefused) {
  char buffer[4] = "abc";
  EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
  EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcpynA(buffer, nullptr, 4), nullptr);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  // None of the refused copies may have touched the destination.
  EXPECT_STREQ(buffer, "abc");
}

TEST(StringHelpers, CopyAndLength) {
  char buffer[8];
  EXPECT_EQ(lstrcpyA(buffer, "abc"), buffer);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(lstrlenA("Direct3D"), 8);
  EXPECT_LT(lstrcmpA("a", "b"), 0);
  EXPECT_EQ(lstrcmpiA("ABC", "abc"), 0);
}

// The product is formed in 64 bits and only the quotient has to fit: INT32_MAX * 2 / 2 is fine,
// while 0x40000000 * 4 / 2 is 2^31 and gives -1. Since -1 can also be a true quotient, the result
// alone does not prove an error.
TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {12, 96, 72, 16},   // 12 points at 96 dpi
      {9, 96, 72, 12},    {10, 96, 72, 13},  // 13.33 rounds down
      {5, 3, 2, 8},       // 7.5 rounds up
      {-5, 3, 2, -8},     // -7.5 rounds away from zero
      {5, -3, 2, -8},     {-5, -3, 2, 8},    {5, 3, -2, -8},
      {7, 1, 3, 2},       {8, 1, 3, 3},
      {0, 123, 7, 0},
      {0x40000000, 4, 2, -1},  // 2^31 does not fit
      {INT32_MAX, 2, 2, INT32_MAX},  // the 64-bit product does
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(MulDiv, DivisionByZeroGivesMinusOne) { EXPECT_EQ(MulDiv(10, 20, 0), -1); }

TEST(ModuleHandle, TheProgramHasOneStableHandle) {
  HMODULE a = GetModuleHandleA(nullptr);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(a, GetModuleHandleA(nullptr));
  // Only null names the program itself; an unknown module gives null and sets the last error.
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}
