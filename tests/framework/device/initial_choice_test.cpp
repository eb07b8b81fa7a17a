/*
 * Checks how the framework settles on its starting windowed and fullscreen settings. Each test
 * scripts an installation of adapters, desktops, modes and rule callbacks, calls Enumerate() so
 * that the framework sees that script, and then runs ChooseInitialSettings or one of the two Pick
 * searches. The outcome is read from framework->settings, whose windowed and fullscreen halves are
 * filled independently, with one flag saying which is in force. The order matters: the
 * installation is scripted before Enumerate(), and fields of the framework itself are preset after
 * it. The expected picks depend on the order in which candidates are tried, so a change to that
 * order shows up here.
 */
#include <gmock/gmock.h>

#include "framework_errors.h"
#include "initial_choice_fixture.h"

namespace {

using test_doubles::DeviceTypeQuery;
using test_doubles::Mode;

// Serves both as a desktop and as an entry in mode lists. An adapter given it in both places has
// sets in its own desktop's format, which a windowed pick needs.
constexpr D3DDISPLAYMODE kDesktop = {1024, 768, 60, D3DFMT_X8R8G8B8};

// Windowed wins whenever a windowed set exists, except when fullscreen is asked for and a
// fullscreen set exists too. Asking for fullscreen is a preference and not a demand: with only
// windowed sets the result is still S_OK and windowed.
TEST_F(InitialChoiceTest, StartsWindowedUnlessAskedForFullscreenOrOnlyFullscreenExists) {
  struct Case {
    const char* name;
    bool windowedSets, fullscreenSets, startFullscreen;
    HRESULT result;
    bool windowed;
  };
  const Case cases[] = {
      {"both", true, true, false, S_OK, true},
      {"both, fullscreen asked", true, true, true, S_OK, false},
      {"only fullscreen", false, true, false, S_OK, false},
      {"only windowed, fullscreen asked", true, false, true, S_OK, true},
      {"none", false, false, false, FW_E_NO_COMPATIBLE_DEVICES, false},
  };
  for (const Case& c : cases) {
    // The case is captured by value because the rule stays stored in the installation after this
    // pass of the loop has ended.
    installation.rules.deviceType = [c](const DeviceTypeQuery& q) {
      return q.windowed ? c.windowedSets : c.fullscreenSets;
    };
    Enumerate();
    framework->startFullscreen = c.startFullscreen;
    EXPECT_EQ(framework->ChooseInitialSettings(), c.result) << c.name;
    // With no set of either kind the flag ends up false beside the error code, so false alone does
    // not mean that a fullscreen choice exists.
    EXPECT_EQ(framework->settings.windowed, c.windowed) << c.name;
    // Both halves are filled whenever they can be, whichever one is in force. In the "both" row
    // the start is windowed, yet the fullscreen set is there as well, ready for a later switch.
    EXPECT_EQ(WindowedSet() != nullptr, c.windowedSets) << c.name;
    EXPECT_EQ(FullscreenSet() != nullptr, c.fullscreenSets) << c.name;
  }
}

TEST_F(InitialChoiceTest, ADesktopInAFormatNotCataloguedGivesNoWindowedChoice) {
  // A windowed set must have the desktop's format as its adapter format. No set is catalogued for
  // the palettised P8, so only the fullscreen search, which can do without a desktop match,
  // succeeds.
  installation.adapters[0].desktop = Mode(1024, 768, 60, D3DFMT_P8);
  Enumerate();
  EXPECT_EQ(framework->ChooseInitialSettings(), S_OK);
  EXPECT_FALSE(framework->settings.windowed);
  EXPECT_EQ(WindowedSet(), nullptr);
  ASSERT_NE(FullscreenSet(), nullptr);
}

// An unreadable desktop counts as no desktop mode: no windowed set matches it, and the
// fullscreen mode falls back to the smallest of the chosen format.
TEST_F(InitialChoiceTest, AnUnreadableDesktopMatchesNoFormatSet) {
  // The smallest mode stands second and the scripted desktop's own mode is listed too. Neither
  // taking the first entry nor matching the desktop would therefore give the expected 640 x 480.
  installation.adapters[0].modes = {Mode(800, 600, 60, D3DFMT_X8R8G8B8), Mode(640, 480, 75, D3DFMT_X8R8G8B8),
                                    kDesktop};
  installation.adapters[0].desktopUnreadable = true;
  Enumerate();
  EXPECT_EQ(framework->ChooseInitialSettings(), S_OK);
  EXPECT_FALSE(framework->settings.windowed);
  EXPECT_EQ(WindowedSet(), nullptr);
  ASSERT_NE(FullscreenSet(), nullptr);
  EXPECT_EQ(FullscreenSet()->adapterFormat, D3DFMT_X8R8G8B8);
  EXPECT_EQ(framework->settings.fullscreenChoice.displayMode, Mode(640, 480, 75, D3DFMT_X8R8G8B8));
}

// The rule refuses windowed device types, so the windowed search has no candidate. It must report
// false without writing to its half, which keeps whatever a caller had put there.
TEST_F(InitialChoiceTest, ASearchThatFindsNothingLeavesItsHalfAsItWas) {
  installation.rules.deviceType = [](const DeviceTypeQuery& q) { return !q.windowed; };
  Enumerate();
  ModeChoice untouched;
  // Values that no search over this installation would produce, so that a write of any of these
  // fields shows.
  untouched.displayMode = Mode(1, 2, 3, D3DFMT_R3G3B2);
  untouched.depthStencilFormat = D3DFMT_D32;
  untouched.presentInterval = D3DPRESENT_INTERVAL_FOUR;
  framework->settings.windowedChoice = untouched;
  EXPECT_FALSE(framework->PickWindowedConfig(false, false));
  EXPECT_EQ(framework->settings.windowedChoice.formatSet, nullptr);
  EXPECT_EQ(framework->settings.windowedChoice.displayMode, untouched.displayMode);
  EXPECT_EQ(framework->settings.windowedChoice.depthStencilFormat, D3DFMT_D32);
  EXPECT_EQ(framework->settings.windowedChoice.presentInterval, D3DPRESENT_INTERVAL_FOUR);
}

TEST_F(InitialChoiceTest, WindowedCandidatesOnEveryAdapterAreComparedWithTheDefaultAdaptersDesktop) {
  // Adapter 1 has a 16-bit desktop of its own but also offers a 32-bit mode. Its X8R8G8B8 sets
  // match adapter 0's desktop, and being HAL they beat the REF sets of adapter 0.
  D3DDISPLAYMODE desktop16 = Mode(1024, 768, 60, D3DFMT_R5G6B5);
  installation.adapters = {RefAdapter(kDesktop, {kDesktop}), HalAdapter(desktop16, {desktop16, kDesktop})};
  Enumerate();
  ASSERT_TRUE(framework->PickWindowedConfig(false, false));
  // One query, for adapter 0, shows that adapter 1's desktop plays no part in the windowed search.
  EXPECT_EQ(direct3d->CallsTo("GetAdapterDisplayMode"), std::vector<std::string>{"GetAdapterDisplayMode(0, out)"});
  ASSERT_NE(WindowedSet(), nullptr);
  EXPECT_EQ(WindowedSet()->adapterOrdinal, 1u);
  EXPECT_EQ(WindowedSet()->deviceType, D3DDEVTYPE_HAL);
  EXPECT_EQ(WindowedSet()->adapterFormat, D3DFMT_X8R8G8B8);
  // The display mode comes from the default adapter's desktop even though the chosen set belongs
  // to adapter 1, whose own desktop is R5G6B5.
  EXPECT_EQ(framework->settings.windowedChoice.displayMode, kDesktop);
  EXPECT_EQ(framework->settings.windowedChoice.adapter->adapterOrdinal, 1u);
  EXPECT_EQ(framework->settings.windowedChoice.device->deviceType, D3DDEVTYPE_HAL);
}

// What tells the windowed sets of the cases below apart. The adapter format is left out because
// every adapter there uses kDesktop, so it is X8R8G8B8 throughout.
struct Picked {
  UINT adapter;
  D3DDEVTYPE deviceType;
  D3DFORMAT backBufferFormat;
};

// The windowed sets of X8R8G8B8 are tried with back buffers A8R8G8B8, X8R8G8B8 (exact),
// A2R10G10B10, R5G6B5, A1R5G5B5, X1R5G5B5.
TEST_F(InitialChoiceTest, WindowedSearchPrefersHalEndsAtHalExactAndOtherwiseKeepsTheFirstHal) {
  struct Case {
    const char* name;
    std::vector<test_doubles::ScriptedAdapter> adapters;
    // Null where a case needs no restriction.
    std::function<bool(const DeviceTypeQuery&)> deviceType;
    Picked picked;
  };
  // Removes the X8R8G8B8 back buffer on the X8R8G8B8 desktop, so nothing can end the search early
  // and A8R8G8B8 is the first candidate left.
  auto noExact = [](const DeviceTypeQuery& q) { return q.backBufferFormat != q.adapterFormat; };
  // Leaves one inexact set per device, which shows that HAL replaces REF without the help of an
  // exact back buffer.
  auto onlyR5G6B5 = [](const DeviceTypeQuery& q) { return q.backBufferFormat == D3DFMT_R5G6B5; };
  // An exact back buffer counts only together with HAL. With REF devices alone, the exact X8R8G8B8
  // set comes second and does not displace the A8R8G8B8 set found first, while on a HAL device it
  // does and ends the search.
  const Case cases[] = {
      {"HAL exact beats an earlier HAL", {HalAdapter(kDesktop, {kDesktop})}, nullptr, {0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8}},
      {"first HAL exact ends the search",
       {HalAdapter(kDesktop, {kDesktop}), HalAdapter(kDesktop, {kDesktop})},
       nullptr,
       {0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8}},
      {"without exact the first HAL stays",
       {HalAdapter(kDesktop, {kDesktop}), HalAdapter(kDesktop, {kDesktop})},
       noExact,
       {0, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8}},
      {"REF is replaced by a later HAL",
       {RefAdapter(kDesktop, {kDesktop}), HalAdapter(kDesktop, {kDesktop})},
       onlyR5G6B5,
       {1, D3DDEVTYPE_HAL, D3DFMT_R5G6B5}},
      {"only REF: the first REF stays",
       {RefAdapter(kDesktop, {kDesktop}), RefAdapter(kDesktop, {kDesktop})},
       nullptr,
       {0, D3DDEVTYPE_REF, D3DFMT_A8R8G8B8}},
      {"a REF after a HAL does not replace it",
       {HalAdapter(kDesktop, {kDesktop}), RefAdapter(kDesktop, {kDesktop})},
       noExact,
       {0, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8}},
  };
  for (const Case& c : cases) {
    installation.adapters = c.adapters;
    installation.rules.deviceType = c.deviceType;
    Enumerate();
    // The result is asserted and not merely expected, because the lines below dereference the
    // chosen set.
    ASSERT_TRUE(framework->PickWindowedConfig(false, false)) << c.name;
    EXPECT_TRUE(framework->settings.windowed) << c.name;
    EXPECT_EQ(WindowedSet()->adapterOrdinal, c.picked.adapter) << c.name;
    EXPECT_EQ(WindowedSet()->deviceType, c.picked.deviceType) << c.name;
    EXPECT_EQ(WindowedSet()->backBufferFormat, c.picked.backBufferFormat) << c.name;
    EXPECT_TRUE(WindowedSet()->windowed) << c.name;
  }
}

TEST_F(InitialChoiceTest, RequiredDeviceTypesFilterBothSearches) {
  // Adds REF and SW devices beside the HAL device, so that each requirement has something to
  // filter out. A set has a single device type, so requiring HAL and REF at once can never be met.
  installation.adapters[0].caps[D3DDEVTYPE_REF] = test_doubles::Caps(0);
  installation.adapters[0].caps[D3DDEVTYPE_SW] = test_doubles::Caps(0);
  struct Case {
    bool requireHal, requireRef;
    bool found;
    D3DDEVTYPE deviceType;
  };
  for (Case c : {Case{false, false, true, D3DDEVTYPE_HAL}, Case{true, false, true, D3DDEVTYPE_HAL},
                 Case{false, true, true, D3DDEVTYPE_REF}, Case{true, true, false, D3DDEVTYPE_HAL}}) {
    Enumerate();
    EXPECT_EQ(framework->PickWindowedConfig(c.requireHal, c.requireRef), c.found);
    EXPECT_EQ(framework->PickFullscreenConfig(c.requireHal, c.requireRef), c.found);
    // A failed search leaves no set to read, so the device type in the last row is only a filler.
    if (!c.found) continue;
    EXPECT_EQ(WindowedSet()->deviceType, c.deviceType) << c.requireHal << c.requireRef;
    EXPECT_EQ(FullscreenSet()->deviceType, c.deviceType) << c.requireHal << c.requireRef;
  }
}

// Fullscreen sets of the adapter formats X8R8G8B8 then R5G6B5, on a desktop of R5G6B5.
TEST_F(InitialChoiceTest, FullscreenSearchPrefersTheAdaptersDesktopFormatThenAnExactBackBuffer) {
  D3DDISPLAYMODE desktop16 = Mode(1024, 768, 60, D3DFMT_R5G6B5);
  struct Case {
    const char* name;
    std::function<bool(const DeviceTypeQuery&)> deviceType;
    D3DFORMAT adapterFormat, backBufferFormat;
  };
  // Exactness ends the search only on the desktop's format. In the first case X8R8G8B8 with an
  // equal back buffer is tried earlier but passed over for R5G6B5. In the last, no R5G6B5 set
  // exists, and the first set, with back buffer A8R8G8B8, stays although an exact X8R8G8B8 set
  // follows it.
  const Case cases[] = {
      {"exact on the desktop format ends the search", nullptr, D3DFMT_R5G6B5, D3DFMT_R5G6B5},
      {"without exact, the first set on the desktop format",
       [](const DeviceTypeQuery& q) { return q.backBufferFormat != q.adapterFormat; }, D3DFMT_R5G6B5,
       D3DFMT_A8R8G8B8},
      {"without the desktop format, the first set",
       [](const DeviceTypeQuery& q) { return q.adapterFormat != D3DFMT_R5G6B5; }, D3DFMT_X8R8G8B8,
       D3DFMT_A8R8G8B8},
  };
  for (const Case& c : cases) {
    installation.adapters = {HalAdapter(desktop16, {kDesktop, desktop16})};
    installation.rules.deviceType = c.deviceType;
    Enumerate();
    ASSERT_TRUE(framework->PickFullscreenConfig(false, false)) << c.name;
    EXPECT_FALSE(framework->settings.windowed) << c.name;
    EXPECT_FALSE(FullscreenSet()->windowed) << c.name;
    EXPECT_EQ(FullscreenSet()->adapterFormat, c.adapterFormat) << c.name;
    EXPECT_EQ(FullscreenSet()->backBufferFormat, c.backBufferFormat) << c.name;
  }
}

// The desktop-format preference compares the best so far with the desktop of the adapter being
// examined: a best on adapter 0 in adapter 1's desktop format is not replaced by adapter 1's
// non-exact sets.
TEST_F(InitialChoiceTest, FullscreenDesktopPreferenceUsesTheExaminedAdaptersDesktop) {
  D3DDISPLAYMODE desktop16 = Mode(1024, 768, 60, D3DFMT_R5G6B5);
  // Both adapters offer only a 16-bit mode, but adapter 0 has a 32-bit desktop. Its first set is
  // thus off its own desktop's format and on that of adapter 1.
  installation.adapters = {HalAdapter(kDesktop, {desktop16}), HalAdapter(desktop16, {desktop16})};
  // Exact back buffers are ruled out because an exact set on adapter 1's desktop format would win
  // and hide the comparison under test.
  installation.rules.deviceType = [](const DeviceTypeQuery& q) { return q.backBufferFormat != q.adapterFormat; };
  Enumerate();
  ASSERT_TRUE(framework->PickFullscreenConfig(false, false));
  // Unlike the windowed search, this one reads the desktop of each adapter, in ordinal order.
  EXPECT_EQ(direct3d->CallsTo("GetAdapterDisplayMode"),
            (std::vector<std::string>{"GetAdapterDisplayMode(0, out)", "GetAdapterDisplayMode(1, out)"}));
  EXPECT_EQ(FullscreenSet()->adapterOrdinal, 0u);
  EXPECT_EQ(FullscreenSet()->backBufferFormat, D3DFMT_A8R8G8B8);
}

TEST_F(InitialChoiceTest, FullscreenModeFollowsTheDesktopOfTheChosenAdapter) {
  struct Case {
    const char* name;
    D3DDISPLAYMODE desktop;
    std::vector<D3DDISPLAYMODE> modes;
    D3DDISPLAYMODE chosen;
  };
  // Width alone decides whether a mode follows the desktop: for a 1280 x 960 desktop, 1280 x 1024
  // at 60 Hz displaces 1280 x 960 at 85 Hz. When no width matches, the smallest mode wins and the
  // lower refresh rate breaks a tie, so 800 x 600 at 60 Hz is taken although 75 Hz is listed
  // before it. Modes in another format than the set's are ignored even if they match the desktop's
  // size.
  const Case cases[] = {
      {"the desktop's own mode",
       Mode(1024, 768, 85, D3DFMT_X8R8G8B8),
       {Mode(1024, 768, 60, D3DFMT_X8R8G8B8), Mode(1024, 768, 75, D3DFMT_X8R8G8B8),
        Mode(1024, 768, 85, D3DFMT_X8R8G8B8), Mode(1280, 1024, 60, D3DFMT_X8R8G8B8)},
       Mode(1024, 768, 85, D3DFMT_X8R8G8B8)},
      {"the desktop's size at the highest refresh",
       Mode(1024, 768, 85, D3DFMT_X8R8G8B8),
       {Mode(1024, 768, 60, D3DFMT_X8R8G8B8), Mode(1024, 768, 100, D3DFMT_X8R8G8B8),
        Mode(1152, 864, 60, D3DFMT_X8R8G8B8)},
       Mode(1024, 768, 100, D3DFMT_X8R8G8B8)},
      {"a later mode of the desktop's width replaces its size",
       Mode(1280, 960, 72, D3DFMT_X8R8G8B8),
       {Mode(1280, 960, 60, D3DFMT_X8R8G8B8), Mode(1280, 960, 85, D3DFMT_X8R8G8B8),
        Mode(1280, 1024, 60, D3DFMT_X8R8G8B8)},
       Mode(1280, 1024, 60, D3DFMT_X8R8G8B8)},
      {"no mode of the desktop's width: the smallest",
       Mode(1440, 900, 60, D3DFMT_X8R8G8B8),
       {Mode(1280, 1024, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 75, D3DFMT_X8R8G8B8),
        Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
       Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
      {"only modes of the set's adapter format",
       Mode(1024, 768, 60, D3DFMT_X8R8G8B8),
       {Mode(640, 480, 60, D3DFMT_R5G6B5), Mode(1024, 768, 60, D3DFMT_R5G6B5), Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
       Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
  };
  for (const Case& c : cases) {
    installation.adapters = {HalAdapter(c.desktop, c.modes)};
    Enumerate();
    ASSERT_TRUE(framework->PickFullscreenConfig(false, false)) << c.name;
    EXPECT_EQ(framework->settings.fullscreenChoice.displayMode, c.chosen) << c.name;
  }
}

TEST_F(InitialChoiceTest, BothChoicesTakeTheFirstEntriesWithTheirOwnPresentInterval) {
  installation.adapters[0].caps[D3DDEVTYPE_HAL] = test_doubles::Caps(
      kHardwareDevCaps, D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_TWO);
  // With D16 refused, D15S1 becomes the first depth format on offer.
  installation.rules.deviceFormat = [](const test_doubles::DeviceFormatQuery& q) {
    return q.checkFormat != D3DFMT_D16;
  };
  // Four samples are on offer as well, with several quality levels, so a result of no
  // multisampling at quality 0 shows that the first entry is taken and not the best.
  installation.rules.multiSample = [](const test_doubles::MultiSampleQuery& q) {
    return q.multiSampleType == D3DMULTISAMPLE_NONE || q.multiSampleType == D3DMULTISAMPLE_4_SAMPLES;
  };
  installation.rules.qualityLevels = [](const test_doubles::MultiSampleQuery&) -> DWORD { return 4; };
  // Must be on for a depth format to be chosen; otherwise the field keeps its old value, as the
  // next test shows.
  needsDepthBuffer = true;
  Enumerate();
  ASSERT_EQ(framework->ChooseInitialSettings(), S_OK);
  for (const ModeChoice* choice : {&framework->settings.windowedChoice, &framework->settings.fullscreenChoice}) {
    EXPECT_EQ(choice->depthStencilFormat, D3DFMT_D15S1);
    EXPECT_EQ(choice->multisampleType, D3DMULTISAMPLE_NONE);
    EXPECT_EQ(choice->multisampleQuality, 0u);
    EXPECT_EQ(choice->vertexProcessing, PURE_HARDWARE_VP);
  }
  // The same device yields different intervals: a windowed set offers IMMEDIATE first, a
  // fullscreen set DEFAULT.
  EXPECT_EQ(framework->settings.windowedChoice.presentInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
  EXPECT_EQ(framework->settings.fullscreenChoice.presentInterval, D3DPRESENT_INTERVAL_DEFAULT);
}

TEST_F(InitialChoiceTest, WithoutDepthBufferTheDepthFormatIsLeftAsItWas) {
  Enumerate();
  // The two halves get different formats, so a value copied from one half to the other would show
  // too. They are preset after Enumerate() and before the choice, which must not touch them.
  framework->settings.windowedChoice.depthStencilFormat = D3DFMT_D24X4S4;
  framework->settings.fullscreenChoice.depthStencilFormat = D3DFMT_D32;
  ASSERT_EQ(framework->ChooseInitialSettings(), S_OK);
  EXPECT_EQ(framework->settings.windowedChoice.depthStencilFormat, D3DFMT_D24X4S4);
  EXPECT_EQ(framework->settings.fullscreenChoice.depthStencilFormat, D3DFMT_D32);
}

}  // namespace
