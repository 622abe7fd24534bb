/*
 * Paints the parts of a farm landscape and puts them together in FarmLandscape, from the sky
 * forward to the flowers. The single pieces take a position and usually a scale s that multiplies
 * their measurements, and those standing on the ground are measured upwards from groundY. Each one
 * paints over what is already there, so the order of calls is what creates the depth. They work
 * directly on the caller's context and may leave line caps, joins or the fill rule changed.
 */
#include "scenery.h"

#include <cmath>

#include "random.h"

using namespace tools;

namespace paint {

void Sky(cairo_t* cr, double w, double h, Colour top, Colour bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillShaded(cr, top, bottom, 0, h, top, 0);
}

void Sun(cairo_t* cr, double x, double y, double r) {
    // The four rings lie on top of each other, so the glow gathers towards the disc: 0.08 at the
    // outer edge, r + 56, and about 0.28 where all four overlap.
    for (int i = 4; i >= 1; --i) {
        Ellipse(cr, x, y, r + i * 14, r + i * 14);
        SetColour(cr, Hex(palette::kYellow, 0.08));
        cairo_fill(cr);
    }
    Ellipse(cr, x, y, r, r);
    // The bright spot sits up and to the left of the centre, which makes the disc look like a
    // ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.80, 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// (x, y) is the centre of the first puff, not of the cloud, which reaches from x - 54 * s to x +
// 134 * s. The rectangle joins the puffs into a flat base at y + 34 * s.
void Cloud(cairo_t* cr, double x, double y, double s) {
    const double puffs[][3] = {{0, 0, 34}, {38, -14, 40}, {80, -2, 32}, {110, 10, 24}, {-30, 10, 24}};
    cairo_new_path(cr);
    for (auto& p : puffs) Ellipse(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.9);
    cairo_rectangle(cr, x - 30 * s, y + 4 * s, 140 * s, 30 * s);
    cairo_save(cr);
    cairo_translate(cr, 0, 6 * s);
    SetColour(cr, Hex(0x6FA8C8, 0.25));
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (auto& p : puffs) Ellipse(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.9);
    cairo_rectangle(cr, x - 30 * s, y + 4 * s, 140 * s, 30 * s);
    // The puffs and the base overlap within one path. The winding rule fills them as one body,
    // where the even-odd rule would leave holes at the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillShaded(cr, Hex(0xFFFFFF), Hex(0xE3F1FA), y - 60 * s, y + 34 * s, Hex(0xFFFFFF), 0);
}

// Fills everything from a wavy crest down to bottomY, so a nearer range can simply be painted over
// a farther one.
void Hills(cairo_t* cr, double x0, double x1, double baseY, double amplitude, double period, double phase,
           double bottomY, Colour top, Colour bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bottomY);
    // Samples the crest every 4 pixels and goes one step past x1, so the right edge is covered
    // even when the width is not a multiple of 4.
    for (double x = x0; x <= x1 + 4; x += 4) {
        // The weights add up to 1, so the crest stays within baseY plus or minus amplitude: 400
        // and 30 give 370 to 430. The second wave is about 1.19 periods long, which keeps the
        // hills from repeating after one period.
        double y = baseY - amplitude * (0.65 * std::sin((x / period) * 2 * M_PI + phase) +
                                        0.35 * std::sin((x / period) * 5.3 + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, x1 + 4, bottomY);
    cairo_close_path(cr);
    // Filling uses up the path, and it is needed twice more, for the clip and for the rim.
    cairo_path_t* path = cairo_copy_path(cr);
    FillShaded(cr, top, bottom, baseY - amplitude, bottomY, top, 0);
    // a darker rim along the crest
    cairo_append_path(cr, path);
    cairo_save(cr);
    // Clipping to the hill hides the outer half of the 5 pixel stroke, so the rim lies inside the
    // crest and the skyline stays where it was. The clip uses up the path, hence the second
    // append.
    cairo_clip(cr);
    cairo_append_path(cr, path);
    SetColour(cr, Darker(top, 0.25));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void Field(cairo_t* cr, double x0, double x1, double y0, double y1, Colour soil, Colour crop, int rows) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    FillShaded(cr, Lighter(soil, 0.1), soil, y0, y1, soil, 0);
    double cx = (x0 + x1) / 2;
    for (int i = 0; i < rows; ++i) {
        double t0 = (i + 0.2) / rows, t1 = (i + 0.75) / rows;
        // Squaring the fractions packs the rows together at the top and spreads them towards the
        // viewer. With 9 rows the first band covers about 0.05 to 0.7 percent of the depth and the
        // last about 83 to 95 percent.
        double ya = y0 + (y1 - y0) * t0 * t0, yb = y0 + (y1 - y0) * t1 * t1;
        (void)cx;
        // The minimum height keeps the farthest rows visible where the squared spacing makes them
        // thinner than a pixel or two.
        cairo_rectangle(cr, x0, ya, x1 - x0, std::max(1.5, yb - ya));
        SetColour(cr, crop);
        cairo_fill(cr);
        cairo_rectangle(cr, x0, yb, x1 - x0, std::max(1.0, (yb - ya) * 0.25));
        SetColour(cr, Darker(crop, 0.25));
        cairo_fill(cr);
    }
}

void Tree(cairo_t* cr, double x, double groundY, double s) {
    Colour outline = Hex(palette::kOutline);
    // The trunk is 50 * s high and the crown reaches down to 38 * s above the ground, so the
    // crown, painted afterwards, hides the trunk's top.
    cairo_rectangle(cr, x - 7 * s, groundY - 50 * s, 14 * s, 50 * s);
    FillOutlined(cr, Hex(palette::kWoodDark), outline, 2.5 * s);
    cairo_new_path(cr);
    Ellipse(cr, x - 22 * s, groundY - 62 * s, 26 * s, 24 * s);
    Ellipse(cr, x + 22 * s, groundY - 64 * s, 26 * s, 24 * s);
    Ellipse(cr, x, groundY - 88 * s, 32 * s, 30 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillShaded(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), groundY - 118 * s, groundY - 40 * s, outline,
               2.5 * s);
    Ellipse(cr, x - 10 * s, groundY - 98 * s, 10 * s, 7 * s);
    SetColour(cr, Hex(palette::kLeafLight, 0.7));
    cairo_fill(cr);
}

void PineTree(cairo_t* cr, double x, double groundY, double s) {
    Colour outline = Hex(palette::kOutline);
    cairo_rectangle(cr, x - 5 * s, groundY - 20 * s, 10 * s, 20 * s);
    FillOutlined(cr, Hex(palette::kWoodDark), outline, 2 * s);
    for (int i = 0; i < 3; ++i) {
        // Tiers are painted from the bottom up, each narrower and overlapping the tip of the one
        // below. At s = 1 the first spans 16 to 70 above the ground and the second 40 to 92.
        double top = groundY - (70 + i * 22) * s, bottom = groundY - (16 + i * 24) * s;
        double half = (34 - i * 8) * s;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x5DAE4A), Hex(0x2F7A37), top, bottom, outline, 2 * s);
    }
}

// x is the left wall, unlike the trees, where it is the middle. The walls are 95 * s high and the
// gable peaks at 150 * s.
void Barn(cairo_t* cr, double x, double groundY, double s) {
    Colour outline = Hex(palette::kOutline);
    double w = 150 * s, h = 95 * s;
    // body
    cairo_move_to(cr, x, groundY);
    cairo_line_to(cr, x, groundY - h);
    cairo_line_to(cr, x + w / 2, groundY - h - 55 * s);
    cairo_line_to(cr, x + w, groundY - h);
    cairo_line_to(cr, x + w, groundY);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xD9503A), Hex(0xA8362A), groundY - h - 55 * s, groundY, outline, 3 * s);
    // roof edge
    cairo_move_to(cr, x - 10 * s, groundY - h + 6 * s);
    cairo_line_to(cr, x + w / 2, groundY - h - 62 * s);
    cairo_line_to(cr, x + w + 10 * s, groundY - h + 6 * s);
    SetColour(cr, outline);
    cairo_set_line_width(cr, 12 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x7A5A4A));
    cairo_set_line_width(cr, 7 * s);
    cairo_stroke(cr);
    // door with white cross beams
    double dw = 56 * s, dh = 62 * s, dx = x + (w - dw) / 2;
    cairo_rectangle(cr, dx, groundY - dh, dw, dh);
    FillOutlined(cr, Hex(0xB83E2E), outline, 3 * s);
    // Set after the door is filled and outlined, because that outline uses its own width and
    // colour; the frame and the cross beams then share these.
    cairo_set_line_width(cr, 5 * s);
    SetColour(cr, Hex(0xFFF4E6));
    cairo_rectangle(cr, dx + 3 * s, groundY - dh + 3 * s, dw - 6 * s, dh - 6 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, dx + 4 * s, groundY - dh + 4 * s);
    cairo_line_to(cr, dx + dw - 4 * s, groundY - 4 * s);
    cairo_move_to(cr, dx + dw - 4 * s, groundY - dh + 4 * s);
    cairo_line_to(cr, dx + 4 * s, groundY - 4 * s);
    cairo_stroke(cr);
    // hay loft window
    Ellipse(cr, x + w / 2, groundY - h - 14 * s, 13 * s, 13 * s);
    FillOutlined(cr, Hex(0xFFE9A8), outline, 3 * s);
}

