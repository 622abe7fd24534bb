// button_bar_pictures.h — the sign buttons standing on the bottom edge of the
// map and the garage: their wooden bases and their animated signs (a badge
// with a pictogram on a board that carries the caption).
#pragma once

#include "output.h"

namespace paint {

void PaintButtonBarPictures(const Output& out);

}  // namespace paint
