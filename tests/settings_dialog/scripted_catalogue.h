// The scripted installation that the dialog's tests and its Xvfb probe enumerate, lookups into
// the catalogue built from it, and a complete record over that catalogue.
//
// Adapter A ("Scripted adapter A") has HAL and REF devices, X8R8G8B8 modes 640 x 480 at 60,
// 800 x 600 at 60 and 75, 1024 x 768 at 60 and 85 Hz and R5G6B5 modes 640 x 480 and 800 x 600 at
// 60 Hz; adapter B a HAL device and X8R8G8B8 modes 800 x 600 and 1024 x 768 at 60 Hz. A device
// accepts a back buffer of the adapter's format, and A8R8G8B8 on X8R8G8B8; REF runs only
// windowed, adapter B only fullscreen. Depth formats D16 and D24S8; multisample NONE (1 level),
// 2 samples (3 levels) and 4 samples (2 levels) on 32-bit back buffers; 4 samples conflicts
// with D16.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "device_enumerator.h"
#include "device_settings.h"
#include "scripted_direct3d.h"

namespace settings_dialog_test {

test_doubles::Installation TwoAdapterInstallation();

// Null when the catalogue lacks the record.
const EnumAdapter* AdapterAt(const DeviceEnumerator& enumerator, int adapterIndex);
const EnumDevice* DeviceOf(const DeviceEnumerator& enumerator, int adapterIndex, D3DDEVTYPE type);
const EnumFormatSet* FormatSetOf(const DeviceEnumerator& enumerator, int adapterIndex, D3DDEVTYPE type, bool windowed,
                                 D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat);

// Windowed on adapter A's HAL (X8R8G8B8 back buffer, desktop 1024 x 768 at 60 Hz, D24S8, 2 samples
// at quality 1, HARDWARE_VP, interval ONE) and fullscreen on the same device (A8R8G8B8 on
// X8R8G8B8, 800 x 600 at 75 Hz, D16, no multisampling, PURE_HARDWARE_VP, interval DEFAULT).
DeviceSettings TypicalSettings(const DeviceEnumerator& enumerator, bool windowed);

}  // namespace settings_dialog_test
