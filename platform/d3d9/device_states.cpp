// The Set*/Get* state methods, state block recording and applying.
#include "buffers.h"
#include "device.h"
#include "state_block.h"
#include "texture.h"
#include "vertex_declaration.h"

namespace platform::d3d9 {

// Where the setters write: into the block between BeginStateBlock and EndStateBlock, otherwise
// into the live state. The getters read state_ directly, so they do not see values set during a
// recording.
DeviceState& Device::Target() { return recording_ ? recording_->Values() : state_; }

// Null outside a recording. A setter has to write the value and set the mark together, because the
// mask is what tells which of the block's values count.
StateMask* Device::RecordingMask() { return recording_ ? &recording_->Mask() : nullptr; }

HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
  // The number is checked first because it then indexes both the value array and the mask.
  if (!IsRenderState(state)) return D3DERR_INVALIDCALL;
  Target().renderStates[state] = value;
  if (StateMask* mask = RecordingMask()) mask->renderStates.set(state);
  // Noted without comparing the old value with the new one, so setting the same value again also
  // costs this work.
  NoteChange(kPipelineWork | kFixedProgramWork | kFixedUniformWork);
  return D3D_OK;
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
  if (!value || !IsRenderState(state)) return D3DERR_INVALIDCALL;
  *value = state_.renderStates[state];
  return D3D_OK;
}

HRESULT Device::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
  if (stage >= kStageCount || !IsStageState(type)) return D3DERR_INVALIDCALL;
  Target().stageStates[stage][type] = value;
  if (StateMask* mask = RecordingMask()) mask->stageStates[stage].set(type);
  NoteChange(kFixedProgramWork);
  return D3D_OK;
}

HRESULT Device::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
  if (!value || stage >= kStageCount || !IsStageState(type)) return D3DERR_INVALIDCALL;
  *value = state_.stageStates[stage][type];
  return D3D_OK;
}

HRESULT Device::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) {
  if (sampler >= kSamplerCount || !IsSamplerState(type)) return D3DERR_INVALIDCALL;
  Target().samplerStates[sampler][type] = value;
  if (StateMask* mask = RecordingMask()) mask->samplerStates[sampler].set(type);
  // Samplers are noted by number, not by a work flag as the other states are.
  NoteSamplerChange(sampler);
  return D3D_OK;
}

HRESULT Device::GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) {
  if (!value || sampler >= kSamplerCount || !IsSamplerState(type)) return D3DERR_INVALIDCALL;
  *value = state_.samplerStates[sampler][type];
  return D3D_OK;
}

HRESULT Device::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) {
  if (stage >= kSamplerCount) return D3DERR_INVALIDCALL;
  Texture* ours = texture ? Texture::FromInterface(texture) : nullptr;
  // Refuses a texture that is not one of this runtime's, that belongs to another device, or that
  // lies in a pool the device cannot sample from. A null texture passes and empties the stage.
  if (texture && (!ours || ours->OwnerDevice() != this || ours->Pool() == D3DPOOL_SYSTEMMEM ||
                  ours->Pool() == D3DPOOL_SCRATCH))
    return D3DERR_INVALIDCALL;
  // Comes after the checks, so a refused texture is left as it was, and before the binding, so a
  // texture is bound with its fill finished.
  if (ours) ours->FinishFill();
  Target().textures[stage].Reset(ours);
  if (StateMask* mask = RecordingMask()) mask->textures.set(stage);
  NoteChange(kFixedProgramWork);  // whether a stage has a texture is part of the generated program
  return D3D_OK;
}

HRESULT Device::GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) {
  if (!texture || stage >= kSamplerCount) return D3DERR_INVALIDCALL;
  *texture = state_.textures[stage].get();
  // The binding holds no application reference, so the caller gets one of its own and has to
  // release it. An empty stage gives null and still D3D_OK.
  if (*texture) (*texture)->AddRef();
  return D3D_OK;
}

