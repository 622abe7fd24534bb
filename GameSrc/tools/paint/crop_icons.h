// crop_icons.h — the small emblem of each of the 17 crops (seed types 1..17),
// used on seed bags and product icons.
#pragma once

#include <cairo.h>

namespace paint {

constexpr int kCropCount = 17;

// Draws crop `type` (1..17) centred on (cx, cy) inside a box of `size` pixels.
void DrawCropIcon(cairo_t* cr, int type, double cx, double cy, double size);

}  // namespace paint
