// Reading the catalogue in tests: lists as vectors, records by index, and a check that every
// record in the tree is complete.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "device_enumerator.h"

// The Direct3D structure has no comparison of its own, and vectors of modes need one to be
// compared. It stands in the global namespace, like the type, so that argument-dependent lookup
// finds it from inside gtest and std.
inline bool operator==(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
  return a.Width == b.Width && a.Height == b.Height && a.RefreshRate == b.RefreshRate && a.Format == b.Format;
}
// GoogleTest looks for PrintTo when it reports a value; without it a failure would show the raw
// bytes of the structure.
inline void PrintTo(const D3DDISPLAYMODE& m, std::ostream* out) {
  *out << m.Width << "x" << m.Height << "@" << m.RefreshRate << " format " << m.Format;
}
// A conflict is a pair, so two are equal only if both the depth format and the multisample type
// agree.
inline bool operator==(const DepthMultisampleConflict& a, const DepthMultisampleConflict& b) {
  return a.depthStencilFormat == b.depthStencilFormat && a.multisampleType == b.multisampleType;
}
inline void PrintTo(const DepthMultisampleConflict& c, std::ostream* out) {
  *out << "{depth " << c.depthStencilFormat << ", type " << c.multisampleType << "}";
}

namespace test_doubles {

// Copies the elements, so the result stays valid after the list changes or goes away. A null list
// gives an empty vector, so a test that must tell null from empty has to check the pointer itself.
template <class T>
std::vector<T> ValuesOf(const GrowArray* list) {
  std::vector<T> values;
  for (UINT i = 0; list != nullptr && i < list->Count(); ++i) values.push_back(*list->GetAs<T>(i));
  return values;
}

// Returns pointers to the records inside the list, not copies; they are valid only as long as the
// list keeps its records. Null again gives an empty result.
template <class Record>
std::vector<const Record*> RecordsOf(const GrowArray* list) {
  std::vector<const Record*> records;
  for (UINT i = 0; list != nullptr && i < list->Count(); ++i) records.push_back(list->GetAs<Record>(i));
  return records;
}

inline std::vector<const EnumAdapter*> AdaptersOf(const DeviceEnumerator& enumerator) {
  return RecordsOf<EnumAdapter>(enumerator.adapters);
}
inline std::vector<const EnumDevice*> DevicesOf(const EnumAdapter& adapter) {
  return RecordsOf<EnumDevice>(adapter.devices);
}
inline std::vector<const EnumFormatSet*> FormatSetsOf(const EnumDevice& device) {
  return RecordsOf<EnumFormatSet>(device.formatSets);
}

// Every format set of every device of every adapter, in catalogue order.
inline std::vector<const EnumFormatSet*> AllFormatSets(const DeviceEnumerator& enumerator) {
  std::vector<const EnumFormatSet*> sets;
  for (const EnumAdapter* adapter : AdaptersOf(enumerator))
    for (const EnumDevice* device : DevicesOf(*adapter))
      for (const EnumFormatSet* set : FormatSetsOf(*device)) sets.push_back(set);
  return sets;
}

// The tree's invariants: every list exists, every record has the children that make it usable,
// copies of ordinals and types agree with the parents, and types and quality counts pair up.
inline void ExpectCompleteTree(const DeviceEnumerator& enumerator) {
  // The ASSERT checks leave this function at once, but the calling test carries on. They are used
  // where the next lines would dereference a null list; the EXPECT checks let the walk continue
  // and report more than one fault.
  for (const EnumAdapter* adapter : AdaptersOf(enumerator)) {
    ASSERT_NE(adapter->displayModes, nullptr);
    ASSERT_NE(adapter->devices, nullptr);
    EXPECT_GT(adapter->displayModes->Count(), 0u);
    EXPECT_GT(adapter->devices->Count(), 0u) << "adapter " << adapter->adapterOrdinal;
    for (const EnumDevice* device : DevicesOf(*adapter)) {
      EXPECT_EQ(device->adapterOrdinal, adapter->adapterOrdinal);
      ASSERT_NE(device->formatSets, nullptr);
      EXPECT_GT(device->formatSets->Count(), 0u);
      for (const EnumFormatSet* set : FormatSetsOf(*device)) {
        EXPECT_EQ(set->adapterOrdinal, adapter->adapterOrdinal);
        EXPECT_EQ(set->deviceType, device->deviceType);
        // All six lists are checked before the first Count below. The conflicts list only has to
        // exist: an empty one simply means that no depth format clashes with a multisample type.
        for (const GrowArray* list : {set->depthStencilFormats, set->multisampleTypes, set->multisampleQualities,
                                      set->conflicts, set->vertexProcessingTypes, set->presentIntervals})
          ASSERT_NE(list, nullptr);
        // Without the need for a depth buffer, an empty list of depth formats is acceptable.
        if (enumerator.needsDepthBuffer) {
          EXPECT_GT(set->depthStencilFormats->Count(), 0u);
        }
        EXPECT_GT(set->multisampleTypes->Count(), 0u);
        // Entry i of the qualities belongs to entry i of the types, so unequal lengths would leave
        // a type without its quality count.
        EXPECT_EQ(set->multisampleTypes->Count(), set->multisampleQualities->Count());
        EXPECT_GT(set->vertexProcessingTypes->Count(), 0u);
        EXPECT_GT(set->presentIntervals->Count(), 0u);
      }
    }
  }
}

}  // namespace test_doubles