HRESULT Device::SetFVF(DWORD fvf) {
  VertexLayout layout;
  // The layout is worked out only to learn whether the code is valid, and is then dropped. Zero
  // skips this and leaves the device without an FVF.
  if (fvf != 0 && !LayoutFromFvf(fvf, &layout)) return D3DERR_INVALIDCALL;
  DeviceState& target = Target();
  // Computed before the writes below, which overwrite what it compares. The same FVF still counts
  // as a change when a declaration was set, because that declaration now goes.
  const bool changed = target.fvf != fvf || target.declaration.get() != nullptr;
  target.fvf = fvf;
  target.declaration.Reset(nullptr);
  if (StateMask* mask = RecordingMask()) mask->vertexLayout = true;
  if (changed) NoteChange(kFixedProgramWork | kVertexInputWork | kUserPointerInputWork);
  return D3D_OK;
}

HRESULT Device::GetFVF(DWORD* fvf) {
  if (!fvf) return D3DERR_INVALIDCALL;
  *fvf = state_.fvf;
  return D3D_OK;
}

HRESULT Device::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) {
  VertexDeclaration* ours = declaration ? VertexDeclaration::FromInterface(declaration) : nullptr;
  if (declaration && (!ours || ours->OwnerDevice() != this)) return D3DERR_INVALIDCALL;
  DeviceState& target = Target();
  // The mirror of SetFVF: a null declaration is no change only if the FVF was 0 as well. Clearing
  // fvf below keeps at most one of the two set, which Apply relies on when it picks one.
  const bool changed = target.declaration.get() != ours || target.fvf != 0;
  target.declaration.Reset(ours);
  target.fvf = 0;
  if (StateMask* mask = RecordingMask()) mask->vertexLayout = true;
  if (changed) NoteChange(kFixedProgramWork | kVertexInputWork | kUserPointerInputWork);
  return D3D_OK;
}

HRESULT Device::GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration) {
  if (!declaration) return D3DERR_INVALIDCALL;
  *declaration = state_.declaration.get();
  if (*declaration) (*declaration)->AddRef();
  return D3D_OK;
}

HRESULT Device::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) {
  if (stream >= kStreamCount) return D3DERR_INVALIDCALL;
  VertexBuffer* ours = buffer ? VertexBuffer::FromInterface(buffer) : nullptr;
  if (buffer && (!ours || ours->OwnerDevice() != this)) return D3DERR_INVALIDCALL;
  // An offset equal to the length passes: for a buffer of 256 bytes, 256 is accepted and 257
  // refused.
  if (ours && offset > ours->Storage().Length()) return D3DERR_INVALIDCALL;
  StreamSource& source = Target().streams[stream];
  // Compared with the target, so during a recording the block's own earlier value decides, not the
  // live one.
  const bool changed = source.buffer.get() != ours || source.offset != offset || source.stride != stride;
  source.buffer.Reset(ours);
  source.offset = offset;
  source.stride = stride;
  if (StateMask* mask = RecordingMask()) mask->streams.set(stream);
  if (changed) NoteChange(kVertexInputWork);
  return D3D_OK;
}

HRESULT Device::GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offset, UINT* stride) {
  // All three outputs are required, and nothing is written unless every check passes.
  if (stream >= kStreamCount || !buffer || !offset || !stride) return D3DERR_INVALIDCALL;
  const StreamSource& source = state_.streams[stream];
  *buffer = source.buffer.get();
  if (*buffer) (*buffer)->AddRef();
  *offset = source.offset;
  *stride = source.stride;
  return D3D_OK;
}

HRESULT Device::SetIndices(IDirect3DIndexBuffer9* indices) {
  IndexBuffer* ours = indices ? IndexBuffer::FromInterface(indices) : nullptr;
  if (indices && (!ours || ours->OwnerDevice() != this)) return D3DERR_INVALIDCALL;
  Target().indices.Reset(ours);
  if (StateMask* mask = RecordingMask()) mask->indices = true;
  return D3D_OK;
}

