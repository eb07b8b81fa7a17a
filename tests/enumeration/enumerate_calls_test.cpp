// The calls the enumeration makes on the Direct3D object, in order and with their arguments.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "enumeration_fixture.h"

namespace {

using test_doubles::Caps;
using test_doubles::DepthStencilMatchQuery;
using test_doubles::DeviceFormatQuery;
using test_doubles::DeviceTypeQuery;
using test_doubles::Mode;
using test_doubles::MultiSampleQuery;
using test_doubles::ValuesOf;

// Builds a call in the text form of the log, so whole sequences compare as strings: {0, 1} with
// "out" gives "GetDeviceCaps(0, 1, out)", and no arguments give "GetAdapterCount()". The separator
// before `out` is left off when nothing precedes it.
std::string Call(const std::string& method, std::vector<unsigned long long> arguments, const char* out = nullptr) {
  std::string call = method + "(";
  for (size_t i = 0; i < arguments.size(); ++i) call += (i ? ", " : "") + std::to_string(arguments[i]);
  if (out) call += std::string(arguments.empty() ? "" : ", ") + out;
  return call + ")";
}

TEST_F(EnumerationTest, WithoutDirect3DObjectFailsAndBuildsNothing) {
  // Calls the enumerator directly instead of the fixture's Enumerate(), so no Direct3D object has
  // been handed over. Both lists must stay null, which differs from the empty list of a successful
  // run.
  EXPECT_EQ(enumerator.Enumerate(), E_FAIL);
  EXPECT_EQ(enumerator.adapters, nullptr);
  EXPECT_EQ(enumerator.allowedAdapterFormats, nullptr);
}

// One adapter, one mode, one windowed X8R8G8B8 format set with a depth buffer; D16 is the
// only depth format that passes both checks, and it cannot be multisampled with 2 samples.
TEST_F(EnumerationTest, AsksDirect3DInTheDocumentedOrderWithTheDocumentedArguments) {
  // This mode is too small to keep. Its format is still counted and read below, but no
  // CheckDeviceType call with adapter format 23 follows.
  installation.adapters[0].modes.push_back(Mode(320, 200, 60, D3DFMT_R5G6B5));
  installation.rules.deviceType = [](const DeviceTypeQuery& q) {
    return q.backBufferFormat == D3DFMT_X8R8G8B8 && q.windowed;
  };
  // D24X8 passes this check but fails the match below, so the test covers a depth format being
  // turned down at either stage.
  installation.rules.deviceFormat = [](const DeviceFormatQuery& q) {
    return q.checkFormat == D3DFMT_D16 || q.checkFormat == D3DFMT_D24X8;
  };
  installation.rules.depthStencilMatch = [](const DepthStencilMatchQuery& q) {
    return q.depthStencilFormat == D3DFMT_D16;
  };
  // Colour surfaces accept 2 samples and D16 does not, which produces exactly one conflict.
  installation.rules.multiSample = [](const MultiSampleQuery& q) {
    if (q.surfaceFormat == D3DFMT_D16) return q.multiSampleType == D3DMULTISAMPLE_NONE;
    return q.multiSampleType == D3DMULTISAMPLE_NONE || q.multiSampleType == D3DMULTISAMPLE_2_SAMPLES;
  };
  enumerator.needsDepthBuffer = true;
  ASSERT_EQ(Enumerate(), S_OK);

  // Formats 24 and 35 have no modes, so their count is not followed by an EnumAdapterModes call.
  std::vector<std::string> expected = {
      Call("GetAdapterCount", {}),
      Call("GetAdapterIdentifier", {0, 0}, "out"),
      Call("GetAdapterModeCount", {0, 22}),
      Call("EnumAdapterModes", {0, 22, 0}, "out"),
      Call("GetAdapterModeCount", {0, 24}),
      Call("GetAdapterModeCount", {0, 23}),
      Call("EnumAdapterModes", {0, 23, 0}, "out"),
      Call("GetAdapterModeCount", {0, 35}),
      Call("GetDeviceCaps", {0, 1}, "out"),
  };
  // For each back buffer format full screen (0) is asked before windowed (1), which makes 12
  // device type checks. The rule accepts only format 22 windowed, and the nested calls must appear
  // right after that check, before the next format is tried.
  for (unsigned long long backBuffer : {21, 22, 35, 23, 25, 24}) {
    for (unsigned long long windowed : {0, 1}) {
      expected.push_back(Call("CheckDeviceType", {0, 1, 22, backBuffer, windowed}));
      if (backBuffer != 22 || windowed != 1) continue;
      // 2 is D3DUSAGE_DEPTHSTENCIL and 1 is D3DRTYPE_SURFACE. The match is asked only for a depth
      // format that passes here: 80 (D16) and 77 (D24X8) get one, 73 does not.
      expected.push_back(Call("CheckDeviceFormat", {0, 1, 22, 2, 1, 80}));
      expected.push_back(Call("CheckDepthStencilMatch", {0, 1, 22, 22, 80}));
      expected.push_back(Call("CheckDeviceFormat", {0, 1, 22, 2, 1, 73}));
      expected.push_back(Call("CheckDeviceFormat", {0, 1, 22, 2, 1, 77}));
      expected.push_back(Call("CheckDepthStencilMatch", {0, 1, 22, 22, 77}));
      for (unsigned long long depth : {75, 79, 71}) expected.push_back(Call("CheckDeviceFormat", {0, 1, 22, 2, 1, depth}));
      // The 17 types from NONE to 16 samples are tried on the back buffer format, and the quality
      // levels are requested.
      for (unsigned long long type = 0; type <= 16; ++type)
        expected.push_back(Call("CheckDeviceMultiSampleType", {0, 1, 22, 1, type}, "out"));
      // The depth format is then tested only with the types just accepted, 0 and 2, and without
      // asking for quality levels.
      expected.push_back(Call("CheckDeviceMultiSampleType", {0, 1, 80, 1, 0}, "null"));
      expected.push_back(Call("CheckDeviceMultiSampleType", {0, 1, 80, 1, 2}, "null"));
    }
  }
  // The other device types are queried only after the HAL device's format sets are finished. They
  // have no caps, so nothing follows.
  expected.push_back(Call("GetDeviceCaps", {0, 3}, "out"));
  expected.push_back(Call("GetDeviceCaps", {0, 2}, "out"));
  EXPECT_EQ(direct3d->Calls(), expected);

  const EnumFormatSet& set = OnlyFormatSet();
  EXPECT_EQ(set.adapterFormat, D3DFMT_X8R8G8B8);
  EXPECT_EQ(set.backBufferFormat, D3DFMT_X8R8G8B8);
  EXPECT_TRUE(set.windowed);
  EXPECT_EQ(ValuesOf<D3DFORMAT>(set.depthStencilFormats), std::vector<D3DFORMAT>{D3DFMT_D16});
  EXPECT_EQ(ValuesOf<D3DMULTISAMPLE_TYPE>(set.multisampleTypes),
            (std::vector<D3DMULTISAMPLE_TYPE>{D3DMULTISAMPLE_NONE, D3DMULTISAMPLE_2_SAMPLES}));
  // A conflict removes neither side: D16 and 2 samples both stay in their lists, and only the pair
  // is recorded as unusable together.
  EXPECT_EQ(ValuesOf<DepthMultisampleConflict>(set.conflicts),
            (std::vector<DepthMultisampleConflict>{{D3DFMT_D16, D3DMULTISAMPLE_2_SAMPLES}}));
  EXPECT_EQ(ValuesOf<VertexProcessingType>(set.vertexProcessingTypes), std::vector<VertexProcessingType>{SOFTWARE_VP});
  EXPECT_EQ(ValuesOf<UINT>(set.presentIntervals),
            (std::vector<UINT>{D3DPRESENT_INTERVAL_IMMEDIATE, D3DPRESENT_INTERVAL_DEFAULT, D3DPRESENT_INTERVAL_ONE}));
}

TEST_F(EnumerationTest, ASetWithoutDepthFormatIsDroppedBeforeItsMultisampleChecks) {
  // No depth format gets past the first check, so neither the match nor the multisample checks
  // have anything to work on, and the set is dropped although its device type check succeeded.
  installation.rules.deviceFormat = [](const DeviceFormatQuery&) { return false; };
  enumerator.needsDepthBuffer = true;
  ASSERT_EQ(Enumerate(), S_OK);
  EXPECT_TRUE(FormatSets().empty());
  EXPECT_TRUE(direct3d->CallsTo("CheckDeviceMultiSampleType").empty());
  EXPECT_TRUE(direct3d->CallsTo("CheckDepthStencilMatch").empty());
}

TEST_F(EnumerationTest, WithoutDepthBufferNoDepthFormatIsAskedForAndNoSetLacksOne) {
  ASSERT_EQ(Enumerate(), S_OK);
  // 6 back buffer formats times 2 window modes. An empty depth list drops a set only when a depth
  // buffer is needed.
  EXPECT_EQ(FormatSets().size(), 12u);
  EXPECT_TRUE(direct3d->CallsTo("CheckDeviceFormat").empty());
  EXPECT_TRUE(direct3d->CallsTo("CheckDepthStencilMatch").empty());
  for (const EnumFormatSet* set : FormatSets()) {
    // The lists exist but are empty, and without depth formats there can be no conflicts.
    EXPECT_EQ(set->depthStencilFormats->Count(), 0u);
    EXPECT_EQ(set->conflicts->Count(), 0u);
  }
}

}  // namespace
