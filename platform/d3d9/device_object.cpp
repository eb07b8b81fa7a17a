#include "device_object.h"

#include "device.h"

namespace platform::d3d9 {

DeviceObject::DeviceObject(Device* device, bool blocksReset) : device_(device), blocksReset_(blocksReset) {
  device_->AddRef();
  if (blocksReset_) device_->CountResetBlocker(+1);
}

// Every deletion but one comes after the last public reference went: that one is a derived
// constructor that threw (out of memory), whose device reference is given back here.
DeviceObject::~DeviceObject() {
  if (publicReferences_ == 0) return;
  if (blocksReset_) device_->CountResetBlocker(-1);
  device_->Release();
}

ULONG DeviceObject::AddPublicReference() {
  if (publicReferences_++ == 0) {
    device_->AddRef();
    if (blocksReset_) device_->CountResetBlocker(+1);
  }
  return publicReferences_;
}

ULONG DeviceObject::ReleasePublicReference() {
  if (publicReferences_ == 0) return 0;
  const ULONG remaining = --publicReferences_;
  if (remaining == 0) {
    Device* device = device_;
    if (blocksReset_) device->CountResetBlocker(-1);
    DestroyIfUnused();
    device->Release();
  }
  return remaining;
}

HRESULT DeviceObject::GetOwnerDevice(IDirect3DDevice9** device) const {
  if (!device) return D3DERR_INVALIDCALL;
  *device = device_;
  device_->AddRef();
  return D3D_OK;
}

void DeviceObject::AddBinding() { ++bindings_; }

void DeviceObject::ReleaseBinding() {
  if (bindings_ > 0 && --bindings_ == 0) DestroyIfUnused();
}

void DeviceObject::DestroyIfUnused() {
  if (publicReferences_ == 0 && bindings_ == 0) delete this;
}

}  // namespace platform::d3d9
