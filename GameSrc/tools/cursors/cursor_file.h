// cursor_file.h — writes Windows cursor files: a .cur holds one 32-bit picture
// with its hot spot, an .ani (RIFF "ACON") a sequence of such pictures.
#pragma once

#include <cairo.h>
#include <string>
#include <vector>

namespace cursors {

struct CursorFrame {
    cairo_surface_t* picture;  // ARGB32, 32 x 32
    int hotX, hotY;
};

// The bytes of a .cur file with one image.
std::string EncodeCur(const CursorFrame& frame);

// The bytes of an .ani file; `jiffies` is the display time of each frame in 1/60 s.
std::string EncodeAni(const std::vector<CursorFrame>& frames, int jiffies);

}  // namespace cursors
