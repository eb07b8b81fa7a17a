// What the device is to be: one complete choice for windowed operation, one for fullscreen
// operation, and which of the two is in force. A plain value; its pointers borrow from the
// catalogue, which never changes after enumeration.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "catalogue_records.h"
#include "vertex_processing_type.h"

struct ModeChoice {
  const EnumAdapter* adapter = nullptr;
  const EnumDevice* device = nullptr;
  const EnumFormatSet* formatSet = nullptr;  // its ordinal, type and back-buffer format make the device
  D3DDISPLAYMODE displayMode = {};           // windowed: the desktop; fullscreen: the mode to switch to
  D3DFORMAT depthStencilFormat = D3DFMT_UNKNOWN;
  D3DMULTISAMPLE_TYPE multisampleType = D3DMULTISAMPLE_NONE;
  DWORD multisampleQuality = 0;
  VertexProcessingType vertexProcessing = SOFTWARE_VP;
  UINT presentInterval = D3DPRESENT_INTERVAL_DEFAULT;
};

// The accessors read and write the current choice: windowedChoice while windowed is set,
// fullscreenChoice otherwise.
struct DeviceSettings {
  bool windowed = false;
  ModeChoice windowedChoice;
  ModeChoice fullscreenChoice;

  ModeChoice& Current() { return windowed ? windowedChoice : fullscreenChoice; }
  const ModeChoice& Current() const { return windowed ? windowedChoice : fullscreenChoice; }

  const EnumAdapter* CurrentAdapter() const { return Current().adapter; }
  const EnumDevice* CurrentDevice() const { return Current().device; }
  const EnumFormatSet* CurrentFormatSet() const { return Current().formatSet; }
  UINT CurrentAdapterOrdinal() const { return Current().formatSet->adapterOrdinal; }
  D3DDEVTYPE CurrentDeviceType() const { return Current().formatSet->deviceType; }
  D3DFORMAT CurrentBackBufferFormat() const { return Current().formatSet->backBufferFormat; }
  D3DDISPLAYMODE CurrentDisplayMode() const { return Current().displayMode; }
  D3DFORMAT CurrentDepthStencilFormat() const { return Current().depthStencilFormat; }
  D3DMULTISAMPLE_TYPE CurrentMultisampleType() const { return Current().multisampleType; }
  DWORD CurrentMultisampleQuality() const { return Current().multisampleQuality; }
  VertexProcessingType CurrentVertexProcessing() const { return Current().vertexProcessing; }
  UINT CurrentPresentInterval() const { return Current().presentInterval; }

  void SetCurrentDepthStencilFormat(D3DFORMAT format) { Current().depthStencilFormat = format; }
  void SetCurrentMultisampleType(D3DMULTISAMPLE_TYPE type) { Current().multisampleType = type; }
  void SetCurrentMultisampleQuality(DWORD quality) { Current().multisampleQuality = quality; }
  void SetCurrentVertexProcessing(VertexProcessingType kind) { Current().vertexProcessing = kind; }
  void SetCurrentPresentInterval(UINT interval) { Current().presentInterval = interval; }
};
