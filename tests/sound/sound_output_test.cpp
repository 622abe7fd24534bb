// sound_output_test.cpp — the whole path to a real SDL output: the engine
// starts SDL's disk audio driver, which writes what the mixer makes to a
// file, and the file must hold the effect and the stream that were played.
// Run by hand with FURROWLY_AUDIBLE=1 (and no SDL_AUDIODRIVER) the same test
// plays through the sound card instead.
#include "engine/engine_impl.h"
#include "platform/audio/sound_system.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "platform/text.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kEffectTone = 1000.0;
constexpr double kStreamTone = 440.0;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadOld_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

std::wstring EngineName(const std::string& path) {
    return platform::EnginePath(std::filesystem::relative(path, std::filesystem::current_path()).string());
}

// The strongest power of a tone in any window of the left side.
double PeakTonePower(const std::vector<float>& stereo, double frequency) {
    constexpr size_t kWindow = 2048;
    double peak = 0;
    size_t frames = stereo.size() / 2;
    for (size_t start = 0; start + kWindow <= frames; start += kWindow / 2)
        peak = std::max(peak, soundtest::TonePower(stereo.data() + 2 * start, kWindow, 2, kRate, frequency));
    return peak;
}

}  // namespace

TEST(SoundOutput, TheSdlDiskDriverRecordsThePlayedEffectAndStream) {
    const bool audible = std::getenv("FURROWLY_AUDIBLE") != nullptr;
    const std::string recording = soundtest::FixtureFolder() + "/disk_output.raw";
    std::filesystem::remove(recording);
    std::optional<ScopedEnv> driver, file, delay;
    if (!audible) {
        driver.emplace("SDL_AUDIODRIVER", "disk");
        file.emplace("SDL_DISKAUDIOFILE", recording);
        delay.emplace("SDL_DISKAUDIODELAY", "5");  // ms per buffer: faster than real time
    }

    std::string effectFile = soundtest::SoxTone("disk_effect.wav", "-b 16 -c 1 -r 22050", kEffectTone, 0.3);
    std::string streamFile = soundtest::OggTone("disk_stream.ogg", 44100, 2, kStreamTone, 0.6);
    ASSERT_FALSE(effectFile.empty());
    ASSERT_FALSE(streamFile.empty());

    platform::audio::SoundSystem::SetDeviceFactory(nullptr);  // the real SDL output
    platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    auto* engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 64);
    engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 64);
    engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    ASSERT_TRUE(engine->System_Initiate());
    EXPECT_FALSE(engine->System_IsSoundDisabled());

    EffectHandle effect = engine->Effect_Load(EngineName(effectFile).c_str(), 0);
    StreamHandle stream = engine->Stream_Load(EngineName(streamFile).c_str(), 0);
    ASSERT_NE(effect, 0u);
    ASSERT_NE(stream, 0u);
    ChannelHandle effectChannel = engine->Effect_PlayEx(effect, 100, 0, 1.0f, false);
    engine->Stream_Play(stream, false, 100);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((engine->Channel_IsPlaying(effectChannel) || engine->Channel_IsPlaying(stream)) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(engine->Channel_IsPlaying(stream)) << "the stream played to its end";
    engine->System_Shutdown();
    engine->Release();
    platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    if (audible) return;

    // The disk driver writes the device's format: 32-bit float stereo.
    soundtest::Bytes bytes = soundtest::ReadFile(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    ASSERT_GT(samples.size(), static_cast<size_t>(kRate) * 2 * 6 / 10) << "at least the stream's length was written";
    EXPECT_GT(PeakTonePower(samples, kEffectTone), 0.01) << "the effect is in the recording";
    EXPECT_GT(PeakTonePower(samples, kStreamTone), 0.01) << "the stream is in the recording";
    EXPECT_LT(PeakTonePower(samples, 2500.0), 0.001) << "and nothing that was not played";
}
