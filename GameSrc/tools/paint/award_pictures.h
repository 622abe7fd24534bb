// award_pictures.h — "awards_tex": the award card and its ribbon, and the
// six awards (one per season, then the all-seasons award) as the map shows
// the one being handed out.
#pragma once

#include <cairo.h>

#include "output.h"

namespace paint {

void PaintAwardPictures(const Output& out);
// Award i (0..5: the seasons, then all seasons) in the 100 x 100 cell at (x, y);
// the awards room shows the same awards larger.
void PaintAward(cairo_t* cr, int award, double x, double y);

}  // namespace paint
