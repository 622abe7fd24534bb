// memory_log.cpp — the per-minute resident memory log.
#include "memory_log.h"

#include "../platform/files.h"
#include "../platform/resident_memory.h"

// Writes a heading and then, as Frame is called with the clock, one line per newly reached minute,
// flushed at once so that it outlives a crash of the process.
bool CMemoryLog::Open(const std::string& path) {
    out_.open(platform::FilePath(path), std::ios::trunc);
    if (!out_) return false;
    out_ << "minute rss_kib level\n";
    out_.flush();
    return true;
}

void CMemoryLog::Frame(uint32_t nowMs, int level) {
    if (!out_.is_open()) return;
    if (!started_) {
        started_ = true;
        startMs_ = nowMs;
    }
    // Unsigned difference: right across the 32-bit clock's wrap.
    const uint32_t elapsed = nowMs - startMs_;
    const int minutes = static_cast<int>(elapsed / SAMPLE_EVERY_MS);
    // Minute 0 is not logged, and a jump from minute 1 to minute 4 gives a single line, for 4.
    if (minutes <= minutesLogged_) return;
    minutesLogged_ = minutes;
    out_ << minutes << ' ' << platform::ResidentMemoryKiB() << ' ' << level << '\n';
    out_.flush();
}
