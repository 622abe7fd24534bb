// building_pictures.h — the pictures of the production buildings: for every
// type of the buildings document and each upgrade level 1..3, the texture
// "<n>_<level>" (n: the type's name with its first letter made lower case)
// holding the 30 frames of 160 x 160 of its animation, six to a row from the
// top left: frame 0 idle, 1..24 the work loop, 25..29 the end of a run.
#pragma once

#include <cairo.h>
#include <string>
#include <vector>

#include "output.h"

namespace paint {

struct BuildingType {
    std::string name;           // the element name in the buildings document
    std::string lowerName;      // its first letter made lower case: the pictures' and sounds' stem
    std::vector<int> products;  // what its recipes make, in document order
};

// Reads the building types of content/resource/Data/XML/Buildings.xml; fails
// loudly on a missing document, a name too long or a product out of range.
std::vector<BuildingType> ReadBuildingTypes(const std::string& contentFolder);

// Draws frame `frame` (0..29) of a type's picture at `level` with its top-left corner at (x, y).
void DrawBuildingFrame(cairo_t* cr, const BuildingType& type, int level, int frame, double x, double y);

void PaintBuildingPictures(const Output& out, const std::string& contentFolder);

}  // namespace paint