HRESULT Device::GetIndices(IDirect3DIndexBuffer9** indices) {
  if (!indices) return D3DERR_INVALIDCALL;
  *indices = state_.indices.get();
  if (*indices) (*indices)->AddRef();
  return D3D_OK;
}

// Shader objects are not made by this runtime (effects bind GL programs through the program
// bridge), so null, which selects the fixed function, is the only value there is to set.
HRESULT Device::SetVertexShader(IDirect3DVertexShader9* shader) { return shader ? D3DERR_INVALIDCALL : D3D_OK; }
HRESULT Device::SetPixelShader(IDirect3DPixelShader9* shader) { return shader ? D3DERR_INVALIDCALL : D3D_OK; }

// Null with D3D_OK agrees with SetVertexShader, which accepts nothing else: the fixed function is
// in force.
HRESULT Device::GetVertexShader(IDirect3DVertexShader9** shader) {
  if (!shader) return D3DERR_INVALIDCALL;
  *shader = nullptr;
  return D3D_OK;
}

HRESULT Device::GetPixelShader(IDirect3DPixelShader9** shader) {
  if (!shader) return D3DERR_INVALIDCALL;
  *shader = nullptr;
  return D3D_OK;
}

HRESULT Device::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
  const int slot = TransformSlot(state);
  // A negative slot marks a transform that is not kept; without this test it would index in front
  // of the array.
  if (!matrix || slot < 0) return D3DERR_INVALIDCALL;
  Target().transforms[slot] = *matrix;
  if (StateMask* mask = RecordingMask()) mask->transforms.set(static_cast<size_t>(slot));
  NoteChange(kFixedUniformWork);
  return D3D_OK;
}

HRESULT Device::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
  const int slot = TransformSlot(state);
  if (!matrix || slot < 0) return D3DERR_INVALIDCALL;
  *matrix = state_.transforms[slot];
  return D3D_OK;
}

HRESULT Device::MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
  const int slot = TransformSlot(state);
  if (!matrix || slot < 0) return D3DERR_INVALIDCALL;
  // The current matrix is read from state_ even during a recording, while SetTransform below
  // writes the product to the target.
  const D3DMATRIX a = state_.transforms[slot];
  D3DMATRIX product = {};
  // The given matrix stands on the left. With Direct3D's row vectors it therefore acts on a vertex
  // before the transform already there. The sum starts from zeros and is built apart from both
  // inputs, as each element needs a whole row and a whole column.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) product.m[r][c] += matrix->m[r][k] * a.m[k][c];
  return SetTransform(state, &product);
}

HRESULT Device::SetViewport(const D3DVIEWPORT9* viewport) {
  // The depth test is a negated chain of comparisons so that a NaN, which fails each of them, is
  // refused too. MinZ may be greater than MaxZ.
  if (!viewport || viewport->Width == 0 || viewport->Height == 0 ||
      viewport->X + viewport->Width > backBuffer_->Width() || viewport->Y + viewport->Height > backBuffer_->Height() ||
      !(viewport->MinZ >= 0.0f && viewport->MinZ <= 1.0f && viewport->MaxZ >= 0.0f && viewport->MaxZ <= 1.0f))
    return D3DERR_INVALIDCALL;
  Target().viewport = *viewport;
  if (StateMask* mask = RecordingMask()) mask->viewport = true;
  NoteChange(kFixedUniformWork | kPositionFixWork);
  return D3D_OK;
}

HRESULT Device::GetViewport(D3DVIEWPORT9* viewport) {
  if (!viewport) return D3DERR_INVALIDCALL;
  *viewport = state_.viewport;
  return D3D_OK;
}

