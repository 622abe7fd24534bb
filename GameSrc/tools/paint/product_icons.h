// product_icons.h — the product pictures: the icon sheet of every product
// type (0 money, 1..17 crops, 18..59 goods), the icons' shadow and the
// pieces of the product hint box.
#pragma once

#include <cairo.h>

#include "output.h"

namespace paint {

constexpr int kProductTypeCount = 60;

// Draws the icon of product `type` (0..59) centred on (cx, cy) in a square
// cell of `size` pixels, leaving a small margin round it.
void DrawProductIcon(cairo_t* cr, int type, double cx, double cy, double size);

// Writes the texture `name`: every product icon in a cell of `cell` pixels,
// ten to a row, product type t in column t mod 10 and row t div 10.
void PaintProductIconSheet(const Output& out, const char* name, int cell);

void PaintProductPictures(const Output& out);

}  // namespace paint
