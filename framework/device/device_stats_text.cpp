#include "device_stats_text.h"

#include <cstring>

#include "copy_string_bounded.h"

namespace {

const char* DeviceTypeText(D3DDEVTYPE deviceType) {
  switch (deviceType) {
    case D3DDEVTYPE_HAL: return "HAL";
    case D3DDEVTYPE_REF: return "REF";
    case D3DDEVTYPE_SW: return "SW";
    default: return "";
  }
}

// First match wins; REF and SW devices only simulate hardware vertex processing.
const char* VertexProcessingText(DWORD flags, bool hal) {
  if ((flags & D3DCREATE_HARDWARE_VERTEXPROCESSING) && (flags & D3DCREATE_PUREDEVICE))
    return hal ? " (pure hw vp)" : " (simulated pure hw vp)";
  if (flags & D3DCREATE_HARDWARE_VERTEXPROCESSING) return hal ? " (hw vp)" : " (simulated hw vp)";
  if (flags & D3DCREATE_MIXED_VERTEXPROCESSING) return hal ? " (mixed vp)" : " (simulated mixed vp)";
  if (flags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) return " (sw vp)";
  return "";
}

}  // namespace

void FormatDeviceStatsText(D3DDEVTYPE deviceType, DWORD behaviorFlags, const char* adapterDescription,
                           char (&text)[kDeviceStatsTextSize]) {
  constexpr size_t kLongest = kDeviceStatsTextSize - 1;
  const bool hal = deviceType == D3DDEVTYPE_HAL;
  CopyStringBounded(text, DeviceTypeText(deviceType), kDeviceStatsTextSize);
  std::strncat(text, VertexProcessingText(behaviorFlags, hal), kLongest - std::strlen(text));
  if (!hal) return;
  char szDescription[512] = {};
  CopyStringBounded(szDescription, adapterDescription, sizeof(szDescription));
  std::strncat(text, ": ", kLongest - std::strlen(text));
  std::strncat(text, szDescription, kLongest - std::strlen(text));
}
