// Adapters and their display modes.
#include <gmock/gmock.h>

#include "enumeration_fixture.h"

namespace {

using test_doubles::AdaptersOf;
using test_doubles::Caps;
using test_doubles::DevicesOf;
using test_doubles::DeviceTypeQuery;
using test_doubles::ModeQuery;
using test_doubles::Mode;
using test_doubles::ValuesOf;

// Recovers the adapter format, the third argument, from the logged text: in "CheckDeviceType(0, 1,
// 22, 21, 0)" the nested find lands on the second comma, and stoul skips the space and stops at
// the next comma, giving 22. Only neighbouring repeats are merged, so a format that was left and
// tried again later would appear twice and fail the comparison.
std::vector<D3DFORMAT> AdapterFormatsTried(const test_doubles::ScriptedDirect3D& direct3d) {
  std::vector<D3DFORMAT> formats;
  for (const std::string& call : direct3d.CallsTo("CheckDeviceType")) {
    D3DFORMAT format = static_cast<D3DFORMAT>(std::stoul(call.substr(call.find(',', call.find(',') + 1) + 1)));
    if (formats.empty() || formats.back() != format) formats.push_back(format);
  }
  return formats;
}

TEST_F(EnumerationTest, ModesBelowTheMinimumSizeOrChannelBitsAreLeftOut) {
  struct Case {
    UINT minWidth, minHeight, minChannelBits;
    std::vector<D3DDISPLAYMODE> kept;
  };
  // 639x480 and 640x479 each miss the 640x480 minimum by one pixel in one dimension, so width and
  // height are tested apart. The list is already in the catalogue's sort order, which lets the
  // last case expect it back unchanged.
  const std::vector<D3DDISPLAYMODE> reported = {
      Mode(320, 240, 60, D3DFMT_X8R8G8B8), Mode(639, 480, 60, D3DFMT_X8R8G8B8), Mode(640, 479, 60, D3DFMT_X8R8G8B8),
      Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_R5G6B5),   Mode(800, 600, 60, D3DFMT_A2R10G10B10)};
  // The limits are inclusive: 640x480 stays at a minimum of 640x480, and R5G6B5, whose narrowest
  // channel has 5 bits, stays at 5 but goes at 6. Only the 10-bit colour channels of A2R10G10B10
  // pass a minimum of 10; its 2 alpha bits do not count.
  const Case cases[] = {
      {640, 480, 5,
       {Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_R5G6B5),
        Mode(800, 600, 60, D3DFMT_A2R10G10B10)}},
      {640, 480, 6, {Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_A2R10G10B10)}},
      {800, 600, 10, {Mode(800, 600, 60, D3DFMT_A2R10G10B10)}},
      {300, 200, 0, reported},
  };
  for (const Case& c : cases) {
    installation.adapters[0].modes = reported;
    enumerator.minModeWidth = c.minWidth;
    enumerator.minModeHeight = c.minHeight;
    enumerator.minChannelBits = c.minChannelBits;
    ASSERT_EQ(Enumerate(), S_OK);
    // Stops here if the adapter is missing, as the next line indexes the list.
    ASSERT_EQ(AdaptersOf(enumerator).size(), 1u);
    EXPECT_EQ(ValuesOf<D3DDISPLAYMODE>(AdaptersOf(enumerator)[0]->displayModes), c.kept)
        << "minimum " << c.minWidth << "x" << c.minHeight << ", " << c.minChannelBits << " bits";
  }
}

// The keys apply in the order width, height, numeric format value, refresh rate. So 640x1024
// precedes 800x600 despite its height, and within 800x600 the formats run 22, 23, 24, 35, which
// puts X8R8G8B8 at 85 Hz ahead of R5G6B5 at 60 Hz.
TEST_F(EnumerationTest, ModesAreSortedByWidthHeightFormatValueAndRefresh) {
  installation.adapters[0].modes = {
      Mode(1024, 768, 85, D3DFMT_X8R8G8B8),   Mode(800, 600, 75, D3DFMT_A2R10G10B10),
      Mode(800, 600, 60, D3DFMT_X1R5G5B5),    Mode(1024, 768, 60, D3DFMT_X8R8G8B8),
      Mode(800, 600, 72, D3DFMT_R5G6B5),      Mode(800, 600, 60, D3DFMT_R5G6B5),
      Mode(800, 600, 85, D3DFMT_X8R8G8B8),    Mode(1024, 600, 60, D3DFMT_X8R8G8B8),
      Mode(800, 600, 60, D3DFMT_X8R8G8B8),    Mode(640, 1024, 60, D3DFMT_R5G6B5),
  };
  ASSERT_EQ(Enumerate(), S_OK);
  EXPECT_EQ(ValuesOf<D3DDISPLAYMODE>(AdaptersOf(enumerator)[0]->displayModes),
            (std::vector<D3DDISPLAYMODE>{
                Mode(640, 1024, 60, D3DFMT_R5G6B5),
                Mode(800, 600, 60, D3DFMT_X8R8G8B8),
                Mode(800, 600, 85, D3DFMT_X8R8G8B8),
                Mode(800, 600, 60, D3DFMT_R5G6B5),
                Mode(800, 600, 72, D3DFMT_R5G6B5),
                Mode(800, 600, 60, D3DFMT_X1R5G5B5),
                Mode(800, 600, 75, D3DFMT_A2R10G10B10),
                Mode(1024, 600, 60, D3DFMT_X8R8G8B8),
                Mode(1024, 768, 60, D3DFMT_X8R8G8B8),
                Mode(1024, 768, 85, D3DFMT_X8R8G8B8),
            }));
}

