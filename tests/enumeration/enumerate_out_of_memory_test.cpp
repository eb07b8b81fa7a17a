// An enumeration that runs out of memory at any allocation stops with E_OUTOFMEMORY, leaves only
// complete records in the tree, and frees everything with the enumerator.
#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "catalogue_view.h"
#include "device_enumerator.h"
#include "scripted_direct3d.h"

namespace {

using test_doubles::Caps;
using test_doubles::Mode;

test_doubles::Installation TwoAdapters() {
  test_doubles::Installation installation;
  test_doubles::ScriptedAdapter adapter{
      .description = "Scripted adapter",
      .modes = {Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_R5G6B5),
                Mode(1024, 768, 60, D3DFMT_X8R8G8B8)},
      .caps = {{D3DDEVTYPE_HAL, Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE)},
               {D3DDEVTYPE_REF, Caps(0)}}};
  // Brings each adapter to 20 modes. A GrowArray starts with room for 16, so one that holds them
  // all has to grow, and a failure can then strike a growth as well as a first allocation.
  for (int i = 0; i < 17; ++i) adapter.modes.push_back(Mode(1280, 1024, 60 + i, D3DFMT_X8R8G8B8));
  installation.adapters = {adapter, adapter};
  installation.rules.multiSample = [](const test_doubles::MultiSampleQuery& q) {
    return q.multiSampleType <= D3DMULTISAMPLE_2_SAMPLES || q.surfaceFormat == D3DFMT_D24S8;
  };
  return installation;
}

// Shared by the counting run and the failing runs: the index of a failing allocation has a meaning
// only if both make the same allocations in the same order. The two options give the enumerator
// more lists to fill.
void Configure(DeviceEnumerator& enumerator, test_doubles::ScriptedDirect3D& direct3d) {
  enumerator.SetDirect3D(&direct3d);
  enumerator.needsDepthBuffer = true;
  enumerator.offerMixedVP = true;
}

// A first run without failures counts the allocations. The loop then repeats the run with a fresh
// enumerator for each index from 0, failing exactly that allocation.
TEST(EnumerationOutOfMemory, EveryFailedAllocationStopsTheRunAndLeaksNothing) {
  test_doubles::ScriptedDirect3D direct3d(TwoAdapters());
  direct3d.SetRecording(false);

  std::size_t allocationsPerRun;
  {
    DeviceEnumerator enumerator;
    Configure(enumerator, direct3d);
    std::size_t before = allocation_probe::Allocations();
    ASSERT_EQ(enumerator.Enumerate(), S_OK);
    allocationsPerRun = allocation_probe::Allocations() - before;
    ASSERT_EQ(test_doubles::AdaptersOf(enumerator).size(), 2u);
  }
  // Guards the loop below, which would pass without testing anything if the count were zero.
  ASSERT_GT(allocationsPerRun, 100u);

  for (std::size_t failing = 0; failing < allocationsPerRun; ++failing) {
    std::ptrdiff_t liveBefore = allocation_probe::LiveBlocks();
    {
      DeviceEnumerator enumerator;
      Configure(enumerator, direct3d);
      HRESULT hr;
      {
        // The failure is confined to this inner scope, so the checks that follow can allocate
        // normally. Triggered() confirms that the run really got as far as the chosen allocation.
        allocation_probe::ScopedFailure failure(failing);
        hr = enumerator.Enumerate();
        ASSERT_TRUE(failure.Triggered()) << "allocation " << failing;
      }
      EXPECT_EQ(hr, E_OUTOFMEMORY) << "allocation " << failing;
      test_doubles::ExpectCompleteTree(enumerator);
    }
    // Compared only after the enumerator's scope has closed, since the partial tree legitimately
    // holds blocks until then.
    EXPECT_EQ(allocation_probe::LiveBlocks(), liveBefore) << "allocation " << failing;
  }
}

}  // namespace
