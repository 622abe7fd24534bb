// resident_memory.cpp — the resident set from /proc/self/status.
#include "resident_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

uint64_t ResidentMemoryKiB() {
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
}

}  // namespace platform
