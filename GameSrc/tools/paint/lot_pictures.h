// lot_pictures.h — the empty building lots and their "for sale" sign.
//
// level_0_1 .. level_0_5: 160 x 160, centred on the building's Level_0 anchor
// (the building's place + (0, 10)), like the building pictures: an oval
// plank fence with a gap at the front for the road, around the trodden patch
// the season pictures leave on every lot, with grass, dug earth, stones, a
// tree stump or flowers inside. The middle stays free for the sign.
// buildinfo: 64 x 64, the sign on a post drawn at the lot-sign point (its
// top-left corner), with a plain face for the game's product icon.
#pragma once

#include "output.h"

namespace paint {

void PaintLotPictures(const Output& out);

}  // namespace paint
