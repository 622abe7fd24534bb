// sound_fixtures.cpp — builders, tool runs and measurements for the sound tests.
#include "sound_fixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace soundtest {

namespace {

// Builds sound data for tests in two ways and measures rendered samples. WAV and MOD images are
// assembled byte by byte in memory from the small writers below, so their contents are exact. Tone
// files come from command-line tools started through a shell, and a failed tool shows up as an
// empty path. The measurements read floats at a stride, so one channel can be picked out of
// interleaved audio.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
// MOD headers store words high byte first, the reverse of the WAV writers.
void PutBigEndian16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

}  // namespace

Bytes MakeWav16(int rate, int channels, int frames, const std::function<int16_t(int, int)>& value) {
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field: 100 stereo frames give 400 data
    // bytes and 436 here, in a 444-byte file.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint32_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    // Channels interleave within each frame, and negative values keep their two's complement bits:
    // -2 is stored as FE FF.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) Put16(b, static_cast<uint16_t>(value(i, c)));
    return b;
}

Bytes MakeMod(int orders) {
    constexpr int kHeaderBytes = 1084;
    constexpr int kSampleBytes = 64;  // a short looping square wave
    Bytes b(kHeaderBytes, 0);
    std::snprintf(reinterpret_cast<char*>(b.data()), 20, "furrowly test");
    uint8_t* sample = b.data() + 20;  // sample 1
    std::snprintf(reinterpret_cast<char*>(sample), 22, "square");
    PutBigEndian16(sample + 22, kSampleBytes / 2);  // length in words
    sample[24] = 0;                                // finetune
    sample[25] = 64;                               // volume
    PutBigEndian16(sample + 26, 0);                // loop start
    PutBigEndian16(sample + 28, kSampleBytes / 2);  // loop length
    b[950] = static_cast<uint8_t>(orders);
    b[951] = 127;
    // Order i plays pattern i, so the loop below must append exactly as many patterns. The table
    // has 128 entries before the tag at 1080, which caps orders at 128.
    for (int i = 0; i < orders; ++i) b[952 + i] = static_cast<uint8_t>(i);
    b[1080] = 'M'; b[1081] = '.'; b[1082] = 'K'; b[1083] = '.';
    for (int p = 0; p < orders; ++p) {
        // 64 rows of 4 channels with 4 bytes per cell, so a row spans 16 bytes and channel 1
        // starts at byte 4.
        Bytes pattern(64 * 4 * 4, 0);
        const uint16_t period = 428;  // C-3
        pattern[0] = static_cast<uint8_t>(period >> 8);  // sample 1: high nibble 0
        pattern[1] = static_cast<uint8_t>(period & 0xFF);
        pattern[2] = 0x10;  // sample 1, no effect
        for (int row = 0; row < 64; ++row) {
            pattern[static_cast<size_t>(row * 16 + 6)] = 0x0F;  // channel 1: speed 1 (a row every 0.02 s)
            pattern[static_cast<size_t>(row * 16 + 7)] = 0x01;
        }
        b.insert(b.end(), pattern.begin(), pattern.end());
    }
    // Samples are signed 8-bit: 32 bytes at +96, then 32 at -96. They must follow the last
    // pattern.
    for (int i = 0; i < kSampleBytes; ++i) b.push_back(i < kSampleBytes / 2 ? 0x60 : 0xA0);
    return b;
}

std::string FixtureFolder() {
    std::filesystem::path folder = std::filesystem::current_path() / "sound_fixtures";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A tool that isn't installed also gives false, as the shell then exits nonzero.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A file that can't be opened reads as empty.
Bytes ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The options go in unquoted so the shell splits them, while the path sits in single quotes, so
// name must not contain one.
std::string SoxTone(const std::string& name, const std::string& options, double frequency, double seconds) {
    std::string path = FixtureFolder() + "/" + name;
    std::string command = "sox -n " + options + " '" + path + "' synth " + std::to_string(seconds) + " sine " +
                          std::to_string(frequency) + " vol 0.5";
    return Run(command) ? path : std::string();
}

// The intermediate WAV stays in the folder: "a.ogg" leaves "a.ogg.wav" beside it.
std::string OggTone(const std::string& name, int rate, int channels, double frequency, double seconds) {
    std::string wav = SoxTone(name + ".wav", "-b 16 -c " + std::to_string(channels) + " -r " + std::to_string(rate),
                              frequency, seconds);
    if (wav.empty()) return {};
    std::string path = FixtureFolder() + "/" + name;
    return Run("oggenc -Q -q 4 -o '" + path + "' '" + wav + "'") ? path : std::string();
}

double TonePower(const float* values, size_t count, size_t stride, int rate, double frequency) {
    double w = 2.0 * M_PI * frequency / rate;
    double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < count; ++i) {
        double s = values[i * stride] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Squared magnitude from the last two states alone. It grows with count squared, hence the
    // division below: amplitude 0.5 gives about 0.0625. count must be above zero.
    double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return power / (static_cast<double>(count) * count);
}

double Rms(const float* values, size_t count, size_t stride) {
    if (count == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(values[i * stride]) * values[i * stride];
    return std::sqrt(sum / count);
}

}  // namespace soundtest
