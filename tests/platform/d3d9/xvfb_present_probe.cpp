// A real window for the X server test: "Relief d3d9 probe" with a 640 x 480 client area that a
// Direct3D device clears to blue and draws two quads into: a 2 x 2 texture stretched point-
// sampled over 200 x 200 pixels at (40, 40) (red, green / blue-green, white) and a magenta
// diffuse quad over (400, 300)-(500, 400). Prints what creation and the first Present
// answered; Escape closes the window and ends the program with exit code 0.
#include <d3d9.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "probe_window.h"

namespace {

// The field order must follow kFvf: 16 bytes of position, 4 of colour, 8 of texture coordinates.
// The 28 bytes are also the stride passed to the draw call.
struct Vertex {
  float x, y, z, rhw;
  D3DCOLOR color;
  float u, v;
};
// XYZRHW positions are already in pixels, so no transform or lighting needs to be set up.
constexpr DWORD kFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Escape takes the same way out as the close button: WM_CLOSE destroys the window by default,
// WM_DESTROY posts the quit message, and its 0 becomes the exit code.
LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    SendMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

void Quad(IDirect3DDevice9* device, float x, float y, float w, float h, D3DCOLOR color) {
  // Direct3D 9 puts pixel centres at whole coordinates, so edges move back by half a pixel: 40
  // with width 200 spans 39.5 to 239.5 and covers pixels 40 to 239.
  const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
  const Vertex v[4] = {{l, t, 0.5f, 1, color, 0, 0}, {r, t, 0.5f, 1, color, 1, 0},
                       {r, b, 0.5f, 1, color, 1, 1}, {l, b, 0.5f, 1, color, 0, 1}};
  // The fan makes triangles 0-1-2 and 0-2-3, both clockwise on screen, so default culling keeps
  // them.
  device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(Vertex));
}

IDirect3DTexture9* Checker(IDirect3DDevice9* device) {
  IDirect3DTexture9* texture = nullptr;
  if (device->CreateTexture(2, 2, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr) != D3D_OK) return nullptr;
  D3DLOCKED_RECT locked;
  texture->LockRect(0, &locked, nullptr, 0);
  auto* rows = static_cast<uint8_t*>(locked.pBits);
  reinterpret_cast<uint32_t*>(rows)[0] = 0xFFFF0000;
  reinterpret_cast<uint32_t*>(rows)[1] = 0xFF00FF00;
  // The second row starts at Pitch bytes, which may be more than the 8 bytes of two texels.
  reinterpret_cast<uint32_t*>(rows + locked.Pitch)[0] = 0xFF00FFFF;
  reinterpret_cast<uint32_t*>(rows + locked.Pitch)[1] = 0xFFFFFFFF;
  texture->UnlockRect(0);
  return texture;
}

HRESULT DrawAndPresent(IDirect3DDevice9* device, IDirect3DTexture9* texture) {
  device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
  device->BeginScene();
  device->SetFVF(kFvf);
  device->SetTexture(0, texture);
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  // Set in every frame, because the previous one ended with SELECTARG2, which shows the diffuse
  // colour instead of the texture.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  Quad(device, 40, 40, 200, 200, 0xFFFFFFFF);
  device->SetTexture(0, nullptr);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  Quad(device, 400, 300, 100, 100, 0xFFFF00FF);
  device->EndScene();
  return device->Present(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

// Exit codes 3 to 6 name the step that failed: window, Direct3D object, device, or references left
// at the end.
int main() {
  HWND window = CreateProbeWindow(ProbeProcedure, "Relief d3d9 probe", 640, 480);
  if (!window) return 3;
  IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  if (!direct3d) return 4;
  D3DPRESENT_PARAMETERS p{};
  p.BackBufferWidth = 640;
  p.BackBufferHeight = 480;
  p.BackBufferFormat = D3DFMT_X8R8G8B8;
  p.BackBufferCount = 1;
  p.SwapEffect = D3DSWAPEFFECT_DISCARD;
  p.hDeviceWindow = window;
  p.Windowed = TRUE;
  p.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
  IDirect3DDevice9* device = nullptr;
  const HRESULT created =
      direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device);
  std::printf("create=0x%08x\n", static_cast<unsigned>(created));
  if (created != D3D_OK) return 5;
  IDirect3DTexture9* texture = Checker(device);
  std::printf("present=0x%08x\n", static_cast<unsigned>(DrawAndPresent(device, texture)));
  // The program goes on running, so a reader on a pipe would otherwise wait for these lines until
  // it ends.
  std::fflush(stdout);
  MSG message{};
  bool running = true;
  while (running) {
    // Stops peeking once WM_QUIT is seen, so `message` still holds its wParam for the return
    // value.
    while (running && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) running = false;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (running && DrawAndPresent(device, texture) == D3DERR_DEVICELOST) Sleep(10);
  }
  texture->Release();
  const ULONG left = device->Release();
  direct3d->Release();
  return left == 0 ? static_cast<int>(message.wParam) : 6;
}
