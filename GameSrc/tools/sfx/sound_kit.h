// sound_kit.h — the sounds the effects are built from: tones with pitch sweeps,
// bells, filtered noise bursts, and mixing them in time.
#pragma once

#include <functional>

#include "synth.h"

namespace sfx {

using tools::Samples;

enum class Wave { kSine, kTriangle, kSoftSquare, kSaw };

// A tone gliding from one frequency to another (exponentially) under a pluck envelope.
Samples Tone(double fromHz, double toHz, double seconds, Wave wave, double attack, double decay);
// A bell or chime: frequency-modulated sine with a falling brightness.
Samples Bell(double hz, double seconds, double brightness);
// Low-passed noise under a pluck envelope.
Samples NoiseBurst(double seconds, double cutoffHz, double attack, double decay, uint64_t seed);
// Band-passed noise whose centre and level follow functions of time (0..1 of the length).
Samples ShapedNoise(double seconds, const std::function<double(double)>& centreHz,
                    const std::function<double(double)>& level, double q, uint64_t seed);

// Places `part` at `seconds` into `target` with a gain.
void Put(Samples& target, const Samples& part, double seconds, double gain);

}  // namespace sfx
