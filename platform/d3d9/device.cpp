// The device's life: creation, references, the back buffer, reset, loss and presentation.
#include "device.h"

#include "address_space.h"
#include "direct3d9.h"
#include "display/display.h"
#include "formats.h"
#include "gl_profile.h"
#include "live_objects.h"
#include "state_block.h"
#include "surface.h"

namespace platform::d3d9 {
namespace {

// Display modes carry no alpha channel, so a fullscreen back-buffer format is mapped to its X
// variant before the mode lookup. A8R8G8B8 becomes X8R8G8B8; other formats pass through unchanged.
D3DFORMAT WithoutAlpha(D3DFORMAT format) {
  if (format == D3DFMT_A8R8G8B8) return D3DFMT_X8R8G8B8;
  if (format == D3DFMT_A1R5G5B5) return D3DFMT_X1R5G5B5;
  return format;
}

// Compares whole values and not bits, so a combination such as ONE | TWO (3) equals THREE's
// neighbourless default case and is refused.
bool ValidInterval(UINT interval, bool windowed) {
  switch (interval) {
    case D3DPRESENT_INTERVAL_DEFAULT:
    case D3DPRESENT_INTERVAL_ONE:
    case D3DPRESENT_INTERVAL_IMMEDIATE: return true;
    case D3DPRESENT_INTERVAL_TWO:
    case D3DPRESENT_INTERVAL_THREE:
    case D3DPRESENT_INTERVAL_FOUR: return !windowed;
    default: return false;
  }
}

// The client size of a window, for a zero back-buffer size in windowed operation.
void ClientSize(HWND window, UINT* width, UINT* height) {
  // Both start at 1 in case the query leaves them alone, and the max below lifts an empty client
  // area to 1, so a back buffer never gets a zero side from here.
  int w = 1, h = 1;
  display::WindowClientSize(window, &w, &h);
  if (*width == 0) *width = static_cast<UINT>(std::max(w, 1));
  if (*height == 0) *height = static_cast<UINT>(std::max(h, 1));
}

// The sample count a multisample type and quality ask for: 0 without multisampling, -1 when
// the format cannot have it.
int SampleCount(const GlProfile& profile, D3DFORMAT format, D3DMULTISAMPLE_TYPE type, DWORD quality) {
  // Without multisampling there are no quality levels, so any quality but 0 is refused.
  if (type == D3DMULTISAMPLE_NONE) return quality == 0 ? 0 : -1;
  const std::vector<int>* counts = profile.SampleCountsOf(format);
  if (!counts) return -1;
  // Here the quality is an index into the format's list of counts: with {2, 4, 8}, quality 1 gives
  // 4 samples and quality 3 gives -1.
  if (type == D3DMULTISAMPLE_NONMASKABLE) return quality < counts->size() ? (*counts)[quality] : -1;
  // The other types have their sample count as enum value (D3DMULTISAMPLE_4_SAMPLES is 4), so the
  // type is looked up directly and only quality 0 exists.
  for (int count : *counts)
    if (count == static_cast<int>(type) && quality == 0) return count;
  return -1;
}

}  // namespace

// Needs a non-null context, because the present reader is built from it. The device starts with
// one reference, which Create hands to the caller.
Device::Device(Direct3D9* direct3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD flags,
               std::unique_ptr<EglContext> context)
    : direct3d_(direct3d),
      adapter_(adapter),
      deviceType_(type),
      focusWindow_(focusWindow),
      behaviorFlags_(flags),
      context_(std::move(context)),
      presentReader_(std::make_unique<PresentReader>(*context_)) {
  direct3d_->AddRef();
  LiveObjects<Device>::Add(this);
  // The GL calls below act on the current context, so this has to come before them.
  context_->MakeCurrent();
  glCache_.Initialise();
  glGenVertexArrays(1, &streamInputs_.array);
  glGenVertexArrays(1, &userPointerInputs_.array);
  glBindVertexArray(streamInputs_.array);
  // Records what was just bound; the tracked name must agree with GL or a later draw could skip a
  // bind it needs.
  boundVertexArray_ = streamInputs_.array;
  glGenBuffers(1, &userPointerBuffer_);
  glGenBuffers(1, &userIndexBuffer_);
  glGenSamplers(kSamplerCount, samplers_);
  // Each sampler object is bound to the unit of its own number, and a bound sampler object
  // overrides the texture's own sampling parameters.
  for (int unit = 0; unit < kSamplerCount; ++unit) glBindSampler(static_cast<GLuint>(unit), samplers_[unit]);
}

// Runs from Release at zero references. GL objects go first while the context is current, then the
// context, and the Direct3D9 reference last because Profile() reads through it.
Device::~Device() {
  // Removed first, so FromInterface no longer finds a device that is being torn down.
  LiveObjects<Device>::Remove(this);
  MakeCurrent();
  ShowFullscreen(false);
  if (recording_) recording_->DestroyIfUnpublished();  // a recording never ended
  // Dropping the bindings destroys the objects that only the device still held.
  state_ = DeviceState{};
  backBufferSurface_.Reset(nullptr);
  fixedFunction_.Clear();
  glDeleteSamplers(kSamplerCount, samplers_);
  glDeleteBuffers(1, &userPointerBuffer_);
  glDeleteBuffers(1, &userIndexBuffer_);
  glDeleteVertexArrays(1, &streamInputs_.array);
  glDeleteVertexArrays(1, &userPointerInputs_.array);
  presentReader_.reset();
  backBuffer_.reset();
  context_.reset();
  direct3d_->Release();
}

// Writes result only on success. Address space is checked before a context is taken.
HRESULT Device::Create(Direct3D9* direct3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD flags,
                       D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** result) {
  if (!RoomInAddressSpace(kDeviceRoom)) return E_OUTOFMEMORY;
  std::unique_ptr<EglContext> context = direct3d->TakeContext(Direct3D9::DisplayKindOf(type));
  // eglGetError reports on the latest EGL call, so no other EGL call may come between TakeContext
  // and this line. A bad allocation or exhausted address space counts as out of memory, anything
  // else as not available.
  if (!context)
    return eglGetError() == EGL_BAD_ALLOC || !RoomInAddressSpace(kDeviceRoom) ? E_OUTOFMEMORY : D3DERR_NOTAVAILABLE;
  auto* device = new Device(direct3d, adapter, type, focusWindow, flags, std::move(context));
  const HRESULT hr = device->TakePresentParameters(parameters);
  if (hr != D3D_OK) {
    // Drops the only reference, so the destructor frees the context and the GL objects already
    // made.
    device->Release();
    return hr;
  }
  *result = device;
  return D3D_OK;
}

Device* Device::FromInterface(const IDirect3DDevice9* device) { return LiveObjects<Device>::Find(device); }

const GlProfile& Device::Profile() const { return *direct3d_->Profile(deviceType_); }

bool Device::BackBufferLockable() const {
  return (parameters_.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0;
}

// Fills defaults into the structure as it checks, so order matters: the back-buffer format and
// size must be settled before the render-target, size and sample-count tests below. The device
// itself is not changed.
HRESULT Device::ValidatePresentParameters(D3DPRESENT_PARAMETERS* p) const {
  const GlProfile& profile = Profile();
  if (p->BackBufferCount == 0) p->BackBufferCount = 1;
  if (p->BackBufferCount > 1) return D3DERR_INVALIDCALL;  // one back buffer (see README)
  if (p->SwapEffect < D3DSWAPEFFECT_DISCARD || p->SwapEffect > D3DSWAPEFFECT_COPY) return D3DERR_INVALIDCALL;
  // A multisampled back buffer is accepted only with the DISCARD swap effect and without the
  // lockable flag.
  if (p->MultiSampleType != D3DMULTISAMPLE_NONE &&
      (p->SwapEffect != D3DSWAPEFFECT_DISCARD || (p->Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER)))
    return D3DERR_INVALIDCALL;
  if (!ValidInterval(p->PresentationInterval, p->Windowed)) return D3DERR_INVALIDCALL;
  HWND window = p->hDeviceWindow ? p->hDeviceWindow : focusWindow_;
  if (p->Windowed) {
    if (p->FullScreen_RefreshRateInHz != 0) return D3DERR_INVALIDCALL;
    if (p->BackBufferFormat == D3DFMT_UNKNOWN) {
      D3DDISPLAYMODE desktop;
      if (direct3d_->GetAdapterDisplayMode(adapter_, &desktop) != D3D_OK) return D3DERR_INVALIDCALL;
      p->BackBufferFormat = desktop.Format;
    }
    // Only the zero side is replaced: 800x0 in a window with a 1024x768 client area becomes
    // 800x768.
    if (p->BackBufferWidth == 0 || p->BackBufferHeight == 0) ClientSize(window, &p->BackBufferWidth, &p->BackBufferHeight);
  } else {
    // Fullscreen gets no defaults for size or format; the request must match a mode the adapter
    // lists.
    const D3DDISPLAYMODE mode = {p->BackBufferWidth, p->BackBufferHeight, p->FullScreen_RefreshRateInHz,
                                 WithoutAlpha(p->BackBufferFormat)};
    if (!direct3d_->HasDisplayMode(adapter_, mode)) return D3DERR_INVALIDCALL;
  }
  if (!profile.IsRenderTarget(p->BackBufferFormat)) return D3DERR_INVALIDCALL;
  if (p->BackBufferWidth > static_cast<UINT>(profile.maxRenderbufferSize) ||
      p->BackBufferHeight > static_cast<UINT>(profile.maxRenderbufferSize))
    return D3DERR_INVALIDCALL;
  if (p->EnableAutoDepthStencil && !profile.IsDepthFormat(p->AutoDepthStencilFormat)) return D3DERR_INVALIDCALL;
  if (SampleCount(profile, p->BackBufferFormat, p->MultiSampleType, p->MultiSampleQuality) < 0) return D3DERR_INVALIDCALL;
  return D3D_OK;
}

// Shared by Create and Reset. Validation works on a copy and the new back buffer is made before
// the old one is let go, so a failure leaves the caller's structure, the stored parameters and the
// old buffer as they were. On success the caller gets the filled-in values back.
HRESULT Device::TakePresentParameters(D3DPRESENT_PARAMETERS* parameters) {
  D3DPRESENT_PARAMETERS p = *parameters;
  HRESULT hr = ValidatePresentParameters(&p);
  if (hr != D3D_OK) return hr;
  MakeCurrent();
  const int samples = SampleCount(Profile(), p.BackBufferFormat, p.MultiSampleType, p.MultiSampleQuality);
  std::unique_ptr<BackBuffer> buffer =
      BackBuffer::Create(p.BackBufferWidth, p.BackBufferHeight, p.BackBufferFormat, samples,
                         p.EnableAutoDepthStencil ? p.AutoDepthStencilFormat : D3DFMT_UNKNOWN, &hr);
  // Comes before the failure check because the attempt itself may have changed the texture unit
  // and framebuffer bindings that the cache remembers.
  BackBufferTouched();
  if (!buffer) return hr;
  // The old surface belongs to the old buffer; GetBackBuffer makes a new one when next asked.
  backBufferSurface_.Reset(nullptr);
  backBuffer_ = std::move(buffer);
  const bool wasFullscreen = fullscreenShown_;
  parameters_ = p;
  *parameters = p;
  deviceWindow_ = p.hDeviceWindow ? p.hDeviceWindow : focusWindow_;
  state_.SetDefaults(p.BackBufferWidth, p.BackBufferHeight, p.EnableAutoDepthStencil != FALSE);
  drawWork_ = kAllDrawWork;  // new defaults, and the depth and stencil buffers may have changed
  // Sets the bit of each sampler, so their states reach GL again after the new defaults.
  samplerWork_ = ~0u;
  // Skipped for a windowed device that was not fullscreen, which leaves its window alone.
  if (!p.Windowed || wasFullscreen) ShowFullscreen(!p.Windowed);
  // Read after the fullscreen switch, so deactivations counted up to this point do not make the
  // device lost.
  deactivationsSeen_ = display::WindowDeactivations(deviceWindow_);
  return D3D_OK;
}

void Device::ShowFullscreen(bool fullscreen) {
  if (fullscreen) {
    const display::DisplayMode mode = {static_cast<int>(parameters_.BackBufferWidth),
                                       static_cast<int>(parameters_.BackBufferHeight),
                                       static_cast<int>(parameters_.FullScreen_RefreshRateInHz), 32};
    // Keeps the outcome and not the request, so a switch that failed is not undone later.
    fullscreenShown_ = display::SetWindowFullscreen(deviceWindow_, static_cast<int>(adapter_), &mode);
  } else if (fullscreenShown_) {
    display::SetWindowFullscreen(deviceWindow_, -1, nullptr);
    fullscreenShown_ = false;
  }
}

bool Device::WindowUsable() const {
  return !display::IsWindowMinimized(deviceWindow_) && display::WindowHasFocus(deviceWindow_);
}

// Only ever sets lost_; a successful Reset clears it. Comparing the counts catches a window that
// lost focus and got it back between two calls: 3 seen and 4 now means lost, even though the
// window is usable again.
void Device::NoteWindowLoss() {
  if (lostByTest_) lost_ = true;
  if (parameters_.Windowed) return;
  if (!WindowUsable() || display::WindowDeactivations(deviceWindow_) != deactivationsSeen_) lost_ = true;
}

// Lifting the hook leaves lost_ set, so the application still has to go through Reset, as after a
// real loss.
void Device::SetLostByTest(bool lost) {
  lostByTest_ = lost;
  if (lost) lost_ = true;
}

void Device::SetShaderVersionsByTest(DWORD vertexShaderVersion, DWORD pixelShaderVersion) {
  testVertexShaderVersion_ = vertexShaderVersion;
  testPixelShaderVersion_ = pixelShaderVersion;
}

HRESULT Device::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DDevice9) {
    *object = static_cast<IDirect3DDevice9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG Device::AddRef() { return ++references_; }

ULONG Device::Release() {
  // Guards against the count wrapping below zero, and against a second delete by a release that
  // arrives while the destructor runs.
  if (references_ == 0) return 0;
  const ULONG remaining = --references_;
  if (remaining == 0) delete this;
  return remaining;
}

// Reports DEVICELOST while a reset cannot work yet and DEVICENOTRESET once it can. A fullscreen
// application switched away from sees the first until its window is usable again, then the second
// until Reset succeeds.
HRESULT Device::TestCooperativeLevel() {
  NoteWindowLoss();
  if (lostByTest_ || (!parameters_.Windowed && !WindowUsable())) return D3DERR_DEVICELOST;
  return lost_ ? D3DERR_DEVICENOTRESET : D3D_OK;
}

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* parameters) {
  if (!parameters) return D3DERR_INVALIDCALL;
  if (TestCooperativeLevel() == D3DERR_DEVICELOST) return D3DERR_DEVICELOST;
  // Every DEFAULT-pool resource, state block and back-buffer reference must be gone first.
  if (resetBlockers_ > 0) {
    lost_ = true;
    return D3DERR_INVALIDCALL;
  }
  inScene_ = false;
  const HRESULT hr = TakePresentParameters(parameters);
  // A failed reset leaves the device lost, so Present keeps refusing until a later one succeeds.
  lost_ = hr != D3D_OK;
  return hr;
}

HRESULT Device::Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow, const RGNDATA* dirtyRegion) {
  if (sourceRect || destRect || dirtyRegion) return D3DERR_INVALIDCALL;  // see README
  NoteWindowLoss();
  // Present answers DEVICELOST even where TestCooperativeLevel would already say DEVICENOTRESET.
  if (lost_) return D3DERR_DEVICELOST;
  HWND window = destWindow ? destWindow : deviceWindow_;
  int width = 0, height = 0;
  if (!display::WindowClientSize(window, &width, &height)) return D3DERR_INVALIDCALL;
  // An empty client area has nothing to draw into, but the pacing below still runs, so the
  // application's loop keeps its rhythm.
  if (width > 0 && height > 0) {
    MakeCurrent();
    glCache_.SetScissorTest(false);  // a scissor left by Clear would clip the resolve and the stretch
    presentReader_->Present(*backBuffer_, window, width, height);
    BackBufferTouched();
  }
  display::DisplayMode mode;
  // A refresh rate of 0 tells the pacing that the rate is unknown.
  const int refresh = display::CurrentDisplayMode(static_cast<int>(adapter_), &mode) ? mode.refreshRate : 0;
  pacing_.Wait(parameters_.PresentationInterval, refresh, CurrentPresentClock());
  return D3D_OK;
}

