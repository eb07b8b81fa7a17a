/*
 * Copies selected parts of the device state into a block and hands them back on request. The mask
 * says which states belong to the block; List turns it into index lists, which Capture walks to
 * copy from the device and Apply passes to the device along with the stored values. A block is
 * registered in LiveObjects from construction to destruction, which is what lets FromInterface
 * look up an interface pointer.
 */
#include "state_block.h"

#include "device.h"
#include "live_objects.h"

namespace platform::d3d9 {

StateBlock::StateBlock(Device* device, Birth birth) : DeviceObject(device, true, birth) {
  LiveObjects<StateBlock>::Add(this);
}

StateBlock::~StateBlock() { LiveObjects<StateBlock>::Remove(this); }

StateBlock* StateBlock::Create(Device* device) { return new StateBlock(device, Birth::Public); }

StateBlock* StateBlock::CreateRecording(Device* device) { return new StateBlock(device, Birth::Unpublished); }

StateBlock* StateBlock::FromInterface(const IDirect3DStateBlock9* block) { return LiveObjects<StateBlock>::Find(block); }

HRESULT StateBlock::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DStateBlock9) {
    *object = static_cast<IDirect3DStateBlock9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// Mask() clears listed_ whenever it hands out its reference, since the caller may change the mask,
// and the lists are remade here on next use. A change made through a reference kept past this call
// would go unnoticed.
const StateList& StateBlock::List() {
  if (!listed_) {
    list_ = StateList::Of(mask_);
    listed_ = true;
  }
  return list_;
}

HRESULT StateBlock::Capture() {
  const DeviceState& from = OwnerDevice()->State();
  const StateList& list = List();
  for (uint16_t s : list.renderStates) values_.renderStates[s] = from.renderStates[s];
  for (const auto [stage, type] : list.stageStates) values_.stageStates[stage][type] = from.stageStates[stage][type];
  for (const auto [sampler, type] : list.samplerStates)
    values_.samplerStates[sampler][type] = from.samplerStates[sampler][type];
  for (uint8_t stage : list.textures) values_.textures[stage] = from.textures[stage];
  for (uint8_t stream : list.streams) values_.streams[stream] = from.streams[stream];
  for (uint16_t slot : list.transforms) values_.transforms[slot] = from.transforms[slot];
  // One flag covers both fields, so the FVF and the declaration are captured as a pair.
  if (list.vertexLayout) {
    values_.fvf = from.fvf;
    values_.declaration = from.declaration;
  }
  if (list.indices) values_.indices = from.indices;
  if (list.viewport) values_.viewport = from.viewport;
  if (list.scissorRect) values_.scissorRect = from.scissorRect;
  if (list.material) values_.material = from.material;
  return D3D_OK;
}

HRESULT StateBlock::Apply() {
  OwnerDevice()->Apply(List(), values_);
  return D3D_OK;
}

}  // namespace platform::d3d9
