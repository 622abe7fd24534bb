// menu_pictures.h — the pictures of the main menu (backdrop, hanging button
// plates and their animated badges), the in-game menu and the options screen.
#pragma once

#include "output.h"

namespace paint {

void PaintMenuPictures(const Output& out);

}  // namespace paint
