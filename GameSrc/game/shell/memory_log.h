// memory_log.h — CMemoryLog: for long runs (--memory-log FILE), one line per
// minute of game time with the process's resident memory and the level last
// entered, so a soak shows whether memory stays flat from level to level.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class CMemoryLog {
public:
    static constexpr uint32_t SAMPLE_EVERY_MS = 60000;  // one line per game minute

    // Opens the file and writes its heading; false when it cannot be written.
    bool Open(const std::string& path);
    // Once a frame with the game clock: writes a line for every minute passed.
    // level is the 1-based level last entered (0: none yet).
    void Frame(uint32_t nowMs, int level);

private:
    std::ofstream out_;
    bool started_ = false;
    uint32_t startMs_ = 0;
    int minutesLogged_ = 0;
};
