#include "Corelib/ProcessHeap.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace Corelib {
namespace ProcessHeap {

namespace {

#if defined(__GLIBC__)
// Two arenas per core keep allocation from contending on a 2-core machine, yet keep few
// heaps holding freed memory.
constexpr int kArenasPerCore = 2;
constexpr int kMinArenas = 2;
// Blocks from this size on (a list answer, a read buffer) are mapped on their own: their
// untouched pages cost nothing and all of them are returned at free.
constexpr int kMapThresholdBytes = 256 * 1024;
#endif

}  // namespace

bool BoundThreadHeaps() {
#if defined(__GLIBC__)
  const long lCores = sysconf(_SC_NPROCESSORS_ONLN);
  const int iArenas = lCores > 0 ? static_cast<int>(lCores) * kArenasPerCore : kMinArenas;
  return mallopt(M_ARENA_MAX, iArenas < kMinArenas ? kMinArenas : iArenas) == 1 &&
         mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes) == 1;
#else
  return false;
#endif
}

bool ReleaseFreeMemory() {
#if defined(__GLIBC__)
  return malloc_trim(0) == 1;
#else
  return false;
#endif
}

}  // namespace ProcessHeap
}  // namespace Corelib
