// shell_pictures.h — the pictures of the game shell: splash, logo, loading
// screen, dialogs, tooltip box, top bar and its buttons, side panels, the
// seed cursor, the river texture, the engine splash and the program icon.
#pragma once

#include "output.h"

namespace paint {

void PaintShellPictures(const Output& out);

}  // namespace paint
