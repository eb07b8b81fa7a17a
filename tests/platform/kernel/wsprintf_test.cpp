/*
 * Checks wsprintfA's format specifiers, its return value and its output limit of 1024 bytes
 * including the terminator. The limit tests use larger buffers filled with a marker, so a write
 * beyond the limit is seen without leaving the buffer.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

TEST(Wsprintf, FormatsIntegersCharactersAndStrings) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  char b[64];
  // All rows format into the same b, so each result is copied out before the next call overwrites
  // it. The copy takes the returned length, so a wrong count also fails the row.
  auto f = [&](int n) { return std::string(b, static_cast<size_t>(n)); };
  const Case cases[] = {
      {"42", f(wsprintfA(b, "%d", 42))},
      {"-7", f(wsprintfA(b, "%i", -7))},
      {"4294967295", f(wsprintfA(b, "%u", 0xFFFFFFFFu))},
      {"0x8876086c", f(wsprintfA(b, "0x%08x", 0x8876086Cu))},
      {"8876086C", f(wsprintfA(b, "%X", 0x8876086Cu))},
      {"00042", f(wsprintfA(b, "%05d", 42))},
      {"-0042", f(wsprintfA(b, "%05d", -42))},
      {"   ab|", f(wsprintfA(b, "%5s|", "ab"))},
      {"ab   |", f(wsprintfA(b, "%-5s|", "ab"))},
      {"abc", f(wsprintfA(b, "%.3s", "abcdef"))},
      {"x=Q", f(wsprintfA(b, "x=%c", 'Q'))},
      {"100%", f(wsprintfA(b, "%d%%", 100))},
      {"(null)", f(wsprintfA(b, "%s", static_cast<const char*>(nullptr)))},
      {"750 x 450", f(wsprintfA(b, "%ld x %ld", 750L, 450L))},
      {"9876543210", f(wsprintfA(b, "%I64d", 9876543210LL))},
      {"Loading... Please wait", f(wsprintfA(b, "Loading... Please wait"))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Wsprintf, ReturnsTheLengthWithoutTheTerminator) {
  char b[32];
  EXPECT_EQ(wsprintfA(b, "%s-%d", "abc", 12), 6);
  EXPECT_STREQ(b, "abc-12");
}

TEST(Wsprintf, OutputStopsAtTheWindowsLimit) {
  for (size_t length : {1022u, 1023u, 1024u, 1025u, 5000u}) {
    const std::string text(length, 'a');
    std::string buffer(2048, 'z');
    const int written = wsprintfA(buffer.data(), "%s", text.c_str());
    // 1022 characters fit whole; from 1023 on the count stays at 1023, with the terminator at
    // index 1023.
    const size_t expected = length < 1023 ? length : 1023;
    EXPECT_EQ(written, static_cast<int>(expected)) << length;
    EXPECT_EQ(buffer[expected], '\0') << length;
    // The first character that is not an 'a' must be the terminator, which proves the whole
    // prefix.
    EXPECT_EQ(buffer.find_first_not_of('a'), expected) << length;
    EXPECT_EQ(buffer[1024], 'z') << "wrote past the limit for length " << length;
  }
}

TEST(Wsprintf, LimitAppliesToLiteralTextAndNumbersToo) {
  // 1020 dashes leave room for three characters, so 123456 is cut to 123 in the middle of the
  // number.
  std::string format(1020, '-');
  format += "%d";
  std::string buffer(2048, 'z');
  EXPECT_EQ(wsprintfA(buffer.data(), format.c_str(), 123456), 1023);
  EXPECT_EQ(buffer.substr(1020, 4), std::string("123") + '\0');
  EXPECT_EQ(buffer[1024], 'z');
}
