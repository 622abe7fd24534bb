/*
 * Builds short sounds purely by calculation and lists them in a table of output name, format flag
 * and recipe function. A recipe layers tones, bells and noise into one buffer with Put, which
 * takes a start time in seconds and a gain; every recipe in the table then ends in Finish, which
 * sets the level. Helpers such as EngineSound, Rotor, Chirps and Wind return raw samples for the
 * recipes to finish. Rain and Construction run MakeLoop before Finish, so the level is set on the
 * joined sound. Noise seeds are written into the recipes, and the noise layers of one sound get
 * different ones.
 */
#include "effects.h"

#include "sound_kit.h"

using namespace tools;

namespace sfx {

namespace {

// Cross-fades the last `overlap` seconds into the start, so the sound loops without a seam.
Samples MakeLoop(Samples s, double overlap) {
    // The buffer must be at least `overlap` long, since `keep` is unsigned and would wrap round
    // instead of going below zero. A 4.5 s buffer with a 0.5 s overlap comes out 4 s long.
    size_t n = static_cast<size_t>(overlap * kSampleRate);
    size_t keep = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        // The squares of the two weights add up to 1, so two unrelated stretches of noise keep an
        // even loudness through the fade. At i = 0 the result is exactly s[keep], the sample that
        // used to follow the new last one, s[keep - 1], so the jump back to the start carries
        // straight on.
        s[i] = static_cast<float>(s[i] * std::sqrt(t) + s[keep + i] * std::sqrt(1 - t));
    }
    s.resize(keep);
    return s;
}

// Gains given to Put only balance the layers inside one sound; `peak` decides how loud that sound
// is beside the others, for example 0.35 for ButtonSelect against 0.85 for thunder.
Samples Finish(Samples s, double peak = 0.8) {
    Normalise(s, peak);
    return s;
}

// ---- interface and farm effects --------------------------------------------------

Samples ButtonClick() {
    Samples s;
    Put(s, Tone(1800, 1100, 0.05, Wave::kSine, 0.001, 0.012), 0, 1.0);
    Put(s, NoiseBurst(0.02, 6000, 0.0005, 0.004, 1), 0, 0.4);
    return Finish(s, 0.6);
}

Samples ButtonSelect() {
    Samples s;
    Put(s, Tone(880, 1040, 0.09, Wave::kTriangle, 0.005, 0.03), 0, 1.0);
    return Finish(s, 0.35);
}

Samples SeedOnGround() {
    Samples s;
    Put(s, Tone(200, 90, 0.22, Wave::kSine, 0.002, 0.06), 0, 1.0);
    Put(s, NoiseBurst(0.2, 1400, 0.001, 0.04, 2), 0, 0.6);
    return Finish(s, 0.7);
}

Samples ReturnProduct() {
    Samples s;
    Put(s, Tone(660, 640, 0.1, Wave::kTriangle, 0.003, 0.04), 0, 1.0);
    Put(s, Tone(440, 430, 0.14, Wave::kTriangle, 0.003, 0.05), 0.07, 1.0);
    return Finish(s, 0.6);
}

Samples Show() {
    // The noise band climbs from 400 to 3000 Hz while its level follows half a sine, so the swish
    // swells and dies away without a hard start or end.
    Samples s = ShapedNoise(
        0.45, [](double x) { return 400 + 2600 * x; }, [](double x) { return std::sin(M_PI * x); }, 2.5, 3);
    Put(s, Tone(300, 600, 0.45, Wave::kSine, 0.2, 0.2), 0, 0.25);
    return Finish(s, 0.6);
}

Samples SellProduct() {
    Samples s;
    Put(s, NoiseBurst(0.03, 5000, 0.001, 0.008, 4), 0, 0.5);
    Put(s, Bell(1568, 0.35, 2.0), 0.0, 0.7);
    Put(s, Bell(2093, 0.45, 2.0), 0.08, 0.8);
    return Finish(s, 0.7);
}

Samples CatchProduct() {
    Samples s;
    Put(s, Tone(300, 900, 0.06, Wave::kSine, 0.001, 0.03), 0, 0.8);
    Put(s, Bell(1047, 0.25, 1.2), 0.05, 0.6);
    Put(s, Bell(1568, 0.3, 1.2), 0.11, 0.6);
    return Finish(s, 0.65);
}

Samples BuildUpdate() {
    Samples s;
    // The two knocks fall at 0 and 0.18 s and the bell at 0.36 s, the third beat of the same
    // rhythm. Adding i to the seed keeps the knocks from being identical.
    for (int i = 0; i < 2; ++i) {
        Put(s, NoiseBurst(0.12, 2500, 0.001, 0.025, 5 + i), i * 0.18, 0.9);
        Put(s, Tone(240, 180, 0.15, Wave::kSine, 0.001, 0.04), i * 0.18, 0.8);
    }
    Put(s, Bell(1319, 0.4, 1.0), 0.36, 0.5);
    return Finish(s, 0.75);
}

Samples NoTime() {
    Samples s;
    // The first three notes last 0.22 s but start 0.2 s apart, so they join without a gap. The
    // last one is held for 0.7 s and sags by 6 percent, from 262 to about 246 Hz.
    const double notes[] = {392, 370, 330, 262};
    for (int i = 0; i < 4; ++i)
        Put(s, Tone(notes[i], notes[i] * (i == 3 ? 0.94 : 0.99), i == 3 ? 0.7 : 0.22, Wave::kTriangle, 0.01,
                    i == 3 ? 0.3 : 0.12),
            i * 0.2, 1.0);
    return Finish(s, 0.7);
}

Samples CameCar() {
    Samples s;
    for (int i = 0; i < 2; ++i) {
        Samples horn = Tone(415, 415, 0.18, Wave::kSoftSquare, 0.01, 0.5);
        Samples upper = Tone(523, 523, 0.18, Wave::kSoftSquare, 0.01, 0.5);
        Put(s, horn, i * 0.24, 0.5);
        Put(s, upper, i * 0.24, 0.4);
    }
    // The low-pass takes the edge off both horn notes at once. It has to run before Finish,
    // because filtering changes the level that Finish sets.
    LowPass soften;
    soften.SetCutoff(2200);
    for (float& v : s) v = static_cast<float>(soften(v));
    return Finish(s, 0.6);
}

Samples ProductComplete() {
    Samples s;
    Put(s, Bell(784, 0.6, 1.5), 0, 0.6);
    Put(s, Bell(988, 0.6, 1.5), 0.06, 0.5);
    Put(s, Bell(1175, 0.7, 1.5), 0.12, 0.5);
    return Finish(s, 0.65);
}

Samples DropProduct() {
    Samples s;
    Put(s, NoiseBurst(0.15, 900, 0.001, 0.03, 8), 0, 0.9);
    Put(s, Tone(330, 160, 0.2, Wave::kTriangle, 0.002, 0.06), 0, 0.6);
    return Finish(s, 0.65);
}

Samples EngineSound(double seconds, double fromHz, double toHz, bool rising, uint64_t seed) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples s(n);
    Noise noise(seed);
    LowPass body, rumble;
    body.SetCutoff(900);
    rumble.SetCutoff(200);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / n;
        double hz = fromHz + (toHz - fromHz) * x;
        // The phase is summed step by step because the pitch changes along the way; multiplying
        // the current pitch by the elapsed time would bend it too far. Half the phase, used for
        // the square wave below, sounds an octave lower.
        phase += hz / kSampleRate;
        double v = 0.6 * Saw(phase) + 0.4 * SoftSquare(phase * 0.5) + 0.3 * rumble(noise());
        // With `rising`, the level climbs over the first eighth to 0.875 * 1.4, about 1.2, then
        // falls in a straight line to zero, like a car driving off. Otherwise it swells and fades
        // evenly.
        double level = rising ? std::min(1.0, x * 8) * (1 - x) * 1.4 : std::sin(M_PI * x);
        s[i] = static_cast<float>(body(v) * level);
    }
    SoftEdges(s, 0.02);
    return s;
}

