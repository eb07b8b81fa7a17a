// The IDirect3DResource9 methods that every resource of this runtime answers the same way.
#pragma once

#include <d3d9.h>

// Meant for the body of a resource class whose base supplies AddPublicReference,
// ReleasePublicReference and GetOwnerDevice, to which the reference counting and GetDevice are
// passed. Private data is not stored: setting it fails, and reading or freeing it reports that
// none was found. Priorities are ignored and read back as 0, PreLoad does nothing, and the macro's
// argument becomes the answer of GetType.
#define PLATFORM_D3D9_RESOURCE_METHODS(resourceType)                                                      \
  STDMETHOD_(ULONG, AddRef)() override { return AddPublicReference(); }                                 \
  STDMETHOD_(ULONG, Release)() override { return ReleasePublicReference(); }                            \
  STDMETHOD(SetPrivateData)(REFGUID, const void*, DWORD, DWORD) override { return D3DERR_INVALIDCALL; } \
  STDMETHOD(GetPrivateData)(REFGUID, void*, DWORD*) override { return D3DERR_NOTFOUND; }                \
  STDMETHOD(FreePrivateData)(REFGUID) override { return D3DERR_NOTFOUND; }                              \
  STDMETHOD_(DWORD, SetPriority)(DWORD) override { return 0; }                                          \
  STDMETHOD_(DWORD, GetPriority)() override { return 0; }                                               \
  STDMETHOD_(void, PreLoad)() override {}                                                               \
  STDMETHOD_(D3DRESOURCETYPE, GetType)() override { return resourceType; }                             \
  STDMETHOD(GetDevice)(IDirect3DDevice9** device) override { return GetOwnerDevice(device); }
