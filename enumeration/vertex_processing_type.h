// How a device processes vertices, and the creation flags that each kind stands for.
#pragma once

#include <windows.h>
#include <d3d9.h>

enum VertexProcessingType : UINT {
  SOFTWARE_VP = 0,
  MIXED_VP = 1,
  HARDWARE_VP = 2,
  PURE_HARDWARE_VP = 3,
};

// The D3DCREATE_ vertex-processing flags of `kind`; 0 for a value outside the four kinds.
DWORD VertexProcessingFlags(VertexProcessingType kind);
