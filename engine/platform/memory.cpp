#include "engine/platform/memory.hpp"

// The C library names itself (__GLIBC__) only in its own headers: one of them comes first.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr int kOwnPagesFrom = 256 * 1024;

}  // namespace

void keepHeapSmall() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
