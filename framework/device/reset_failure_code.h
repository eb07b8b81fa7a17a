// The code reported when a reset, a mode switch or a device change fails.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "framework_errors.h"

// Out of video memory says what went wrong; everything else is a failed reset.
inline HRESULT ResetFailureCode(HRESULT failure) {
  return failure == D3DERR_OUTOFVIDEOMEMORY ? failure : FW_E_RESET_FAILED;
}
