#include "address_space.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace platform::d3d9 {
namespace {

constexpr size_t kThreadStackBytes = size_t{2} << 20;

bool Limited(int resource) {
  rlimit limit{};
  return getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// The data limit counts writable private mappings (thread stacks and malloc's heaps among them).
bool AddressSpaceLimited() {
  static const bool limited = Limited(RLIMIT_AS) || Limited(RLIMIT_DATA);
  return limited;
}

}  // namespace

void FitThreadsToAddressSpaceLimit() {
  if (!AddressSpaceLimited()) return;
  mallopt(M_ARENA_MAX, 1);
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) != 0) return;
  size_t stack = 0;
  if (pthread_attr_getstacksize(&attributes, &stack) == 0 && stack > kThreadStackBytes) {
    pthread_attr_setstacksize(&attributes, kThreadStackBytes);
    pthread_setattr_default_np(&attributes);
  }
  pthread_attr_destroy(&attributes);
}

// Asking the kernel is exact: it counts a writable mapping against both limits as it counts
// every other (never touched, it takes no memory).
bool RoomInAddressSpace(size_t bytes) {
  if (!AddressSpaceLimited()) return true;
  void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, bytes);
  return true;
}

}  // namespace platform::d3d9