Samples CarGo() {
    Samples s = EngineSound(1.3, 45, 110, true, 9);
    return Finish(s, 0.7);
}

// Makes blade beats by pulsing low-passed noise. The rates are beats per second and glide in a
// straight line: 18 to 9 slows down over the sound, 9 to 20 speeds up.
Samples Rotor(double seconds, double fromRate, double toRate, bool arriving) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples s(n);
    Noise noise(10);
    LowPass filter;
    filter.SetCutoff(700);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / n;
        phase += (fromRate + (toRate - fromRate) * x) / kSampleRate;
        // Cubing narrows the 0..1 wave into short thumps with longer lulls between them; the 0.25
        // added below keeps some air noise going in the lulls.
        double chop = std::pow(0.5 + 0.5 * Sine(phase), 3);
        // Arriving builds up over the first third and still has 30 percent of the level at the
        // end, as if the machine stays near. Leaving is at its loudest after a tenth and fades to
        // nothing.
        double level = arriving ? std::min(1.0, x * 3) * (1 - 0.7 * x) : (1 - x) * std::min(1.0, x * 10);
        s[i] = static_cast<float>(filter(noise()) * (0.25 + chop) * level);
    }
    SoftEdges(s, 0.02);
    return s;
}

Samples HellicopterIn() { return Finish(Rotor(2.2, 18, 9, true), 0.7); }
Samples HellicopterOut() { return Finish(Rotor(2.2, 9, 20, false), 0.7); }

