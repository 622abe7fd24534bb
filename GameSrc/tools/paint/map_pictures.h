// map_pictures.h — the season map: water, the five islands with the trails of
// their level buoys, the buoys, the hover panel, the points panel, clouds,
// cloud shadows, rainbow, rain drops, snow flakes and the two coins; and the
// map document (buoy positions) written from the same layout as the islands.
#pragma once

#include <string>

#include "output.h"

namespace paint {

void PaintMapPictures(const Output& out, const std::string& layoutFile);

}  // namespace paint
