// product_shapes.h — the containers and small parts the product icons are
// built from (bottles, jars, boxes, sacks, stacked discs, shine), drawn on the
// icons' 48-unit grid centred on the origin.
#pragma once

#include <cairo.h>
#include <cstdint>

#include "style.h"

namespace paint::icon {

// The outline width of an icon on its 48-unit grid (2 pixels in a 48-pixel cell).
constexpr double kLine = 2.0;

// Fills the current path with `colour` shaded from lighter at y0 to darker at
// y1, outlined; the path is consumed.
void Shade(cairo_t* cr, uint32_t colour, double y0, double y1, double line = kLine);
// The soft white glint that makes a surface look round or glossy.
void Shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.6);
// A stroked line drawn twice, outline under colour (stems, strings, ribbons).
void Cord(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width);

// An upright cylinder seen a little from above: side and top ellipse (coins,
// lids, tortillas, cheese wheels). `top` is the centre of the top ellipse.
void Cylinder(cairo_t* cr, double cx, double top, double rx, double ry, double height, uint32_t colour,
              double line = kLine);

// The outline of a bottle standing on y = `bottom`: body half-width `body`,
// neck half-width `neck`, straight body from `bottom` up to `shoulder`, neck
// from `neckBase` up to `top`. Only the path: fill or clip it.
void BottlePath(cairo_t* cr, double body, double neck, double top, double neckBase, double shoulder,
                double bottom);

// A bottle with its cap and a label band between `labelTop` and `labelBottom`.
struct Bottle {
    double body, neck, top, neckBase, shoulder, bottom;
    uint32_t glass, cap, label;
    double labelTop, labelBottom;
};
void DrawBottle(cairo_t* cr, const Bottle& bottle);

// A jar with a lid: body from x = -halfWidth..halfWidth, y = top..bottom,
// filled with `content`, a lid of colour `lid` and a paper label.
void DrawJar(cairo_t* cr, double halfWidth, double top, double bottom, uint32_t content, uint32_t lid,
             uint32_t label);

// A box seen from the front and a little from above: front face (x, y, w, h)
// with its top and right side, `depth` deep.
void DrawBox(cairo_t* cr, double x, double y, double w, double h, double depth, uint32_t colour);

// A tied cloth sack (flour, coffee) standing on y = 20.
void DrawSack(cairo_t* cr, uint32_t colour);

// A round bowl from x = -halfWidth..halfWidth with its rim at y = `rim`.
void DrawBowl(cairo_t* cr, double halfWidth, double rim, double depth, uint32_t colour);

// A little round leaf (for labels and garnish).
void SmallLeaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t colour,
               double line = kLine * 0.7);

}  // namespace paint::icon
