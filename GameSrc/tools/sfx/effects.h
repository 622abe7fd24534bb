// effects.h — the recipe of every sound effect and ambient sound of the game.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

struct Effect {
    std::string file;   // file name under resource/Data/Sounds
    bool ogg;           // long sounds are Ogg Vorbis, short ones WAV
    tools::Samples (*make)();
};

const std::vector<Effect>& AllEffects();

}  // namespace sfx