Samples Error() {
    Samples s;
    Put(s, Tone(196, 190, 0.14, Wave::kSoftSquare, 0.004, 0.1), 0, 1.0);
    Put(s, Tone(165, 160, 0.2, Wave::kSoftSquare, 0.004, 0.12), 0.16, 1.0);
    LowPass soften;
    soften.SetCutoff(1500);
    for (float& v : s) v = static_cast<float>(soften(v));
    return Finish(s, 0.55);
}

Samples PartOfMission() {
    Samples s;
    // The last bell is an octave above the first and rings longer; the soft triangle tone starts
    // with it at 0.3 s to give the ending some body.
    const double notes[] = {523, 659, 784, 1047};
    for (int i = 0; i < 4; ++i) Put(s, Bell(notes[i], i == 3 ? 0.9 : 0.4, 1.3), i * 0.1, i == 3 ? 0.8 : 0.6);
    Put(s, Tone(523, 523, 0.8, Wave::kTriangle, 0.02, 0.3), 0.3, 0.25);
    return Finish(s, 0.7);
}

Samples BuyUpgrade() {
    Samples s;
    // SellProduct arrives already finished, so 0.6 scales a sound of known level; the run of four
    // bells then starts over its tail.
    Put(s, SellProduct(), 0, 0.6);
    const double notes[] = {1319, 1568, 2093, 2637};
    for (int i = 0; i < 4; ++i) Put(s, Bell(notes[i], 0.3, 0.8), 0.12 + i * 0.06, 0.35);
    return Finish(s, 0.7);
}

Samples Firework() {
    Samples s;
    // The times hang together: the burst and the low thump start at 0.6 s, just as the whistle
    // ends, and the crackles start between 0.8 and 1.5 s, inside the burst's 1.2 s.
    Put(s, Tone(600, 1900, 0.6, Wave::kSine, 0.05, 0.5), 0, 0.25);  // the rocket's whistle
    Put(s, NoiseBurst(1.2, 1800, 0.002, 0.25, 11), 0.6, 1.0);          // the burst
    Put(s, Tone(90, 45, 0.5, Wave::kSine, 0.002, 0.15), 0.6, 0.8);
    Random random(12);
    for (int i = 0; i < 14; ++i)  // crackles
        Put(s, NoiseBurst(0.03, 7000, 0.0005, 0.006, 20 + i), 0.8 + random.Range(0, 0.7), random.Range(0.2, 0.5));
    return Finish(s, 0.8);
}

// ---- season ambience ----------------------------------------------------------

// A bird call: short pitch-bent whistles.
Samples Chirps(const std::vector<double>& startsHz, double spanHz, double each, double gap, double vibrato) {
    Samples s;
    for (size_t i = 0; i < startsHz.size(); ++i) {
        const size_t n = static_cast<size_t>(each * kSampleRate);
        Samples c(n);
        double phase = 0;
        for (size_t k = 0; k < n; ++k) {
            double x = static_cast<double>(k) / n;
            // The pitch arches away from the start and comes back to it: 2600 with a span of -900
            // dips to 1700 Hz in the middle. Since x * each is the time in seconds, the vibrato
            // runs at 30 Hz whatever the whistle's length.
            double hz = startsHz[i] + spanHz * std::sin(M_PI * x) + vibrato * std::sin(kTwoPi * 30 * x * each);
            phase += hz / kSampleRate;
            c[k] = static_cast<float>(Sine(phase) * std::sin(M_PI * x));
        }
        Put(s, c, i * (each + gap), 1.0);
    }
    return s;
}

Samples Bird1() {
    Samples s;
    Put(s, Chirps({3200, 3600, 3400}, 800, 0.08, 0.05, 60), 0.05, 1.0);
    Put(s, Chirps({2800, 3000, 3300, 3600, 3900}, 500, 0.06, 0.03, 40), 0.6, 0.8);
    return Finish(s, 0.5);
}

Samples Bird2() {
    Samples s;
    for (int i = 0; i < 3; ++i) Put(s, Chirps({2600}, -900, 0.22, 0, 80), 0.05 + i * 0.4, 1.0);
    Put(s, Chirps({3500, 3500}, 600, 0.05, 0.04, 0), 1.3, 0.7);
    return Finish(s, 0.5);
}

