// module_check_test.cpp — cut-off tracker modules are refused: the checker on
// whole and cut MOD, S3M, XM and IT data, and the engine's music loading.
#include "engine/engine_impl.h"
#include "platform/audio/mixer.h"
#include "platform/audio/module_check.h"
#include "platform/audio/sound_system.h"
#include "platform/graphics_device.h"
#include "platform/text.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform::audio;
using soundtest::Bytes;

namespace {

constexpr int kRate = 44100;
// A real module, GPL-licensed, read from its package at test time (never copied into the repository).
constexpr const char* kDebianModule = "/usr/share/games/tecnoballz/musics/high-score.mod";
constexpr const char* kDebianModuleFolder = "/usr/share/games/tecnoballz/musics";
constexpr size_t kSampleBytes = 64;

void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}
void PutText(Bytes& b, size_t at, const char* text) { std::memcpy(b.data() + at, text, std::strlen(text)); }
void Append(Bytes& b, size_t count, uint8_t value = 0) { b.insert(b.end(), count, value); }

// A one-pattern Scream Tracker 3 module: one looping square-wave sample
// played on row 0. The parts lie at paragraph (16-byte) boundaries.
Bytes MakeS3m() {
    constexpr size_t kInstrument = 0x70, kPattern = 0xC0, kSample = 0x110;
    Bytes b(kInstrument, 0);
    PutText(b, 0, "furrowly test");
    b[0x1C] = 0x1A;
    b[0x1D] = 16;                 // type: S3M
    Put16(b, 0x20, 2);            // orders
    Put16(b, 0x22, 1);            // instruments
    Put16(b, 0x24, 1);            // patterns
    Put16(b, 0x28, 0x1320);       // made with ST 3.20
    Put16(b, 0x2A, 2);            // unsigned samples
    PutText(b, 0x2C, "SCRM");
    b[0x30] = 64;                 // global volume
    b[0x31] = 6;                  // speed
    b[0x32] = 125;                // tempo
    b[0x33] = 0xB0;               // master volume, stereo
    for (size_t c = 0x40; c < 0x60; ++c) b[c] = c == 0x40 ? 0 : 0xFF;  // one channel
    b[0x60] = 0;
    b[0x61] = 0xFF;               // end of song
    Put16(b, 0x62, kInstrument / 16);
    Put16(b, 0x64, kPattern / 16);

    Append(b, 0x50);
    b[kInstrument] = 1;           // PCM sample
    Put16(b, kInstrument + 0x0E, kSample / 16);
    Put32(b, kInstrument + 0x10, kSampleBytes);
    Put32(b, kInstrument + 0x18, kSampleBytes);  // loop end
    b[kInstrument + 0x1C] = 64;
    b[kInstrument + 0x1F] = 1;    // looping
    Put32(b, kInstrument + 0x20, 8363);
    PutText(b, kInstrument + 0x4C, "SCRS");

    constexpr uint32_t kPackedBytes = 2 + 4 + 63;
    Append(b, kSample - kPattern);
    Put16(b, kPattern, kPackedBytes);
    b[kPattern + 2] = 0x20;       // channel 0: note and instrument
    b[kPattern + 3] = 0x40;       // C-4
    b[kPattern + 4] = 1;
    for (size_t i = 0; i < kSampleBytes; ++i) b.push_back(i < kSampleBytes / 2 ? 0xE0 : 0x20);
    return b;
}

