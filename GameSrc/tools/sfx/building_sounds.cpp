#include "building_sounds.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "audio_out.h"
#include "tool_error.h"
#include "sound_kit.h"

using namespace tools;

namespace sfx {

namespace {

constexpr double kLoopSeconds = 3.0;
constexpr double kOverlap = 0.25;  // how much longer a steady texture is made, to fade its end into its start
// Work sounds are low and soft, quiet beyond a few hundred pixels: half the
// sample rate and the encoder's low quality keep each file at a few kilobytes.
constexpr int kRateDivider = 2;
constexpr float kOggQuality = 0.0f;
constexpr double kPeak = 0.7;
constexpr unsigned kMostThreads = 4;

double Frac(double x) { return x - std::floor(x); }

size_t LoopLength() { return static_cast<size_t>(kLoopSeconds * kSampleRate); }

// Adds `part` at `seconds` into the loop, wrapping past its end to its start.
void Wrap(Samples& loop, const Samples& part, double seconds, double gain) {
    const size_t start = static_cast<size_t>(seconds * kSampleRate) % loop.size();
    for (size_t i = 0; i < part.size(); ++i)
        loop[(start + i) % loop.size()] += static_cast<float>(part[i] * gain);
}

// Folds a texture made kOverlap seconds longer than the loop into it: the
// extra tail fades into the start, so the loop has no seam.
void Fold(Samples& loop, const Samples& longer, double gain) {
    const size_t n = loop.size(), overlap = longer.size() - n;
    for (size_t i = 0; i < n; ++i) {
        double v = longer[i];
        if (i < overlap) {
            const double t = static_cast<double>(i) / overlap;
            v = v * std::sqrt(t) + longer[n + i] * std::sqrt(1 - t);
        }
        loop[i] += static_cast<float>(v * gain);
    }
}

// Band-passed noise through the whole loop; centre and level are functions of
// the time in seconds (make them repeat with the loop).
void Texture(Samples& loop, double (*centre)(double), double (*level)(double), double q, uint64_t seed, double gain) {
    const double total = kLoopSeconds + kOverlap;
    Samples longer = ShapedNoise(
        total, [&](double x) { return centre(x * total); }, [&](double x) { return level(x * total); }, q, seed);
    longer.resize(static_cast<size_t>(total * kSampleRate), 0.0f);
    Fold(loop, longer, gain);
}

// Friction: a train of clicks ringing a wooden body, its rate and pitch gliding.
Samples Creak(double seconds, double fromHz, double toHz, double clicks, uint64_t seed) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    Noise noise(seed);
    StateVariableFilter body;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / n;
        if (i % 32 == 0) body.Set(fromHz + (toHz - fromHz) * x, 9);
        phase += clicks * (1.2 - 0.4 * x) / kSampleRate;
        const double impulse = phase >= 1 ? 1.0 + 0.3 * noise() : 0.02 * noise();
        phase -= std::floor(phase);
        out[i] = static_cast<float>(body.BandPass(impulse) * std::sin(M_PI * x));
    }
    return out;
}

// A vowel-like call: a buzzing voice through one formant (moo, cluck, baa).
Samples Call(double seconds, double fromHz, double toHz, double formantHz, double vibrato) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    StateVariableFilter formant;
    formant.Set(formantHz, 2.5);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / n, t = static_cast<double>(i) / kSampleRate;
        const double hz = (fromHz + (toHz - fromHz) * x) * (1 + vibrato * Sine(t * 6));
        phase += hz / kSampleRate;
        out[i] = static_cast<float>(formant.BandPass(Saw(phase)) * Gate(t, seconds * 0.15, seconds * 0.35, seconds));
    }
    return out;
}

Samples Knock(double hz, uint64_t seed) {
    Samples s = NoiseBurst(0.09, 2600, 0.0005, 0.014, seed);
    Put(s, Tone(hz, hz * 0.75, 0.12, Wave::kTriangle, 0.001, 0.03), 0, 0.8);
    return s;
}

Samples Blip(double fromHz, double toHz) { return Tone(fromHz, toHz, 0.06, Wave::kSine, 0.002, 0.015); }

// Events spread over the loop at seeded random times.
template <typename Make>
void Scatter(Samples& loop, int count, uint64_t seed, double gainLow, double gainHigh, Make make) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const double at = random.Range(0, kLoopSeconds);
        const double gain = random.Range(gainLow, gainHigh);
        Wrap(loop, make(random, i), at, gain);
    }
}

// ---- the trades --------------------------------------------------------------------