TEST_F(EnumerationTest, AdapterFormatsAreTriedInTheOrderOfTheAllowedFormatsThatHaveModes) {
  // The modes are listed in a different order from the expected formats, so the result cannot
  // simply follow the adapter's list. X1R5G5B5 has only a 320x240 mode, which is below the minimum
  // size, and therefore is not tried.
  installation.adapters[0].modes = {Mode(800, 600, 60, D3DFMT_A2R10G10B10), Mode(640, 480, 60, D3DFMT_R5G6B5),
                                    Mode(320, 240, 60, D3DFMT_X1R5G5B5), Mode(1024, 768, 60, D3DFMT_X8R8G8B8),
                                    Mode(800, 600, 60, D3DFMT_X8R8G8B8), Mode(640, 480, 60, D3DFMT_P8)};
  ASSERT_EQ(Enumerate(), S_OK);
  EXPECT_EQ(AdapterFormatsTried(*direct3d),
            (std::vector<D3DFORMAT>{D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A2R10G10B10}));
  // Checks the stored result as well as the calls: the sets must be grouped by adapter format in
  // the same order.
  std::vector<D3DFORMAT> setFormats;
  for (const EnumFormatSet* set : FormatSets())
    if (setFormats.empty() || setFormats.back() != set->adapterFormat) setFormats.push_back(set->adapterFormat);
  EXPECT_EQ(setFormats, (std::vector<D3DFORMAT>{D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A2R10G10B10}));
  // 41 is the numeric value of D3DFMT_P8.
  EXPECT_TRUE(direct3d->CallsTo("GetAdapterModeCount(0, 41)").empty()) << "P8 is not an allowed display format";
}

TEST_F(EnumerationTest, AModeThatCannotBeReadIsLeftOut) {
  installation.adapters[0].modes = {Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_X8R8G8B8),
                                    Mode(1024, 768, 60, D3DFMT_X8R8G8B8)};
  // Fails only the read of the middle mode. The one after it must still be kept, so a failed read
  // skips that index and does not end the loop or the enumeration.
  installation.rules.modeReadable = [](const ModeQuery& q) { return q.index != 1; };
  ASSERT_EQ(Enumerate(), S_OK);
  EXPECT_EQ(ValuesOf<D3DDISPLAYMODE>(AdaptersOf(enumerator)[0]->displayModes),
            (std::vector<D3DDISPLAYMODE>{Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(1024, 768, 60, D3DFMT_X8R8G8B8)}));
}

TEST_F(EnumerationTest, AdaptersKeepTheirOrdinalAndIdentifier) {
  // The copies are taken at different moments: this one before any description is set, the third
  // after the first adapter became "Primary display". The third therefore has a description of its
  // own, and the empty string expected below shows that it is not used when the identifier cannot
  // be read.
  installation.adapters.push_back(installation.adapters[0]);
  installation.adapters[0].description = "Primary display";
  installation.adapters[1].description = "Secondary display";
  installation.adapters.push_back(installation.adapters[0]);
  installation.adapters[2].identifierUnreadable = true;
  ASSERT_EQ(Enumerate(), S_OK);
  auto adapters = AdaptersOf(enumerator);
  ASSERT_EQ(adapters.size(), 3u);
  EXPECT_EQ(adapters[0]->adapterOrdinal, 0u);
  EXPECT_STREQ(adapters[0]->identifier.Description, "Primary display");
  EXPECT_EQ(adapters[1]->adapterOrdinal, 1u);
  EXPECT_STREQ(adapters[1]->identifier.Description, "Secondary display");
  EXPECT_EQ(adapters[2]->adapterOrdinal, 2u);
  EXPECT_STREQ(adapters[2]->identifier.Description, "") << "an unreadable identifier leaves an empty description";
}

