// season_props.h — the things that stand on the farm in the level pictures:
// plants and rocks of the five seasons, the workers' cottage and the four
// warehouses that are part of the pictures. Every piece stands on its ground
// point (x, y) and is drawn upward from it.
#pragma once

#include <cairo.h>

#include "season_layout.h"
#include "style.h"

namespace paint {

void Bush(cairo_t* cr, double x, double y, double scale, tools::Colour leaf);
void Boulder(cairo_t* cr, double x, double y, double scale, tools::Colour stone);
void Saguaro(cairo_t* cr, double x, double y, double scale);
void DryShrub(cairo_t* cr, double x, double y, double scale);
void PalmTree(cairo_t* cr, double x, double y, double scale);
void SnowyFir(cairo_t* cr, double x, double y, double scale);
void JungleLeaves(cairo_t* cr, double x, double y, double scale);
void HayBale(cairo_t* cr, double x, double y, double scale);
void Mesa(cairo_t* cr, double x, double y, double scale);
void Snowdrift(cairo_t* cr, double x, double y, double scale);

// The workers' cottage, its door on the right, standing on groundY and ending at rightX.
void Cottage(cairo_t* cr, double rightX, double groundY, int season);

// The warehouse of seasons 2..5 inside its place, the loading door near the delivery point.
void Storehouse(cairo_t* cr, int season, const Box& place, Spot delivery);

}  // namespace paint
