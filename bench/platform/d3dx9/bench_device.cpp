/*
 * Gives the benchmarks a new effect built from the test data, which the caller releases.
 */
#include "bench_device.h"

ID3DXEffect* LoadReliefEffect(IDirect3DDevice9* device) {
  ID3DXEffect* effect = nullptr;
  if (!device) return nullptr;
  D3DXCreateEffectFromFileA(device, RELIEF_TEST_DATA "/relief_test.fx", nullptr, nullptr, 0, nullptr, &effect, nullptr);
  return effect;
}
