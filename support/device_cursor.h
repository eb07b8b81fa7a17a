// The device's own cursor image, made from a Windows cursor, for fullscreen operation.
#pragma once

#include <windows.h>
#include <d3d9.h>

// Converts `cursor` (mask and colour bitmaps, or a monochrome mask of twice the height) into an
// A8R8G8B8 image and makes it the device's cursor with the cursor's hot spot. `addMark` stamps
// a small grey mark into the top-left corner. E_FAIL when the cursor cannot be read or no
// memory DC can be made; otherwise the failure of CreateOffscreenPlainSurface or
// SetCursorProperties, or S_OK. Keeps nothing between calls.
HRESULT SetDeviceCursor(IDirect3DDevice9* device, HCURSOR cursor, BOOL addMark);
