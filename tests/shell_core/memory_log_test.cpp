// The memory log of long runs: one line per minute of game time.
#include "shell/memory_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct LogLine {
    int minute = 0;
    uint64_t rssKiB = 0;
    int level = 0;
};

std::vector<LogLine> ReadLog(const std::filesystem::path& path, std::string* heading) {
    std::ifstream in(path);
    std::getline(in, *heading);
    std::vector<LogLine> lines;
    LogLine l;
    while (in >> l.minute >> l.rssKiB >> l.level) lines.push_back(l);
    return lines;
}

}  // namespace

// Frames at game clock times (ms) and the minutes logged: the clock starts
// anywhere (here just before the 32-bit wrap), a frame within a minute writes
// nothing, and a long frame that spans several minutes writes one line.
TEST(MemoryLog, ALinePerGameMinuteAcrossTheClocksWrap) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("memory_log_" + std::to_string(::getpid()) + ".txt");
    constexpr uint32_t START = 0xFFFFFFFFu - 30000;  // wraps half a minute in
    struct Frame {
        uint32_t afterStartMs;
        int level;
    };
    const std::vector<Frame> frames = {
        {0, 0}, {40, 0}, {59999, 1}, {60000, 1}, {60040, 2}, {119999, 2}, {120000, 2}, {300500, 3}, {300540, 3}};
    {
        CMemoryLog log;
        ASSERT_TRUE(log.Open(path.string()));
        for (const Frame& f : frames) log.Frame(START + f.afterStartMs, f.level);
    }
    std::string heading;
    const std::vector<LogLine> lines = ReadLog(path, &heading);
    std::filesystem::remove(path);

    EXPECT_EQ(heading, "minute rss_kib level");
    ASSERT_EQ(lines.size(), 3u);
    const int minutes[] = {1, 2, 5}, levels[] = {1, 2, 3};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].minute, minutes[i]) << i;
        EXPECT_EQ(lines[i].level, levels[i]) << i;
        EXPECT_GT(lines[i].rssKiB, 0u) << i;  // this test program's own resident memory
    }
}

TEST(MemoryLog, AnUnwritableFileIsRefused) {
    CMemoryLog log;
    EXPECT_FALSE(log.Open("/nonexistent-folder/memory.log"));
    log.Frame(1000000, 1);  // and logging into it does nothing
}