TEST_F(EnumerationTest, AnAdapterWithoutUsableModeOrDeviceIsLeftOut) {
  // Three equal adapters, of which the first loses its usable modes and the second its device
  // caps. The third stays as it was and must be the one that remains.
  installation.adapters.resize(3, installation.adapters[0]);
  installation.adapters[0].modes = {Mode(320, 240, 60, D3DFMT_X8R8G8B8), Mode(512, 384, 60, D3DFMT_R5G6B5)};
  installation.adapters[1].caps.clear();
  ASSERT_EQ(Enumerate(), S_OK);
  auto adapters = AdaptersOf(enumerator);
  ASSERT_EQ(adapters.size(), 1u);
  // The ordinal is still 2 although the adapter is now first in the list: it is Direct3D's number
  // for the adapter, not a position in the catalogue.
  EXPECT_EQ(adapters[0]->adapterOrdinal, 2u);
  EXPECT_TRUE(direct3d->CallsTo("CheckDeviceType(0").empty()) << "no adapter format, so no format set is tried";
  test_doubles::ExpectCompleteTree(enumerator);
}

TEST_F(EnumerationTest, DeviceTypesComeInTheOrderHalSwRefAndOnesWithoutCapsAreLeftOutQuietly) {
  struct Case {
    std::vector<D3DDEVTYPE> withCaps;
    std::vector<D3DDEVTYPE> catalogued;
  };
  // The second case names the types in reverse of their numeric order, and the expected order is
  // neither that nor the numeric one: HAL is 1, SW is 3 and REF is 2.
  const Case cases[] = {
      {{D3DDEVTYPE_HAL, D3DDEVTYPE_REF}, {D3DDEVTYPE_HAL, D3DDEVTYPE_REF}},
      {{D3DDEVTYPE_REF, D3DDEVTYPE_SW, D3DDEVTYPE_HAL}, {D3DDEVTYPE_HAL, D3DDEVTYPE_SW, D3DDEVTYPE_REF}},
      {{D3DDEVTYPE_REF}, {D3DDEVTYPE_REF}},
  };
  for (const Case& c : cases) {
    installation.adapters[0].caps.clear();
    for (D3DDEVTYPE type : c.withCaps) installation.adapters[0].caps[type] = Caps(0);
    ASSERT_EQ(Enumerate(), S_OK);
    std::vector<D3DDEVTYPE> catalogued;
    for (const EnumDevice* device : DevicesOf(*AdaptersOf(enumerator)[0])) {
      catalogued.push_back(device->deviceType);
      EXPECT_EQ(device->caps.DeviceType, device->deviceType);
    }
    EXPECT_EQ(catalogued, c.catalogued);
    // The three types are asked for in each case, with or without caps. Exactly three calls are
    // expected in each pass, so the log must cover the latest enumeration alone.
    EXPECT_EQ(direct3d->CallsTo("GetDeviceCaps"),
              (std::vector<std::string>{"GetDeviceCaps(0, 1, out)", "GetDeviceCaps(0, 3, out)",
                                        "GetDeviceCaps(0, 2, out)"}));
  }
}

TEST_F(EnumerationTest, ADeviceWhoseEveryFormatCheckFailsIsLeftOut) {
  installation.adapters[0].caps[D3DDEVTYPE_REF] = Caps(0);
  // HAL has caps here but no format check succeeds for it, so it ends up without a format set.
  // Having caps is not enough to be catalogued.
  installation.rules.deviceType = [](const DeviceTypeQuery& q) { return q.deviceType == D3DDEVTYPE_REF; };
  ASSERT_EQ(Enumerate(), S_OK);
  auto devices = DevicesOf(*AdaptersOf(enumerator)[0]);
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0]->deviceType, D3DDEVTYPE_REF);
}

TEST_F(EnumerationTest, ACallbackThatRefusesEverythingLeavesAnEmptyCatalogueAndSucceeds) {
  installation.adapters.resize(2, installation.adapters[0]);
  // Static because the lambda captures nothing. It is reset on the next line since a static keeps
  // its count if the test is repeated in the same process.
  static int asked;
  asked = 0;
  enumerator.acceptCallback = [](const D3DCAPS9*, VertexProcessingType, D3DFORMAT) {
    ++asked;
    return false;
  };
  ASSERT_EQ(Enumerate(), S_OK);
  // The list itself must exist even when nothing was accepted; an empty catalogue is not a null
  // one.
  ASSERT_NE(enumerator.adapters, nullptr);
  EXPECT_EQ(enumerator.adapters->Count(), 0u);
  // 12 is 6 back buffer formats, each full screen and windowed, for the one adapter format. Two
  // adapters make 24 questions, one for each set.
  EXPECT_EQ(asked, 2 * 12) << "each of the 12 format sets of both adapters was offered SOFTWARE_VP";
}

TEST_F(EnumerationTest, EnumeratingAgainReplacesTheCatalogue) {
  ASSERT_EQ(Enumerate(), S_OK);
  installation.adapters.resize(2, installation.adapters[0]);
  ASSERT_EQ(Enumerate(), S_OK);
  // Two adapters, not the three that appending to the first run's one would give. The allowed
  // formats likewise stay at 4 and do not grow to 8.
  EXPECT_EQ(AdaptersOf(enumerator).size(), 2u);
  EXPECT_EQ(enumerator.allowedAdapterFormats->Count(), 4u);
}

}  // namespace
