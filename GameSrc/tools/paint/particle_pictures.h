// particle_pictures.h — the small white shapes particle systems draw, tinted
// by each particle's colour: a star, a soft glow and a spark.
#pragma once

#include "output.h"

namespace paint {

void PaintParticlePictures(const Output& out);

}  // namespace paint
