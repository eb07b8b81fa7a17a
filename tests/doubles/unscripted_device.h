// An IDirect3DDevice9 with no device behind it: every method reports its name to Unscripted and
// fails, with D3DERR_INVALIDCALL, or 0 or nothing where the result is not an HRESULT. Doubles
// derive from it and answer the calls they script.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "device9_methods.h"

namespace test_doubles {

class UnscriptedDevice : public IDirect3DDevice9 {
 public:
  virtual ~UnscriptedDevice() = default;

  TEST_DOUBLES_DEVICE9_METHODS(TEST_DOUBLES_DEVICE9_OVERRIDE, TEST_DOUBLES_DEVICE9_OVERRIDE)

 protected:
  // Called with the method's name by each method the derived double does not answer.
  virtual void Unscripted(const char* method) = 0;
};

}  // namespace test_doubles
