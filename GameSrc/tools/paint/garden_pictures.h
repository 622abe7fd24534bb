// garden_pictures.h — the seed panel (shelves and the animated seed packets of
// the 17 crops), the empty-bed highlight, the marker, the price button, and
// the level's weather pictures (darkening, lightning, rainbow, splashes).
#pragma once

#include "output.h"

namespace paint {

void PaintGardenPictures(const Output& out);

}  // namespace paint