// Sails sweeping past and the wooden shaft creaking; a second gear at level 2, more at 3.
void MillCreak(Samples& loop, int level, uint64_t seed) {
    Texture(loop, [](double) { return 380.0; },
            [](double t) { return 0.35 + 0.65 * std::pow(std::sin(M_PI * t * 4 / kLoopSeconds), 2); }, 1.2, seed, 0.5);
    Wrap(loop, Creak(0.7, 380, 520, 38, seed + 1), 0.2, 0.9);
    Wrap(loop, Creak(0.6, 450, 360, 32, seed + 2), 1.7, 0.7);
    if (level >= 2)
        for (int i = 0; i < 4; ++i) Wrap(loop, Knock(140, seed + 3 + i), i * kLoopSeconds / 4 + 0.3, 0.5);
    if (level >= 3) Wrap(loop, Creak(0.5, 620, 700, 44, seed + 9), 2.4, 0.6);
}

// A screw press groaning and juice dripping into the vat.
void Press(Samples& loop, int level, uint64_t seed) {
    Wrap(loop, Creak(1.1, 240, 330, 26, seed), 0.1, 1.0);
    Wrap(loop, Creak(0.8, 300, 260, 24, seed + 1), 1.6, 0.7);
    Scatter(loop, 3 + 3 * level, seed + 2, 0.25, 0.45,
            [](Random& r, int) { return Blip(r.Range(900, 1300), r.Range(1600, 2200)); });
    if (level >= 2) Wrap(loop, Knock(110, seed + 3), 1.35, 0.6);
    if (level >= 3) Wrap(loop, Knock(95, seed + 4), 2.85, 0.6);
}

// A saw buzzing through wood in strokes, with a motor's hum underneath.
void Sawing(Samples& loop, int level, uint64_t seed) {
    const size_t n = loop.size();
    Noise noise(seed);
    LowPass tone;
    tone.SetCutoff(2400);
    const double strokes = 2 + level;  // cuts per loop
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cut = std::pow(std::sin(M_PI * Frac(t * strokes / kLoopSeconds)), 2);
        const double hz = 150 + 40 * cut;
        const double v = 0.5 * Saw(hz * t) + 0.3 * Saw(hz * 2.01 * t) + 0.5 * cut * noise();
        loop[i] += static_cast<float>(tone(v) * (0.25 + 0.75 * cut));
    }
    if (level >= 3)
        for (int i = 0; i < 3; ++i) Wrap(loop, Knock(180, seed + 1 + i), i * 1.0 + 0.5, 0.5);
}

// A pot simmering: a low rumble and bubbles rising and popping.
void Bubbling(Samples& loop, int level, uint64_t seed) {
    Texture(loop, [](double) { return 320.0; }, [](double) { return 1.0; }, 0.9, seed, 0.35);
    Scatter(loop, 8 + 6 * level, seed + 1, 0.3, 0.8,
            [](Random& r, int) { return Blip(r.Range(220, 420), r.Range(600, 1100)); });
    if (level >= 3) Texture(loop, [](double) { return 5200.0; }, [](double) { return 0.4; }, 1.0, seed + 2, 0.15);
}

// Hammer strokes on wood, a second hammer off the beat at level 2, an anvil's ring at 3.
void Hammering(Samples& loop, int level, uint64_t seed) {
    for (int i = 0; i < 4; ++i) Wrap(loop, Knock(300, seed + i), i * 0.75, 1.0);
    if (level >= 2)
        for (int i = 0; i < 3; ++i) Wrap(loop, Knock(420, seed + 10 + i), i * 1.0 + 0.4, 0.6);
    if (level >= 3) Wrap(loop, Bell(1180, 0.8, 0.8), 1.5, 0.25);
}

// A churn's plunger sloshing up and down, with a wooden knock at the bottom of each stroke.
void Churning(Samples& loop, int level, uint64_t seed) {
    const int strokes = 3 + level;
    Texture(loop, [](double t) { return 500 + 250 * std::sin(2 * M_PI * t * 2 / kLoopSeconds); },
            [](double t) { return std::pow(std::sin(M_PI * t * 5 / kLoopSeconds), 2); }, 1.4, seed, 0.8);
    for (int i = 0; i < strokes; ++i) Wrap(loop, Knock(160, seed + 1 + i), i * kLoopSeconds / strokes, 0.5);
}

// An oven's fire: a soft roar and crackling, the baker's tray knocking now and then.
void Oven(Samples& loop, int level, uint64_t seed) {
    Texture(loop, [](double) { return 260.0; }, [](double) { return 1.0; }, 0.8, seed, 0.5);
    Scatter(loop, 14 + 10 * level, seed + 1, 0.2, 0.7, [](Random& r, int i) {
        return NoiseBurst(0.02, r.Range(3500, 7000), 0.0003, 0.003, 100 + i);
    });
    if (level >= 2) Wrap(loop, Knock(520, seed + 2), 1.2, 0.35);
    if (level >= 3) Wrap(loop, Bell(1760, 0.5, 0.6), 2.6, 0.15);
}

