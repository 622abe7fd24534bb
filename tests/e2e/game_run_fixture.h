// game_run_fixture.h — runs the built game headless in a folder of its own
// (a copy of the program beside the built content) and reads what it wrote:
// game.log, screenshots, the profile document.
#pragma once

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace e2e {

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// game.log is UTF-16; the lines checked here are ASCII.
inline std::string ReadLogAscii(const fs::path& p) {
    std::string bytes = ReadBytes(p), text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += bytes[i + 1] == 0 ? bytes[i] : '?';
    return text;
}

// Distinct colours in a picture: a drawn screen has many, a blank one few.
// The result word ("won", "lost") of a level in the autoplayer's report table,
// "missing" when the table has no line for it.
inline std::string AutoplayResultOf(const std::string& report, int level) {
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int number = 0;
        std::string result;
        if (words >> number >> result && number == level) return result;
    }
    return "missing";
}

inline size_t DistinctColours(const fs::path& bmp) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    if (!px) return 0;
    std::set<uint32_t> colours;
    for (int i = 0; i < w * h; i += 7) colours.insert(px[i * 3] << 16 | px[i * 3 + 1] << 8 | px[i * 3 + 2]);
    stbi_image_free(px);
    return colours.size();
}

// The share of pixels (0..1) that differ clearly between two screenshots of one size.
inline double PixelDifference(const fs::path& a, const fs::path& b) {
    int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
    unsigned char* pa = stbi_load(a.string().c_str(), &wa, &ha, &n, 3);
    unsigned char* pb = stbi_load(b.string().c_str(), &wb, &hb, &n, 3);
    double share = 0.0;
    if (pa && pb && wa == wb && ha == hb && wa * ha > 0) {
        size_t differing = 0;
        for (int i = 0; i < wa * ha * 3; i += 3) {
            const int d = std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) + std::abs(pa[i + 2] - pb[i + 2]);
            differing += d > 60;
        }
        share = static_cast<double>(differing) / (wa * ha);
    }
    stbi_image_free(pa);
    stbi_image_free(pb);
    return share;
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dist = Env("FURROWLY_DIST");
        if (!fs::exists(fs::path(dist) / "resource")) {
            ASSERT_NE(Env("FURROWLY_CONTENT_BUILT"), "1") << "the build makes content, but " << dist << " has none";
            GTEST_SKIP() << "no built content";
        }
        // The game's own folder: a copy of the program beside the built content.
        folder = fs::current_path() / ("run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(fs::path(dist) / "game", folder / "game");
        fs::create_directory_symlink(fs::absolute(fs::path(dist) / "resource"), folder / "resource");
        fs::create_symlink(fs::absolute(fs::path(dist) / "Datalogo.png"), folder / "Datalogo.png");
    }

    int Run(const std::string& options) {
        std::string command = "cd '" + folder.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./game " +
                              options + " --profile-dir '" + (folder / "profiles").string() + "' > run.out 2>&1";
        return std::system(command.c_str());
    }

    std::string dist;
    fs::path folder;
};

}  // namespace e2e
