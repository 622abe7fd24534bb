/*
 * Synthesises a score into interleaved stereo samples. Render takes the notes one at a time: Voice
 * produces a mono buffer for the instrument, which is then scaled, panned and added to the left
 * and right mixes and, at a lower level, to a mono reverb send. The reverb runs over the finished
 * send, and its output joins the dry mix before the level is normalised. For circular scores,
 * sound that passes the end wraps to the start so the loop has no seam; others are cut at the end
 * and faded out.
 */
#include "renderer.h"

#include <algorithm>
#include <cmath>

using namespace tools;

namespace music {

namespace {

// Seconds a voice may ring after its note is released.
double TailOf(Instrument instrument) {
    // These times work together with the Gate calls in Voice, whose last argument ends slightly
    // inside them: the pad gates at held + 0.55 with a tail of 0.6. Lengthening a gate means
    // lengthening its tail too, or the buffer ends before the fade does. The drums take the
    // default.
    switch (instrument) {
        case Instrument::kMarimba: return 1.0;
        case Instrument::kBells: return 2.0;
        case Instrument::kSteel: return 1.2;
        case Instrument::kPiano: return 0.35;
        case Instrument::kPluck: case Instrument::kOud: return 0.25;
        case Instrument::kPad: return 0.6;
        case Instrument::kFlute: return 0.12;
        case Instrument::kBass: return 0.08;
        default: return 0.5;
    }
}

// Balances the instruments against each other. Render multiplies this by the note's velocity;
// Voice itself ignores velocity.
double Gain(Instrument instrument) {
    switch (instrument) {
        case Instrument::kMarimba: return 0.55;
        case Instrument::kFlute: return 0.4;
        case Instrument::kPluck: return 0.5;
        case Instrument::kBells: return 0.35;
        case Instrument::kSteel: return 0.45;
        case Instrument::kOud: return 0.5;
        case Instrument::kPiano: return 0.3;
        case Instrument::kPad: return 0.12;
        case Instrument::kBass: return 0.55;
        case Instrument::kKick: return 0.7;
        case Instrument::kSnare: return 0.3;
        case Instrument::kClap: return 0.3;
        case Instrument::kHat: return 0.12;
        case Instrument::kShaker: return 0.08;
        case Instrument::kTom: return 0.5;
        case Instrument::kTek: return 0.2;
    }
    return 0.3;
}

// Karplus-Strong string: a burst of noise circulating through a damped delay line.
class PluckedString {
public:
    PluckedString(double hz, double brightness, uint64_t seed) {
        // The line's length sets the pitch, one trip round it being one period: at 44100 samples
        // per second, 441 Hz would need 100 entries. The minimum of two keeps the line from being
        // empty, which the modulo in Next relies on.
        size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / hz));
        line_.resize(period);
        Noise noise(seed);
        LowPass soften;
        // A duller initial burst makes a duller string: brightness 0.35 gives a cutoff of 3250 and
        // 0.7 gives 5700.
        soften.SetCutoff(800 + 7000 * brightness);
        for (double& v : line_) v = soften(noise());
        // Removes the constant offset of the burst. Averaging neighbours does not reduce an
        // offset, so it would circulate and fade only through the damping.
        double mean = 0;
        for (double v : line_) mean += v;
        mean /= period;
        for (double& v : line_) v -= mean;
    }
    double Next(double damping) {
        double out = line_[position_];
        size_t next = (position_ + 1) % line_.size();
        // Averaging with the next entry takes more from high frequencies than from low ones, so
        // the tone darkens as it rings. Damping below 1 makes the whole string die away.
        line_[position_] = damping * 0.5 * (line_[position_] + line_[next]);
        position_ = next;
        return out;
    }

private:
    std::vector<double> line_;
    size_t position_ = 0;
};

