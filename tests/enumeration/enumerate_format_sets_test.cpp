// The format sets of a device and their six lists.
#include <gmock/gmock.h>

#include <tuple>

#include "enumeration_fixture.h"

namespace {

using test_doubles::Caps;
using test_doubles::DeviceFormatQuery;
using test_doubles::DeviceTypeQuery;
using test_doubles::MultiSampleQuery;
using test_doubles::ValuesOf;

constexpr DWORD kHardwareTransform = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
// Has no effect alone: a device with this bit but without kHardwareTransform is listed with
// SOFTWARE_VP and nothing else.
constexpr DWORD kPure = D3DDEVCAPS_PUREDEVICE;

// With the fixture's one adapter, one mode and one HAL device, this rule lets a single combination
// through, so OnlyFormatSet finds exactly one set.
bool OnlyWindowedX8R8G8B8(const DeviceTypeQuery& q) { return q.backBufferFormat == D3DFMT_X8R8G8B8 && q.windowed; }

TEST_F(EnumerationTest, MinimumAlphaBitsChooseTheBackBufferFormatsTried) {
  struct Case {
    UINT minAlphaBits;
    std::vector<D3DFORMAT> tried;
  };
  // A format passes when its alpha bits reach the minimum: 1 still admits A2R10G10B10 with 2 bits
  // and A1R5G5B5 with 1, 3 leaves A8R8G8B8 with 8, and 9 is more than any of the six has. The
  // order within a row is the order of trying and is checked too.
  const Case cases[] = {
      {0, {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A2R10G10B10, D3DFMT_R5G6B5, D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5}},
      {1, {D3DFMT_A8R8G8B8, D3DFMT_A2R10G10B10, D3DFMT_A1R5G5B5}},
      {3, {D3DFMT_A8R8G8B8}},
      {9, {}},
  };
  // The enumerator is reused from case to case, so the exact lists also require each run to
  // replace the previous catalogue instead of adding to it.
  for (const Case& c : cases) {
    enumerator.minAlphaBits = c.minAlphaBits;
    ASSERT_EQ(Enumerate(), S_OK);
    std::vector<std::tuple<D3DFORMAT, bool>> expected, catalogued;
    for (D3DFORMAT format : c.tried) {
      expected.emplace_back(format, false);
      expected.emplace_back(format, true);
    }
    for (const EnumFormatSet* set : FormatSets()) catalogued.emplace_back(set->backBufferFormat, set->windowed);
    EXPECT_EQ(catalogued, expected) << "minAlphaBits " << c.minAlphaBits;
    // Enumerate() creates a new ScriptedDirect3D, so the count belongs to this run alone: 12, 6, 2
    // and 0 calls for the four cases. A format short of alpha bits is skipped before Direct3D is
    // asked about it.
    EXPECT_EQ(direct3d->CallsTo("CheckDeviceType").size(), expected.size());
  }
}

TEST_F(EnumerationTest, WindowedOnlyAndFullscreenOnlyLeaveOutTheOtherKindUnasked) {
  struct Case {
    bool windowedOnly, fullscreenOnly;
    std::vector<bool> windowedValues;
  };
  // Setting both flags rules out both kinds, which leaves an empty catalogue but is still a
  // successful run.
  const Case cases[] = {
      {false, false, {false, true}},
      {true, false, {true}},
      {false, true, {false}},
      {true, true, {}},
  };
  installation.rules.deviceType = [](const DeviceTypeQuery& q) { return q.backBufferFormat == D3DFMT_X8R8G8B8; };
  for (const Case& c : cases) {
    enumerator.windowedOnly = c.windowedOnly;
    enumerator.fullscreenOnly = c.fullscreenOnly;
    ASSERT_EQ(Enumerate(), S_OK);
    std::vector<bool> windowedValues;
    for (const EnumFormatSet* set : FormatSets()) windowedValues.push_back(set->windowed);
    EXPECT_EQ(windowedValues, c.windowedValues) << c.windowedOnly << c.fullscreenOnly;
    // Six back buffer formats are asked about for each kind allowed, though the rule accepts just
    // one of them: 12 calls without a restriction, 6 with one flag and 0 with both.
    EXPECT_EQ(direct3d->CallsTo("CheckDeviceType").size(), 6 * c.windowedValues.size());
  }
}

TEST_F(EnumerationTest, DepthStencilFormatsMeetTheMinimumBitsAndBothChecksInTheOrderTried) {
  struct Case {
    UINT minDepthBits, minStencilBits;
    std::vector<D3DFORMAT> listed;
  };
  const std::vector<D3DFORMAT> all = {D3DFMT_D16, D3DFMT_D15S1, D3DFMT_D24X8, D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32};
  // Both minimums must hold at once. Raising the depth from 15 to 16 removes only D15S1; one
  // stencil bit keeps D15S1, D24S8 and D24X4S4; eight remove D24X4S4, which has 4. D32 is deep
  // enough for the last row but has no stencil bits, so nothing is left.
  const Case cases[] = {
      {15, 0, all},
      {16, 0, {D3DFMT_D16, D3DFMT_D24X8, D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32}},
      {24, 0, {D3DFMT_D24X8, D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32}},
      {0, 1, {D3DFMT_D15S1, D3DFMT_D24S8, D3DFMT_D24X4S4}},
      {24, 8, {D3DFMT_D24S8}},
      {32, 1, {}},
  };
  installation.rules.deviceType = OnlyWindowedX8R8G8B8;
  enumerator.needsDepthBuffer = true;
  for (const Case& c : cases) {
    enumerator.minDepthBits = c.minDepthBits;
    enumerator.minStencilBits = c.minStencilBits;
    ASSERT_EQ(Enumerate(), S_OK);
    // When a depth buffer is needed and no depth format qualifies, the whole set is left out.
    // OnlyFormatSet cannot be used then, because its at(0) throws on an empty vector.
    if (c.listed.empty()) {
      EXPECT_TRUE(FormatSets().empty());
      continue;
    }
    EXPECT_EQ(ValuesOf<D3DFORMAT>(OnlyFormatSet().depthStencilFormats), c.listed)
        << c.minDepthBits << " depth, " << c.minStencilBits << " stencil bits";
  }
}

TEST_F(EnumerationTest, MultisampleTypesAscendWithTheQualityCountsOfTheBackBufferFormat) {
  installation.rules.deviceType = OnlyWindowedX8R8G8B8;
  installation.rules.multiSample = [](const MultiSampleQuery& q) {
    return q.multiSampleType == D3DMULTISAMPLE_NONE || q.multiSampleType == D3DMULTISAMPLE_4_SAMPLES ||
           q.multiSampleType == D3DMULTISAMPLE_16_SAMPLES || q.multiSampleType == D3DMULTISAMPLE_NONMASKABLE;
  };
  // The count encodes the type it was asked for, so a quality stored beside the wrong type shows
  // up: types 0, 1, 4 and 16 give 1, 2, 5 and 17. The 99 for other surfaces would reveal a count
  // taken from a depth format instead of the back buffer.
  installation.rules.qualityLevels = [](const MultiSampleQuery& q) -> DWORD {
    if (q.surfaceFormat != D3DFMT_X8R8G8B8) return 99;
    return q.multiSampleType + 1;
  };
  enumerator.needsDepthBuffer = true;
  ASSERT_EQ(Enumerate(), S_OK);
  const EnumFormatSet& set = OnlyFormatSet();
  EXPECT_EQ(ValuesOf<D3DMULTISAMPLE_TYPE>(set.multisampleTypes),
            (std::vector<D3DMULTISAMPLE_TYPE>{D3DMULTISAMPLE_NONE, D3DMULTISAMPLE_NONMASKABLE, D3DMULTISAMPLE_4_SAMPLES,
                                              D3DMULTISAMPLE_16_SAMPLES}));
  // Types and qualities are parallel lists: the entry at one index of the first belongs to the
  // same index of the second.
  EXPECT_EQ(ValuesOf<DWORD>(set.multisampleQualities), (std::vector<DWORD>{1, 2, 5, 17}));
}

TEST_F(EnumerationTest, ASetWithoutAnyMultisampleTypeIsDropped) {
  installation.rules.multiSample = [](const MultiSampleQuery&) { return false; };
  // Static storage lets the lambda reach the counter without a capture. It outlives the test body,
  // so it is reset by a separate assignment and not just by its initializer.
  static int asked;
  asked = 0;
  enumerator.acceptCallback = [](const D3DCAPS9*, VertexProcessingType, D3DFORMAT) { return ++asked > 0; };
  ASSERT_EQ(Enumerate(), S_OK);
  EXPECT_TRUE(FormatSets().empty());
  EXPECT_EQ(asked, 0) << "the application is not asked about a set already dropped";
}

TEST_F(EnumerationTest, ConflictsRecordEachDepthFormatAndTypeThatFailTogether) {
  installation.rules.deviceType = OnlyWindowedX8R8G8B8;
  // Three of the six depth formats remain: D16, which will fail with one type, D24S8, which fails
  // with none, and D32, which works only without multisampling.
  installation.rules.deviceFormat = [](const DeviceFormatQuery& q) {
    return q.checkFormat == D3DFMT_D16 || q.checkFormat == D3DFMT_D24S8 || q.checkFormat == D3DFMT_D32;
  };
  installation.rules.multiSample = [](const MultiSampleQuery& q) {
    switch (q.surfaceFormat) {
      case D3DFMT_X8R8G8B8:
        return q.multiSampleType <= D3DMULTISAMPLE_2_SAMPLES || q.multiSampleType == D3DMULTISAMPLE_4_SAMPLES;
      case D3DFMT_D16:
        return q.multiSampleType != D3DMULTISAMPLE_4_SAMPLES;
      case D3DFMT_D24S8:
        return true;
      default:
        return q.multiSampleType == D3DMULTISAMPLE_NONE;
    }
  };
  enumerator.needsDepthBuffer = true;
  ASSERT_EQ(Enumerate(), S_OK);
  // Conflicts are grouped by depth format in the order tried, with types ascending inside a group.
  // Only types the back buffer itself supports can appear: D16 clashes with one of the four, D32
  // with three, and D24S8 adds no entry.
  EXPECT_EQ(ValuesOf<DepthMultisampleConflict>(OnlyFormatSet().conflicts),
            (std::vector<DepthMultisampleConflict>{{D3DFMT_D16, D3DMULTISAMPLE_4_SAMPLES},
                                                   {D3DFMT_D32, D3DMULTISAMPLE_NONMASKABLE},
                                                   {D3DFMT_D32, D3DMULTISAMPLE_2_SAMPLES},
                                                   {D3DFMT_D32, D3DMULTISAMPLE_4_SAMPLES}}));
  // The back buffer format is asked about all 17 types, 0 to 16. Each of the three depth formats
  // is then asked only about the 4 types that passed, which makes 17 + 12 = 29 calls.
  EXPECT_EQ(direct3d->CallsTo("CheckDeviceMultiSampleType").size(), 17u + 3 * 4);
}

TEST_F(EnumerationTest, VertexProcessingKindsFollowTheCapsAndTheMixedOption) {
  struct Case {
    DWORD devCaps;
    bool offerMixedVP;
    std::vector<VertexProcessingType> listed;
  };
  // Software processing is listed for every device here. The mixed option and the pure bit each
  // add a kind only when hardware transform is present, and the list runs from pure hardware down
  // to software whatever was added.
  const Case cases[] = {
      {0, false, {SOFTWARE_VP}},
      {0, true, {SOFTWARE_VP}},
      {kPure, true, {SOFTWARE_VP}},
      {kHardwareTransform, false, {HARDWARE_VP, SOFTWARE_VP}},
      {kHardwareTransform, true, {HARDWARE_VP, MIXED_VP, SOFTWARE_VP}},
      {kHardwareTransform | kPure, false, {PURE_HARDWARE_VP, HARDWARE_VP, SOFTWARE_VP}},
      {kHardwareTransform | kPure, true, {PURE_HARDWARE_VP, HARDWARE_VP, MIXED_VP, SOFTWARE_VP}},
  };
  installation.rules.deviceType = OnlyWindowedX8R8G8B8;
  for (const Case& c : cases) {
    // The change takes effect because the next Enumerate() builds its ScriptedDirect3D from the
    // installation again.
    installation.adapters[0].caps[D3DDEVTYPE_HAL] = Caps(c.devCaps);
    enumerator.offerMixedVP = c.offerMixedVP;
    ASSERT_EQ(Enumerate(), S_OK);
    EXPECT_EQ(ValuesOf<VertexProcessingType>(OnlyFormatSet().vertexProcessingTypes), c.listed)
        << std::hex << c.devCaps << " mixed " << c.offerMixedVP;
  }
}

struct Question {
  DWORD devCaps;
  VertexProcessingType kind;
  D3DFORMAT backBufferFormat;
  // Comparing all three members lets a test match the whole sequence of questions, including their
  // order and repetitions, in one EXPECT_EQ.
  bool operator==(const Question&) const = default;
};
// The callback's parameters carry no context, so its log and its refusals live at namespace scope.
// They survive from test to test, and a test using them must first reset both.
std::vector<Question> questions;
std::vector<VertexProcessingType> refused;

// Logs the question before answering, so refused kinds are recorded as well; any kind not in
// refused is accepted.
bool RecordingCallback(const D3DCAPS9* caps, VertexProcessingType kind, D3DFORMAT backBufferFormat) {
  questions.push_back({caps->DevCaps, kind, backBufferFormat});
  return std::find(refused.begin(), refused.end(), kind) == refused.end();
}

TEST_F(EnumerationTest, WithoutHardwareTransformTheCallbackIsAskedOncePerFormatSet) {
  installation.rules.deviceType = [](const DeviceTypeQuery& q) {
    return q.backBufferFormat == D3DFMT_X8R8G8B8 || q.backBufferFormat == D3DFMT_R5G6B5;
  };
  installation.adapters[0].caps[D3DDEVTYPE_HAL] = Caps(kPure);
  questions.clear();
  refused.clear();
  enumerator.acceptCallback = RecordingCallback;
  enumerator.offerMixedVP = true;
  ASSERT_EQ(Enumerate(), S_OK);
  // The two accepted formats are each tried fullscreen and windowed, which gives four questions.
  // The callback is not told which of the two it is, so the entries come in equal pairs. MIXED_VP
  // is not asked about, even though it is offered, because the device lacks hardware transform.
  EXPECT_EQ(questions, (std::vector<Question>{{kPure, SOFTWARE_VP, D3DFMT_X8R8G8B8},
                                              {kPure, SOFTWARE_VP, D3DFMT_X8R8G8B8},
                                              {kPure, SOFTWARE_VP, D3DFMT_R5G6B5},
                                              {kPure, SOFTWARE_VP, D3DFMT_R5G6B5}}));
}

TEST_F(EnumerationTest, TheCallbackSeesTheDeviceCapsAndKeepsOnlyTheKindsItAccepts) {
  installation.rules.deviceType = OnlyWindowedX8R8G8B8;
  const DWORD devCaps = kHardwareTransform | kPure;
  installation.adapters[0].caps[D3DDEVTYPE_HAL] = Caps(devCaps);
  questions.clear();
  refused = {PURE_HARDWARE_VP, MIXED_VP};
  enumerator.acceptCallback = RecordingCallback;
  enumerator.offerMixedVP = true;
  ASSERT_EQ(Enumerate(), S_OK);
  // A refusal does not end the questioning: HARDWARE_VP is still asked about after
  // PURE_HARDWARE_VP was turned down, and SOFTWARE_VP after MIXED_VP.
  EXPECT_EQ(questions, (std::vector<Question>{{devCaps, PURE_HARDWARE_VP, D3DFMT_X8R8G8B8},
                                              {devCaps, HARDWARE_VP, D3DFMT_X8R8G8B8},
                                              {devCaps, MIXED_VP, D3DFMT_X8R8G8B8},
                                              {devCaps, SOFTWARE_VP, D3DFMT_X8R8G8B8}}));
  EXPECT_EQ(ValuesOf<VertexProcessingType>(OnlyFormatSet().vertexProcessingTypes),
            (std::vector<VertexProcessingType>{HARDWARE_VP, SOFTWARE_VP}));
}

TEST_F(EnumerationTest, PresentIntervalsFollowTheCapsWithDefaultAlwaysAndMultiplesOnlyFullscreen) {
  struct Case {
    DWORD intervals;
    std::vector<UINT> fullscreen, windowed;
  };
  constexpr UINT kImmediate = D3DPRESENT_INTERVAL_IMMEDIATE, kDefault = D3DPRESENT_INTERVAL_DEFAULT,
                 kOne = D3DPRESENT_INTERVAL_ONE, kTwo = D3DPRESENT_INTERVAL_TWO, kThree = D3DPRESENT_INTERVAL_THREE,
                 kFour = D3DPRESENT_INTERVAL_FOUR;
  // D3DPRESENT_INTERVAL_DEFAULT is zero and so cannot be tested as a capability bit; it is listed
  // even for caps of 0. Windowed sets drop TWO, THREE and FOUR whatever the caps say, so kTwo |
  // kThree leaves them the default alone.
  const Case cases[] = {
      {0, {kDefault}, {kDefault}},
      {kImmediate | kOne | kTwo | kThree | kFour,
       {kImmediate, kDefault, kOne, kTwo, kThree, kFour},
       {kImmediate, kDefault, kOne}},
      {kOne | kFour, {kDefault, kOne, kFour}, {kDefault, kOne}},
      {kTwo | kThree, {kDefault, kTwo, kThree}, {kDefault}},
  };
  installation.rules.deviceType = [](const DeviceTypeQuery& q) { return q.backBufferFormat == D3DFMT_X8R8G8B8; };
  for (const Case& c : cases) {
    installation.adapters[0].caps[D3DDEVTYPE_HAL] = Caps(0, c.intervals);
    ASSERT_EQ(Enumerate(), S_OK);
    auto sets = FormatSets();
    ASSERT_EQ(sets.size(), 2u);
    // Establishes that index 0 is the fullscreen set and index 1 the windowed one before the two
    // lists are compared by position.
    ASSERT_FALSE(sets[0]->windowed);
    EXPECT_EQ(ValuesOf<UINT>(sets[0]->presentIntervals), c.fullscreen) << std::hex << c.intervals;
    EXPECT_EQ(ValuesOf<UINT>(sets[1]->presentIntervals), c.windowed) << std::hex << c.intervals;
  }
}

}  // namespace
