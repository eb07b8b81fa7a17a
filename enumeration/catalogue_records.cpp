/*
 * Builds and frees the records of the catalogue tree. Each Create allocates without throwing and,
 * when a list is missing, deletes the half-built record through its normal destructor. Destruction
 * runs downwards: an adapter takes its devices with it, a device its format sets, a set its value
 * lists.
 */
#include "catalogue_records.h"

#include <new>

EnumFormatSet* EnumFormatSet::Create(UINT adapterOrdinal, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                     D3DFORMAT backBufferFormat, bool windowed) {
  EnumFormatSet* set = new (std::nothrow) EnumFormatSet;
  if (set == nullptr) return nullptr;
  set->adapterOrdinal = adapterOrdinal;
  set->deviceType = deviceType;
  set->adapterFormat = adapterFormat;
  set->backBufferFormat = backBufferFormat;
  set->windowed = windowed;
  // Lists and element sizes are paired by index, so both arrays must keep the same order: entry 3
  // is conflicts in one and DepthMultisampleConflict in the other.
  GrowArray** lists[] = {&set->depthStencilFormats, &set->multisampleTypes, &set->multisampleQualities,
                         &set->conflicts, &set->vertexProcessingTypes, &set->presentIntervals};
  const UINT elementSizes[] = {sizeof(D3DFORMAT), sizeof(D3DMULTISAMPLE_TYPE), sizeof(DWORD),
                               sizeof(DepthMultisampleConflict), sizeof(UINT), sizeof(UINT)};
  for (int i = 0; i < 6; ++i) {
    *lists[i] = new (std::nothrow) GrowArray(false, elementSizes[i]);
    if (*lists[i] == nullptr) {
      // Lists not reached yet are still null from their initialisers, and deleting null does
      // nothing.
      delete set;
      return nullptr;
    }
  }
  return set;
}

EnumFormatSet::~EnumFormatSet() {
  delete depthStencilFormats;
  delete multisampleTypes;
  delete multisampleQualities;
  delete conflicts;
  delete vertexProcessingTypes;
  delete presentIntervals;
}

EnumDevice* EnumDevice::Create(UINT adapterOrdinal, D3DDEVTYPE deviceType) {
  EnumDevice* device = new (std::nothrow) EnumDevice;
  if (device == nullptr) return nullptr;
  device->adapterOrdinal = adapterOrdinal;
  device->deviceType = deviceType;
  device->formatSets = new (std::nothrow) GrowArray(true, 0);
  if (device->formatSets == nullptr) {
    delete device;
    return nullptr;
  }
  return device;
}

EnumDevice::~EnumDevice() { DeleteRecordList<EnumFormatSet>(formatSets); }

EnumAdapter* EnumAdapter::Create(UINT adapterOrdinal) {
  EnumAdapter* adapter = new (std::nothrow) EnumAdapter;
  if (adapter == nullptr) return nullptr;
  adapter->adapterOrdinal = adapterOrdinal;
  adapter->displayModes = new (std::nothrow) GrowArray(false, sizeof(D3DDISPLAYMODE));
  adapter->devices = new (std::nothrow) GrowArray(true, 0);
  // Either list may be null here; the destructor accepts both cases, since DeleteRecordList
  // returns at once on null.
  if (adapter->displayModes == nullptr || adapter->devices == nullptr) {
    delete adapter;
    return nullptr;
  }
  return adapter;
}

EnumAdapter::~EnumAdapter() {
  delete displayModes;
  DeleteRecordList<EnumDevice>(devices);
}
