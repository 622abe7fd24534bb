// car_pictures.h — the farm's cars: one per season (a red pickup, a green
// pickup with a tarp, a desert buggy, a snowcat on tracks and a jungle jeep).
// Each is drawn from above for the level, in the 30 frames its drive uses,
// and from the side for the warehouse screen, where its cargo bed holds the
// three cargo slots. Also the trip board beside the market road and its dial.
#pragma once

#include <cairo.h>

#include "output.h"

namespace paint {

constexpr int kCarKinds = 5;

// The side view of car kind (0..4) facing right with its cargo bed's three
// slot sockets at (8 + 58 j, 41) of a 256-wide panel whose top-left is the origin.
void SideCar(cairo_t* cr, int kind);

void PaintCarPictures(const Output& out);

}  // namespace paint
