// process_memory.cpp — heap thresholds through the C library's mallopt.
#include "platform/process_memory.h"

#include <malloc.h>

namespace platform {

bool KeepHeapBetweenFrames() {
    // Setting the mmap threshold also stops glibc from moving it (and the trim
    // threshold) on its own, so both stay where they are set.
    const bool mmapSet = mallopt(M_MMAP_THRESHOLD, HEAP_MMAP_THRESHOLD) == 1;
    const bool trimSet = mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD) == 1;
    return mmapSet && trimSet;
}

}  // namespace platform
