/*
 * Turns Direct3D calls into text entries in one ordered list and passes them on to the inner
 * device, unless a scripted failure answers first. Textures, vertex buffers and state blocks are
 * named as they are created, and later entries look the name up by address. Buffers and state
 * blocks go out as wrappers that write into the same list through a reference to the recorder, so
 * the recorder has to outlive them. Since the inner device knows nothing of the wrappers,
 * SetStreamSource has to swap a wrapped buffer for the real one.
 */
#include "device_call_recorder.h"

namespace test_doubles {
namespace {

// Decides on the separator by looking at the text so far: only the first argument follows an
// opening parenthesis. "SetTexture" with "0" and "texture1" gives "SetTexture(0, texture1)", and
// an empty list gives "SetTexture()".
std::string Call(const char* method, std::initializer_list<std::string> args) {
  std::string text = std::string(method) + "(";
  for (const std::string& arg : args) text += (text.back() == '(' ? "" : ", ") + arg;
  return text + ")";
}
// Takes enums and DWORDs alike through implicit conversion; a DWORD of 0xFFFFFFFF prints as
// 4294967295, not as -1.
std::string N(unsigned long long value) { return std::to_string(value); }

// Reference counting for the wrappers: they delete themselves and release what they wrap.
template <typename Interface, typename Inner>
class Wrapper : public Interface {
 public:
  // Takes over the caller's reference to inner without an AddRef; the destructor gives back that
  // one reference.
  Wrapper(DeviceCallRecorder& recorder, Inner* inner) : recorder(recorder), inner(inner) {}
  // Has to be virtual because Release deletes through this base class.
  virtual ~Wrapper() { inner->Release(); }
  // Refuses every interface, IUnknown included, and leaves the count alone, so the wrapped object
  // cannot be reached this way.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    if (object) *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied to a local because the member is gone once the object has deleted
    // itself.
    const ULONG left = --references;
    if (left == 0) delete this;
    return left;
  }
  // Lends the pointer without adding a reference; it is good only while the wrapper lives.
  Inner* Wrapped() const { return inner; }

 protected:
  DeviceCallRecorder& recorder;
  Inner* inner;
  // Starts at 1 for the caller who receives the new wrapper, as COM creation methods do.
  ULONG references = 1;
};

// NameOf(this) finds "block1" and the like because EndStateBlock registers the wrapper's address,
// not that of the inner block.
class RecordedStateBlock : public Wrapper<IDirect3DStateBlock9, IDirect3DStateBlock9> {
 public:
  using Wrapper::Wrapper;
  HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** device) override { return inner->GetDevice(device); }
  HRESULT STDMETHODCALLTYPE Capture() override {
    // Written before the inner call, so the entry is there even when the capture fails.
    recorder.Record(Call("Capture", {recorder.NameOf(this)}));
    return inner->Capture();
  }
  HRESULT STDMETHODCALLTYPE Apply() override {
    recorder.Record(Call("Apply", {recorder.NameOf(this)}));
    return inner->Apply();
  }
};

