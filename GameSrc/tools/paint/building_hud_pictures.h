// building_hud_pictures.h — the small pieces a building shows over itself.
//
// build_timer: the production timer, a 45 x 20 plate with a slot and, from
// y 20, the 39 x 5 bar the game draws into the slot 3 right and 10 down.
// The pieces of the building's info box, which is 223 pixels wide and shows
// product icons at 0.5 to 0.7 of their 48 pixels: hint_plus (15 x 14) between
// the inputs, hint_arrow (28 x 24) between the inputs and the output, both
// also used by the buildings help page; hint_star (16 x 16), a star for the
// building's level.
#pragma once

#include "output.h"

namespace paint {

void PaintBuildingHudPictures(const Output& out);

}  // namespace paint
