// LeakSanitizer's check at exit with a dlopened library's TLS block 16 bytes past a page:
//   dynamic_tls_at_exit LIBRARY
// AddressSanitizer's __tls_get_addr hook takes a block at that offset for one with an old glibc
// header in front and records the 16 bytes before it, its own chunk header, as the block's range;
// the exit check then scanned from a near-null address ("Tracer caught signal 11"). Exits 0 when
// the check runs through; 2 when the library or its block is not to be had.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr size_t kBlockBytes = 32;  // the library's TLS block: the same heap size class
constexpr uintptr_t kPageOffset = 16;
constexpr size_t kMostAllocations = 1 << 16;
// Static storage: the blocks stay reachable until the exit check.
void* kept[kMostAllocations];
size_t keptCount = 0;

void Allocate() { kept[keptCount++] = std::malloc(kBlockBytes); }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  void* library = dlopen(argv[1], RTLD_NOW);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto touchBlock = reinterpret_cast<char* (*)()>(dlsym(library, "TouchBlock"));
  if (touchBlock == nullptr) return 2;
  // Allocations of the block's size class until the next one falls 16 bytes past a page.
  Allocate();
  Allocate();
  const intptr_t step = static_cast<char*>(kept[1]) - static_cast<char*>(kept[0]);
  auto next = [step] { return reinterpret_cast<uintptr_t>(kept[keptCount - 1]) + uintptr_t(step); };
  while ((next() & 0xfff) != kPageOffset && keptCount < kMostAllocations) Allocate();
  const uintptr_t expected = next();
  const auto block = reinterpret_cast<uintptr_t>(touchBlock());
  if (block != expected) {
    std::fprintf(stderr, "the TLS block is at %#zx, not at %#zx: static TLS or another size class\n",
                 size_t(block), size_t(expected));
    return 2;
  }
  return 0;
}
