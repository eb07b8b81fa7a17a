// The font object and its four device steps.
#include "texture_font.h"
#include "font_states.h"

#include <cstring>

namespace {

// Holds 342 vertices of 28 bytes, more than the 300 that DrawQuads writes per batch.
constexpr UINT kVertexBufferBytes = 9600;

template <typename T>
void ReleaseAndClear(T*& object) {
  // Clearing the pointer makes a second release harmless and lets Drawable see that the object is
  // gone.
  if (object) {
    object->Release();
    object = nullptr;
  }
}

}  // namespace

TextureFont::TextureFont(const char* name, DWORD fontHeight, DWORD fontFlags)
    : height(fontHeight),
      flags(fontFlags),
      device(nullptr),
      texture(nullptr),
      vertexBuffer(nullptr),
      glyphMargin(0),
      savedState(nullptr),
      drawState(nullptr) {
  // strncpy writes no terminator when the name fills the array, so the last byte is set by hand; a
  // longer name is cut to 79 characters.
  std::strncpy(faceName, name ? name : "", sizeof faceName);
  faceName[sizeof faceName - 1] = '\0';
}

TextureFont::~TextureFont() {
  InvalidateVideoObjects();
  DestroyDeviceObjects();
}

HRESULT TextureFont::CreateDeviceObjects(IDirect3DDevice9* newDevice) {
  if (!newDevice) return E_INVALIDARG;
  // A second call (a new device without the release steps) must not leak the first atlas.
  InvalidateVideoObjects();
  DestroyDeviceObjects();
  // Assigned after the release steps, which clear it, and before BuildAtlas, which needs it.
  device = newDevice;
  // BuildAtlas only ever lowers the scale, so the value from an earlier device must not linger.
  atlasScale = 1.0f;
  return BuildAtlas();
}

HRESULT TextureFont::RestoreVideoObjects() {
  if (!device) return E_FAIL;
  InvalidateVideoObjects();
  const HRESULT hr = device->CreateVertexBuffer(kVertexBufferBytes, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC, 0,
                                                D3DPOOL_DEFAULT, &vertexBuffer, nullptr);
  if (FAILED(hr)) return hr;
  savedState = RecordStateBlock();
  drawState = RecordStateBlock();
  return S_OK;
}

// Between the begin and end calls the device records states instead of applying them. Using this
// for both blocks makes savedState cover the same states that drawState changes.
IDirect3DStateBlock9* TextureFont::RecordStateBlock() {
  IDirect3DStateBlock9* block = nullptr;
  device->BeginStateBlock();
  SetFontStates(device, texture, (flags & FontDepthTest) != 0);
  device->EndStateBlock(&block);
  return block;
}

HRESULT TextureFont::InvalidateVideoObjects() {
  ReleaseAndClear(vertexBuffer);
  ReleaseAndClear(savedState);
  ReleaseAndClear(drawState);
  return S_OK;
}

HRESULT TextureFont::DestroyDeviceObjects() {
  ReleaseAndClear(texture);
  device = nullptr;
  return S_OK;
}