// Machinery: steam hissing in puffs over a chugging engine.
void SteamWorks(Samples& loop, int level, uint64_t seed) {
    const int chugs = 4 + 2 * level;
    for (int i = 0; i < chugs; ++i) Wrap(loop, Tone(85, 60, 0.2, Wave::kSine, 0.003, 0.06), i * kLoopSeconds / chugs, 0.9);
    Texture(loop, [](double) { return 4800.0; },
            [](double t) { return std::pow(std::max(0.0, std::sin(2 * M_PI * t * 2 / kLoopSeconds)), 4); }, 0.9,
            seed, 0.5);
    if (level >= 2)
        for (int i = 0; i < 2; ++i) Wrap(loop, Knock(240, seed + 1 + i), i * 1.5 + 0.7, 0.4);
    if (level >= 3) Wrap(loop, Creak(0.5, 700, 800, 50, seed + 5), 2.2, 0.5);
}

// Kernels popping over a sizzle.
void Popping(Samples& loop, int level, uint64_t seed) {
    Texture(loop, [](double) { return 6000.0; }, [](double) { return 1.0; }, 1.0, seed, 0.12);
    Scatter(loop, 10 + 8 * level, seed + 1, 0.4, 1.0, [](Random& r, int i) {
        Samples pop = NoiseBurst(0.03, r.Range(2000, 4000), 0.0005, 0.006, 200 + i);
        Put(pop, Tone(r.Range(500, 800), 250, 0.03, Wave::kSine, 0.0005, 0.008), 0, 0.6);
        return pop;
    });
}

// A busy counter: a kettle's soft steam, cups clinking, the door bell now and then.
void Shop(Samples& loop, int level, uint64_t seed) {
    Texture(loop, [](double) { return 3200.0; },
            [](double t) { return 0.3 + 0.7 * std::pow(std::sin(M_PI * t / kLoopSeconds), 2); }, 1.2, seed, 0.25);
    Scatter(loop, 2 + 2 * level, seed + 1, 0.25, 0.45,
            [](Random& r, int) { return Bell(r.Range(2300, 3100), 0.25, 0.4); });
    Wrap(loop, Bell(1568, 0.9, 1.2), 0.4, 0.3);
    if (level >= 3) Wrap(loop, Bell(1976, 0.9, 1.2), 0.55, 0.25);
}

// A loom: the beater's clack, the shuttle's swish, a treadle's thump.
void Loom(Samples& loop, int level, uint64_t seed) {
    const int beats = 4 + (level >= 3 ? 2 : 0);
    for (int i = 0; i < beats; ++i) {
        const double at = i * kLoopSeconds / beats;
        Samples clack = Tone(900, 820, 0.05, Wave::kTriangle, 0.0005, 0.012);
        Put(clack, NoiseBurst(0.04, 4000, 0.0005, 0.006, seed + i), 0, 0.6);
        Wrap(loop, clack, at, 0.8);
        Wrap(loop, ShapedNoise(
                       0.25, [](double x) { return 1500 + 2500 * x; }, [](double x) { return std::sin(M_PI * x); }, 2,
                       seed + 20 + i),
             at + 0.12, 0.35);
    }
    if (level >= 2)
        for (int i = 0; i < 2; ++i) Wrap(loop, Knock(120, seed + 40 + i), i * 1.5 + 0.35, 0.5);
}

// Pitchforks swishing through hay and the hoist's rope creaking.
void Rustle(Samples& loop, int level, uint64_t seed) {
    const int swishes = 2 + level;
    for (int i = 0; i < swishes; ++i)
        Wrap(loop, ShapedNoise(
                       0.35, [](double x) { return 2500 - 1200 * x; }, [](double x) { return std::sin(M_PI * x); },
                       1.1, seed + i),
             i * kLoopSeconds / swishes, 0.8);
    Wrap(loop, Creak(0.6, 300, 380, 30, seed + 10), 1.1, 0.6);
    if (level >= 3) Wrap(loop, Knock(130, seed + 11), 2.4, 0.5);
}

// Stall animals with a bell: a cow's moo and her bell (two cows at level 2, a third at 3).
void Cows(Samples& loop, int level, uint64_t seed) {
    Wrap(loop, Call(1.2, 125, 98, 620, 0.01), 0.2, 1.0);
    Scatter(loop, 3, seed, 0.2, 0.35, [](Random& r, int) { return Bell(r.Range(780, 860), 0.35, 2.5); });
    if (level >= 2) Wrap(loop, Call(0.9, 108, 90, 560, 0.012), 1.7, 0.7);
    if (level >= 3) Bubbling(loop, 1, seed + 5);  // milk foaming into the pails
}