Samples Hawk() {
    Samples s;
    const size_t n = static_cast<size_t>(1.4 * kSampleRate);
    Samples cry(n);
    Noise noise(13);
    double phase = 0;
    for (size_t k = 0; k < n; ++k) {
        double x = static_cast<double>(k) / n;
        double hz = 2700 - 900 * x + 40 * std::sin(kTwoPi * 9 * x);
        phase += hz / kSampleRate;
        double rough = 0.85 + 0.15 * noise();
        // Pluck gets the fraction x here, not seconds as in Tone, so its 0.08 and 0.5 are shares
        // of the 1.4 s cry.
        cry[k] = static_cast<float>((Sine(phase) + 0.3 * Sine(phase * 2)) * rough * Pluck(x, 0.08, 0.5));
    }
    Put(s, cry, 0.05, 1.0);
    return Finish(s, 0.45);
}

// Pitch and level follow the same slow wave, so a gust grows higher as it grows louder. `gusts`
// counts waves over the whole length, not per second, and the -1.5 starts the wave near its lowest
// point, at about `lowHz`.
Samples Wind(double seconds, double lowHz, double highHz, double q, uint64_t seed, double gusts) {
    return ShapedNoise(
        seconds,
        [=](double x) { return lowHz + (highHz - lowHz) * (0.5 + 0.5 * std::sin(kTwoPi * gusts * x - 1.5)); },
        [=](double x) { return std::sin(M_PI * x) * (0.6 + 0.4 * std::sin(kTwoPi * gusts * x - 1.5)); }, q, seed);
}

Samples DesertWind() { return Finish(Wind(5.0, 250, 900, 1.5, 14, 1.5), 0.5); }

Samples Snake() {
    Samples s;
    const size_t n = static_cast<size_t>(1.6 * kSampleRate);
    Samples rattle(n);
    Noise noise(15);
    StateVariableFilter filter;
    filter.Set(5000, 1.2);
    for (size_t k = 0; k < n; ++k) {
        double t = static_cast<double>(k) / kSampleRate;
        // The sixth power turns 28 smooth swells a second into separate dry ticks.
        double beat = std::pow(0.5 + 0.5 * Sine(t * 28), 6);
        rattle[k] = static_cast<float>(filter.BandPass(noise()) * beat * Gate(t, 0.2, 0.4, 1.6));
    }
    Put(s, rattle, 0, 1.0);
    return Finish(s, 0.4);
}

Samples ArcticBird() {
    Samples s;
    for (int i = 0; i < 3; ++i) Put(s, Chirps({1400}, 500, 0.28, 0, 25), 0.05 + i * 0.45, i == 2 ? 0.7 : 1.0);
    return Finish(s, 0.45);
}

Samples SnowStorm() { return Finish(Wind(5.5, 400, 1800, 0.9, 16, 2.2), 0.55); }

Samples WinterWind() {
    // a howl: a narrow, slowly gliding band over a soft bed of noise
    Samples s = Wind(5.0, 300, 700, 8.0, 17, 1.0);
    // The bed has a different seed and 1.3 gusts against the howl's 1.0, so the two layers drift
    // apart instead of swelling together.
    Put(s, Wind(5.0, 200, 600, 1.0, 18, 1.3), 0, 0.5);
    return Finish(s, 0.5);
}

Samples TropicalBird() {
    Samples s;
    // The call is one whistle arching up and one dipping down, 0.21 s apart; the pair returns 0.85
    // s later, a little quieter.
    Put(s, Chirps({1800}, 700, 0.18, 0, 0), 0.05, 1.0);
    Put(s, Chirps({2500}, -900, 0.18, 0, 0), 0.26, 1.0);
    Put(s, Chirps({1800}, 700, 0.18, 0, 0), 0.9, 0.8);
    Put(s, Chirps({2500}, -900, 0.18, 0, 0), 1.11, 0.8);
    return Finish(s, 0.45);
}

// ---- weather and building site ------------------------------------------------

Samples Rain() {
    // The extra 0.5 s is material for MakeLoop to fold into the start. The noise level stays
    // constant, as a swell would be heard on each repeat, and drops start no later than 4.45 s, so
    // their 0.03 s fits within the buffer.
    const double seconds = 4.0, overlap = 0.5;
    Samples s = ShapedNoise(
        seconds + overlap, [](double) { return 3000.0; }, [](double) { return 1.0; }, 0.7, 19);
    Random random(20);
    for (int i = 0; i < 120; ++i)  // drops
        Put(s, Tone(random.Range(1800, 3800), random.Range(900, 1500), 0.03, Wave::kSine, 0.001, 0.008),
            random.Range(0, seconds + overlap - 0.05), random.Range(0.05, 0.2));
    return Finish(MakeLoop(s, overlap), 0.5);
}

