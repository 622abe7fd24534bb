/*
 * Paints three white shapes side by side on one transparent strip and saves it as a single
 * texture. Each shape is centred in its own cell, at x 16, 48 and 80, and stays clear of the cell
 * edges so that neighbours do not bleed into it.
 */
#include "particle_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"

using namespace tools;

namespace paint {

void PaintParticlePictures(const Output& out) {
    // three 32 x 32 cells: star (0), glow (32), spark (64)
    Canvas canvas(96, 32);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 16, 16);
    // Corners alternate between radius 14 and 5.5, starting at the top point (16, 2). Step 10
    // returns to the start.
    for (int i = 0; i <= 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 ? 5.5 : 14;
        if (i == 0) cairo_move_to(cr, 16 + r * std::cos(a), 16 + r * std::sin(a));
        else cairo_line_to(cr, 16 + r * std::cos(a), 16 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);

    // The alpha reaches zero at radius 15, just inside the cell.
    cairo_pattern_t* glow = cairo_pattern_create_radial(48, 16, 0, 48, 16, 15);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 32, 0, 32, 32);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // Four full diameters, 45 degrees apart, give eight rays.
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 80 - 13 * std::cos(a), 16 - 13 * std::sin(a));
        cairo_line_to(cr, 80 + 13 * std::cos(a), 16 + 13 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, {1, 1, 1, 0.9});
    cairo_stroke(cr);
    Ellipse(cr, 80, 16, 4, 4);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    canvas.SavePng(out.Texture("particles"));
}

}  // namespace paint
