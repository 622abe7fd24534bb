// season_water.h — the water of the level pictures. The game draws an animated
// river quad first and the picture over it, so the picture is cut open
// (transparent) where the water shows, inside the quad's rectangle only, with
// an opaque bank around the hole and a soft, see-through shade along its edge.
#pragma once

#include <cairo.h>
#include <vector>

#include "season_layout.h"
#include "style.h"

namespace paint {

struct WaterLook {
    tools::Colour bank;   // the ground along the water
    tools::Colour rim;    // the line right at the water's edge
    tools::Colour shade;  // the see-through depth shade inside the edge
};

// Adds the outline of the season's water (a closed path) to cr; false when the season has none.
bool WaterOutline(cairo_t* cr, const FarmLayout& layout);

// The top bank of the fourth season's icy river along the bottom edge.
double IcyBankY(double x);

// Paints the bank and cuts the water out of the picture.
void PaintWater(cairo_t* cr, const FarmLayout& layout, const WaterLook& look);

// Plates of shore ice lying on the icy river's bank (opaque, over the water's edge).
void PaintShoreIce(cairo_t* cr, unsigned seed);

// Wooden bridges where footpaths cross the water.
void PaintBridges(cairo_t* cr, const FarmLayout& layout, double pathWidth);

}  // namespace paint