// Uses `seed` and the two numbers after it, so seeds of different thunders should lie at least
// three apart. `crack` is the gain of the sharp opening: 0.6 gives a near strike, 0.25 a more
// distant one.
Samples Thunder(uint64_t seed, double crack) {
    Samples s;
    Put(s, NoiseBurst(0.3, 5000, 0.002, 0.05, seed), 0, crack);
    Samples rumble = NoiseBurst(3.5, 160, 0.15, 1.1, seed + 1);
    Put(s, rumble, 0.05, 3.0);
    Put(s, NoiseBurst(2.0, 300, 0.3, 0.5, seed + 2), 0.6, 1.5);
    return Finish(s, 0.85);
}

Samples Thunder1() { return Thunder(21, 0.6); }
Samples Thunder2() { return Thunder(31, 0.25); }

Samples Construction() {
    const double seconds = 2.4, overlap = 0.2;
    Samples s;
    // Three hits 0.3 s apart and a rest of one beat make a 1.2 s round. Two rounds fill the 2.4 s
    // loop exactly, so the rhythm carries on across the repeat.
    const double hits[] = {0.0, 0.3, 0.6, 1.2, 1.5, 1.8};
    for (int i = 0; i < 6; ++i) {
        Put(s, NoiseBurst(0.1, 3000, 0.001, 0.02, 40 + i), hits[i], 0.9);
        Put(s, Tone(300, 200, 0.12, Wave::kSine, 0.001, 0.03), hits[i], 0.6);
    }
    Put(s, ShapedNoise(0.5, [](double x) { return 1200 + 600 * std::sin(kTwoPi * 4 * x); },
                       [](double x) { return std::sin(M_PI * x); }, 3, 50),
        0.85, 0.25);  // a short saw stroke
    // The last layer ends at about 1.92 s, so silence is added up to 2.6 s. Without it MakeLoop
    // would cut its 0.2 s from the shorter buffer and the closing rest would be lost.
    s.resize(static_cast<size_t>((seconds + overlap) * kSampleRate), 0.0f);
    return Finish(MakeLoop(s, overlap), 0.7);
}

}  // namespace

const std::vector<Effect>& AllEffects() {
    // Built once, on the first call; it holds only function pointers, so nothing is synthesised
    // until `make` is called. The writer is chosen by the flag and not by the name, so the flag
    // must agree with the file extension.
    static const std::vector<Effect> effects = {
        {"SeedOnGround.wav", false, SeedOnGround},
        {"ReturnProduct.wav", false, ReturnProduct},
        {"Show.wav", false, Show},
        {"SellProduct.wav", false, SellProduct},
        {"CatchProduct.wav", false, CatchProduct},
        {"BuildUpdate.wav", false, BuildUpdate},
        {"NoTime.wav", false, NoTime},
        {"CameCar.wav", false, CameCar},
        {"ProductComplete.wav", false, ProductComplete},
        {"DropProduct.wav", false, DropProduct},
        {"CarGo.wav", false, CarGo},
        {"HellicopterIn.ogg", true, HellicopterIn},
        {"HellicopterOut.ogg", true, HellicopterOut},
        {"Error.wav", false, Error},
        {"ButtonClick.wav", false, ButtonClick},
        {"ButtonSelect.wav", false, ButtonSelect},
        {"PartOfMission.wav", false, PartOfMission},
        {"buy_upgrade.wav", false, BuyUpgrade},
        {"fireworks_one.ogg", true, Firework},
        {"Ambient/s1_bird1.ogg", true, Bird1},
        {"Ambient/s1_bird2.ogg", true, Bird2},
        {"Ambient/s2_hawk.ogg", true, Hawk},
        {"Ambient/s3_desert_wind.ogg", true, DesertWind},
        {"Ambient/s3_snake.ogg", true, Snake},
        {"Ambient/s4_bird_arctica.ogg", true, ArcticBird},
        {"Ambient/s4_snow_storm.ogg", true, SnowStorm},
        {"Ambient/s4_winter_wind.ogg", true, WinterWind},
        {"Ambient/s5_bird.ogg", true, TropicalBird},
        {"Weather/rain.ogg", true, Rain},
        {"Weather/thunder1.ogg", true, Thunder1},
        {"Weather/thunder2.ogg", true, Thunder2},
        {"construction.ogg", true, Construction},
    };
    return effects;
}

}  // namespace sfx
