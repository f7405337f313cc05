#include "ViewerMemory.h"

#include <cstdlib> // defines __GLIBC__ with the C library's headers

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// glibc's own first threshold; setting it fixes it there.
constexpr int kMapThreshold = 128 * 1024;

} // namespace

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
