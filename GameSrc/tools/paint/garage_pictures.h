// garage_pictures.h — the garage between the levels and its upgrade shop.
//
// garage_bg_main: the garage inside (plank walls, the open door onto the
// farm, a workbench under a tool board, tyres and the red pickup), and
// garage_bg_blur, the same softly blurred and dimmed, shown under the pages.
// garage_helicopter: the shop's board, cut at (1, 1, 958, 439): a header
// with the title plate and the close box, the farm half with four button
// sockets and the points plate, the hangar half with the level-1 helicopter
// in its bay; the lit close box at (960, 1, 50, 50).
// garage_helicopter2 / 3: the bay again with the level-2 and level-3
// helicopters, cut so that they cover the level-1 one exactly.
// garage_cars: one panel of 190 x 240 per season's car (first row) and the
// locked panels of seasons 2..5 (second row).
// garage_btn_*: the nine upgrade buttons, normal and hovered cells of 54 x 54.
// garage_up_num: the bought-level badge, five frames of 16 x 16.
#pragma once

#include "output.h"

namespace paint {

void PaintGaragePictures(const Output& out);

}  // namespace paint
