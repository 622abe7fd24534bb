// score.h — notes of a piece: what the composer writes and the renderer plays.
#pragma once

#include <vector>

namespace music {

enum class Instrument {
    kMarimba, kFlute, kPluck, kBells, kSteel, kOud, kPiano,  // leads and comping
    kPad, kBass,                                             // harmony
    kKick, kSnare, kClap, kHat, kShaker, kTom, kTek,         // percussion
};

struct Note {
    double start;     // seconds
    double length;    // seconds the note is held
    double midi;      // pitch (percussion ignores it)
    double velocity;  // 0..1
    Instrument instrument;
    double pan;       // -1 left .. 1 right
};

struct Score {
    double seconds = 0;     // length of the piece
    bool circular = false;  // a loop: sound past the end wraps to the start
    double tail = 0;        // extra ringing kept after the end (non-loops)
    std::vector<Note> notes;
};

}  // namespace music
