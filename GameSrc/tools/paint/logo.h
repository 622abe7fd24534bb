// logo.h — the game's marks: the sprout emblem (program icon, engine splash)
// and the "Furrowly" wordmark on its wooden sign (logo pictures, title splash).
#pragma once

#include <cairo.h>

namespace paint {

// The emblem fills a circle of radius r around (cx, cy).
void DrawEmblem(cairo_t* cr, double cx, double cy, double r);

// The sign with the wordmark, drawn into a box of 609 x 276 at the origin
// (scale the context for other sizes). `filled` false gives the unlit version
// shown while the game loads.
void DrawLogo(cairo_t* cr, bool filled);

}  // namespace paint
