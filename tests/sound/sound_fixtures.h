// sound_fixtures.h — sound data for the tests: exact WAVs and small tracker
// modules built in memory, files made by the standard tools (sox, oggenc),
// and measurements of rendered audio.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soundtest {

using Bytes = std::vector<uint8_t>;

// A 16-bit PCM WAV whose value for frame i, channel c is value(i, c).
Bytes MakeWav16(int rate, int channels, int frames, const std::function<int16_t(int, int)>& value);

// A ProTracker MOD (4 channels, "M.K.") with `orders` orders, each playing
// its own 64-row pattern; channel 0 starts a looping square-wave sample on
// row 0 of every pattern. Speed 1 at 125 BPM: a row lasts 0.02 s.
Bytes MakeMod(int orders);

// The folder the tests write their generated files to (created on demand).
std::string FixtureFolder();
// Runs a shell command; true when it exits with 0.
bool Run(const std::string& command);
Bytes ReadFile(const std::string& path);

// A sine tone of `seconds` made by sox, written as `name` in the fixture
// folder with sox's options (for example "-b 8 -c 1 -r 11025"). Empty path on failure.
std::string SoxTone(const std::string& name, const std::string& options, double frequency, double seconds);
// The same tone encoded as Ogg Vorbis by oggenc.
std::string OggTone(const std::string& name, int rate, int channels, double frequency, double seconds);

// Power of one frequency in a run of mono values (Goertzel), normalised so a
// full-scale sine gives about 0.25.
double TonePower(const float* values, size_t count, size_t stride, int rate, double frequency);
// Root mean square of every `stride`-th value.
double Rms(const float* values, size_t count, size_t stride);

}  // namespace soundtest