HRESULT Device::SetScissorRect(const RECT* rect) {
  // An empty rectangle, with right equal to left, is allowed, and the size is not compared with
  // the back buffer.
  if (!rect || rect->left < 0 || rect->top < 0 || rect->right < rect->left || rect->bottom < rect->top)
    return D3DERR_INVALIDCALL;
  Target().scissorRect = *rect;
  if (StateMask* mask = RecordingMask()) mask->scissorRect = true;
  return D3D_OK;
}

HRESULT Device::GetScissorRect(RECT* rect) {
  if (!rect) return D3DERR_INVALIDCALL;
  *rect = state_.scissorRect;
  return D3D_OK;
}

HRESULT Device::SetMaterial(const D3DMATERIAL9* material) {
  if (!material) return D3DERR_INVALIDCALL;
  Target().material = *material;
  if (StateMask* mask = RecordingMask()) mask->material = true;
  NoteChange(kFixedUniformWork);
  return D3D_OK;
}

HRESULT Device::GetMaterial(D3DMATERIAL9* material) {
  if (!material) return D3DERR_INVALIDCALL;
  *material = state_.material;
  return D3D_OK;
}

HRESULT Device::BeginStateBlock() {
  // Recordings do not nest: a second call is refused and the first recording goes on.
  if (recording_) return D3DERR_INVALIDCALL;
  recording_ = StateBlock::CreateRecording(this);
  return D3D_OK;
}

HRESULT Device::EndStateBlock(IDirect3DStateBlock9** block) {
  // Refused before anything changes, so after a null pointer the recording is still open and can
  // be ended by another call.
  if (!block || !recording_) return D3DERR_INVALIDCALL;
  recording_->AddPublicReference();  // the block comes into being now, with its device reference
  *block = recording_;
  // From here on Target returns the live state again. The application owns the block through the
  // reference just added.
  recording_ = nullptr;
  return D3D_OK;
}

HRESULT Device::CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block) {
  if (!block || type != D3DSBT_ALL || recording_) return D3DERR_INVALIDCALL;  // see README for the others
  StateBlock* created = StateBlock::Create(this);
  // The mask has to be filled before Capture, which takes only the states the mask names.
  created->Mask().SetAll();
  created->Capture();
  *block = created;
  return D3D_OK;
}

// Replays the values through the public setters, so each one gets the same checks, binding changes
// and work notes as a call from the application. The setters write through Target, so during a
// recording the values would land in the block being recorded.
void Device::Apply(const StateList& list, const DeviceState& v) {
  for (uint16_t s : list.renderStates) SetRenderState(static_cast<D3DRENDERSTATETYPE>(s), v.renderStates[s]);
  for (const auto [stage, type] : list.stageStates)
    SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(type), v.stageStates[stage][type]);
  for (const auto [sampler, type] : list.samplerStates)
    SetSamplerState(sampler, static_cast<D3DSAMPLERSTATETYPE>(type), v.samplerStates[sampler][type]);
  for (uint8_t stage : list.textures) SetTexture(stage, v.textures[stage].get());
  for (uint8_t stream : list.streams) {
    const StreamSource& s = v.streams[stream];
    SetStreamSource(stream, s.buffer.get(), s.offset, s.stride);
  }
  if (list.vertexLayout) {
    // A stored declaration wins. Otherwise SetFVF runs, even with 0, because it also removes a
    // declaration that was set after the values were captured.
    if (v.declaration)
      SetVertexDeclaration(v.declaration.get());
    else
      SetFVF(v.fvf);
  }
  if (list.indices) SetIndices(v.indices.get());
  if (list.viewport) SetViewport(&v.viewport);
  if (list.scissorRect) SetScissorRect(&v.scissorRect);
  if (list.material) SetMaterial(&v.material);
  // The list holds slots while SetTransform takes Direct3D's numbers: slot 14 becomes
  // D3DTS_WORLDMATRIX(4), which TransformSlot maps to 14 again.
  for (uint16_t slot : list.transforms) SetTransform(TransformOfSlot(slot), &v.transforms[slot]);
}

}  // namespace platform::d3d9
