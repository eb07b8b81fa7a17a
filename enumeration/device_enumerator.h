// The catalogue of what the Direct3D 9 installation offers and the application accepts, built
// once by Enumerate and never changed afterwards; with the requirements that steer it.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "catalogue_records.h"
#include "grow_array.h"
#include "vertex_processing_type.h"

// Asked whether a vertex-processing kind suits a device's caps and a back-buffer format.
using AcceptDeviceFunction = bool (*)(const D3DCAPS9* caps, VertexProcessingType kind,
                                      D3DFORMAT backBufferFormat);

class DeviceEnumerator {
 public:
  DeviceEnumerator() = default;
  ~DeviceEnumerator();
  DeviceEnumerator(const DeviceEnumerator&) = delete;
  DeviceEnumerator& operator=(const DeviceEnumerator&) = delete;

  // Borrowed: no reference is added.
  void SetDirect3D(IDirect3D9* direct3d) { direct3dObject = direct3d; }

  // S_OK when the catalogue was built, even empty; E_FAIL without a Direct3D object;
  // E_OUTOFMEMORY when a record or list cannot be allocated (what was linked stays in the tree).
  HRESULT Enumerate();

  IDirect3D9* direct3dObject = nullptr;
  GrowArray* adapters = nullptr;  // EnumAdapter*
  AcceptDeviceFunction acceptCallback = nullptr;  // null: every kind is accepted
  UINT minModeWidth = 640;
  UINT minModeHeight = 480;
  UINT minChannelBits = 5;
  UINT minAlphaBits = 0;
  UINT minDepthBits = 15;
  UINT minStencilBits = 0;
  bool needsDepthBuffer = false;
  bool offerMixedVP = false;
  bool windowedOnly = false;
  bool fullscreenOnly = false;
  GrowArray* allowedAdapterFormats = nullptr;  // D3DFORMAT

 private:
  void FreeCatalogue();
  HRESULT FillAllowedAdapterFormats();
  HRESULT CollectAdapter(UINT ordinal, GrowArray& adapterFormatList);
  HRESULT CollectDisplayModes(EnumAdapter& adapter, GrowArray& adapterFormatList);
  HRESULT CollectDevices(EnumAdapter& adapter, const GrowArray& adapterFormatList);
  HRESULT CollectFormatSets(EnumDevice& device, const GrowArray& adapterFormatList);
  HRESULT FillFormatSet(const EnumDevice& device, EnumFormatSet& set);
  HRESULT CollectDepthStencilFormats(EnumFormatSet& set);
  HRESULT CollectMultisampleTypes(EnumFormatSet& set);
  HRESULT CollectConflicts(EnumFormatSet& set);
  HRESULT CollectVertexProcessingTypes(const EnumDevice& device, EnumFormatSet& set);
  HRESULT CollectPresentIntervals(const EnumDevice& device, EnumFormatSet& set);
  bool Accepts(const EnumDevice& device, VertexProcessingType kind, D3DFORMAT backBufferFormat) const;
};