// s must be greater than 0, since the pickets advance by 44 * s and the loop would otherwise never
// reach x1.
void Fence(cairo_t* cr, double x0, double x1, double groundY, double s) {
    Colour outline = Hex(palette::kOutline);
    for (int rail = 0; rail < 2; ++rail) {
        double y = groundY - (14 + rail * 18) * s;
        cairo_rectangle(cr, x0, y - 4 * s, x1 - x0, 8 * s);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), y - 4 * s, y + 4 * s, outline, 2 * s);
    }
    // The pickets are painted after the rails so that they stand in front of them.
    for (double x = x0 + 10 * s; x < x1; x += 44 * s) {
        cairo_move_to(cr, x - 5 * s, groundY);
        cairo_line_to(cr, x - 5 * s, groundY - 40 * s);
        cairo_line_to(cr, x, groundY - 46 * s);
        cairo_line_to(cr, x + 5 * s, groundY - 40 * s);
        cairo_line_to(cr, x + 5 * s, groundY);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), groundY - 46 * s, groundY, outline, 2 * s);
    }
}

void GrassTuft(cairo_t* cr, double x, double y, double s) {
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 3 * s, y);
        // The tips fan out twice as wide as the feet, and the middle blade is the tallest: 12 * s,
        // then 10 and 8 towards the sides.
        cairo_curve_to(cr, x + i * 3 * s, y - 6 * s, x + i * 5 * s, y - 10 * s, x + i * 6 * s, y - (12 - std::abs(i) * 2) * s);
    }
    SetColour(cr, Hex(palette::kLeafDark));
    cairo_set_line_width(cr, 2 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Flower(cairo_t* cr, double x, double y, double r, Colour petals) {
    // The petals sit 72 degrees apart at distance r, so the flower reaches 1.75 * r: about 6
    // pixels for r = 3.5. The yellow centre comes last and covers the place where they meet.
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        Ellipse(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, r * 0.75);
        FillOutlined(cr, petals, Hex(palette::kOutline), std::max(1.0, r * 0.25));
    }
    Ellipse(cr, x, y, r * 0.6, r * 0.6);
    FillOutlined(cr, Hex(palette::kYellow), Hex(palette::kOutline), std::max(1.0, r * 0.25));
}

