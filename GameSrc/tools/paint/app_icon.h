// app_icon.h — the desktop's icon of the installed game: the sprout emblem of
// the window icon, drawn at each size of the hicolor icon theme.
#pragma once

#include "output.h"

namespace paint {

// Writes icons/hicolor/<N>x<N>/apps/com.quillmoor.Furrowly.png beside the program.
void PaintAppIcons(const Output& out);

}  // namespace paint