HRESULT Device::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** backBuffer) {
  if (!backBuffer) return D3DERR_INVALIDCALL;
  *backBuffer = nullptr;
  if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO) return D3DERR_INVALIDCALL;
  // The surface is made on first request and kept, so repeated calls return the same pointer, each
  // with a reference for the caller.
  if (backBufferSurface_) {
    backBufferSurface_->AddRef();
  } else {
    Surface* surface = Surface::CreateBackBuffer(this);
    backBufferSurface_.Reset(surface);  // the device keeps it; the caller holds the reference made
  }
  *backBuffer = backBufferSurface_.get();
  return D3D_OK;
}

HRESULT Device::GetRenderTarget(DWORD index, IDirect3DSurface9** target) {
  // The back buffer is the only render target, so index 0 returns its surface with a new
  // reference.
  if (index != 0) return D3DERR_NOTFOUND;
  return GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, target);
}

HRESULT Device::GetDeviceCaps(D3DCAPS9* caps) {
  HRESULT result = direct3d_->GetDeviceCaps(adapter_, deviceType_, caps);
  // The override applies once either version is nonzero; setting both to 0 turns it off.
  if (result == D3D_OK && (testVertexShaderVersion_ || testPixelShaderVersion_)) {
    caps->VertexShaderVersion = testVertexShaderVersion_;
    caps->PixelShaderVersion = testPixelShaderVersion_;
  }
  return result;
}

HRESULT Device::GetDirect3D(IDirect3D9** direct3d) {
  if (!direct3d) return D3DERR_INVALIDCALL;
  *direct3d = direct3d_;
  direct3d_->AddRef();
  return D3D_OK;
}

HRESULT Device::GetDisplayMode(UINT swapChain, D3DDISPLAYMODE* mode) {
  if (swapChain != 0) return D3DERR_INVALIDCALL;
  return direct3d_->GetAdapterDisplayMode(adapter_, mode);
}

HRESULT Device::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) {
  if (!parameters) return D3DERR_INVALIDCALL;
  *parameters = {adapter_, deviceType_, focusWindow_, behaviorFlags_};
  return D3D_OK;
}

// 512 << 20 is 536870912 bytes. The figure is constant and does not fall as textures are created.
UINT Device::GetAvailableTextureMem() { return 512u << 20; }  // GL does not say; a plausible budget

HRESULT Device::EvictManagedResources() { return D3D_OK; }

UINT Device::GetNumberOfSwapChains() { return 1; }

}  // namespace platform::d3d9
