// A state block: which states it holds (what was set while recording, or all of them) and
// their values. Apply sets them on the device; Capture refreshes them from the device.
#pragma once

#include <d3d9.h>

#include "device_object.h"
#include "device_state.h"

namespace platform::d3d9 {

class StateBlock final : public IDirect3DStateBlock9, public DeviceObject {
 public:
  static StateBlock* Create(Device* device);
  // A block being recorded: no application reference, none on the device, until EndStateBlock.
  static StateBlock* CreateRecording(Device* device);
  static StateBlock* FromInterface(const IDirect3DStateBlock9* block);

  // While recording, the device's setters write here instead of into the device state.
  StateMask& Mask() {
    listed_ = false;
    return mask_;
  }
  DeviceState& Values() { return values_; }

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  STDMETHOD_(ULONG, AddRef)() override { return AddPublicReference(); }
  STDMETHOD_(ULONG, Release)() override { return ReleasePublicReference(); }
  STDMETHOD(GetDevice)(IDirect3DDevice9** device) override { return GetOwnerDevice(device); }
  STDMETHOD(Capture)() override;
  STDMETHOD(Apply)() override;

 private:
  StateBlock(Device* device, Birth birth);
  ~StateBlock() override;
  const StateList& List();
  StateMask mask_;
  StateList list_;  // mask_ as lists, remade after the mask was handed out
  bool listed_ = false;
  DeviceState values_;
};

}  // namespace platform::d3d9
