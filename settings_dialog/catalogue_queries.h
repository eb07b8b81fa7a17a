// What the dialog asks of one device or format set in the catalogue.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "catalogue_records.h"

// Windowed operation needs a windowed format set for the desktop's format, which is the only
// adapter format a windowed choice can have.
bool OffersWindowed(const EnumDevice& device, D3DFORMAT desktopFormat);
bool OffersFullscreen(const EnumDevice& device);

// The first format set of the device for this mode, adapter format and back-buffer format.
const EnumFormatSet* FindFormatSet(const EnumDevice& device, bool windowed, D3DFORMAT adapterFormat,
                                   D3DFORMAT backBufferFormat);

// True when the set records that this depth/stencil format cannot be used with this type.
bool Conflicts(const EnumFormatSet& formatSet, D3DFORMAT depthStencilFormat, D3DMULTISAMPLE_TYPE type);

// The quality-level count of the type's first entry in the set; 0 when the set lacks the type.
DWORD QualityCount(const EnumFormatSet& formatSet, D3DMULTISAMPLE_TYPE type);
