/*
 * Builds the device line in a fixed buffer. The type text is copied in first, which terminates the
 * buffer, and the later parts are appended at its current end. Each append cuts what does not fit,
 * so a long adapter description loses its tail while the type and vertex processing stay whole.
 */
#include "device_stats_text.h"

#include <algorithm>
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
  // A pure device carries the hardware flag as well, so this test has to come before the plain
  // hardware one.
  if ((flags & D3DCREATE_HARDWARE_VERTEXPROCESSING) && (flags & D3DCREATE_PUREDEVICE))
    return hal ? " (pure hw vp)" : " (simulated pure hw vp)";
  if (flags & D3DCREATE_HARDWARE_VERTEXPROCESSING) return hal ? " (hw vp)" : " (simulated hw vp)";
  if (flags & D3DCREATE_MIXED_VERTEXPROCESSING) return hal ? " (mixed vp)" : " (simulated mixed vp)";
  if (flags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) return " (sw vp)";
  return "";
}

// Appends as much of `tail` as fits, keeping the terminator.
void AppendBounded(char (&text)[kDeviceStatsTextSize], const char* tail) {
  const size_t used = std::strlen(text);
  // After "HAL (hw vp): ", 13 characters, 90 - 1 - 13 leaves room for 76 of the description. The
  // subtraction is unsigned, so `text` must already be terminated inside the buffer.
  const size_t count = std::min(kDeviceStatsTextSize - 1 - used, std::strlen(tail));
  std::memcpy(text + used, tail, count);
  text[used + count] = '\0';
}

}  // namespace

void FormatDeviceStatsText(D3DDEVTYPE deviceType, DWORD behaviorFlags, const char* adapterDescription,
                           char (&text)[kDeviceStatsTextSize]) {
  const bool hal = deviceType == D3DDEVTYPE_HAL;
  CopyStringBounded(text, DeviceTypeText(deviceType), kDeviceStatsTextSize);
  AppendBounded(text, VertexProcessingText(behaviorFlags, hal));
  if (!hal) return;
  // Zeroed because CopyStringBounded writes nothing for a null description; the append below then
  // adds nothing.
  char szDescription[512] = {};
  CopyStringBounded(szDescription, adapterDescription, sizeof(szDescription));
  AppendBounded(text, ": ");
  AppendBounded(text, szDescription);
}
