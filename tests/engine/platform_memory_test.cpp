#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/platform/memory.hpp"

namespace {

// The process's resident bytes now (0 where the kernel does not say).
[[maybe_unused]] long long residentBytes() {
  std::ifstream in("/proc/self/statm");
  long long pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// A screen's worth of small blocks freed while a later block stays: the heap cannot shrink from
// its top, and the free pages in its middle go back only when asked for.
TEST(HeapMemory, FreePagesInTheMiddleGoBackToTheSystem) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the heap is given back only with the GNU C library";
#elif defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's allocator stands in for the C library's heap";
#else
  if (residentBytes() == 0) GTEST_SKIP() << "no /proc/self/statm";
  engine::keepHeapSmall();
  engine::returnFreeMemory();
  constexpr std::size_t kBlock = 4000, kBlocks = 8000;  // about 32 MB, each block below the
                                                        // size that gets pages of its own
  std::vector<void*> blocks;
  blocks.reserve(kBlocks);
  for (std::size_t i = 0; i < kBlocks; ++i) {
    void* b = std::malloc(kBlock);
    ASSERT_NE(b, nullptr);
    std::memset(b, static_cast<int>(i), kBlock);
    blocks.push_back(b);
  }
  void* last = std::malloc(kBlock);  // keeps the heap's top where it is
  std::memset(last, 1, kBlock);
  for (void* b : blocks) std::free(b);
  const long long before = residentBytes();
  engine::returnFreeMemory();
  const long long after = residentBytes();
  std::free(last);
  EXPECT_GT(before - after, 16LL * 1024 * 1024) << "resident before " << before << ", after " << after;
#endif
}

}  // namespace
