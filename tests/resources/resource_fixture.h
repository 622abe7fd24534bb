// resource_fixture.h — an engine for resource tests and a scratch folder in
// the test program's folder, with helpers to write files, build zip packs with
// the standard zip tool and read the engine's log.
#pragma once

#include "engine/engine_impl.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = engineCreate(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        impl = static_cast<Engine_Impl*>(engine);
        programFolder = platform::NativePath(engine->Resource_MakePath(nullptr));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = "res_" + std::string(info->test_suite_name()) + "_" + info->name();
        fs::remove_all(programFolder + scratch);
        fs::create_directories(programFolder + scratch);
        // Each test has its own log: ctest may run tests side by side.
        engine->System_SetStateString(ENGINE_LOGFILE, Name("test.log").c_str());
    }

    // Starts the engine's graphics (headless); recording draws nothing.
    void Initiate(bool recording = true, int width = 320, int height = 240) {
        platform::SelectGraphicsBackend(recording ? platform::GraphicsBackend::Recording
                                                  : platform::GraphicsBackend::OpenGL);
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        engine->System_SetStateInt(ENGINE_WINDOWWIDTH, width);
        engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, height);
        engine->System_SetStateInt(ENGINE_SCREENWIDTH, width);
        engine->System_SetStateInt(ENGINE_SCREENHEIGHT, height);
        engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        engine->System_SetStateBool(ENGINE_USESOUND, false);
        ASSERT_TRUE(engine->System_Initiate());
        initiated = true;
    }

    void TearDown() override {
        if (!engine) return;
        if (initiated) engine->System_Shutdown();
        engine->Release();
        engine = nullptr;
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // Native path of a file in the scratch folder.
    std::string Native(const std::string& relative) const { return programFolder + scratch + "/" + relative; }
    // Engine name of a file in the scratch folder, relative to the program folder.
    std::wstring Name(const std::string& relative) const { return platform::Utf8ToWide(scratch + "\\" + relative); }

    void WriteFile(const std::string& relative, const std::string& bytes) const {
        fs::path path = Native(relative);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Zips the given files and folders (relative to folder, inside the scratch
    // folder) into the pack, with zip's -P password when one is given.
    void MakePack(const std::string& pack, const std::string& folder, const std::string& entries,
                  const std::string& password = "", const std::string& options = "") const {
        std::string command = "cd '" + Native(folder) + "' && zip -q -r " + options + " " +
                              (password.empty() ? "" : "-P '" + password + "' ") + "'" + Native(pack) + "' " +
                              entries;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The loaded bytes as text; frees them.
    std::string Take(void* data, uint32_t size) const {
        std::string text(static_cast<const char*>(data), size);
        engine->Resource_Free(data);
        return text;
    }

    // The engine's log so far.
    std::wstring Log() const {
        std::ifstream in(Native("test.log"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string text;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return platform::Utf16ToWide(text);
    }

    size_t CountInLog(const std::wstring& needle) const {
        std::wstring log = Log();
        size_t count = 0;
        for (size_t at = log.find(needle); at != std::wstring::npos; at = log.find(needle, at + 1)) ++count;
        return count;
    }

    Engine* engine = nullptr;
    Engine_Impl* impl = nullptr;  // the same object, for its internals
    bool initiated = false;
    std::string programFolder;  // native, ends with "/"
    std::string scratch;        // folder name inside the program folder
};

// A small uncompressed 24-bit BMP filled with one colour (0xRRGGBB).
inline std::string MakeBmp(int width, int height, uint32_t rgb) {
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataBytes = static_cast<uint32_t>(rowBytes * height);
    std::string out;
    auto put16 = [&out](uint32_t v) { out += char(v & 0xFF); out += char((v >> 8) & 0xFF); };
    auto put32 = [&put16](uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    out += "BM";
    put32(54 + dataBytes); put32(0); put32(54);
    put32(40); put32(static_cast<uint32_t>(width)); put32(static_cast<uint32_t>(height));
    put16(1); put16(24); put32(0); put32(dataBytes); put32(2835); put32(2835); put32(0); put32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out += char(rgb & 0xFF);
            out += char((rgb >> 8) & 0xFF);
            out += char((rgb >> 16) & 0xFF);
        }
        out.append(static_cast<size_t>(rowBytes - width * 3), '\0');
    }
    return out;
}