// A one-pattern FastTracker 2 module with one instrument holding one sample.
Bytes MakeXm() {
    Bytes b(60 + 276, 0);
    PutText(b, 0, "Extended Module: furrowly test");
    b[37] = 0x1A;
    Put16(b, 58, 0x0104);
    Put32(b, 60, 276);            // header size, from this field
    Put16(b, 64, 1);              // song length
    Put16(b, 68, 2);              // channels
    Put16(b, 70, 1);              // patterns
    Put16(b, 72, 1);              // instruments
    Put16(b, 74, 1);              // linear frequencies
    Put16(b, 76, 6);
    Put16(b, 78, 125);

    constexpr uint32_t kPackedBytes = 4 + 63 * 2;
    size_t pattern = b.size();
    Append(b, 9);
    Put32(b, pattern, 9);
    Put16(b, pattern + 5, 64);    // rows
    Put16(b, pattern + 7, kPackedBytes);
    for (uint8_t v : {0x83, 49, 1, 0x80}) b.push_back(v);  // row 0: C-4 instrument 1; channel 1 empty
    Append(b, 63 * 2, 0x80);

    constexpr uint32_t kInstrumentBytes = 263;
    size_t instrument = b.size();
    Append(b, kInstrumentBytes);
    Put32(b, instrument, kInstrumentBytes);
    Put16(b, instrument + 27, 1);  // samples
    Put32(b, instrument + 29, 40);  // sample header size
    size_t sample = b.size();
    Append(b, 40);
    Put32(b, sample, kSampleBytes);
    Put32(b, sample + 8, kSampleBytes);  // loop length
    b[sample + 12] = 64;
    b[sample + 14] = 1;           // forward loop
    b[sample + 15] = 128;
    for (size_t i = 0; i < kSampleBytes; ++i) b.push_back(i == 0 ? 0x60 : i == kSampleBytes / 2 ? 0x80 : 0);  // deltas
    return b;
}

constexpr size_t kItSampleHeader = 0xD0;

// A one-pattern Impulse Tracker module in sample mode with one sample.
Bytes MakeIt() {
    constexpr size_t kPattern = 0x120, kSample = 0x170;
    Bytes b(kItSampleHeader + 0x50, 0);
    PutText(b, 0, "IMPMfurrowly test");
    Put16(b, 0x20, 2);            // orders
    Put16(b, 0x24, 1);            // samples
    Put16(b, 0x26, 1);            // patterns
    Put16(b, 0x28, 0x0214);
    Put16(b, 0x2A, 0x0214);
    Put16(b, 0x2C, 1);            // stereo
    b[0x30] = 128;
    b[0x31] = 48;
    b[0x32] = 6;
    b[0x33] = 125;
    b[0x34] = 128;
    for (size_t c = 0; c < 64; ++c) {
        b[0x40 + c] = 32;
        b[0x80 + c] = 64;
    }
    b[0xC0] = 0;
    b[0xC1] = 0xFF;
    Put32(b, 0xC2, kItSampleHeader);
    Put32(b, 0xC6, kPattern);

    PutText(b, kItSampleHeader, "IMPS");
    b[kItSampleHeader + 0x11] = 64;
    b[kItSampleHeader + 0x12] = 0x11;  // has data, loops
    b[kItSampleHeader + 0x13] = 64;
    b[kItSampleHeader + 0x2E] = 1;     // signed
    b[kItSampleHeader + 0x2F] = 32;
    Put32(b, kItSampleHeader + 0x30, kSampleBytes);
    Put32(b, kItSampleHeader + 0x38, kSampleBytes);  // loop end
    Put32(b, kItSampleHeader + 0x3C, 8363);
    Put32(b, kItSampleHeader + 0x48, kSample);

    constexpr uint32_t kPackedBytes = 5 + 63;
    Append(b, kSample - kPattern);
    Put16(b, kPattern, kPackedBytes);
    Put16(b, kPattern + 2, 64);   // rows
    const uint8_t row0[] = {0x81, 0x03, 60, 1, 0};  // channel 1: note C-5, sample 1; end of row
    std::memcpy(b.data() + kPattern + 8, row0, sizeof row0);
    for (size_t i = 0; i < kSampleBytes; ++i) b.push_back(i < kSampleBytes / 2 ? 0x60 : 0xA0);
    return b;
}

Bytes Cut(const Bytes& b, size_t size) { return Bytes(b.begin(), b.begin() + static_cast<long>(size)); }

struct Case {
    std::string what;
    Bytes data;
    bool complete;
};

