/*
 * Turns oscillators, noise and filters into ready-made building blocks with their envelope
 * applied, and mixes them by time. The generators work out a sample count from the length in
 * seconds, fill a new buffer and soften its edges to avoid clicks. Phases are counted in whole
 * cycles, not radians.
 */
#include "sound_kit.h"

using namespace tools;

namespace sfx {

static double WaveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::kSine: return Sine(phase);
        case Wave::kTriangle: return Triangle(phase);
        case Wave::kSoftSquare: return SoftSquare(phase);
        case Wave::kSaw: return Saw(phase);
    }
    return 0;
}

Samples Tone(double fromHz, double toHz, double seconds, Wave wave, double attack, double decay) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Equal times give equal pitch ratios: 1800 to 1100 Hz passes about 1407 Hz halfway. Both
        // frequencies must be above zero, because of the division and the power.
        double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        phase += hz / kSampleRate;
        out[i] = static_cast<float>(WaveAt(wave, phase) * Pluck(t, attack, decay));
    }
    SoftEdges(out, 0.003);
    return out;
}

Samples Bell(double hz, double seconds, double brightness) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double index = brightness * std::exp(-t * 6);
        // Dividing by kTwoPi turns the modulation depth from radians into cycles. The 3.5 ratio is
        // not a whole number, which gives the metallic overtones, and they fade as `index`
        // shrinks.
        double v = Sine(hz * t + index * Sine(hz * 3.5 * t) / kTwoPi);
        v += 0.3 * Sine(hz * 2.01 * t) * std::exp(-t * 8);
        out[i] = static_cast<float>(v * Pluck(t, 0.002, seconds * 0.3));
    }
    SoftEdges(out, 0.003);
    return out;
}

Samples NoiseBurst(double seconds, double cutoffHz, double attack, double decay, uint64_t seed) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    Noise noise(seed);
    LowPass filter;
    filter.SetCutoff(cutoffHz);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        out[i] = static_cast<float>(filter(noise()) * Pluck(t, attack, decay));
    }
    SoftEdges(out, 0.003);
    return out;
}

Samples ShapedNoise(double seconds, const std::function<double(double)>& centreHz,
                    const std::function<double(double)>& level, double q, uint64_t seed) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    Noise noise(seed);
    StateVariableFilter filter;
    for (size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / n;
        // Retuning every 32 samples saves work and is still smooth to the ear; i = 0 is included,
        // so the filter is set before its first use.
        if (i % 32 == 0) filter.Set(centreHz(x), q);
        out[i] = static_cast<float>(filter.BandPass(noise()) * level(x));
    }
    SoftEdges(out, 0.01);
    return out;
}

// The start time must not be negative, as it is converted to an unsigned sample index.
void Put(Samples& target, const Samples& part, double seconds, double gain) {
    MixInto(target, part, static_cast<size_t>(seconds * kSampleRate), gain);
}

}  // namespace sfx
