// The records of the catalogue, a strict tree of heap records:
//   EnumAdapter -> displayModes, devices (EnumDevice)
//   EnumDevice  -> formatSets (EnumFormatSet)
//   EnumFormatSet -> six value lists
// Each record owns its lists and the records they point to. Create() returns null when the
// record or one of its lists cannot be allocated.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "grow_array.h"

struct DepthMultisampleConflict {
  D3DFORMAT depthStencilFormat;
  D3DMULTISAMPLE_TYPE multisampleType;
};

// One usable combination of display format, back-buffer format and windowed/fullscreen
// operation on one device, with everything compatible with it.
struct EnumFormatSet {
  static EnumFormatSet* Create(UINT adapterOrdinal, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                               D3DFORMAT backBufferFormat, bool windowed);
  EnumFormatSet() = default;
  ~EnumFormatSet();
  EnumFormatSet(const EnumFormatSet&) = delete;
  EnumFormatSet& operator=(const EnumFormatSet&) = delete;

  UINT adapterOrdinal = 0;
  D3DDEVTYPE deviceType = D3DDEVTYPE_HAL;
  D3DFORMAT adapterFormat = D3DFMT_UNKNOWN;
  D3DFORMAT backBufferFormat = D3DFMT_UNKNOWN;
  bool windowed = false;
  GrowArray* depthStencilFormats = nullptr;   // D3DFORMAT, in the order tried
  GrowArray* multisampleTypes = nullptr;      // D3DMULTISAMPLE_TYPE, ascending
  GrowArray* multisampleQualities = nullptr;  // DWORD quality-level count per multisample type
  GrowArray* conflicts = nullptr;             // DepthMultisampleConflict
  GrowArray* vertexProcessingTypes = nullptr; // VertexProcessingType, most capable first
  GrowArray* presentIntervals = nullptr;      // UINT D3DPRESENT_INTERVAL_*, in the order tried
};

// One device type on one adapter.
struct EnumDevice {
  static EnumDevice* Create(UINT adapterOrdinal, D3DDEVTYPE deviceType);
  EnumDevice() = default;
  ~EnumDevice();
  EnumDevice(const EnumDevice&) = delete;
  EnumDevice& operator=(const EnumDevice&) = delete;

  UINT adapterOrdinal = 0;
  D3DDEVTYPE deviceType = D3DDEVTYPE_HAL;
  D3DCAPS9 caps = {};
  GrowArray* formatSets = nullptr;  // EnumFormatSet*
};

// One display adapter.
struct EnumAdapter {
  static EnumAdapter* Create(UINT adapterOrdinal);
  EnumAdapter() = default;
  ~EnumAdapter();
  EnumAdapter(const EnumAdapter&) = delete;
  EnumAdapter& operator=(const EnumAdapter&) = delete;

  UINT adapterOrdinal = 0;
  D3DADAPTER_IDENTIFIER9 identifier = {};
  GrowArray* displayModes = nullptr;  // D3DDISPLAYMODE, sorted
  GrowArray* devices = nullptr;       // EnumDevice*
};

// Deletes the records that a pointer list holds, in list order, then the list itself.
template <class Record>
void DeleteRecordList(GrowArray* list) {
  if (list == nullptr) return;
  for (UINT i = 0; i < list->Count(); ++i) delete list->GetAs<Record>(i);
  delete list;
}
