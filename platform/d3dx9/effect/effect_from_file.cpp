// D3DXCreateEffectFromFileA and D3DXCreateEffect: scan, compile and link; errors go to the
// debugger output as "file(line): error: message". Running out of memory anywhere on the way is
// E_OUTOFMEMORY.
#include <d3dx9effect.h>
#include <windows.h>

#include <new>

#include <d3d9/program_bridge.h>

#include "effect.h"
#include "effect_scanner.h"
#include "error_line.h"
#include "file_bytes.h"

namespace {

HRESULT ScanAndCreate(IDirect3DDevice9* device, std::string_view source, const char* fileName, ID3DXEffect** effect) {
  platform::d3dx9::ScanResult scanned = platform::d3dx9::ScanEffect(source, fileName);
  std::string errors;
  // Remains the result when the scan fails, because CreateEffect is then never called.
  HRESULT hr = D3DXERR_INVALIDDATA;
  if (scanned.error.empty()) hr = platform::d3dx9::CreateEffect(device, std::move(scanned.description), effect, errors);
  else errors = platform::d3dx9::ErrorLine(fileName, scanned.errorLine, scanned.error);
  // Tests the text rather than hr, so messages that accompany a success are printed too.
  if (!errors.empty()) OutputDebugStringA(errors.c_str());
  return hr;
}

// Common path of both entry points. The error buffer is set to null and not filled here; messages
// go only to the debugger output.
HRESULT CreateFromSource(IDirect3DDevice9* device, std::string_view source, const char* fileName,
                         ID3DXEffect** effect, ID3DXBuffer** errorsOut) {
  if (errorsOut) *errorsOut = nullptr;
  if (!device || !effect) return D3DERR_INVALIDCALL;
  *effect = nullptr;
  // CreateEffect links GL programs, so the device has to be made current before it runs.
  if (!platform::d3d9::MakeDeviceCurrent(device)) return D3DERR_INVALIDCALL;
  // Turns an allocation failure into an HRESULT, so that it does not leave the C entry points as
  // an exception.
  try {
    return ScanAndCreate(device, source, fileName, effect);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace

extern "C" {

HRESULT WINAPI D3DXCreateEffectFromFileA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, const D3DXMACRO*, LPD3DXINCLUDE,
                                         DWORD, LPD3DXEFFECTPOOL, LPD3DXEFFECT* ppEffect,
                                         LPD3DXBUFFER* ppCompilationErrors) {
  if (ppEffect) *ppEffect = nullptr;
  if (!pDevice || !pSrcFile || !ppEffect) return D3DERR_INVALIDCALL;
  std::vector<uint8_t> bytes;
  // The empty catch below relies on this preset: if reading throws, hr still says E_OUTOFMEMORY.
  HRESULT hr = E_OUTOFMEMORY;
  try {
    hr = platform::d3dx9::ReadFileBytes(pSrcFile, bytes);
  } catch (const std::bad_alloc&) {
  }
  if (FAILED(hr)) return hr;
  // The view only borrows `bytes`, which lives until the call returns; the scanner copies the text
  // into the description.
  return CreateFromSource(pDevice, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          pSrcFile, ppEffect, ppCompilationErrors);
}

HRESULT WINAPI D3DXCreateEffect(LPDIRECT3DDEVICE9 pDevice, LPCVOID pSrcData, UINT SrcDataLen, const D3DXMACRO*,
                                LPD3DXINCLUDE, DWORD, LPD3DXEFFECTPOOL, LPD3DXEFFECT* ppEffect,
                                LPD3DXBUFFER* ppCompilationErrors) {
  if (!pSrcData) return D3DERR_INVALIDCALL;
  return CreateFromSource(pDevice, std::string_view(static_cast<const char*>(pSrcData), SrcDataLen), "memory",
                          ppEffect, ppCompilationErrors);
}

}  // extern "C"