// Writes entries for Lock and Unlock only. They carry no buffer name, so with several buffers the
// list shows the order of locks but not whose they were.
class RecordedVertexBuffer : public Wrapper<IDirect3DVertexBuffer9, IDirect3DVertexBuffer9> {
 public:
  using Wrapper::Wrapper;
  HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** device) override { return inner->GetDevice(device); }
  HRESULT STDMETHODCALLTYPE SetPrivateData(REFGUID guid, const void* data, DWORD size, DWORD flags) override { return inner->SetPrivateData(guid, data, size, flags); }
  HRESULT STDMETHODCALLTYPE GetPrivateData(REFGUID guid, void* data, DWORD* size) override { return inner->GetPrivateData(guid, data, size); }
  HRESULT STDMETHODCALLTYPE FreePrivateData(REFGUID guid) override { return inner->FreePrivateData(guid); }
  DWORD STDMETHODCALLTYPE SetPriority(DWORD priority) override { return inner->SetPriority(priority); }
  DWORD STDMETHODCALLTYPE GetPriority() override { return inner->GetPriority(); }
  void STDMETHODCALLTYPE PreLoad() override { inner->PreLoad(); }
  D3DRESOURCETYPE STDMETHODCALLTYPE GetType() override { return inner->GetType(); }
  HRESULT STDMETHODCALLTYPE Lock(UINT offset, UINT size, void** data, DWORD flags) override {
    recorder.Record(Call("Lock", {N(offset), N(size), N(flags)}));
    // NextLockFails advances a counter shared by all buffers of the recorder, so it must run
    // exactly once per Lock. With failingVertexBufferLock at 2, the first Lock passes, the second
    // fails and the third passes again; at 0 the first Lock already counts as 1, so none matches.
    if (recorder.NextLockFails()) {
      if (data) *data = nullptr;
      return D3DERR_INVALIDCALL;
    }
    return inner->Lock(offset, size, data, flags);
  }
  HRESULT STDMETHODCALLTYPE Unlock() override {
    recorder.Record("Unlock()");
    return inner->Unlock();
  }
  HRESULT STDMETHODCALLTYPE GetDesc(D3DVERTEXBUFFER_DESC* desc) override { return inner->GetDesc(desc); }
};

}  // namespace

DeviceCallRecorder::DeviceCallRecorder(IDirect3DDevice9* real) : ForwardingDevice(real) {}

std::vector<std::string> DeviceCallRecorder::CallsTo(std::string_view prefix) const {
  std::vector<std::string> matching;
  // This is a plain prefix test: "SetTexture" also picks up SetTextureStageState entries, while
  // "SetTexture(" does not.
  for (const std::string& call : calls)
    if (std::string_view(call).starts_with(prefix)) matching.push_back(call);
  return matching;
}

std::string DeviceCallRecorder::NameOf(const void* object) const {
  if (!object) return "null";
  const auto found = names.find(object);
  return found == names.end() ? "other" : found->second;
}

std::string DeviceCallRecorder::Name(const char* kind, const void* object) {
  // Each kind has its own counter, which starts at 0 and is raised before use: two textures and a
  // block become "texture1", "texture2" and "block1".
  std::string name = kind + std::to_string(++namesMade[kind]);
  // Assignment replaces an older name when a new object lands on an address used before.
  names[object] = name;
  return name;
}

// With a constant answer the code under test cannot count the recorder down to zero; whoever
// created it ends its life.
ULONG DeviceCallRecorder::AddRef() { return 1; }
ULONG DeviceCallRecorder::Release() { return 1; }

HRESULT DeviceCallRecorder::GetDeviceCaps(D3DCAPS9* pCaps) {
  Record("GetDeviceCaps()");
  if (FAILED(script.getDeviceCaps)) return script.getDeviceCaps;
  const HRESULT hr = inner->GetDeviceCaps(pCaps);
  // Tests whether a width was scripted, not its value, so a scripted 0 is reported too. The other
  // caps stay those of the inner device.
  if (SUCCEEDED(hr) && script.maxTextureWidth) pCaps->MaxTextureWidth = *script.maxTextureWidth;
  return hr;
}

HRESULT DeviceCallRecorder::CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle) {
  Record(Call("CreateTexture", {N(Width), N(Height), N(Levels), N(Usage), N(Format), N(Pool)}));
  if (FAILED(script.createTexture)) {
    if (ppTexture) *ppTexture = nullptr;
    return script.createTexture;
  }
  const HRESULT hr = inner->CreateTexture(Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle);
  // The texture itself is handed out unwrapped, so SetTexture can pass its pointer straight on.
  if (SUCCEEDED(hr)) Name("texture", *ppTexture);
  return hr;
}

