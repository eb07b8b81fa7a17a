/*
 * Maps a vertex-processing kind to creation flags; the pure kind keeps the hardware flag, which
 * Direct3D requires beside D3DCREATE_PUREDEVICE.
 */
#include "vertex_processing_type.h"

DWORD VertexProcessingFlags(VertexProcessingType kind) {
  switch (kind) {
    case SOFTWARE_VP:
      return D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    case MIXED_VP:
      return D3DCREATE_MIXED_VERTEXPROCESSING;
    case HARDWARE_VP:
      return D3DCREATE_HARDWARE_VERTEXPROCESSING;
    case PURE_HARDWARE_VP:
      return D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;
  }
  return 0;
}
