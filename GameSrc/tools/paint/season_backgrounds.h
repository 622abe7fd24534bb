// season_backgrounds.h — the level pictures of the five seasons (the farm seen
// from above: footpaths, building lots, garden, warehouse, market road, water)
// and the tunnel pieces drawn over the cars in the second season.
#pragma once

#include <string>

#include "output.h"

namespace paint {

// Reads the farm layout from the level documents under <content>/resource/Data/XML.
void PaintSeasonBackgrounds(const Output& out, const std::string& contentFolder);

}  // namespace paint
