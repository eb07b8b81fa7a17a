// The tests' headless window and Mesa device, held for the length of a benchmark.
#pragma once

#include <d3dx9.h>

#include "device_fixture.h"

class BenchDevice : public D3dxDeviceTest {
 public:
  BenchDevice() { SetUp(); }
  ~BenchDevice() override { TearDown(); }
  void TestBody() override {}

  using D3dxDeviceTest::TempPath;
  IDirect3DDevice9* Device() const { return device; }
};

// The tests' relief effect on `device`; null (and the benchmark skipped) when it does not load.
ID3DXEffect* LoadReliefEffect(IDirect3DDevice9* device);
