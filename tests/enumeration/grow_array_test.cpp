/*
 * Exercises GrowArray in its two modes: by value, where Add copies the element's bytes, and by
 * pointer, where the pointer itself is the element. Most tests fill an array through AddValues and
 * read it back through ValuesOf, both of which expect 4-byte values. The allocation probe counts
 * blocks and makes chosen allocations fail, which shows when storage is reused, moved or freed. A
 * failed Add must leave the array as it was.
 */
#include "grow_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "allocation_probe.h"

namespace {

std::vector<DWORD> ValuesOf(const GrowArray& array) {
  std::vector<DWORD> values;
  for (UINT i = 0; i < array.Count(); ++i) values.push_back(*array.GetAs<DWORD>(i));
  return values;
}

// Adds the half-open range from first up to but excluding end. A failing ASSERT_EQ leaves only
// this helper, and the calling test carries on.
void AddValues(GrowArray& array, DWORD first, DWORD end) {
  for (DWORD value = first; value < end; ++value) ASSERT_EQ(array.Add(&value), S_OK);
}

TEST(GrowArray, StartsEmptyWithoutStorage) {
  GrowArray values(false, 4);
  EXPECT_EQ(values.Count(), 0u);
  EXPECT_EQ(values.Capacity(), 0u);
  EXPECT_EQ(values.Get(0), nullptr);
}

// The first 16 values, 100 to 115, fit the initial room; 116 is the seventeenth and doubles it to
// 32. The next call ends with the thirty-third, 132, which doubles it to 64. The final comparison
// shows that the elements survived both moves.
TEST(GrowArray, FirstAddMakesRoomForSixteenAndTheSeventeenthDoubles) {
  GrowArray values(false, 4);
  AddValues(values, 100, 101);
  EXPECT_EQ(values.Capacity(), 16u);
  AddValues(values, 101, 116);
  EXPECT_EQ(values.Capacity(), 16u);
  AddValues(values, 116, 117);
  EXPECT_EQ(values.Capacity(), 32u);
  AddValues(values, 117, 133);
  EXPECT_EQ(values.Capacity(), 64u);

  std::vector<DWORD> expected;
  for (DWORD value = 100; value < 133; ++value) expected.push_back(value);
  EXPECT_EQ(ValuesOf(values), expected);
}

TEST(GrowArray, ValueModeCopiesTheElementBytes) {
  struct Pair {
    DWORD a, b;
  };
  GrowArray pairs(false, sizeof(Pair));
  Pair pair{1, 2};
  ASSERT_EQ(pairs.Add(&pair), S_OK);
  pair = {3, 4};
  ASSERT_EQ(pairs.Add(&pair), S_OK);
  // Overwriting the source after the last Add would alter the second element if the array had kept
  // an address instead of a copy.
  pair = {0, 0};

  EXPECT_EQ(pairs.GetAs<Pair>(0)->a, 1u);
  EXPECT_EQ(pairs.GetAs<Pair>(0)->b, 2u);
  EXPECT_EQ(pairs.GetAs<Pair>(1)->a, 3u);
  EXPECT_EQ(pairs.GetAs<Pair>(1)->b, 4u);
  EXPECT_EQ(static_cast<BYTE*>(pairs.Get(1)) - static_cast<BYTE*>(pairs.Get(0)), 8);
}

// Get returns the stored pointer and not the address of its slot. The size argument has no
// influence in this mode, and a null pointer is accepted as an element.
TEST(GrowArray, PointerModeStoresThePointersThemselvesWhateverElementSizeIsGiven) {
  int first = 1, second = 2;
  for (UINT givenSize : {0u, 1u, 16u}) {
    GrowArray pointers(true, givenSize);
    ASSERT_EQ(pointers.Add(&first), S_OK);
    ASSERT_EQ(pointers.Add(&second), S_OK);
    ASSERT_EQ(pointers.Add(nullptr), S_OK);
    EXPECT_EQ(pointers.Get(0), &first) << "given size " << givenSize;
    EXPECT_EQ(pointers.Get(1), &second) << "given size " << givenSize;
    EXPECT_EQ(pointers.Get(2), nullptr) << "given size " << givenSize;
  }
}

TEST(GrowArray, ValueModeWithElementSizeZeroRefusesEveryAdd) {
  GrowArray empty(false, 0);
  DWORD value = 7;
  // The refusal is E_FAIL and not E_OUTOFMEMORY, and the capacity of 0 afterwards shows that no
  // storage was acquired.
  EXPECT_EQ(empty.Add(&value), E_FAIL);
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_EQ(empty.Capacity(), 0u);
}

TEST(GrowArray, ClearKeepsTheStorageAndTheNextAddsReuseIt) {
  GrowArray values(false, 4);
  AddValues(values, 0, 20);
  void* storage = values.Get(0);
  values.Clear();
  EXPECT_EQ(values.Count(), 0u);
  EXPECT_EQ(values.Capacity(), 32u);

  std::size_t allocationsBefore = allocation_probe::Allocations();
  // Twenty values had raised the capacity to 32, and 50 to 81 are exactly 32 values, so they fill
  // the kept storage to its last slot without an allocation.
  AddValues(values, 50, 82);
  EXPECT_EQ(allocation_probe::Allocations(), allocationsBefore);
  EXPECT_EQ(values.Get(0), storage);
  EXPECT_EQ(*values.GetAs<DWORD>(31), 81u);
}

TEST(GrowArray, ValueModeContainsComparesAllElementBytes) {
  GrowArray formats(false, 4);
  for (DWORD format : {22u, 0x01000017u}) ASSERT_EQ(formats.Add(&format), S_OK);

  struct Case {
    DWORD probe;
    bool contained;
  };
  // The failing probes share single bytes with the stored values: 23 has the low byte of
  // 0x01000017, and 0x01000016 has the low byte of 22. A comparison of fewer than four bytes could
  // accept them.
  for (Case c : {Case{22, true}, Case{0x01000017, true}, Case{23, false}, Case{0x16000000, false},
                 Case{0x01000016, false}}) {
    EXPECT_EQ(formats.Contains(&c.probe), c.contained) << std::hex << c.probe;
  }
}

TEST(GrowArray, PointerModeContainsComparesIdentityNotContents) {
  int stored = 5, equalButDistinct = 5;
  GrowArray pointers(true, 0);
  ASSERT_EQ(pointers.Add(&stored), S_OK);
  EXPECT_TRUE(pointers.Contains(&stored));
  EXPECT_FALSE(pointers.Contains(&equalButDistinct));
  EXPECT_FALSE(pointers.Contains(nullptr));
}

// Clear keeps the storage, so old bytes may still lie there; the search has to stop at Count() and
// not at Capacity().
TEST(GrowArray, ContainsSeesOnlyElementsInUse) {
  GrowArray values(false, 4);
  AddValues(values, 1, 4);
  values.Clear();
  DWORD stale = 2;
  EXPECT_FALSE(values.Contains(&stale));
}

TEST(GrowArray, FailedFirstAllocationLeavesTheArrayEmpty) {
  GrowArray values(false, 4);
  DWORD value = 9;
  {
    // Index 0 fails the very next allocation. The scope ends before the second Add, which shows
    // that the array stays usable after a failure.
    allocation_probe::ScopedFailure failNext(0);
    EXPECT_EQ(values.Add(&value), E_OUTOFMEMORY);
    EXPECT_TRUE(failNext.Triggered());
  }
  EXPECT_EQ(values.Count(), 0u);
  EXPECT_EQ(values.Capacity(), 0u);
  EXPECT_EQ(values.Get(0), nullptr);
  EXPECT_EQ(values.Add(&value), S_OK);
  EXPECT_EQ(ValuesOf(values), std::vector<DWORD>{9});
}

TEST(GrowArray, FailedGrowthKeepsStorageCountCapacityAndElements) {
  GrowArray values(false, 4);
  AddValues(values, 0, 16);
  void* storage = values.Get(0);
  DWORD value = 16;
  {
    allocation_probe::ScopedFailure failNext(0);
    // The seventeenth value needs a larger block. Since the old block must survive a failure
    // unchanged, it cannot be given up before the new one has been obtained.
    EXPECT_EQ(values.Add(&value), E_OUTOFMEMORY);
  }
  EXPECT_EQ(values.Count(), 16u);
  EXPECT_EQ(values.Capacity(), 16u);
  EXPECT_EQ(values.Get(0), storage);
  std::vector<DWORD> expected;
  for (DWORD v = 0; v < 16; ++v) expected.push_back(v);
  EXPECT_EQ(ValuesOf(values), expected);
}

TEST(GrowArray, DestructionFreesTheStorage) {
  std::ptrdiff_t liveBefore = allocation_probe::LiveBlocks();
  {
    GrowArray values(false, 4);
    AddValues(values, 0, 40);
    // Forty values take three allocations, for 16, 32 and 64 elements, yet only one block is
    // alive: each growth frees the block it replaces.
    EXPECT_EQ(allocation_probe::LiveBlocks(), liveBefore + 1);
  }
  EXPECT_EQ(allocation_probe::LiveBlocks(), liveBefore);
}

TEST(ElementsOf, WalksStoredPointersOrElementAddressesAndANullArrayAsEmpty) {
  int first = 1, second = 2;
  GrowArray pointers(true, 0);
  ASSERT_EQ(pointers.Add(&first), S_OK);
  ASSERT_EQ(pointers.Add(&second), S_OK);
  std::vector<int*> walked;
  for (int* pointer : ElementsOf<int>(&pointers)) walked.push_back(pointer);
  EXPECT_EQ(walked, (std::vector<int*>{&first, &second}));

  GrowArray values(false, 4);
  AddValues(values, 7, 10);
  std::vector<DWORD> read;
  for (const DWORD* value : ElementsOf<const DWORD>(&values)) read.push_back(*value);
  EXPECT_EQ(read, (std::vector<DWORD>{7, 8, 9}));

  int steps = 0;
  // Either branch adds to steps, so even a single pass with a null pointer would be noticed.
  for (int* pointer : ElementsOf<int>(nullptr)) steps += pointer != nullptr ? 1 : 2;
  EXPECT_EQ(steps, 0);
}

}  // namespace