// Renders one note into a mono buffer (t = 0 at the note's start).
Samples Voice(const Note& note, uint64_t seed) {
    const double hz = MidiToHz(note.midi);
    const double held = note.length;
    const double total = held + TailOf(note.instrument);
    const size_t n = static_cast<size_t>(total * kSampleRate);
    Samples out(n);
    // The seed differs from note to note, so repeated drum hits are not exact copies, yet a run
    // can be reproduced.
    Noise noise(seed);
    LowPass lowA, lowB;
    switch (note.instrument) {
        case Instrument::kMarimba:
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // The two higher partials die away much faster than the fundamental, which leaves
                // a bright strike followed by a nearly pure tone.
                double v = Sine(hz * t) * Pluck(t, 0.002, 0.32) + 0.25 * Sine(hz * 4 * t) * Pluck(t, 0.001, 0.04) +
                           0.08 * Sine(hz * 9.9 * t) * Pluck(t, 0.001, 0.015);
                out[i] = static_cast<float>(v);
            }
            break;
        case Instrument::kFlute:
            lowA.SetCutoff(2500);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double vibrato = 1 + 0.0045 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t * 3);
                double v = Sine(hz * vibrato * t) + 0.18 * Sine(2 * hz * vibrato * t) + 0.06 * lowA(noise());
                out[i] = static_cast<float>(v * Gate(t, 0.05, 0.1, held + 0.1));
            }
            break;
        case Instrument::kPluck:
        case Instrument::kOud: {
            const bool oud = note.instrument == Instrument::kOud;
            // The oud starts from a darker burst than the pluck, but its slightly higher damping
            // factor below lets it ring longer.
            PluckedString string(hz, oud ? 0.35 : 0.7, seed);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                out[i] = static_cast<float>(string.Next(oud ? 0.996 : 0.994) * Gate(t, 0.0, 0.2, held + 0.2));
            }
            break;
        }
        case Instrument::kBells:
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // Frequency modulation whose depth decays quickly, so the strike is rich and the
                // ring is plain. Sine takes its phase in whole cycles, hence the division by
                // kTwoPi on the next line.
                double index = 1.6 * std::exp(-t * 5);
                double v = Sine(hz * t + index * Sine(hz * 3.5 * t) / kTwoPi);
                out[i] = static_cast<float>(v * Pluck(t, 0.002, 0.6));
            }
            break;
        case Instrument::kSteel:
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double v = Sine(hz * t) * Pluck(t, 0.003, 0.45) + 0.45 * Sine(2 * hz * t) * Pluck(t, 0.002, 0.2) +
                           0.3 * Sine(3.01 * hz * t) * Pluck(t, 0.002, 0.08);
                out[i] = static_cast<float>(v);
            }
            break;
        case Instrument::kPiano:
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double v = 0;
                // Each partial sits slightly sharp of an exact multiple, as on a stiff string: the
                // sixth is at 6.0144 times the fundamental. Higher partials are also weaker and
                // fade faster, with decay rates from 1.7 to 6.2 per second.
                for (int k = 1; k <= 6; ++k)
                    v += Sine(hz * k * (1 + 0.0004 * k) * t) / k * std::exp(-t * (0.8 + 0.9 * k));
                out[i] = static_cast<float>(v * Gate(t, 0.003, 0.25, held + 0.25));
            }
            break;
        case Instrument::kPad:
            lowA.SetCutoff(1100);
            lowB.SetCutoff(1100);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // The two saws are detuned by 0.3 percent each way and so beat slowly against each
                // other, about 1.3 times a second at 220 Hz. The 0.3 offset keeps them from
                // starting in step, and the sine adds the octave below.
                double v = Saw(hz * 1.003 * t) + Saw(hz * 0.997 * t + 0.3) + 0.5 * Sine(hz * 0.5 * t);
                // Two filters in series cut the highs more steeply than one would.
                out[i] = static_cast<float>(lowB(lowA(v)) * Gate(t, 0.35, 0.55, held + 0.55));
            }
            break;
        case Instrument::kBass:
            lowA.SetCutoff(700);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double v = Sine(hz * t) + 0.45 * lowA(Triangle(hz * t));
                out[i] = static_cast<float>(v * Pluck(t, 0.006, 0.7) * Gate(t, 0.0, 0.07, held + 0.07));
            }
            break;
        case Instrument::kKick: {
            double phase = 0;
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // The pitch falls from 135 Hz towards 45 Hz, so the phase is summed sample by
                // sample. Multiplying the changing frequency by t would not follow the intended
                // glide.
                phase += (45 + 90 * std::exp(-t * 30)) / kSampleRate;
                out[i] = static_cast<float>(Sine(phase) * Pluck(t, 0.002, 0.14));
            }
            break;
        }
        case Instrument::kSnare: {
            StateVariableFilter band;
            band.Set(2200, 0.8);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double v = band.BandPass(noise()) * Pluck(t, 0.001, 0.07) + 0.5 * Sine(190 * t) * Pluck(t, 0.001, 0.04);
                out[i] = static_cast<float>(v);
            }
            break;
        }
        case Instrument::kClap:
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // Three bursts 12 ms apart, the last decaying longest, imitate several hands that
                // do not quite meet.
                double env = Pluck(t, 0.001, 0.01) + Pluck(t - 0.012, 0.001, 0.01) + Pluck(t - 0.024, 0.001, 0.06);
                out[i] = static_cast<float>(noise() * env * 0.6);
            }
            break;
        case Instrument::kHat:
        case Instrument::kShaker:
        case Instrument::kTek: {
            lowA.SetCutoff(note.instrument == Instrument::kTek ? 2500 : 6000);
            const double decay = note.instrument == Instrument::kHat ? 0.025 : note.instrument == Instrument::kTek ? 0.035 : 0.05;
            // The shaker swells in over 12 ms, while the hat and tek start almost at once.
            const double attack = note.instrument == Instrument::kShaker ? 0.012 : 0.0008;
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                double x = noise();
                // Subtracting the low-passed noise from the noise leaves the highs. The lower
                // cutoff for the tek keeps more of the middle range.
                out[i] = static_cast<float>((x - lowA(x)) * Pluck(t, attack, decay));
            }
            break;
        }
        case Instrument::kTom: {
            double phase = 0;
            lowA.SetCutoff(400);
            for (size_t i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                phase += (80 + 40 * std::exp(-t * 20)) / kSampleRate;
                out[i] = static_cast<float>((Sine(phase) + 0.3 * lowA(noise())) * Pluck(t, 0.002, 0.22));
            }
            break;
        }
    }
    // no voice starts or ends with a step
    SoftEdges(out, 0.002);
    return out;
}

