// worker_pictures.h — the farm hand who builds and runs the buildings (orange
// cap, blue shirt, a red toolbox in his hand) and the hire-worker button.
//
// worker_walk: 9 rows of 11 frames in 40 x 50 cells, the feet at (20, 45).
// Row 0 walks up the screen, rows 1-4 the directions 45, 90, 135, 180 degrees
// clockwise from up, rows 5-8 the directions 22.5, 67.5, 112.5, 157.5; all
// face right and the game mirrors them about x = 20 for the left-hand ones.
// Each row is one whole walking cycle, so it loops.
// add_worker: 145 x 155, the worker's portrait on a board with the "+" button
// at (36, 116) and the price plate at (78, 128, 68 x 23) for the game's figure;
// add_worker_button: the glowing "+" (36 x 35) drawn over it on hover.
#pragma once

#include "output.h"

namespace paint {

void PaintWorkerPictures(const Output& out);

}  // namespace paint