// Each module whole, then cut inside its patterns, inside its sample data and one byte short.
std::vector<Case> Cases() {
    Bytes real = soundtest::ReadFile(kDebianModule);
    size_t patternEnd = 1084;
    if (real.size() > 1084) {
        int highest = 0;
        for (int i = 0; i < 128; ++i) highest = std::max<int>(highest, real[952 + static_cast<size_t>(i)]);
        patternEnd += static_cast<size_t>(highest + 1) * 1024;
    }
    struct Module {
        std::string name;
        Bytes data;
        size_t inPatterns;
    };
    const Module modules[] = {
        {"real MOD", real, 1084 + 1500},
        {"MOD", soundtest::MakeMod(2), 1084 + 1500},
        {"S3M", MakeS3m(), 0xC0 + 20},
        {"XM", MakeXm(), 60 + 276 + 9 + 40},
        {"IT", MakeIt(), 0x120 + 30},
    };
    std::vector<Case> cases;
    for (const Module& m : modules) {
        size_t sampleStart = m.name == "real MOD" ? patternEnd : m.data.size() - kSampleBytes;
        cases.push_back({m.name + " whole", m.data, true});
        cases.push_back({m.name + " cut in a pattern", Cut(m.data, m.inPatterns), false});
        cases.push_back({m.name + " cut in the sample data", Cut(m.data, (sampleStart + m.data.size()) / 2), false});
        cases.push_back({m.name + " one byte short", Cut(m.data, m.data.size() - 1), false});
    }
    // A length whose byte count needs more than 32 bits must not wrap to a small one.
    Bytes wrapping = MakeIt();
    Put32(wrapping, kItSampleHeader + 0x30, 0x40000000);
    wrapping[kItSampleHeader + 0x12] = 0x01 | 0x02 | 0x04;  // 16-bit stereo: 4 GiB exactly
    cases.push_back({"IT sample of 4 GiB", wrapping, false});
    // Compressed IT samples: only the start can be checked.
    Bytes compressed = MakeIt();
    compressed[kItSampleHeader + 0x12] = 0x01 | 0x08;
    Put32(compressed, kItSampleHeader + 0x30, 100000);
    cases.push_back({"IT compressed sample starting inside", compressed, true});
    Put32(compressed, kItSampleHeader + 0x48, static_cast<uint32_t>(compressed.size()));
    cases.push_back({"IT compressed sample starting at the end", compressed, false});
    // Data that is no module we know is left to libopenmpt.
    cases.push_back({"no module", Bytes(2000, 0x55), true});
    return cases;
}

}  // namespace

TEST(ModuleCheck, CutModulesAreRefusedWholeOnesAccepted) {
    ASSERT_TRUE(std::filesystem::exists(kDebianModule)) << "scripts/install-deps.sh installs tecnoballz-data";
    for (const Case& c : Cases()) {
        EXPECT_EQ(ModuleDataComplete(c.data.data(), c.data.size()), c.complete) << c.what;
        if (c.what.find("no module") != std::string::npos || c.what.find("compressed") != std::string::npos) continue;
        Mixer mixer(kRate);
        Handle music = mixer.MusicLoad(c.data.data(), c.data.size(), 0);
        EXPECT_EQ(music != kNoHandle, c.complete) << c.what << " through the mixer";
    }
}

TEST(ModuleCheck, EveryModuleOfTheDebianPackageIsComplete) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDebianModuleFolder)) {
        if (entry.path().extension() != ".mod") continue;
        Bytes data = soundtest::ReadFile(entry.path().string());
        EXPECT_TRUE(ModuleDataComplete(data.data(), data.size())) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ModuleCheck, TheEngineGivesNoHandleAndTheErrorForACutModule) {
    SoundSystem::SetDeviceFactory([] { return std::make_unique<PullAudioDevice>(); });
    platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    auto* engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
    ASSERT_NE(engine, nullptr);
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 64);
    engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 64);
    engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    engine->System_SetStateString(ENGINE_LOGFILE, L"sound_module_check.log");
    ASSERT_TRUE(engine->System_Initiate());

    Bytes mod = soundtest::MakeMod(2);
    Bytes cut = Cut(mod, mod.size() - 1);
    EXPECT_EQ(engine->Music_Load(cut.data(), static_cast<uint32_t>(cut.size())), 0u);
    EXPECT_EQ(std::wstring(engine->System_GetErrorMessage()), L"Can't load music");
    MusicHandle whole = engine->Music_Load(mod.data(), static_cast<uint32_t>(mod.size()));
    EXPECT_NE(whole, 0u);
    engine->Music_Free(whole);

    engine->System_Shutdown();
    engine->Release();
    SoundSystem::SetDeviceFactory(nullptr);
    platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
}
