// hud_pictures.h — the level's status displays and dialogs: status bar and
// its boxes, cursor-message mark, money panel, goal boxes, golden-time prize,
// start-mission dialog with its goods frames, end-of-level screen with its
// turning medal, and the score coin.
#pragma once

#include "output.h"

namespace paint {

void PaintHudPictures(const Output& out);

}  // namespace paint