HRESULT DeviceCallRecorder::CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool, IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle) {
  Record(Call("CreateVertexBuffer", {N(Length), N(Usage), N(FVF), N(Pool)}));
  // Cleared up front so that both failure paths below leave the caller with null.
  if (ppVertexBuffer) *ppVertexBuffer = nullptr;
  if (FAILED(script.createVertexBuffer)) return script.createVertexBuffer;
  // The raw buffer goes into a local because the caller must receive the wrapper instead.
  IDirect3DVertexBuffer9* buffer = nullptr;
  const HRESULT hr = inner->CreateVertexBuffer(Length, Usage, FVF, Pool, &buffer, pSharedHandle);
  if (FAILED(hr)) return hr;
  *ppVertexBuffer = new RecordedVertexBuffer(*this, buffer);
  // SetStreamSource recognises wrappers by the "buffer" prefix, so this word and the test there
  // must change together.
  Name("buffer", *ppVertexBuffer);
  return hr;
}

// Direct3D stores the state calls made until EndStateBlock in the block instead of applying them,
// yet they appear in the list like any others.
HRESULT DeviceCallRecorder::BeginStateBlock() {
  Record("BeginStateBlock()");
  return inner->BeginStateBlock();
}

HRESULT DeviceCallRecorder::EndStateBlock(IDirect3DStateBlock9** ppSB) {
  if (ppSB) *ppSB = nullptr;
  IDirect3DStateBlock9* block = nullptr;
  const HRESULT hr = inner->EndStateBlock(&block);
  if (FAILED(hr)) {
    Record("EndStateBlock(failed)");
    return hr;
  }
  *ppSB = new RecordedStateBlock(*this, block);
  // Recorded after the inner call, unlike the other methods here, because the block has no name
  // until it exists.
  Record(Call("EndStateBlock", {Name("block", *ppSB)}));
  return hr;
}

HRESULT DeviceCallRecorder::SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) {
  Record(Call("SetTexture", {N(Stage), NameOf(pTexture)}));
  return inner->SetTexture(Stage, pTexture);
}

HRESULT DeviceCallRecorder::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) {
  Record(Call("SetRenderState", {N(State), N(Value)}));
  return inner->SetRenderState(State, Value);
}

HRESULT DeviceCallRecorder::SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) {
  Record(Call("SetTextureStageState", {N(Stage), N(Type), N(Value)}));
  return inner->SetTextureStageState(Stage, Type, Value);
}

HRESULT DeviceCallRecorder::SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) {
  Record(Call("SetSamplerState", {N(Sampler), N(Type), N(Value)}));
  return inner->SetSamplerState(Sampler, Type, Value);
}

HRESULT DeviceCallRecorder::SetFVF(DWORD FVF) {
  Record(Call("SetFVF", {N(FVF)}));
  return inner->SetFVF(FVF);
}

HRESULT DeviceCallRecorder::SetPixelShader(IDirect3DPixelShader9* pShader) {
  // Name is not called for shaders, so a bound shader shows as "other" and an unbound one as
  // "null".
  Record(Call("SetPixelShader", {NameOf(pShader)}));
  return inner->SetPixelShader(pShader);
}

HRESULT DeviceCallRecorder::SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) {
  Record(Call("SetStreamSource", {N(StreamNumber), NameOf(pStreamData), N(OffsetInBytes), N(Stride)}));
  IDirect3DVertexBuffer9* unwrapped = pStreamData;
  // The cast is valid only because CreateVertexBuffer alone hands out names starting with
  // "buffer", and for RecordedVertexBuffer objects. Null and foreign buffers go through unchanged.
  if (NameOf(pStreamData).starts_with("buffer")) unwrapped = static_cast<RecordedVertexBuffer*>(pStreamData)->Wrapped();
  return inner->SetStreamSource(StreamNumber, unwrapped, OffsetInBytes, Stride);
}

HRESULT DeviceCallRecorder::GetViewport(D3DVIEWPORT9* pViewport) {
  Record("GetViewport()");
  return inner->GetViewport(pViewport);
}

HRESULT DeviceCallRecorder::DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) {
  Record(Call("DrawPrimitive", {N(PrimitiveType), N(StartVertex), N(PrimitiveCount)}));
  return inner->DrawPrimitive(PrimitiveType, StartVertex, PrimitiveCount);
}

}  // namespace test_doubles
