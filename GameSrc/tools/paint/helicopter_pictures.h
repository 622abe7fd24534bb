// helicopter_pictures.h — the supply helicopter and its order screen.
//
// helicopter_tex_1..3: the helicopter of level 1 (small, yellow), 2 (red, with
// a longer cabin) and 3 (green, with a cargo crate under its belly), seen from the
// side facing left, in 12 frames of 256 x 256 centred on (128, 128): frame 0
// parked with the rotor still, frames 1..11 the rotor spinning up to a blur
// while the nose dips toward the way out; packed with their frames documents.
// helicopter_clock: the flight clock, 32 frames of 44 x 39 (the helicopter
// document's FlyTime of 30, plus 2): frame n shows n - 1 seconds of the 30 left.
// helicopterGUI_*: the order screen — the product list, the order slots for
// one to three slots, the OK/Cancel plate, the cost plate, the fill bar, the lit
// buttons, and the helicopter of each level on its own coloured panel.
#pragma once

#include <cairo.h>

#include "output.h"

namespace paint {

// The helicopter of level 1..3 centred on the origin, nose to the left, as in
// its sheet: spin 0 the rotor still, 1 a blur; tilt in radians, nose down.
void DrawLevelHelicopter(cairo_t* cr, int level, double spin, double phase, double tilt);

void PaintHelicopterPictures(const Output& out);

}  // namespace paint
