// room_pictures.h — the awards room: "room_bg_tex" (the trophy room with all
// six awards on display), "awards_hide_tex" (the same places empty, with a
// faint outline of the award still to be won) and "award_hint_tex" (the note
// that tells about an award).
#pragma once

#include "output.h"

namespace paint {

void PaintRoomPictures(const Output& out);

}  // namespace paint