// Sky, hills, field and fence start at x = 0 and span the width, while sun, clouds, trees and barn
// are placed relative to cx, so moving cx shifts the composition without leaving gaps. The
// vertical positions are fixed, and height has to be well above 500 for the field to show.
void FarmLandscape(cairo_t* cr, double width, double height, double cx, bool goldenHour) {
    if (goldenHour) {
        // This sky can stop at 520 because the hills and the field, which starts at 500, cover
        // everything below.
        Sky(cr, width, 520, Hex(0x8FC4F0), Hex(0xFFD9A0));
        Sun(cr, cx - 260, 330, 60);
    } else {
        Sky(cr, width, height, Hex(0x79C8F0), Hex(palette::kSkyLight));
        Sun(cr, cx + 300, 120, 52);
    }
    Cloud(cr, cx - 380, 120, 0.9);
    Cloud(cr, cx + 40, 80, 0.7);
    Cloud(cr, cx + 560, 190, 0.6);
    Cloud(cr, cx - 720, 200, 0.55);
    Hills(cr, 0, width, 400, 30, 700, 0.8, height, Hex(0xA6D870), Hex(0x8CC25A));
    PineTree(cr, cx - 520, 405, 0.8);
    PineTree(cr, cx - 470, 398, 0.6);
    Hills(cr, 0, width, 460, 26, 520, 2.1, height, Hex(0x8CCB54), Hex(0x6FB040));
    // The barn spans cx + 180 to cx + 330, and the crown of the next tree begins at about cx +
    // 347, so the two stay apart.
    Barn(cr, cx + 180, 470, 1.0);
    Tree(cr, cx + 400, 480, 1.1);
    Tree(cr, cx - 330, 470, 0.9);
    Field(cr, 0, width, 500, height, Hex(palette::kSoil), Hex(0x79B83F), 9);
    // meadow strip between hill and field with a fence
    cairo_rectangle(cr, 0, 480, width, 26);
    FillShaded(cr, Hex(0x86C64E), Hex(0x6DAE3E), 480, 506, Hex(0), 0);
    Fence(cr, 0, width, 510, 0.9);
    // A fixed seed repeats the same scatter, so the day and golden hour versions match. Tufts and
    // flowers draw from one sequence, so changing the number of tufts also moves the flowers.
    Random random(7);
    for (int i = 0; i < 40; ++i) GrassTuft(cr, random.Range(0, width), random.Range(486, 506), 1.0);
    for (int i = 0; i < 14; ++i) {
        Colour petals = i % 3 == 0 ? Hex(0xFF8FB1) : i % 3 == 1 ? Hex(0xFFFFFF) : Hex(0xB08CFF);
        Flower(cr, random.Range(0, width), random.Range(488, 504), 3.5, petals);
    }
}

}  // namespace paint
