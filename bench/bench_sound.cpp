// bench_sound.cpp — the mixer's cost: CPU time to mix one second of 44.1 kHz
// stereo with what a busy level plays at once: ten effect channels (mono and
// stereo, at their own rates and pitched, panned), one Ogg Vorbis music
// stream decoded as it plays, and the ambient channel. The target is below 2%
// of one core; "core_percent" reports it directly.
#include "platform/audio/mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace platform::audio;

namespace {

constexpr int kRate = 44100;

std::vector<uint8_t> SineWav(int rate, int channels, double seconds, double frequency) {
    int frames = static_cast<int>(rate * seconds);
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(36 + frames * channels * 2, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4); put(1, 2); put(channels, 2); put(rate, 4); put(rate * channels * 2, 4); put(channels * 2, 2); put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(frames * channels * 2, 4);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * frequency * (c + 1) * i / rate))), 2);
    return b;
}

// Ten seconds of music-like Ogg Vorbis made by sox and oggenc (both installed
// by scripts/install-deps.sh).
std::vector<uint8_t> MusicOgg() {
    // A scratch file in the temporary folder, removed once read.
    const std::string path = (std::filesystem::temp_directory_path() / "furrowly_bench_music.ogg").string();
    std::string command = "sox -n -r 44100 -c 2 -b 16 -t wav - synth 10 pluck C3 pluck E3 pluck G3 2>/dev/null | "
                          "oggenc -Q -q 4 -o " + path + " - 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// The busy level's sounds, all playing. False when the music cannot be made.
struct BusyLevel {
    std::vector<std::vector<uint8_t>> effects;
    std::vector<uint8_t> ambient;
    std::vector<uint8_t> music;
};

bool StartBusyLevel(Mixer& mixer, BusyLevel& level) {
    std::vector<std::vector<uint8_t>>& effects = level.effects;
    for (int i = 0; i < 10; ++i)
        effects.push_back(SineWav(i % 2 ? 22050 : 44100, i % 3 ? 1 : 2, 1.5, 200.0 + 70 * i));
    std::vector<uint8_t>& ambient = level.ambient = SineWav(22050, 1, 4.0, 330.0);
    std::vector<uint8_t>& music = level.music = MusicOgg();
    if (music.empty()) return false;

    for (size_t i = 0; i < effects.size(); ++i) {
        Handle sample = mixer.SampleLoad(effects[i].data(), effects[i].size(), 4, kFlagLoop | kFlagOverrideByVolume);
        Handle channel = mixer.SampleGetChannel(sample);
        SampleInfo info;
        mixer.SampleGetInfo(sample, &info);
        mixer.ChannelSetAttributes(channel, static_cast<int>(info.freq * (0.8 + 0.05 * i)), 70, static_cast<int>(i) * 20 - 90);
        mixer.ChannelPlay(channel, true);
    }
    Handle ambientSample = mixer.SampleLoad(ambient.data(), ambient.size(), 1, kFlagLoop);
    mixer.ChannelPlay(mixer.SampleGetChannel(ambientSample), true);
    Handle stream = mixer.StreamCreate(music.data(), music.size(), kFlagLoop);
    mixer.ChannelPlay(stream, true);
    return true;
}

void BM_MixOneSecond(benchmark::State& state) {
    Mixer mixer(kRate);
    BusyLevel level;
    if (!StartBusyLevel(mixer, level)) {
        state.SkipWithError("sox and oggenc are needed to make the music stream");
        return;
    }
    std::vector<float> second(static_cast<size_t>(kRate) * 2);
    std::clock_t start = std::clock();
    for (auto _ : state) {
        mixer.Render(second.data(), kRate);
        benchmark::DoNotOptimize(second.data());
    }
    // CPU seconds per second of audio, as a percentage of one core.
    double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["core_percent"] = 100.0 * cpuSeconds / static_cast<double>(state.iterations());
}

// One block of the same mix: the longest the engine thread can wait for the
// mixer's lock while the device thread mixes.
void BM_MixOneBlock(benchmark::State& state) {
    Mixer mixer(kRate);
    BusyLevel level;
    if (!StartBusyLevel(mixer, level)) {
        state.SkipWithError("sox and oggenc are needed to make the music stream");
        return;
    }
    std::vector<float> block(static_cast<size_t>(Mixer::kBlockFrames) * 2);
    for (auto _ : state) {
        mixer.Render(block.data(), Mixer::kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
}

}  // namespace

BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixOneBlock)->Unit(benchmark::kMicrosecond);
