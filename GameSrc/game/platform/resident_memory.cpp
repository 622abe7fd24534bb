// resident_memory.cpp — the resident set from /proc/self/status (Windows:
// the working set).
#include "resident_memory.h"

#ifdef _WIN32
#define PSAPI_VERSION 2  // the call lives in kernel32
#include <windows.h>
#include <psapi.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

uint64_t ResidentMemoryKiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.WorkingSetSize / 1024;
#else
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        uint64_t kib = 0;
        fields >> kib;  // "VmRSS:   123456 kB"
        return kib;
    }
    return 0;
#endif
}

}  // namespace platform
