// scenery.h — pieces of the farm landscape shared by the backdrops: sky, sun,
// clouds, rolling hills, ploughed fields, trees, a barn and a fence.
#pragma once

#include <cairo.h>

#include "style.h"

namespace paint {

void Sky(cairo_t* cr, double w, double h, tools::Colour top, tools::Colour bottom);
void Sun(cairo_t* cr, double x, double y, double r);
void Cloud(cairo_t* cr, double x, double y, double scale);
// A band of hills: the top edge is a sum of two waves; filled down to bottomY.
void Hills(cairo_t* cr, double x0, double x1, double baseY, double amplitude, double period, double phase,
           double bottomY, tools::Colour top, tools::Colour bottom);
// A field of furrows between two y values, rows converging slightly to a vanishing point.
void Field(cairo_t* cr, double x0, double x1, double y0, double y1, tools::Colour soil, tools::Colour crop,
           int rows);
void Tree(cairo_t* cr, double x, double groundY, double scale);
void PineTree(cairo_t* cr, double x, double groundY, double scale);
void Barn(cairo_t* cr, double x, double groundY, double scale);
void Fence(cairo_t* cr, double x0, double x1, double groundY, double scale);
void GrassTuft(cairo_t* cr, double x, double y, double scale);
void Flower(cairo_t* cr, double x, double y, double r, tools::Colour petals);

// The farm landscape used by the splash and the loading screen, drawn over a
// canvas of any width (side panels are cut from its edges).
// `goldenHour` gives the warm evening light of the main menu.
void FarmLandscape(cairo_t* cr, double width, double height, double centreX, bool goldenHour = false);

}  // namespace paint