void Hens(Samples& loop, int level, uint64_t seed) {
    Scatter(loop, 4 + 3 * level, seed, 0.5, 1.0, [](Random& r, int) {
        const double hz = r.Range(480, 620);
        return Call(0.07, hz * 1.2, hz, 1100, 0.0);
    });
    Wrap(loop, Call(0.35, 520, 700, 1200, 0.02), 1.5, 0.7);  // the drawn-out cackle of a laid egg
}

void Sheep(Samples& loop, int level, uint64_t seed) {
    Wrap(loop, Call(0.7, 265, 245, 820, 0.07), 0.3, 1.0);
    if (level >= 2) Wrap(loop, Call(0.6, 300, 285, 900, 0.08), 1.6, 0.7);
    if (level >= 3) Wrap(loop, Call(0.5, 230, 215, 760, 0.06), 2.3, 0.6);
    Scatter(loop, 2, seed, 0.2, 0.3, [](Random& r, int) { return Bell(r.Range(1050, 1200), 0.3, 2.0); });
}

// Halves the sample rate: a two-tap average, then every second sample.
Samples HalfRate(const Samples& in) {
    Samples out(in.size() / kRateDivider);
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (in[2 * i] + in[2 * i + 1]);
    return out;
}

}  // namespace

const std::vector<BuildingVoice>& BuildingVoices() {
    static const std::vector<BuildingVoice> voices = {
        {"mill", Trade::kMillCreak},        {"bakery", Trade::kOven},            {"popcornStand", Trade::kPopping},
        {"perfumery", Trade::kBubbling},    {"winery", Trade::kPress},           {"florist", Trade::kShop},
        {"teaHouse", Trade::kShop},         {"diner", Trade::kOven},             {"dairy", Trade::kChurning},
        {"oilPress", Trade::kPress},        {"henhouse", Trade::kHens},          {"pastryShop", Trade::kOven},
        {"cannery", Trade::kSteamWorks},    {"roastery", Trade::kSteamWorks},    {"tacoStand", Trade::kOven},
        {"sugarMill", Trade::kPress},       {"spiceMill", Trade::kMillCreak},    {"tortillaBakery", Trade::kOven},
        {"candyShop", Trade::kBubbling},    {"ropeWorks", Trade::kMillCreak},    {"agavePress", Trade::kPress},
        {"sawmill", Trade::kSaw},           {"hayBarn", Trade::kRustle},         {"weavingMill", Trade::kLoom},
        {"toyWorkshop", Trade::kHammering}, {"tailor", Trade::kLoom},            {"carpenter", Trade::kHammering},
        {"cafe", Trade::kShop},             {"jamKitchen", Trade::kBubbling},    {"chocolateFactory", Trade::kSteamWorks},
        {"confectioner", Trade::kBubbling}, {"cowshed", Trade::kCows},           {"sheepFarm", Trade::kSheep},
    };
    return voices;
}

Samples WorkSound(Trade trade, int level, uint64_t seed) {
    Samples loop(LoopLength(), 0.0f);
    level = std::clamp(level, 1, kBuildingLevels);
    switch (trade) {
        case Trade::kMillCreak: MillCreak(loop, level, seed); break;
        case Trade::kPress: Press(loop, level, seed); break;
        case Trade::kSaw: Sawing(loop, level, seed); break;
        case Trade::kBubbling: Bubbling(loop, level, seed); break;
        case Trade::kHammering: Hammering(loop, level, seed); break;
        case Trade::kChurning: Churning(loop, level, seed); break;
        case Trade::kOven: Oven(loop, level, seed); break;
        case Trade::kSteamWorks: SteamWorks(loop, level, seed); break;
        case Trade::kPopping: Popping(loop, level, seed); break;
        case Trade::kShop: Shop(loop, level, seed); break;
        case Trade::kLoom: Loom(loop, level, seed); break;
        case Trade::kRustle: Rustle(loop, level, seed); break;
        case Trade::kCows: Cows(loop, level, seed); break;
        case Trade::kHens: Hens(loop, level, seed); break;
        case Trade::kSheep: Sheep(loop, level, seed); break;
    }
    Normalise(loop, kPeak);
    return loop;
}

// The types are synthesised in parallel: every sound is independent.
void WriteBuildingSounds(const std::string& soundsFolder) {
    const std::vector<BuildingVoice>& voices = BuildingVoices();
    PrepareOutput(soundsFolder + "/build/" + voices.front().name + "/");
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < voices.size(); i = next++) {
            const BuildingVoice& voice = voices[i];
            for (int level = 1; level <= kBuildingLevels; ++level) {
                const Samples loop = WorkSound(voice.trade, level, 1000 + i * 10 + level);
                const std::string file =
                    soundsFolder + "/build/" + voice.name + "/" + voice.name + std::to_string(level) + ".ogg";
                WriteOgg(file, HalfRate(loop), kSampleRate / kRateDivider, 1, kOggQuality);
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace sfx
