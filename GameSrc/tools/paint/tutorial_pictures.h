// tutorial_pictures.h — the tutor (a friendly farmer), the speech bubble
// pieces, the pointing arrow and the spotlight disc.
#pragma once

#include "output.h"

namespace paint {

void PaintTutorialPictures(const Output& out);

}  // namespace paint
