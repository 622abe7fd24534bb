// crop_animations.h — the 17 crops growing on a seed bed: 26 frames each
// (seeds and sprout 0-3, young plant 3-6, grown 6-9, a swaying ripe loop
// 9-25), with the plant's base at (52, 71) of every 104 x 90 frame.
#pragma once

#include "output.h"

namespace paint {

void PaintCropAnimations(const Output& out);

}  // namespace paint
