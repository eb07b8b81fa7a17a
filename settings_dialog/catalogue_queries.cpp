/*
 * Answers questions about a device or format set by walking its catalogue lists from the front and
 * stopping at the first match. The functions keep no state and change nothing, and pointers they
 * return refer to the catalogue's own records.
 */
#include "catalogue_queries.h"

bool OffersWindowed(const EnumDevice& device, D3DFORMAT desktopFormat) {
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device.formatSets)) {
    if (set->windowed && set->adapterFormat == desktopFormat) return true;
  }
  return false;
}

bool OffersFullscreen(const EnumDevice& device) {
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device.formatSets)) {
    if (!set->windowed) return true;
  }
  return false;
}

// All three values must match exactly; null means the device has no such combination.
const EnumFormatSet* FindFormatSet(const EnumDevice& device, bool windowed, D3DFORMAT adapterFormat,
                                   D3DFORMAT backBufferFormat) {
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device.formatSets)) {
    if (set->windowed == windowed && set->adapterFormat == adapterFormat && set->backBufferFormat == backBufferFormat)
      return set;
  }
  return nullptr;
}

bool Conflicts(const EnumFormatSet& formatSet, D3DFORMAT depthStencilFormat, D3DMULTISAMPLE_TYPE type) {
  for (const DepthMultisampleConflict* conflict : ElementsOf<DepthMultisampleConflict>(formatSet.conflicts)) {
    if (conflict->depthStencilFormat == depthStencilFormat && conflict->multisampleType == type) return true;
  }
  return false;
}

// Types and qualities are parallel arrays joined by index. If the wanted type is at index 1 and
// the counts are {1, 4}, the result is 4.
DWORD QualityCount(const EnumFormatSet& formatSet, D3DMULTISAMPLE_TYPE type) {
  const GrowArray* types = formatSet.multisampleTypes;
  for (UINT i = 0; types != nullptr && i < types->Count(); ++i) {
    if (*types->GetAs<D3DMULTISAMPLE_TYPE>(i) != type) continue;
    const GrowArray* qualities = formatSet.multisampleQualities;
    // A missing or shorter quality array gives 0, the same answer as for an absent type.
    return qualities != nullptr && i < qualities->Count() ? *qualities->GetAs<DWORD>(i) : 0;
  }
  return 0;
}
