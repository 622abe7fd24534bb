/*
 * Builds a score from a recipe by looking up a feel, a table of pattern strings, and walking it
 * bar by bar over the chords of the song. Compose is the entry point: it derives the beat length
 * from the tempo, then lets the harmony, melody and drum writers append notes to one shared Score.
 * Pitches are handled as scale indices and become MIDI numbers only when a note is stored, through
 * Harmony. ChordOfBar is the one source of chords, which keeps melody, accompaniment and bass
 * together. Only the melody draws random numbers.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "random.h"
#include "tool_error.h"

namespace music {

namespace {

constexpr int kEighthsPerPhrase = 16;  // a phrase is two bars of 4/4
constexpr int kStepsPerBar = 16;       // drum patterns in sixteenths

// The writers index these strings by position without checking their length. Rhythms and non-empty
// drum patterns therefore need 16 characters, and bass and comp need 8 unless comp is "pad". An
// empty drum string means the feel does not use that instrument.
struct Feel {
    std::vector<std::string> rhythms;  // melody rhythms per phrase: x onset, - hold, . rest
    std::string bass;                  // per bar, in eighths: r root, f fifth, o octave, . rest
    std::string comp;                  // per bar, in eighths: x chord stab, . rest; "pad" for held chords
    bool pad;                          // a soft held pad under everything
    std::string kick, snare, hat, shaker, tom, tek;  // per bar, in sixteenths
    Instrument compInstrument;
};

// The table is static, so the returned reference stays valid for the whole run and WriteDrums can
// keep pointers to its strings.
const Feel& FeelFor(const std::string& name) {
    static const std::map<std::string, Feel> feels = {
        {"bounce", {{"x.xxx.x.x-x.x---", "x-x.x-xxx---x.x.", "xxx.x-x-x.x.x---"}, "r..r.fo.", ".x.x.x.x", true,
                    "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "", "", "", Instrument::kPiano}},
        {"country", {{"x.x.xxx.x.x.x---", "xxx.x.x.xx.xx---", "x.xxx.x.x-x-x---"}, "r...f...", "..x...x.", false,
                     "x.......x.......", "....x.......x...", "", "x.xxx.xxx.xxx.xx", "", "", Instrument::kPluck}},
        {"gentle", {{"x---x-x-x-------", "x-x-x---x---x---", "x---x---x-x-x---"}, "r...f...", "pad", true,
                    "x.........x.....", "", "", "..x...x...x...x.", "", "", Instrument::kPiano}},
        {"desert", {{"x--xx-x-x--xx---", "x-xxx---x--x-x--", "x--x--x-x-x-x---"}, "r..r..f.", "pad", true, "", "",
                    "", "x.x.x.x.x.x.x.x.", "x.....x...x.....", "....x.x.....x.x.", Instrument::kOud}},
        {"tropical", {{"x.xx.x.xx.x.x---", ".x.xx.x.x.xx.x--", "x.x.x.xxx.x.x---"}, "r..f..o.", "..x..x.x", false,
                      "x.....x.x.......", "............x...", "..x...x...x...x.", "xxxxxxxxxxxxxxxx", "", "",
                      Instrument::kPiano}},
        {"calm", {{"x---x---x-x-x---", "x-x-x---x-------", "x---x-x-x---x---"}, "r.......", "pad", true, "", "",
                  "", "x...x...x...x...", "", "", Instrument::kBells}},
        {"fanfare", {{"x.xxx---x.xxx---", "x.x.x.x.x-------", "xxx.x.x.x---x---"}, "r.r.f.f.", ".x.x.x.x", true,
                     "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "", "", "", Instrument::kPiano}},
    };
    auto found = feels.find(name);
    if (found == feels.end()) tools::Fail("unknown feel '%s'", name.c_str());
    return found->second;
}

Instrument LeadFor(const std::string& name) {
    static const std::map<std::string, Instrument> leads = {
        {"marimba", Instrument::kMarimba}, {"flute", Instrument::kFlute}, {"pluck", Instrument::kPluck},
        {"bells", Instrument::kBells},     {"steel", Instrument::kSteel}, {"oud", Instrument::kOud},
        {"piano", Instrument::kPiano}};
    auto found = leads.find(name);
    if (found == leads.end()) tools::Fail("unknown lead instrument '%s'", name.c_str());
    return found->second;
}

// Scale indices count from 0 at the tonic with seven to an octave, while chord degrees count from
// 1. The mode's step table must hold at least seven entries.
class Harmony {
public:
    Harmony(const SongRecipe& r) : root_(r.keyRoot), steps_(ModeSteps(r.mode)) {}

    // Semitones above the tonic of scale index s (any integer; 7 is the octave).
    int Semis(int s) const {
        // Floor is needed for notes below the tonic, as integer division would round towards zero.
        // Index -1 gives octave -1 and table entry 6, so the result is the seventh step minus 12
        // semitones.
        int octave = static_cast<int>(std::floor(s / 7.0));
        return steps_[s - octave * 7] + 12 * octave;
    }
    int Midi(int s, int octaveShift) const { return root_ + 12 * octaveShift + Semis(s); }
    // Scale indices of the chord on degree d (1..7): root, third, fifth.
    static std::vector<int> ChordIndices(int d) { return {d - 1, d + 1, d + 3}; }
    static bool InChord(int s, int d) {
        // Folds the index into 0..6, also when it is negative: -3 becomes 4, which is the root of
        // the chord on degree 5.
        int pc = ((s % 7) + 7) % 7;
        for (int c : ChordIndices(d))
            if (c % 7 == pc) return true;
        return false;
    }

private:
    int root_;
    std::vector<int> steps_;
};

// Intros use progression A throughout but end on degree 5, which leads into what follows; jingles
// end on degree 1. Otherwise the first half of the bars reads A and the second half reads B from
// its own beginning: with 8 bars, bar 5 takes B's second entry. A progression that is read must
// not be empty, because its size is the divisor.
int ChordOfBar(const SongRecipe& r, int bar) {
    if (r.kind == Kind::kIntro) return bar == r.bars - 1 ? 5 : r.progressionA[bar % r.progressionA.size()];
    if (r.kind == Kind::kJingle && bar == r.bars - 1) return 1;
    const int half = r.bars / 2;
    if (bar < half) return r.progressionA[bar % r.progressionA.size()];
    return r.progressionB[(bar - half) % r.progressionB.size()];
}

// Nearest tone of chord d from `from` moving in `direction` (never staying put).
int NextChordTone(int from, int direction, int d) {
    // Neighbouring tones of a triad lie two or three scale steps apart, so a hit comes within
    // three tries and the return after the loop is only a fallback.
    for (int distance = 1; distance < 7; ++distance)
        if (Harmony::InChord(from + direction * distance, d)) return from + direction * distance;
    return from + direction;
}

// The current pitch, rhythm and motif carry over from phrase to phrase, so the phrases must be
// written in order. Every random draw also shifts the ones after it: adding or removing a draw
// changes the rest of the melody for the same seed.
void WriteMelody(const SongRecipe& r, const Feel& feel, const Harmony& harmony, double beat, tools::Random& random,
                 Score& score) {
    const Instrument lead = LeadFor(r.lead);
    const double eighth = beat / 2;
    const int phrases = r.bars / 2;
    const int firstPhrase = r.kind == Kind::kIntro ? std::max(0, phrases - 1) : 0;  // intros: melody enters last
    constexpr int kLow = 2, kHigh = 11;  // scale indices: from the third up to the fifth an octave higher
    int current = 4;
    std::string rhythm;
    std::vector<int> motif;
    for (int phrase = firstPhrase; phrase < phrases; ++phrase) {
        // A new motif opens each pair of phrases; the second phrase answers it
        // with the contour turned over and comes to rest on the chord's root.
        const bool opening = phrase % 2 == 0;
        // An intro can start on an answering phrase: with 4 bars, firstPhrase is 1. The empty
        // check then supplies a motif, without which the modulo below would divide by zero.
        if (opening || motif.empty()) {
            rhythm = feel.rhythms[random.Int(0, static_cast<int>(feel.rhythms.size()) - 1)];
            motif.clear();
            for (char c : rhythm)
                if (c == 'x') {
                    // About seven steps in ten move to the neighbouring scale tone and the others
                    // skip one. A second draw picks up or down, and there is one step for each
                    // onset of the rhythm.
                    int step = random.Int(1, 10) <= 7 ? 1 : 2;
                    motif.push_back(random.Int(0, 1) ? step : -step);
                }
        }
        // In a loop the opening phrases stay unresolved, so the tune keeps moving until the
        // answer. Intros and jingles resolve every phrase.
        const bool resolves = !opening || r.kind != Kind::kLoop;
        int onsetIndex = 0;
        const int lastOnset = static_cast<int>(rhythm.find_last_of('x'));
        for (int p = 0; p < kEighthsPerPhrase; ++p) {
            if (rhythm[p] != 'x') continue;
            // Counts the onset itself plus the holds after it, so "x---" lasts four eighths. A
            // hold cannot run past the end of the phrase.
            int length = 1;
            while (p + length < kEighthsPerPhrase && rhythm[p + length] == '-') ++length;
            const int bar = phrase * 2 + p / 8;
            const int chord = ChordOfBar(r, bar);
            int step = motif[onsetIndex % motif.size()];
            if (!opening) step = -step;
            // Turns over a step that would leave the range: from 11 a step of 2 becomes -2 and
            // lands on 9.
            if (current + step > kHigh || current + step < kLow) step = -step;
            int target = current + step;
            if (p == lastOnset && resolves) {
                // Finds the highest root at most three steps above the current note, then brings
                // it down to kHigh or lower. On degree 1 with current at 9, the root goes from 0
                // to 7 and stops, since 14 would be above 12.
                int rootIndex = chord - 1;
                while (rootIndex + 7 <= current + 3) rootIndex += 7;
                while (rootIndex > kHigh) rootIndex -= 7;
                target = std::max(rootIndex, kLow - 2);
            } else if (p % 2 == 0 && !Harmony::InChord(target, chord)) {
                // Notes on a quarter beat (even p) have to belong to the chord. The search starts
                // from the current note in the direction of the step, while off-beat notes may
                // stay as passing tones.
                target = NextChordTone(current, step > 0 ? 1 : -1, chord);
            }
            // The clamp is a little wider than the normal range, 0 to 12, to leave room for low
            // roots and for corrected chord tones.
            current = std::clamp(target, kLow - 2, kHigh + 1);
            // The first eighth of a bar is loudest, other quarter beats come next and off-beats
            // are softest. The small random offset keeps repeated notes from sounding identical.
            double velocity = (p % 8 == 0 ? 0.9 : p % 2 == 0 ? 0.78 : 0.64) + random.Range(-0.04, 0.04);
            // A note sounds for 92 percent of its length, leaving a short gap before the next. At
            // 120 bpm an eighth is 0.25 s, so phrase 1, p = 8 starts at 24 * 0.25 = 6 s.
            score.notes.push_back({(phrase * kEighthsPerPhrase + p) * eighth, length * eighth * 0.92,
                                   static_cast<double>(harmony.Midi(current, 0)), velocity, lead, 0.15});
            ++onsetIndex;
        }
    }
}

void WriteHarmony(const SongRecipe& r, const Feel& feel, const Harmony& harmony, double beat, Score& score) {
    const double eighth = beat / 2, bar = beat * 4;
    // Starts from the tonic triad in root position. Each bar leaves its choice here for the next
    // bar to be measured against, so bars have to be handled in order.
    std::vector<int> voicing = {0, 2, 4};
    for (int b = 0; b < r.bars; ++b) {
        const int chord = ChordOfBar(r, b);
        // voice leading: the chord's inversion closest to the previous voicing
        std::vector<int> best;
        double bestCost = 1e9;
        // Tries six candidates, three inversions in two octaves, and on equal cost keeps the one
        // found first.
        for (int inversion = 0; inversion < 3; ++inversion)
            for (int octave = -1; octave <= 0; ++octave) {
                std::vector<int> v;
                for (int k = 0; k < 3; ++k) {
                    int idx = Harmony::ChordIndices(chord)[(k + inversion) % 3] + 7 * octave;
                    // Lifts each voice above the one before it, so the voicing always rises.
                    // Degree 4 has indices 3, 5, 7; its first inversion picks 5, 7, 3, and the 3
                    // is raised to 10.
                    if (!v.empty()) while (idx <= v.back()) idx += 7;
                    v.push_back(idx);
                }
                double cost = 0;
                // Adds up how many semitones each voice has to move. In a major scale, going from
                // 0, 4, 7 to degree 4 voiced as 0, 5, 9 costs 0 + 1 + 2 = 3, plus 0.6 from the
                // next line.
                for (int k = 0; k < 3; ++k) cost += std::abs(harmony.Semis(v[k]) - harmony.Semis(voicing[k]));
                // The pull acts on the lowest voice only and centres on two semitones above the
                // tonic. Without it, a run of cheap moves could carry the voicing steadily away.
                cost += std::abs(harmony.Semis(v[0]) - 2) * 0.3;  // stay near the tonic
                if (cost < bestCost) bestCost = cost, best = v;
            }
        voicing = best;
        const double barStart = b * bar;
        if (feel.pad)
            for (int idx : voicing)
                score.notes.push_back({barStart, bar * 0.98, static_cast<double>(harmony.Midi(idx, -1)), 0.32,
                                       Instrument::kPad, -0.3});
        if (feel.comp == "pad") {
            // A feel with the pad flag already got this held chord above, so it is added here only
            // when the flag is off, to avoid doubling it.
            if (!feel.pad)
                for (int idx : voicing)
                    score.notes.push_back({barStart, bar * 0.98, static_cast<double>(harmony.Midi(idx, -1)), 0.4,
                                           Instrument::kPad, -0.3});
            if (feel.compInstrument == Instrument::kBells || feel.compInstrument == Instrument::kOud ||
                feel.compInstrument == Instrument::kPiano) {
                // a soft arpeggio, an octave up for bells
                const int shift = feel.compInstrument == Instrument::kBells ? 1 : -1;
                // Positions within the three-note voicing, rising and falling across the eight
                // eighths of the bar. Each note lasts one and a half eighths and so overlaps the
                // next.
                const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
                for (int e = 0; e < 8; ++e)
                    score.notes.push_back({barStart + e * eighth, eighth * 1.5,
                                           static_cast<double>(harmony.Midi(voicing[order[e]], shift)),
                                           e % 2 ? 0.28 : 0.36, feel.compInstrument, -0.45});
            }
        } else {
            for (int e = 0; e < 8; ++e) {
                if (feel.comp[e] != 'x') continue;
                for (int idx : voicing)
                    score.notes.push_back({barStart + e * eighth, eighth * 0.7, static_cast<double>(harmony.Midi(idx, -1)),
                                           0.34, feel.compInstrument, -0.4});
            }
        }
        // bass
        const int rootIndex = chord - 1;
        for (int e = 0; e < 8; ++e) {
            char c = feel.bass[e];
            if (c == '.') continue;
            // A dot after a letter lengthens that note rather than silencing it; only dots before
            // the first letter are rests. "r..r.fo." gives lengths 3, 2, 1 and 2.
            int length = 1;
            while (e + length < 8 && feel.bass[e + length] == '.') ++length;
            int idx = c == 'f' ? rootIndex + 4 : c == 'o' ? rootIndex + 7 : rootIndex;
            int midi = harmony.Midi(idx, -2);
            // Drops high roots, fifths and octaves by one octave to keep the bass below the
            // chords: 55 becomes 43.
            if (midi > 52) midi -= 12;
            score.notes.push_back({barStart + e * eighth, length * eighth * 0.9, static_cast<double>(midi),
                                   e == 0 ? 0.85 : 0.7, Instrument::kBass, 0.0});
        }
    }
}

// Drum notes carry pitch 0, because the drum voices in the renderer take their frequencies from
// constants and not from the note.
void WriteDrums(const SongRecipe& r, const Feel& feel, double beat, Score& score) {
    const double sixteenth = beat / 4;
    struct Line {
        const std::string* pattern;
        Instrument instrument;
        double velocity, pan;
    };
    const Line lines[] = {{&feel.kick, Instrument::kKick, 0.9, 0.0},      {&feel.snare, Instrument::kSnare, 0.7, 0.05},
                          {&feel.hat, Instrument::kHat, 0.35, 0.35},      {&feel.shaker, Instrument::kShaker, 0.3, -0.35},
                          {&feel.tom, Instrument::kTom, 0.85, -0.1},      {&feel.tek, Instrument::kTek, 0.5, 0.25}};
    // Only a kick or a tom pattern counts as drums. A feel with just a shaker, such as "calm",
    // therefore never gets a fill.
    const bool hasDrums = !feel.kick.empty() || !feel.tom.empty();
    for (int b = 0; b < r.bars; ++b) {
        // an intro keeps quiet until its last bar, which builds up into the loop
        const bool introQuiet = r.kind == Kind::kIntro && b < r.bars - 1;
        // Fills fall on every eighth bar (b = 7, 15 and so on) and on the last bar of an intro.
        const bool fillBar = hasDrums && (b % 8 == 7 || (r.kind == Kind::kIntro && b == r.bars - 1));
        for (const Line& line : lines) {
            if (line.pattern->empty()) continue;
            if (introQuiet && line.instrument != Instrument::kShaker) continue;
            for (int s = 0; s < kStepsPerBar; ++s) {
                if ((*line.pattern)[s] != 'x') continue;
                // Clears the last beat of a fill bar for the fill written below, while the shaker
                // plays on through it.
                if (fillBar && s >= 12 && line.instrument != Instrument::kShaker) continue;
                double accent = s % 4 == 0 ? 1.0 : 0.8;
                score.notes.push_back({(b * kStepsPerBar + s) * sixteenth, sixteenth, 0,
                                       line.velocity * accent * (introQuiet ? 0.6 : 1.0), line.instrument, line.pan});
            }
        }
        // Four sixteenths on the last beat, rising in velocity from 0.45 to 0.75 in steps of 0.1.
        // Toms play them if the feel has a tom pattern, otherwise the snare does.
        if (fillBar)
            for (int s = 12; s < 16; ++s)
                score.notes.push_back({(b * kStepsPerBar + s) * sixteenth, sixteenth, 0, 0.45 + 0.1 * (s - 12),
                                       feel.tom.empty() ? Instrument::kSnare : Instrument::kTom, 0.1});
    }
}

}  // namespace

// The tempo must be above zero, as it divides. The same recipe and seed lead to the same sequence
// of draws.
Score Compose(const SongRecipe& r) {
    const Feel& feel = FeelFor(r.feel);
    const Harmony harmony(r);
    const double beat = 60.0 / r.bpm;
    tools::Random random(r.seed);
    Score score;
    // Every bar has four beats, so 8 bars at 120 bpm last 16 seconds. This is the musical length
    // without the tail.
    score.seconds = r.bars * 4 * beat;
    score.circular = r.kind == Kind::kLoop;
    // Only jingles get extra time to ring out. A loop carries its ringing round to the beginning,
    // and an intro stops at its last bar.
    score.tail = r.kind == Kind::kJingle ? 2.0 : 0.0;
    WriteHarmony(r, feel, harmony, beat, score);
    WriteMelody(r, feel, harmony, beat, random, score);
    WriteDrums(r, feel, beat, score);
    // ChordOfBar puts the last bar on degree 1, so this chord agrees with the harmony already
    // written there. It starts four beats before the end and is held one second beyond it, inside
    // the two-second tail.
    if (r.kind == Kind::kJingle) {
        // the jingle ends on a held tonic chord
        for (int idx : {0, 2, 4, 7})
            score.notes.push_back({score.seconds - beat * 4, beat * 4 + 1.0, static_cast<double>(harmony.Midi(idx, 0)),
                                   0.6, LeadFor(r.lead), 0.0});
    }
    return score;
}

}  // namespace music
