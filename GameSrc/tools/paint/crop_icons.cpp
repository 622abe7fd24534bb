/*
 * Paints one crop emblem with cairo vector calls, on a grid 48 units wide whose origin is the
 * middle of the emblem. DrawCropIcon moves and scales the context, then a switch on the seed type
 * lays the shapes down from back to front, so later ones hide the ends of earlier ones. Fruit,
 * Leaf and Stalk build the shapes that recur, and the rest is drawn in place. A path is filled or
 * stroked as soon as it is complete, because cairo keeps one current path per context and
 * leftovers would join the next shape.
 */
#include "crop_icons.h"

#include <cmath>

#include "style.h"
#include "tool_error.h"

using namespace tools;

namespace paint {

namespace {

Colour Outline() { return Hex(palette::kOutline); }

// Round fruit with a highlight.
void Fruit(cairo_t* cr, double x, double y, double r, uint32_t colour, double line) {
    // The body is slightly flat, 0.92 of the radius in height. The tomato, with r 17 at y 3,
    // therefore has its top near -12.6, which is where its leaves are rooted.
    Ellipse(cr, x, y, r, r * 0.92);
    FillShaded(cr, Lighter(Hex(colour), 0.2), Darker(Hex(colour), 0.15), y - r, y + r, Outline(), line);
    Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.2);
    SetColour(cr, {1, 1, 1, 0.6});
    cairo_fill(cr);
}

// Draws a leaf with its stem end at (x, y) and its tip `length` away along `angle`. Angle 0 points
// right and, as y grows downward, positive angles turn clockwise, so -M_PI / 2 points straight up.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t colour, double line) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.8, -length * 0.3, length, 0);
    cairo_curve_to(cr, length * 0.8, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    cairo_restore(cr);
    // The path survives cairo_restore, since cairo does not count it as part of the saved state.
    // The shape stays turned while the fill works in the caller's coordinates.
    FillOutlined(cr, Hex(colour), Outline(), line);
}

// Strokes one line twice: first in the outline colour and 2 units wider, then in its own colour on
// top, which leaves a rim of 1 unit on both sides. The round cap stays set on the context
// afterwards, until DrawCropIcon restores the state.
void Stalk(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, width + 2);
    // Keeps the path for the second stroke; plain cairo_stroke would clear it and the coloured
    // core would be lost.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(colour));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void DrawCropIcon(cairo_t* cr, int type, double cx, double cy, double size) {
    const double u = size / 48.0;  // drawn on a 48-unit grid
    // Outline width in pixels, held at 1 or more so that small emblems keep a visible edge.
    const double line = std::max(1.0, 2.0 * u);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, u, u);
    // Turns the pixel width back into grid units, because the context is now scaled by u. At size
    // 48, u is 1 and l is 2; at size 12, u is 0.25, the width is held at 1 pixel and l becomes 4.
    // The size must be above zero for this division.
    const double l = line / u;
    switch (type) {
        case 1:  // tomato
            Fruit(cr, 0, 3, 17, 0xE8402F, l);
            // Five leaves fan out around straight up, turned by -1.4, -0.7, 0, 0.7 and 1.4
            // radians.
            for (int i = 0; i < 5; ++i) Leaf(cr, 0, -13, 10, -M_PI / 2 + (i - 2) * 0.7, palette::kLeafDark, l * 0.7);
            break;
        case 2:  // chilli
            cairo_move_to(cr, -6, -14);
            cairo_curve_to(cr, 14, -12, 16, 10, -2, 20);
            cairo_curve_to(cr, 6, 6, 2, -4, -10, -6);
            cairo_close_path(cr);
            FillShaded(cr, Hex(0xF0513A), Hex(0xB82A1E), -14, 20, Outline(), l);
            Leaf(cr, -8, -10, 10, -2.4, palette::kLeafDark, l * 0.8);
            break;
        case 3:  // corn
            Leaf(cr, 0, 20, 24, -1.95, palette::kLeaf, l);
            Ellipse(cr, 0, -2, 9, 19);
            FillShaded(cr, Hex(0xFFE06A), Hex(0xF2B430), -21, 17, Outline(), l);
            // Seven rows of three kernels, at y -17 to 13. One husk leaf was drawn before the cob
            // and the other follows the kernels, so the cob sits between them.
            for (int r = -3; r <= 3; ++r)
                for (int c = -1; c <= 1; ++c) {
                    Ellipse(cr, c * 5.0, -2 + r * 5.0, 1.6, 1.6);
                    SetColour(cr, Hex(0xD9901C, 0.8));
                    cairo_fill(cr);
                }
            Leaf(cr, 0, 20, 24, -1.2, palette::kLeafDark, l);
            break;
        case 4:  // grape
            Stalk(cr, 0, -20, 3, -13, palette::kWoodDark, 3);
            Leaf(cr, 2, -16, 12, -0.4, palette::kLeaf, l * 0.8);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4 - r; ++c) Fruit(cr, (c - (3 - r) / 2.0) * 9.5, -8 + r * 8.5, 5.6, 0x8A4FC8, l * 0.8);
            break;
        case 5:  // salad
            Ellipse(cr, 0, 4, 20, 15);
            FillShaded(cr, Hex(0x9BDB5A), Hex(0x4E9E2E), -11, 19, Outline(), l);
            for (int i = 0; i < 3; ++i) {
                Ellipse(cr, -10 + i * 10, -2 + (i == 1 ? -5 : 0), 8, 9);
                FillShaded(cr, Hex(0xC6EE8A), Hex(0x86C94C), -14, 8, Outline(), l * 0.8);
            }
            break;
        case 6:  // clover
            Stalk(cr, 0, 2, 4, 20, palette::kLeafDark, 3);
            for (int i = 0; i < 3; ++i) {
                double a = -M_PI / 2 + i * 2 * M_PI / 3;
                Ellipse(cr, std::cos(a) * 9, std::sin(a) * 9 - 2, 9, 9);
                FillShaded(cr, Hex(0x8AD45A), Hex(0x3F9A35), -20, 12, Outline(), l);
            }
            break;
        case 7:  // wheat
            Stalk(cr, 0, 22, 0, -6, 0xE0B54A, 3);
            for (int i = 0; i < 4; ++i) {
                Leaf(cr, 0, 4 - i * 7.0, 10, -M_PI / 2 - 0.6, 0xF2C654, l * 0.8);
                Leaf(cr, 0, 4 - i * 7.0, 10, -M_PI / 2 + 0.6, 0xF2C654, l * 0.8);
            }
            Leaf(cr, 0, -20, 9, -M_PI / 2, 0xF2C654, l * 0.8);
            break;
        case 8:  // tea
            Stalk(cr, 0, 20, 0, -4, palette::kLeafDark, 2.5);
            Leaf(cr, 0, 6, 20, -2.5, 0x56B84A, l);
            Leaf(cr, 0, 0, 20, -0.6, 0x6FCB52, l);
            Leaf(cr, 0, -4, 16, -1.57, 0x8FDB6A, l);
            break;
        case 9:  // flowers
            Stalk(cr, 0, 4, 0, 22, palette::kLeafDark, 3);
            Leaf(cr, 0, 16, 11, -0.5, palette::kLeaf, l * 0.8);
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5 - M_PI / 2;
                Ellipse(cr, std::cos(a) * 9, -6 + std::sin(a) * 9, 8, 8);
                FillShaded(cr, Hex(0xFFA6C9), Hex(0xE85C98), -22, 10, Outline(), l);
            }
            Ellipse(cr, 0, -6, 6, 6);
            FillOutlined(cr, Hex(palette::kYellow), Outline(), l);
            break;
        case 10:  // sunflower
            // Twelve petals, 30 degrees apart, start at the origin; the disc drawn after them
            // hides the point where they meet.
            for (int i = 0; i < 12; ++i) Leaf(cr, 0, 0, 21, i * M_PI / 6, 0xFFCC2E, l * 0.7);
            Ellipse(cr, 0, 0, 10, 10);
            FillShaded(cr, Hex(0x8A5A2B), Hex(0x5A3416), -10, 10, Outline(), l);
            break;
        case 11:  // cane
            for (int i = -1; i <= 1; ++i) {
                Stalk(cr, i * 9.0, 22, i * 10.0, -20, 0xB7D65A, 5);
                for (int k = 0; k < 4; ++k) {
                    // The joints drift by 0.25 * i for every 10 units upward, to follow the outer
                    // canes, which lean 1 unit outward over their 42 units of height.
                    cairo_move_to(cr, i * 9.0 - 3 + k * 0.25 * i, 14 - k * 10.0);
                    cairo_line_to(cr, i * 9.0 + 3 + k * 0.25 * i, 14 - k * 10.0);
                    SetColour(cr, Outline());
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                }
            }
            Leaf(cr, 10, -14, 14, -0.6, palette::kLeaf, l * 0.8);
            break;
        case 12:  // cacao
            Ellipse(cr, 0, 0, 12, 20);
            FillShaded(cr, Hex(0xF0A040), Hex(0xB0561E), -20, 20, Outline(), l);
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, i * 5.0, -17);
                cairo_curve_to(cr, i * 7.0, -5, i * 7.0, 5, i * 5.0, 17);
                SetColour(cr, Hex(0x8A3E14, 0.7));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            break;
        case 13:  // coffee
            Leaf(cr, 0, -8, 18, -0.5, palette::kLeafDark, l);
            Fruit(cr, -8, 6, 8, 0xD8342C, l);
            Fruit(cr, 7, 4, 8, 0xC02A26, l);
            Fruit(cr, 0, 14, 7, 0xE24A30, l);
            break;
        case 14:  // agave
            for (int i = 0; i < 7; ++i) {
                double a = -M_PI / 2 + (i - 3) * 0.42;
                cairo_save(cr);
                cairo_translate(cr, 0, 18);
                cairo_rotate(cr, a);
                cairo_move_to(cr, 0, -5);
                // The blades shorten from 36 units in the middle to 24 at both ends.
                cairo_line_to(cr, 36 - std::abs(i - 3) * 4.0, 0);
                cairo_line_to(cr, 0, 5);
                cairo_close_path(cr);
                // Restored before the fill so that the shading runs down the whole emblem; in the
                // blade's own frame the gradient would turn with it.
                cairo_restore(cr);
                FillShaded(cr, Hex(0x8FC9B0), Hex(0x3E8A78), -20, 20, Outline(), l * 0.8);
            }
            break;
        case 15:  // fir tree
            cairo_rectangle(cr, -3, 14, 6, 8);
            FillOutlined(cr, Hex(palette::kWoodDark), Outline(), l * 0.8);
            for (int i = 0; i < 3; ++i) {
                // The tiers get wider downward, with half widths 10, 14 and 18. Each tier starts
                // above the bottom of the one before (-12 against -4) and is drawn over it, so no
                // gap shows.
                double top = -22 + i * 10, bottom = -4 + i * 12, half = 10 + i * 4;
                cairo_move_to(cr, 0, top);
                cairo_line_to(cr, half, bottom);
                cairo_line_to(cr, -half, bottom);
                cairo_close_path(cr);
                FillShaded(cr, Hex(0x4FAA4A), Hex(0x22703A), top, bottom, Outline(), l * 0.9);
            }
            break;
        case 16:  // grass
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(cr, i * 4.0 - 2, 20);
                // The tips spread to i * 8 and drop by 3 units per step from the middle, from y
                // -18 to -9.
                cairo_curve_to(cr, i * 4.0, 6, i * 6.0, -6, i * 8.0, -18 + std::abs(i) * 3.0);
                cairo_line_to(cr, i * 4.0 + 2, 20);
                cairo_close_path(cr);
                FillShaded(cr, Hex(0x9EDB5C), Hex(0x4A9A32), -20, 20, Outline(), l * 0.7);
            }
            break;
        case 17:  // flax
            Stalk(cr, -6, 22, -8, -2, palette::kLeafDark, 2);
            Stalk(cr, 6, 22, 8, -6, palette::kLeafDark, 2);
            for (int f = 0; f < 2; ++f) {
                double fx = f ? 8 : -8, fy = f ? -10 : -6;
                for (int i = 0; i < 5; ++i) {
                    double a = i * 2 * M_PI / 5;
                    Ellipse(cr, fx + std::cos(a) * 5.5, fy + std::sin(a) * 5.5, 5, 5);
                    FillShaded(cr, Hex(0x9CC4FF), Hex(0x4F7FE0), fy - 10, fy + 10, Outline(), l * 0.7);
                }
                Ellipse(cr, fx, fy, 3, 3);
                FillOutlined(cr, Hex(0xFFF2A0), Outline(), l * 0.6);
            }
            break;
        default:
            Fail("there is no crop of seed type %d", type);
    }
    // Gives the caller back its transform, colour, line width and cap.
    cairo_restore(cr);
}

}  // namespace paint
