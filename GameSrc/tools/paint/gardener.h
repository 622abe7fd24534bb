// gardener.h — the gardener of a seed-bed row (straw hat, overalls) in 40 x 56
// frames, and the "x2", "x3" sign of the product pop-up.
//
// gardener_wait_walk: idle frames 0..100, four short idle animations that begin
// and end in the same standing pose and share their end frames (0-25 looking
// around, 25-50 wiping the brow, 50-75 stretching, 75-100 waving; drawn for
// about 12 frames per second), then the walk from frame 101: 9 rows of 11
// frames (row 0 up the screen, rows 1-4 the directions 45, 90, 135, 180 degrees
// clockwise from up, rows 5-8 the directions 22.5, 67.5, 112.5, 157.5), all
// facing right; the game mirrors them for the left-hand directions.
// gardener_put_pick: sowing 0-12 (starts and ends standing, so it can repeat),
// picking 12-24 (bends, pulls the crop up and lifts it).
#pragma once

#include "output.h"

namespace paint {

void PaintGardener(const Output& out);

}  // namespace paint