// A light Schroeder reverb on a mono send, returned as a stereo pair of wet signals.
class Reverb {
public:
    Reverb() {
        // The delay lengths all differ, so the echoes spread out instead of piling up at the same
        // moments.
        const int combs[] = {1557, 1617, 1491, 1422, 1277, 1356};
        for (int i = 0; i < 6; ++i) combs_.push_back(std::vector<double>(combs[i], 0.0));
        positions_.assign(6, 0);
    }
    // Takes one sample per call and moves each delay line on by one, so it must be called once per
    // frame and in order.
    void Process(double in, double& left, double& right) {
        left = right = 0;
        for (size_t c = 0; c < combs_.size(); ++c) {
            double out = combs_[c][positions_[c]];
            // The old sample is read before this overwrites it. A single impulse comes back at
            // strengths 1, 0.78, about 0.61 and so on, one delay length apart.
            combs_[c][positions_[c]] = in + out * 0.78;
            positions_[c] = (positions_[c] + 1) % combs_[c].size();
            (c % 2 ? right : left) += out;
        }
        // Even combs feed the left side and odd ones the right, so each side is the sum of three.
        left /= 3;
        right /= 3;
    }

private:
    std::vector<std::vector<double>> combs_;
    std::vector<size_t> positions_;
};

}  // namespace

Samples Render(const Score& score) {
    const size_t length = static_cast<size_t>(std::lround(score.seconds * kSampleRate));
    // A circular score gets no extra frames, because its tails wrap round to the start and its
    // length must match the music exactly.
    const size_t frames = score.circular ? length : length + static_cast<size_t>(score.tail * kSampleRate);
    std::vector<double> left(frames, 0.0), right(frames, 0.0), send(frames, 0.0);
    uint64_t seed = 1000;
    for (const Note& note : score.notes) {
        Samples voice = Voice(note, ++seed);
        const double gain = Gain(note.instrument) * note.velocity;
        // Equal-power panning: the squares of both gains add up to 1. Pan 0 gives about 0.707 on
        // each side, and pan -1 puts everything on the left.
        const double panL = std::cos((note.pan + 1) * M_PI / 4), panR = std::sin((note.pan + 1) * M_PI / 4);
        const size_t start = static_cast<size_t>(std::lround(note.start * kSampleRate));
        // Depends on the order of the Instrument enum: the drums must stand from kKick onwards and
        // the pitched instruments before it.
        const bool percussion = note.instrument >= Instrument::kKick;
        // The start is wrapped as well, since rounding can place a late note exactly at the end. A
        // circular score must have at least one frame here.
        size_t at = score.circular ? start % frames : start;
        for (size_t i = 0; i < voice.size(); ++i, ++at) {
            if (at >= frames) {
                if (!score.circular) break;
                // One subtraction is enough because the position grows by one at a time. A voice
                // longer than the loop simply wraps again.
                at -= frames;  // a loop: the ringing continues at its start
            }
            double v = voice[i] * gain;
            left[at] += v * panL;
            right[at] += v * panR;
            // Drums go to the reverb at a lower level than the pitched instruments, which keeps
            // their hits distinct.
            send[at] += percussion ? v * 0.1 : v * 0.35;
        }
    }
    // Reverb: for a loop, run the circle twice and keep the second pass, so the
    // reverb's state at the end matches the start.
    Reverb reverb;
    // The second pass writes over the wet samples of the first; only the contents of the delay
    // lines carry over.
    const int passes = score.circular ? 2 : 1;
    constexpr double kWet = 0.28;
    std::vector<double> wetL(frames), wetR(frames);
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < frames; ++i) reverb.Process(send[i], wetL[i], wetR[i]);
    Samples out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = static_cast<float>(left[i] + kWet * wetL[i]);
        out[2 * i + 1] = static_cast<float>(right[i] + kWet * wetR[i]);
    }
    Normalise(out, 0.85);
    if (!score.circular) {
        // fade out the last moments of intros and jingles
        const size_t fade = std::min<size_t>(frames, kSampleRate / 50);
        for (size_t i = 0; i < fade; ++i) {
            // The index counts back from the last frame, so the final frame is multiplied by 0 and
            // the gain rises towards 1 going backwards.
            double g = static_cast<double>(i) / fade;
            out[2 * (frames - 1 - i)] *= static_cast<float>(g);
            out[2 * (frames - 1 - i) + 1] *= static_cast<float>(g);
        }
    }
    return out;
}

}  // namespace music
