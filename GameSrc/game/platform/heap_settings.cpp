// heap_settings.cpp — heap thresholds through the C library's mallopt.
#include "heap_settings.h"

#include <malloc.h>

namespace platform {

bool KeepFrameMemory() {
#if defined(__GLIBC__)
    // A fixed setting also stops the C library from moving the thresholds on its own.
    const bool mmapSet = mallopt(M_MMAP_THRESHOLD, HEAP_MMAP_THRESHOLD) == 1;
    const bool trimSet = mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD) == 1;
    return mmapSet && trimSet;
#else
    return false;
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
