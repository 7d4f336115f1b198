#include "engine/platform/memory.hpp"

// The C library names itself (__GLIBC__) only in its own headers: one of them comes first.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr int kOwnPagesFrom = 256 * 1024;
// Free memory at the heap's top is kept up to this much: a frame's drawing (the GL driver's
// command blocks among it) takes and frees a few megabytes there every frame, and given back each
// time they would be faulted in again the next frame. returnFreeMemory gives all of it back.
constexpr int kKeptHeapTop = 8 * 1024 * 1024;

}  // namespace

void keepHeapSmall() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
