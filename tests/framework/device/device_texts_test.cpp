// The device description text and the bounded string copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "copy_string_bounded.h"
#include "device_stats_text.h"

namespace {

// The adapter name follows only for HAL. Other types say "simulated" before pure, hardware or
// mixed processing, but not before software processing, which is the same on every type. "pure"
// appears when the pure flag accompanies the hardware flag.
TEST(DeviceStatsText, NamesTheTypeAndTheVertexProcessingAndTheHardwareAdapter) {
  struct Case {
    D3DDEVTYPE type;
    DWORD flags;
    const char* expected;
  };
  const DWORD pure = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;
  const Case cases[] = {
      {D3DDEVTYPE_HAL, pure, "HAL (pure hw vp): Card"},
      {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING, "HAL (hw vp): Card"},
      {D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING, "HAL (mixed vp): Card"},
      {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING, "HAL (sw vp): Card"},
      {D3DDEVTYPE_REF, pure, "REF (simulated pure hw vp)"},
      {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING, "REF (simulated hw vp)"},
      {D3DDEVTYPE_REF, D3DCREATE_MIXED_VERTEXPROCESSING, "REF (simulated mixed vp)"},
      {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING, "REF (sw vp)"},
      {D3DDEVTYPE_SW, D3DCREATE_HARDWARE_VERTEXPROCESSING, "SW (simulated hw vp)"},
      {D3DDEVTYPE_SW, D3DCREATE_SOFTWARE_VERTEXPROCESSING, "SW (sw vp)"},
  };
  for (const Case& c : cases) {
    char text[kDeviceStatsTextSize];
    // Filled with a visible character, so a missing terminator would show up as trailing x's in
    // the comparison.
    std::memset(text, 'x', sizeof text);
    FormatDeviceStatsText(c.type, c.flags, "Card", text);
    EXPECT_STREQ(text, c.expected) << "type " << c.type << ", flags " << c.flags;
  }
}

TEST(DeviceStatsText, ALongAdapterDescriptionIsCutAtEightyNineCharacters) {
  // 511 characters is the longest description a Direct3D adapter identifier can hold, since its
  // field has 512 bytes including the terminator.
  const std::string description(511, 'D');
  char text[kDeviceStatsTextSize];
  FormatDeviceStatsText(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE,
                        description.c_str(), text);
  // The prefix "HAL (pure hw vp): " is 18 characters long, which leaves 89 - 18 = 71 for the
  // description.
  const std::string expected = "HAL (pure hw vp): " + std::string(89 - 18, 'D');
  EXPECT_EQ(std::string(text), expected);
  EXPECT_EQ(std::strlen(text), 89u);
}

TEST(CopyStringBounded, CopiesLikeStrncpyAndAlwaysTerminates) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(CopyStringBounded(buffer, "abc", 8), S_OK);
  // Compared with an explicit length of 8, because a comparison as C strings would stop at the
  // first zero and miss the padding.
  EXPECT_EQ(std::string(buffer, 8), std::string("abc\0\0\0\0\0", 8)) << "the rest is filled with zeros";
  EXPECT_EQ(CopyStringBounded(buffer, "abcdefghij", 8), S_OK);
  EXPECT_STREQ(buffer, "abcdefg") << "cut to capacity - 1";
  std::memset(buffer, 'x', sizeof buffer);
  // A capacity of 1 has room for the terminator alone, so the copy succeeds with an empty string.
  EXPECT_EQ(CopyStringBounded(buffer, "abc", 1), S_OK);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(buffer[1], 'x') << "nothing beyond the capacity is written";
}

TEST(CopyStringBounded, RefusesNullPointersAndCapacitiesBelowOne) {
  char buffer[4] = "old";
  EXPECT_EQ(CopyStringBounded(nullptr, "a", 4), E_INVALIDARG);
  EXPECT_EQ(CopyStringBounded(buffer, nullptr, 4), E_INVALIDARG);
  EXPECT_EQ(CopyStringBounded(buffer, "a", 0), E_INVALIDARG);
  // The capacity is signed, and a negative one is refused instead of turning into a huge unsigned
  // size.
  EXPECT_EQ(CopyStringBounded(buffer, "a", -3), E_INVALIDARG);
  // A refused call leaves the destination as it was, without even writing a terminator.
  EXPECT_STREQ(buffer, "old");
  EXPECT_EQ(E_INVALIDARG, static_cast<HRESULT>(0x80070057));
}

}  // namespace
