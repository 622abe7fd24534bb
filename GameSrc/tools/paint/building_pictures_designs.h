// building_pictures_designs.h — the drawing of each production building type,
// found by the type's name in the buildings document.
#pragma once

#include <string>
#include <vector>

#include "building_pictures_sketch.h"

namespace paint::building {

using Design = void (*)(BuildingSketch&);

struct NamedDesign {
    const char* name;  // the element name in the buildings document
    Design draw;
};

// The types first built on the green farm and the prairie, and those of the
// desert, the frozen north and the tropics (each wears its season's materials).
const std::vector<NamedDesign>& FarmDesigns();
const std::vector<NamedDesign>& FrontierDesigns();

// The design of the type named `name`, or null when there is none.
Design FindDesign(const std::string& name);

}  // namespace paint::building
