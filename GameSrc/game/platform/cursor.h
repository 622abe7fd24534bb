// cursor.h — mouse cursors: our own cursor files (.cur, and animated .ani in
// the RIFF "ACON" form) read and checked here, and the system's standard
// cursors. The game only sees this small interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Limits of the files we accept.
constexpr int CURSOR_MAX_SIDE = 256;          // pixels per side
constexpr size_t CURSOR_MAX_FRAMES = 256;     // pictures in an animated cursor
constexpr size_t CURSOR_MAX_STEPS = 1024;     // steps of its sequence
constexpr uint32_t JIFFY_MS_NUMERATOR = 1000; // a jiffy is 1/60 s
constexpr uint32_t JIFFIES_PER_SECOND = 60;

// One cursor picture: straight-alpha ARGB, top row first, with its hot spot.
struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> argb;
};

// An animated cursor: its pictures, the order they show in and for how long.
struct CursorAnimation {
    std::vector<CursorImage> frames;
    std::vector<uint32_t> sequence;  // frame index of each step
    std::vector<uint32_t> stepMs;    // display time of each step
};

// Reads the first picture of a .cur (or .ico) file. False when the bytes are
// not a well-formed cursor file.
bool ParseCursorFile(const uint8_t* data, size_t size, CursorImage* out);
// Reads an .ani file; a plain .cur file is taken as a single still frame.
bool ParseAnimatedCursor(const uint8_t* data, size_t size, CursorAnimation* out);

struct Cursor;  // a cursor ready to be shown

enum class SystemCursor { Arrow, Hand };

// Loads a .cur or .ani file (engine path); null when it cannot be read or
// parsed. On a display without cursor support the cursor shows nothing.
Cursor* LoadCursorFile(const std::wstring& enginePath);
Cursor* CreateSystemCursor(SystemCursor kind);
void FreeCursor(Cursor* cursor);
// Makes the cursor the shown one. Called every frame; an animated cursor shows
// the step its time has reached. Null does nothing.
void SetCursor(Cursor* cursor);

}  // namespace platform
