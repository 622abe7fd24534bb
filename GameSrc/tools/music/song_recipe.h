// song_recipe.h — one line of content/recipes/music.txt: the key, mode, tempo,
// chord progressions, lead instrument and feel of one music stream.
#pragma once

#include <string>
#include <vector>

namespace music {

enum class Kind { kLoop, kIntro, kJingle };

struct SongRecipe {
    std::string name;
    Kind kind = Kind::kLoop;
    int keyRoot = 60;              // MIDI note of the tonic (octave of middle C)
    std::string mode;              // major, minor, dorian, mixolydian, harmonic, phrygian-dominant
    double bpm = 100;
    int bars = 16;
    std::vector<int> progressionA;  // scale degrees 1..7, one chord per bar
    std::vector<int> progressionB;
    std::string lead;              // marimba, flute, pluck, bells, steel, oud, piano
    std::string feel;              // bounce, country, gentle, desert, tropical, calm, fanfare
    unsigned seed = 1;
};

std::vector<SongRecipe> ReadSongRecipes(const std::string& path);

// Semitone offsets of the mode's seven degrees.
std::vector<int> ModeSteps(const std::string& mode);

}  // namespace music
