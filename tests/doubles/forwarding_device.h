// An IDirect3DDevice9 that hands every call to a real device. Tests derive from it and
// override the calls they watch or script; the rest behave as the runtime's own device.
// Reference counting is the inner device's: AddRef and Release forward too, so the count
// Release returns is the real one, and the wrapper itself stays the test's to delete.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "device9_methods.h"

namespace test_doubles {

class ForwardingDevice : public IDirect3DDevice9 {
 public:
  explicit ForwardingDevice(IDirect3DDevice9* inner) : inner(inner) {}
  virtual ~ForwardingDevice() = default;
  ForwardingDevice(const ForwardingDevice&) = delete;
  ForwardingDevice& operator=(const ForwardingDevice&) = delete;

  IDirect3DDevice9* Inner() const { return inner; }

  TEST_DOUBLES_DEVICE9_METHODS(TEST_DOUBLES_DEVICE9_OVERRIDE, TEST_DOUBLES_DEVICE9_OVERRIDE)

 protected:
  IDirect3DDevice9* inner;
};

}  // namespace test_doubles
