// synth.h — small building blocks for synthesised sound, shared by the effect
// synthesiser and the music composer: oscillators, envelopes, filters, noise.
#pragma once

#include <cmath>
#include <vector>

#include "random.h"

namespace tools {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Samples = std::vector<float>;

// Sine of a phase in turns, from a table with linear interpolation: the
// synthesisers call it hundreds of millions of times per content build.
constexpr int kSineTableSize = 4096;
inline const std::vector<double> kSineTable = [] {
    std::vector<double> table(kSineTableSize + 1);
    for (int i = 0; i <= kSineTableSize; ++i) table[i] = std::sin(kTwoPi * i / kSineTableSize);
    return table;
}();
inline double Sine(double phase) {
    const double x = (phase - std::floor(phase)) * kSineTableSize;
    const int i = static_cast<int>(x);
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * (x - i);
}
inline double Triangle(double phase) {
    double f = phase - std::floor(phase);
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
}
// A square with softened edges (fewer harsh harmonics).
inline double SoftSquare(double phase) { return std::tanh(4.0 * Sine(phase)); }
inline double Saw(double phase) { return 2 * (phase - std::floor(phase)) - 1; }

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack then exponential decay; t in seconds.
inline double Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Linear attack, hold at 1, linear release ending at `length`.
inline double Gate(double t, double attack, double release, double length) {
    if (t < 0 || t > length) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
    return std::min(a, r);
}

// One-pole low-pass filter.
class LowPass {
public:
    void SetCutoff(double hz) { coefficient_ = 1 - std::exp(-kTwoPi * hz / kSampleRate); }
    double operator()(double x) { return state_ += coefficient_ * (x - state_); }

private:
    double coefficient_ = 1;
    double state_ = 0;
};

// State-variable filter (Chamberlin): band-pass and low-pass outputs.
class StateVariableFilter {
public:
    void Set(double hz, double q) {
        f_ = 2 * std::sin(M_PI * std::min(hz, kSampleRate / 6.0) / kSampleRate);
        damping_ = 1 / q;
    }
    double BandPass(double x) {
        Step(x);
        return band_;
    }
    double LowPassOut(double x) {
        Step(x);
        return low_;
    }

private:
    void Step(double x) {
        low_ += f_ * band_;
        double high = x - low_ - damping_ * band_;
        band_ += f_ * high;
    }
    double f_ = 0.1, damping_ = 1, low_ = 0, band_ = 0;
};

// White noise in -1..1 from a seeded generator.
class Noise {
public:
    explicit Noise(uint64_t seed) : random_(seed) {}
    double operator()() { return random_.Range(-1, 1); }

private:
    Random random_;
};

// Mixes `source` into `target` starting at sample `offset`, growing the target.
inline void MixInto(Samples& target, const Samples& source, size_t offset, double gain) {
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(source[i] * gain);
}

// Scales so the loudest sample reaches `peak`.
inline void Normalise(Samples& samples, double peak) {
    double loudest = 0;
    for (float s : samples) loudest = std::max(loudest, static_cast<double>(std::fabs(s)));
    if (loudest <= 0) return;
    for (float& s : samples) s = static_cast<float>(s * peak / loudest);
}

// Short fades at both ends, so a sound never starts or stops with a click.
inline void SoftEdges(Samples& samples, double seconds) {
    size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / n;
        samples[i] = static_cast<float>(samples[i] * g);
        samples[samples.size() - 1 - i] = static_cast<float>(samples[samples.size() - 1 - i] * g);
    }
}

}  // namespace tools
