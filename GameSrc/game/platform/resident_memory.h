// resident_memory.h — how much of the process's memory is resident, as the
// system counts it (VmRSS), for the memory log of long runs.
#pragma once

#include <cstdint>

namespace platform {

// The resident memory of this process in KiB; 0 when the system does not say.
uint64_t ResidentMemoryKiB();

}  // namespace platform
