// construction_pictures.h — the building site that stands round a building
// while it is built or upgraded.
//
// construct_back, construct_front: 206 x 145, a ring of boards round the lot
// (its back half behind the building, its front half before it), hot spot
// (0, 72) at the site point, which lies 30 pixels below the building's place.
// construct_working (83 x 28): the striped "works" board; construct_znak
// (57 x 70): the road-works sign on its post.
// construct_smoke: 33 frames of 196 x 128 in rows of 10, hot spot (98, 64):
// a dust cloud that churns in a loop, thick enough in its middle to hide the
// building changing under it.
// construct_molot: 15 frames of 300 x 64 in rows of 5, hot spot (150, 32): two
// hammers swinging out of the cloud's sides. Frames 0-9 bring them in (the
// game fades the first three) and end in the pose of frame 10; frames 10-14
// are one stroke, played back and forth.
#pragma once

#include "output.h"

namespace paint {

void PaintConstructionPictures(const Output& out);

}  // namespace paint
