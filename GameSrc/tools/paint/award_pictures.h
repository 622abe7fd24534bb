// award_pictures.h — "awards_tex": the award card and its ribbon, and the
// six awards (one per season, then the all-seasons award) as the map shows
// the one being handed out.
#pragma once

#include "output.h"

namespace paint {

void PaintAwardPictures(const Output& out);

}  // namespace paint
