// The food and drink icons. Each stands inside about -21..21 of the 48-unit
// grid; containers get their own shape and colour so no two read alike.
#include <cmath>
#include <tuple>
#include <utility>

#include "crop_icons.h"
#include "product_goods.h"
#include "product_shapes.h"
#include "ui_kit.h"

using namespace tools;
using namespace paint::icon;

namespace paint {

namespace {

// Draws the food and drink pictures with cairo, one function to a picture, and DrawFoodIcon picks
// the function by product type. Each picture is painted from back to front: a path is built,
// filled and outlined, and the next shape covers part of it, so the order of calls decides what
// hides what. y grows downwards and the origin is the middle of the picture. Line widths, caps and
// colours set along the way stay set in the context; DrawProductIcon saves it before a picture and
// restores it afterwards.
constexpr uint32_t kCream = 0xFFF4D6;
constexpr uint32_t kBread = 0xE0A050;
constexpr uint32_t kTomatoRed = 0xE8402F;
constexpr uint32_t kLettuce = 0x8CCF4E;
constexpr uint32_t kChocolate = 0x7A4322;

// A plain spot without an outline. The fill clears the current path, so call it between shapes and
// not while another path is half built.
void Dot(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha = 1.0) {
    Ellipse(cr, x, y, r, r);
    SetColour(cr, Hex(colour, alpha));
    cairo_fill(cr);
}

// A wavy lettuce band from x0 to x1 around y.
void LettuceBand(cairo_t* cr, double x0, double x1, double y, double height) {
    cairo_move_to(cr, x0, y + height);
    // Rounds the span down to whole waves about 6 units wide, then stretches them to fit: the
    // sandwich's 42 units give 7 waves of 6, the taco's 40 give 6 waves of about 6.67. The span
    // must be at least 6, so that there is a wave to divide by.
    const int waves = static_cast<int>((x1 - x0) / 6);
    const double step = (x1 - x0) / waves;
    cairo_line_to(cr, x0, y);
    for (int i = 0; i < waves; ++i)
        cairo_curve_to(cr, x0 + step * (i + 0.25), y - 3, x0 + step * (i + 0.75), y - 3, x0 + step * (i + 1), y);
    // Both control points of a wave lie 3 above y, which lifts its crest 2.25, three quarters of
    // that. Going down to the lower right corner lets the close draw the flat bottom edge.
    cairo_line_to(cr, x1, y + height);
    cairo_close_path(cr);
    Shade(cr, kLettuce, y - 3, y + height, kLine * 0.8);
}

void Milk(cairo_t* cr) {
    DrawBottle(cr, {12.5, 6, -21, -12, -2, 21, 0xF7F9FF, 0x3F8FE0, 0x7EC0F0, 4, 13});
    Ellipse(cr, 0, 8.5, 3, 3.2);  // a white drop on the blue label
    FillOutlined(cr, Hex(0xFFFFFF), Outline(), kLine * 0.6);
}

void Flour(cairo_t* cr) {
    DrawSack(cr, 0xF3E7CC);
    // Crop type 7 is centred at (0, 5) at size 24, half of the 48 that a crop gets as an icon of
    // its own. The sack has to come first or it would cover the crop.
    DrawCropIcon(cr, 7, 0, 5, 24);
}

void Bread(cairo_t* cr) {
    cairo_move_to(cr, -20, 12);
    cairo_curve_to(cr, -22, -6, -10, -12, 0, -12);
    cairo_curve_to(cr, 10, -12, 22, -6, 20, 12);
    cairo_curve_to(cr, 12, 16, -12, 16, -20, 12);
    cairo_close_path(cr);
    // The last two numbers are the top and bottom of the path and have to follow it when it
    // changes. The bottom curve has ends at 12 and control points at 16, so it reaches only (12 +
    // 3*16 + 3*16 + 12) / 8 = 15.
    Shade(cr, kBread, -12, 15);
    for (int i = -1; i <= 1; ++i) {  // the scored cuts
        cairo_move_to(cr, i * 10.0 - 4, -2);
        cairo_curve_to(cr, i * 10.0 - 1, -8, i * 10.0 + 3, -8, i * 10.0 + 5, -8);
        SetColour(cr, Hex(0xFFE0A0));
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    Shine(cr, -10, -6, 4, 2, 0.45);
}

void Ketchup(cairo_t* cr) {
    // the pointed nozzle on the cap
    cairo_move_to(cr, -2.5, -17);
    cairo_line_to(cr, -1, -22);
    cairo_line_to(cr, 1, -22);
    cairo_line_to(cr, 2.5, -17);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFFFFF), Outline(), kLine * 0.8);
    // The bottle comes after the nozzle so that it overlaps the nozzle's foot, and before the crop
    // picture, which sits on its front.
    DrawBottle(cr, {12, 5, -18, -11, -3, 21, 0xD9302A, 0xFFFFFF, kCream, 2, 14});
    DrawCropIcon(cr, 1, 0, 8, 13);
}

void Salsa(cairo_t* cr) {
    // Only the part of the chip above the sauce should show, so it is painted before the sauce,
    // whose ellipse spans y -5 to 9 and covers the chip's lower edge at 0.
    cairo_move_to(cr, 4, 0);  // a tortilla chip dipped in at the back
    cairo_line_to(cr, 19, -19);
    cairo_line_to(cr, 14, 0);
    cairo_close_path(cr);
    Shade(cr, 0xF2C654, -19, 0);
    Ellipse(cr, 0, 2, 17, 7);
    Shade(cr, 0xD8342C, -5, 9);
    // Only the first entry names std::tuple, and the list takes its element type from that one.
    // Its coordinates need their decimal points: a plain -9 would make every x in the list an int
    // and cut off fractions. The same holds for the other lists of this kind below.
    for (auto [x, y, c] : {std::tuple{-9.0, 1.0, 0x5BAA3A}, {-2.0, -1.0, 0xFFF4E0}, {5.0, 2.0, 0x5BAA3A},
                           {9.0, 0.0, 0xFFF4E0}, {-4.0, 4.0, 0x5BAA3A}, {2.0, 4.0, 0xF07A2E}})
        Dot(cr, x, y, 1.8, c);
    // The bowl goes over the sauce and its bits, so that they appear to lie inside it.
    DrawBowl(cr, 19, 3, 16, 0xD9783A);
    cairo_move_to(cr, -16, 9);  // a painted stripe on the clay
    cairo_curve_to(cr, -6, 12, 6, 12, 16, 9);
    SetColour(cr, Hex(0xFFE6B0, 0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Popcorn(cairo_t* cr) {
    for (auto [x, y] : {std::pair{-9.0, -10.0}, {0.0, -15.0}, {9.0, -11.0}, {-4.0, -18.0}, {6.0, -19.0},
                        {-13.0, -5.0}, {13.0, -5.0}, {-3.0, -8.0}, {4.0, -7.0}}) {
        for (int k = 0; k < 3; ++k) {
            // Steps of 2.1 radians, about a third of a turn, spread three lobes round the flake's
            // centre. Adding x as a starting angle turns each column of flakes differently, so
            // they don't look stamped.
            const double a = k * 2.1 + x;
            Ellipse(cr, x + 2.5 * std::cos(a), y + 2.5 * std::sin(a), 3.6, 3.6);
            FillOutlined(cr, Hex(0xFFF6D8), Outline(), kLine * 0.6);
        }
        Dot(cr, x + 0.5, y + 0.5, 1.2, 0xF2C654);
    }
    // Builds the bucket's path afresh for each use, because filling, clipping and stroking with
    // cairo all clear the current path. It is needed three times: for the body, for the clip and
    // for the final outline.
    auto bucket = [cr] {
        cairo_move_to(cr, -16, -5);
        cairo_line_to(cr, 16, -5);
        cairo_line_to(cr, 12, 21);
        cairo_line_to(cr, -12, 21);
        cairo_close_path(cr);
    };
    bucket();
    Shade(cr, 0xFFFFFF, -5, 21);
    cairo_save(cr);
    bucket();
    cairo_clip(cr);
    // The rim is 32 wide and the base 24, so five equal stripes are 6.4 wide at the top and 4.8 at
    // the bottom. Stepping by 2 paints the first, third and fifth red: for i = -2 the stripe runs
    // from -16 to -9.6 at the rim, flush with the bucket's left side.
    for (int i = -2; i <= 2; i += 2) {
        cairo_move_to(cr, i * 6.4 - 3.2, -5);
        cairo_line_to(cr, i * 6.4 + 3.2, -5);
        cairo_line_to(cr, i * 4.8 + 2.4, 21);
        cairo_line_to(cr, i * 4.8 - 2.4, 21);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xE2433B));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The stripes cover the inner half of the bucket's edge, so the outline is drawn again on top,
    // after the restore has lifted the clip that would cut it in half.
    bucket();
    SetColour(cr, Outline());
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

void Wine(cairo_t* cr) {
    DrawBottle(cr, {11, 4, -22, -10, 0, 21, 0x2E6B3A, 0x8A1E3A, kCream, 4, 15});
    DrawCropIcon(cr, 4, 0, 9.5, 12);
}

void SunflowerOil(cairo_t* cr) {
    DrawBottle(cr, {12, 4.5, -21, -12, -3, 21, 0xF6C531, 0x3F8A2B, kCream, 3, 15});
    DrawCropIcon(cr, 10, 0, 9, 13);
}

void TeaBox(cairo_t* cr) {
    DrawBox(cr, -17, -6, 28, 25, 9, 0x3F9A55);
    // Centred on the front of the box: -17 + 28 / 2 = -3 across and -6 + 25 / 2 = 6.5 down. Move
    // it along with the box.
    Ellipse(cr, -3, 6.5, 10.5, 9);
    FillOutlined(cr, Hex(kCream), Outline(), kLine * 0.8);
    SmallLeaf(cr, -10, 13, 16, -0.75, 0x56B84A);  // one big tea leaf with its vein
    cairo_move_to(cr, -9, 12);
    cairo_line_to(cr, 1, 2.5);
    SetColour(cr, Hex(0x2F7A2A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // a tea bag hanging over the edge on its string
    cairo_move_to(cr, 4, -12);
    cairo_curve_to(cr, 10, -20, 16, -16, 15, -8);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The tag spans x 12 to 19 with its top at -8, so it meets the string's end at (15, -8).
    // Painted second, it hides that end.
    RoundedRect(cr, 12, -8, 7, 8, 1.5);
    FillOutlined(cr, Hex(0xF6D04A), Outline(), kLine * 0.7);
}

void Cheese(cairo_t* cr) {
    cairo_move_to(cr, -20, 0);  // the top of the wedge
    cairo_line_to(cr, 20, 0);
    cairo_line_to(cr, -8, -17);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFE27A), Outline(), kLine);
    cairo_rectangle(cr, -20, 0, 40, 18);
    Shade(cr, 0xFFCF3A, 0, 18);
    for (auto [x, y, r] : {std::tuple{-12.0, 7.0, 3.2}, {-1.0, 12.0, 2.4}, {9.0, 6.0, 3.6}, {15.0, 13.0, 1.8},
                           {-8.0, -6.0, 2.2}, {2.0, -3.0, 1.6}}) {
        // A hole with negative y lies on the slanting top of the wedge and is squashed to 0.6 of
        // its height to look foreshortened; one below 0 is on the front face and stays round. So
        // the hole at (-8, -6) is 2.2 by 1.32.
        Ellipse(cr, x, y, r, r * (y < 0 ? 0.6 : 1.0));
        SetColour(cr, Hex(0xD9A020));
        cairo_fill(cr);
    }
}

void Butter(cairo_t* cr) {
    Ellipse(cr, 0, 12, 22, 8);  // the dish
    Shade(cr, 0x8FC8EE, 4, 20);
    Ellipse(cr, 0, 10.5, 16, 5);
    SetColour(cr, Hex(0xDDF3FF));
    cairo_fill(cr);
    DrawBox(cr, -15, -2, 24, 13, 10, 0xFFE27A);
    // the paper wrapper still round its right end
    cairo_rectangle(cr, 2, -2, 7, 13);
    Shade(cr, 0xFFFFFF, -2, 11, kLine * 0.8);
    // The wrapper's side follows the end of the butter box. The front face ends at x = -15 + 24 =
    // 9 and y = -2 + 13 = 11, and the far edge is shifted by 7 each way, 0.7 of the depth of 10.
    // Change these points together with the box.
    cairo_move_to(cr, 9, -2);
    cairo_line_to(cr, 16, -9);
    cairo_line_to(cr, 16, 4);
    cairo_line_to(cr, 9, 11);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xD8E6F0), Outline(), kLine * 0.8);
    cairo_move_to(cr, 3, 5);
    cairo_line_to(cr, 8.5, 5);
    SetColour(cr, Hex(0x3F8FE0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Eggs(cairo_t* cr) {
    Ellipse(cr, 0, 8, 21, 10);  // the nest behind
    Shade(cr, 0xB98A4A, -2, 18);
    // The middle egg is last in the list so that it stands in front of the other two.
    for (auto [x, y, c] : {std::tuple{-8.0, -1.0, 0xFFF8EA}, {8.0, -1.0, 0xF2D2AA}, {0.0, -6.0, 0xFFFDF5}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, 0, -11);
        cairo_curve_to(cr, 7, -11, 8, 2, 7, 5);
        cairo_curve_to(cr, 6, 10, -6, 10, -7, 5);
        cairo_curve_to(cr, -8, 2, -7, -11, 0, -11);
        cairo_close_path(cr);
        // The restore undoes the translation but keeps the path, which cairo does not count as
        // saved state. The egg therefore stays where it was built, while Shade and Shine below
        // take untranslated coordinates, hence the y - 11 and y + 9.
        cairo_restore(cr);
        Shade(cr, c, y - 11, y + 9);
        Shine(cr, x - 3, y - 5, 1.6, 2.6, 0.7);
    }
    // the nest's front rim of straw
    cairo_move_to(cr, -21, 7);
    cairo_curve_to(cr, -14, 14, 14, 14, 21, 7);
    cairo_curve_to(cr, 20, 18, -20, 18, -21, 7);
    cairo_close_path(cr);
    Shade(cr, 0xC99A55, 7, 18);
    for (int i = 0; i < 6; ++i) {
        // The remainder flips the slant of every second straw: even ones run down from 11 to 14,
        // odd ones up from 13 to 12.
        cairo_move_to(cr, -17 + i * 6.5, 11 + (i % 2) * 2);
        cairo_line_to(cr, -12 + i * 6.5, 14 - (i % 2) * 2);
        SetColour(cr, Hex(0x8E5528, 0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void Cake(cairo_t* cr) {
    Cylinder(cr, 0, -2, 19, 6, 18, 0xF5A8C4);
    cairo_rectangle(cr, -18, 7, 36, 3);  // the cream filling
    SetColour(cr, Hex(0xFFF6F0));
    cairo_fill(cr);
    // white icing running down the side
    cairo_move_to(cr, -19, -2);
    // Five scallops of 7.6 span the cake's full width of 38, from -19 to 19, and dip by turns less
    // and more. They continue one path, so no cairo_move_to may come between them; the curve after
    // the loop returns over the top to the start.
    for (int i = 0; i < 5; ++i) {
        const double x = -19 + i * 7.6;
        cairo_curve_to(cr, x + 1, 4 + (i % 2) * 2, x + 5, 4 + (i % 2) * 2, x + 7.6, -1);
    }
    cairo_curve_to(cr, 10, -10, -10, -10, -19, -2);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFFDF8), Outline(), kLine * 0.8);
    Cord(cr, 0, -9, 3, -17, 0x3F8A2B, 1.2);
    Ellipse(cr, 0, -8.5, 4.5, 4.5);  // the cherry
    Shade(cr, 0xD8243A, -13, -4);
    Shine(cr, -1.5, -10, 1.3, 1, 0.8);
}

void Sandwich(cairo_t* cr) {
    RoundedRect(cr, -20, 9, 40, 9, 3);  // the lower slice
    Shade(cr, 0xF2D7A0, 9, 18);
    // One unit wider than the bread at each side, so the leaf sticks out. The layers are painted
    // from the bottom upwards, each overlapping the one below.
    LettuceBand(cr, -21, 21, 4, 6);
    cairo_rectangle(cr, -18, 1, 36, 4);  // tomato
    Shade(cr, kTomatoRed, 1, 5, kLine * 0.8);
    cairo_move_to(cr, -19, -3);  // cheese with a corner hanging down
    cairo_line_to(cr, 19, -3);
    cairo_line_to(cr, 19, 1);
    cairo_line_to(cr, 10, 1);
    cairo_line_to(cr, 7, 6);
    cairo_line_to(cr, 4, 1);
    cairo_line_to(cr, -19, 1);
    cairo_close_path(cr);
    Shade(cr, 0xFFD447, -3, 6, kLine * 0.8);
    cairo_move_to(cr, -20, -3);  // the upper slice, a little domed
    cairo_curve_to(cr, -20, -14, 20, -14, 20, -3);
    cairo_close_path(cr);
    Shade(cr, 0xF2D7A0, -12, -3);
    cairo_move_to(cr, -17, -6);
    cairo_curve_to(cr, -10, -11, 10, -11, 17, -6);
    SetColour(cr, Hex(0xD9A050));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Comes after the upper slice, so that the stick seems to enter the top of the bread at y =
    // -9; the olive then covers its upper end.
    Cord(cr, 0, -9, 0, -20, 0xE8C07A, 1.4);  // a cocktail stick with an olive
    Ellipse(cr, 0, -19, 3.2, 3);
    Shade(cr, 0x6BA03A, -22, -16, kLine * 0.7);
}

// A cube of edge `s` with its front face's top left at (x, y).
void Cube(cairo_t* cr, double x, double y, double s, uint32_t colour) { DrawBox(cr, x, y, s, s, s * 0.6, colour); }

void Sugar(cairo_t* cr) {
    Cube(cr, -19, 5, 15, 0xF4F6FA);
    Cube(cr, -1, 5, 15, 0xF4F6FA);
    // The upper cube is painted last and its front ends at -11 + 15 = 4, just above the lower
    // fronts, which begin at 5, so it seems to rest on both.
    Cube(cr, -10, -11, 15, 0xFFFFFF);
    for (auto [x, y] : {std::pair{-14.0, 10.0}, {4.0, 13.0}, {-5.0, -6.0}, {10.0, 9.0}, {-15.0, 16.0}})
        Dot(cr, x, y, 0.9, 0x9FB8D0);
    // a sparkle
    cairo_move_to(cr, 13, -16);
    cairo_line_to(cr, 13, -8);
    cairo_move_to(cr, 9, -12);
    cairo_line_to(cr, 17, -12);
    SetColour(cr, Hex(0x8FD3F5));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void AgaveSyrup(cairo_t* cr) {
    DrawBottle(cr, {14, 4.5, -21, -12, 0, 21, 0xE8912A, 0x3E8A78, 0xDDF0E6, 5, 16});
    for (int i = -1; i <= 1; ++i)  // a small agave drawn on the label
        SmallLeaf(cr, 0, 14, 9 - std::abs(i) * 1.5, -M_PI / 2 + i * 0.6, 0x3E8A78, kLine * 0.5);
    cairo_move_to(cr, -4.5, -15);  // a drip over the neck
    cairo_curve_to(cr, -5, -12, -6, -10, -5, -8);
    cairo_curve_to(cr, -4, -6, -3, -8, -3, -12);
    FillOutlined(cr, Hex(0xF2A83A), Outline(), kLine * 0.6);
}

void Candy(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.35);
    // Multiplying x by -1 or 1 mirrors one shape to both sides. The inner tips at 10 lie under the
    // sweet's body, which reaches 13 and is painted next.
    for (int side = -1; side <= 1; side += 2) {  // the twisted wrapper ends
        cairo_move_to(cr, side * 10, 0);
        cairo_line_to(cr, side * 22, -9);
        cairo_curve_to(cr, side * 19, -3, side * 19, 3, side * 22, 9);
        cairo_close_path(cr);
        Shade(cr, 0xF7C52A, -9, 9);
    }
    Ellipse(cr, 0, 0, 13, 11);
    Shade(cr, 0xF0508A, -11, 11);
    cairo_save(cr);
    // The clip is one unit smaller all round than the body, which keeps the stripes off its rim.
    // The inner restore then drops the clip but leaves the tilt for the outline and the shine.
    Ellipse(cr, 0, 0, 12, 10);
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 6.0 - 4, -12);
        cairo_line_to(cr, i * 6.0 + 4, 12);
        SetColour(cr, Hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Ellipse(cr, 0, 0, 13, 11);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    Shine(cr, -5, -5, 3.5, 2, 0.6);
    cairo_restore(cr);
}

void Caramel(cairo_t* cr) {
    for (auto [x, y] : {std::pair{-18.0, 2.0}, {2.0, 4.0}}) {
        DrawBox(cr, x, y, 15, 14, 9, 0xD98A2A);
        Shine(cr, x + 4, y + 3, 3, 1.4, 0.5);
    }
    DrawBox(cr, -9, -12, 15, 14, 9, 0xE39A35);
    // glossy caramel poured over the top piece
    cairo_move_to(cr, -9, -12);
    cairo_line_to(cr, -2.7, -18.3);
    cairo_line_to(cr, 12.3, -18.3);
    cairo_line_to(cr, 6, -12);
    cairo_line_to(cr, 6, -6);
    cairo_curve_to(cr, 6, -3, 3, -3, 3, -6);
    cairo_line_to(cr, 3, -9);
    cairo_curve_to(cr, 1, -10, -3, -10, -4, -8);
    cairo_line_to(cr, -4, -4);
    cairo_curve_to(cr, -4, -1, -7, -1, -7, -4);
    cairo_line_to(cr, -7, -10);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xA85A1A), Outline(), kLine * 0.8);
    Shine(cr, 3, -16, 3, 1, 0.5);
}

void ChilliPowder(cairo_t* cr) {
    DrawJar(cr, 12, -12, 21, 0xC8321E, 0xE6E9EE, kCream);
    for (int i = -1; i <= 1; ++i) Dot(cr, i * 5.0, -10.5, 1.1, 0x4A2C17);
    cairo_save(cr);
    // Moving the origin to the spot first and then turning makes the crop picture spin round its
    // own middle. Turning first would swing it away from the jar's centre line.
    cairo_translate(cr, 0, 8.5);
    cairo_rotate(cr, 0.5);
    DrawCropIcon(cr, 2, 0, 0, 10);
    cairo_restore(cr);
    // a little heap of spilled powder
    cairo_move_to(cr, 10, 21);
    cairo_curve_to(cr, 13, 14, 19, 14, 22, 21);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xD8432A), Outline(), kLine * 0.7);
}

void Jam(cairo_t* cr) {
    DrawJar(cr, 15, -8, 21, 0x8A2A6A, 0xE2533B, kCream);
    // a checked cloth over the lid, tied with string
    cairo_move_to(cr, -17, -6);
    cairo_curve_to(cr, -18, -12, -12, -16, 0, -16);
    cairo_curve_to(cr, 12, -16, 18, -12, 17, -6);
    cairo_line_to(cr, 19, 1);
    cairo_line_to(cr, 13, -2);
    cairo_line_to(cr, 7, 1);
    cairo_line_to(cr, 0, -2);
    cairo_line_to(cr, -7, 1);
    cairo_line_to(cr, -13, -2);
    cairo_line_to(cr, -19, 1);
    cairo_close_path(cr);
    // Keeps a copy of the outline, since it is needed for the fill, the clip and the border, and
    // each of these clears the current path. The copy belongs to this function and is freed by
    // cairo_path_destroy below.
    cairo_path_t* cloth = cairo_copy_path(cr);
    // The line width is 0 here because the border is stroked last, above the checks, which would
    // otherwise paint over it.
    FillOutlined(cr, Hex(0xFFFFFF), Outline(), 0);
    cairo_save(cr);
    cairo_append_path(cr, cloth);
    cairo_clip(cr);
    for (int i = -4; i <= 4; ++i) {
        // All the bands go into one path and are filled at once. With a colour that is partly
        // transparent, separate fills would make the crossings darker. Bands that reach past the
        // cloth are cut off by the clip.
        cairo_rectangle(cr, i * 5.0 - 1.5, -18, 3, 20);
        cairo_rectangle(cr, -20, -14 + (i + 4) * 4.0, 40, 2);
    }
    SetColour(cr, Hex(0xE2533B, 0.75));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, cloth);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(cloth);
    DrawCropIcon(cr, 4, 0, 9.5, 11);
}

void Tortilla(cairo_t* cr) {
    // Stacks from the bottom up at y 12, 7.5, 3 and -1.5, so each tortilla hides most of the one
    // beneath. The spots below are placed on the top one and have to move with it if the count or
    // spacing changes.
    for (int i = 0; i < 4; ++i) Cylinder(cr, 0, 12 - i * 4.5, 20, 7, 2.2, i % 2 ? 0xF2D9A0 : 0xEDD08F, kLine * 0.9);
    for (auto [x, y] : {std::pair{-10.0, -1.0}, {4.0, 1.5}, {10.0, -3.0}, {-3.0, -5.0}, {-13.0, 1.5}})
        Dot(cr, x, y - 0.5, 1.6, 0xB07A3A, 0.8);
}

void Taco(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.22);
    // the back wall of the folded shell shows above the filling
    cairo_move_to(cr, -19, -6);
    // Going from M_PI down to 0 passes M_PI / 2, which points downwards here, so this traces the
    // lower half of the circle. Its lowest point is -6 + 20 = 14, the value given to Shade.
    cairo_arc_negative(cr, 1, -6, 20, M_PI, 0);
    cairo_close_path(cr);
    Shade(cr, 0xE8B040, -6, 14);
    // the filling, bulging out of the open shell
    Ellipse(cr, -1, -3, 10, 6);
    Shade(cr, 0x8A4A2A, -9, 3, kLine * 0.8);
    LettuceBand(cr, -20, 20, -4, 6);
    for (double x : {-12.0, -3.0, 7.0, 14.0}) {
        Ellipse(cr, x, -5, 3.2, 2.6);
        Shade(cr, kTomatoRed, -8, -2, kLine * 0.7);
    }
    Dot(cr, -7, -7, 1.4, 0xFFE27A);
    Dot(cr, 3, -8, 1.4, 0xFFE27A);
    // The front wall comes after the whole filling and hides all of it below y = -2, leaving the
    // upper edges to bulge out between the two walls.
    cairo_move_to(cr, -21, -2);
    cairo_arc_negative(cr, 0, -2, 21, M_PI, 0);
    cairo_close_path(cr);
    Shade(cr, 0xF7CC5A, -2, 19);
    for (auto [x, y] : {std::pair{-10.0, 9.0}, {6.0, 12.0}, {12.0, 4.0}, {-2.0, 4.0}, {-15.0, 2.0}})
        Dot(cr, x, y, 1.5, 0xC07A2A, 0.8);
    cairo_restore(cr);
}

void Chocolate(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.4);
    RoundedRect(cr, -12, -22, 24, 42, 3);
    Shade(cr, kChocolate, -22, 20);
    // Only two rows are drawn, as the wrapper covers the rest of the bar. Squares of 9 set 10
    // apart leave a groove of 1 and span -9.5 to 9.5 across.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            RoundedRect(cr, -9.5 + c * 10, -19.5 + r * 10, 9, 9, 1.5);
            FillShaded(cr, Hex(0x9A5A32), Hex(0x6A3618), -19.5 + r * 10, -10.5 + r * 10, Hex(0x4A2010), 1);
        }
    // the wrapper over the lower half, foil peeking at its edge
    cairo_rectangle(cr, -13, -1, 26, 3);
    FillOutlined(cr, Hex(0xE8E8E0), Outline(), kLine * 0.8);
    // Starts at 1 while the foil runs from -1 to 2, so the wrapper overlaps the foil and leaves a
    // strip of 2 units showing.
    RoundedRect(cr, -13, 1, 26, 20, 2);
    Shade(cr, 0xC8283A, 1, 21);
    cairo_rectangle(cr, -13, 8, 26, 5);
    SetColour(cr, Hex(0xF7C52A));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws a bean round (x, y), turned by `angle` in radians, with `size` as half its length. The
// shape and crease scale with `size`, but the crease's line width is fixed, so it looks heavier on
// CoffeeCake's beans of 3.2 than on RoastedCoffee's of 9.5. The save and restore keep the turn
// from reaching the caller.
void CoffeeBean(cairo_t* cr, double x, double y, double angle, double size, uint32_t colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Ellipse(cr, 0, 0, size * 0.72, size);
    Shade(cr, colour, -size, size, kLine * 0.9);
    cairo_move_to(cr, 0, -size * 0.8);
    cairo_curve_to(cr, -size * 0.35, -size * 0.3, size * 0.35, size * 0.3, 0, size * 0.8);
    SetColour(cr, Hex(0x2A140A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Shine(cr, -size * 0.35, -size * 0.35, size * 0.15, size * 0.25, 0.35);
    cairo_restore(cr);
}

void RoastedCoffee(cairo_t* cr) {
    for (auto [x, y, a] : {std::tuple{-10.0, -8.0, -0.5}, {6.0, -11.0, 0.4}, {-13.0, 9.0, 0.3},
                           {1.0, 5.0, -0.2}, {14.0, 6.0, 0.6}})
        CoffeeBean(cr, x, y, a, 9.5, 0x6B3A1E);
}

void Latte(cairo_t* cr) {
    Ellipse(cr, 0, 16, 21, 5.5);  // the saucer
    Shade(cr, 0xDDEEF8, 11, 21);
    cairo_arc(cr, 14, -1, 6, -M_PI / 2, M_PI / 2);  // the handle
    SetColour(cr, Outline());
    // A wide dark stroke with a narrower white one along the same arc makes an outlined tube, with
    // (6 - 2.5) / 2 = 1.75 of dark left on each side. The arc is built again because stroking
    // clears it. The cup is painted later and covers both ends.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, 14, -1, 6, -M_PI / 2, M_PI / 2);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -16, -8);
    cairo_curve_to(cr, -16, 8, -12, 15, 0, 15);
    cairo_curve_to(cr, 12, 15, 16, 8, 16, -8);
    cairo_close_path(cr);
    Shade(cr, 0xFFFFFF, -8, 15);
    cairo_rectangle(cr, -15.5, -1, 31, 4);
    SetColour(cr, Hex(0x5CAAD8));
    cairo_fill(cr);
    Ellipse(cr, 0, -8, 16, 5.5);
    FillOutlined(cr, Hex(0xFFFFFF), Outline(), kLine);
    // Smaller than the white ellipse beneath by 3 across and 1.5 down, which leaves the cup's rim
    // showing round the coffee.
    Ellipse(cr, 0, -8, 13, 4);
    SetColour(cr, Hex(0xB8773F));
    cairo_fill(cr);
    // a heart drawn in the foam
    cairo_move_to(cr, 0, -5.2);
    cairo_curve_to(cr, -7, -8, -4, -12, 0, -9.5);
    cairo_curve_to(cr, 4, -12, 7, -8, 0, -5.2);
    SetColour(cr, Hex(0xFFF6E6));
    cairo_fill(cr);
    // steam
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, i * 5, -15);
        cairo_curve_to(cr, i * 5 - 3, -18, i * 5 + 3, -20, i * 5, -23);
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Draws one praline in its paper cup; (x, y) is the middle of the cup's upper edge. The ball is
// painted after the cup and dips into it, reaching from y - 11.5 to y + 5.5.
void Praline(cairo_t* cr, double x, double y, uint32_t ball, uint32_t cup, uint32_t drizzle) {
    cairo_move_to(cr, x - 10, y);
    cairo_line_to(cr, x + 10, y);
    cairo_line_to(cr, x + 7.5, y + 9);
    cairo_line_to(cr, x - 7.5, y + 9);
    cairo_close_path(cr);
    Shade(cr, cup, y, y + 9, kLine * 0.8);
    for (int i = -2; i <= 2; ++i) {  // the pleats of the paper cup
        cairo_move_to(cr, x + i * 3.6, y + 1);
        // Pleats are spaced 3.6 at the top and 2.8 at the bottom, so they lean inwards much like
        // the cup's sides, which narrow from 10 to 7.5.
        cairo_line_to(cr, x + i * 2.8, y + 8);
    }
    SetColour(cr, Darker(Hex(cup), 0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Ellipse(cr, x, y - 3, 9, 8.5);
    Shade(cr, ball, y - 12, y + 5, kLine * 0.9);
    cairo_move_to(cr, x - 6, y - 5);
    cairo_curve_to(cr, x - 3, y - 9, x - 1, y - 1, x + 2, y - 6);
    cairo_curve_to(cr, x + 4, y - 9, x + 5, y - 4, x + 6, y - 6);
    SetColour(cr, Hex(drizzle));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Shine(cr, x - 4, y - 8, 2, 1.3, 0.45);
}

void Pralines(cairo_t* cr) {
    // The upper praline is painted first, so that the two in the lower row stand in front of its
    // cup.
    Praline(cr, 0, -8, 0xF2E6D0, 0xE2533B, 0x7A4322);
    Praline(cr, -10, 9, kChocolate, 0xF7C52A, 0xF2E6D0);
    Praline(cr, 10, 9, 0xA8672E, 0xF7C52A, 0x4A2010);
}

void Pizza(cairo_t* cr) {
    Ellipse(cr, 0, 0, 21, 21);
    Shade(cr, 0xE8A850, -21, 21);
    Ellipse(cr, 0, 0, 17, 17);
    FillShaded(cr, Hex(0xFFE070), Hex(0xF7C040), -17, 17, Hex(0xD9783A), 1.5);
    for (auto [x, y] : {std::pair{-8.0, -8.0}, {7.0, -9.0}, {-10.0, 6.0}, {0.0, 1.0}, {9.0, 8.0}, {-1.0, 11.0}}) {
        Ellipse(cr, x, y, 3.6, 3.6);
        FillOutlined(cr, Hex(0xD8342C), Hex(0x8A2A1A), 1);
        Dot(cr, x - 1, y - 1, 0.8, 0xF07A5A);
    }
    SmallLeaf(cr, 3, -4, 6, -0.8, 0x3F8A2B, 0.8);
    SmallLeaf(cr, -6, 13, 6, 0.4, 0x3F8A2B, 0.8);
    SmallLeaf(cr, 11, -2, 6, 1.8, 0x3F8A2B, 0.8);
    for (int i = 0; i < 3; ++i) {  // the cuts
        // Three lines through the centre, M_PI / 3 apart, give six equal slices; the extra 0.3
        // keeps them from lying level. They are stroked together, so the half-transparent colour
        // does not build up where they cross.
        const double a = i * M_PI / 3 + 0.3;
        cairo_move_to(cr, -17 * std::cos(a), -17 * std::sin(a));
        cairo_line_to(cr, 17 * std::cos(a), 17 * std::sin(a));
    }
    SetColour(cr, Hex(0xC07A2A, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void SaladBowl(cairo_t* cr) {
    for (auto [x, y, a] : {std::tuple{-16.0, 0.0, -2.6}, {-4.0, 0.0, -1.9}, {4.0, 0.0, -1.2}, {14.0, 0.0, -0.5},
                           {-8.0, 0.0, -1.4}, {10.0, 0.0, -1.7}})
        SmallLeaf(cr, x * 0.3, y + 2, 15, a, a < -1.5 ? 0x8CCF4E : 0x5FAE3A, kLine * 0.8);
    for (auto [x, y] : {std::pair{-9.0, -3.0}, {7.0, -4.0}}) {
        Ellipse(cr, x, y, 4.5, 4.5);  // tomato slices
        Shade(cr, kTomatoRed, y - 4.5, y + 4.5, kLine * 0.8);
        Dot(cr, x, y, 2.2, 0xFF9A80);
    }
    Ellipse(cr, -1, -6, 4, 4);  // cucumber
    FillOutlined(cr, Hex(0xD8F0A8), Hex(0x3F8A2B), 1.5);
    // Painted after the leaves and slices so that the bowl stands in front of their lower parts.
    DrawBowl(cr, 20, 1, 18, 0x4FB0DE);
    cairo_move_to(cr, -17, 6);
    cairo_curve_to(cr, -6, 10, 6, 10, 17, 6);
    SetColour(cr, Hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void CoffeeCake(cairo_t* cr) {
    // a ring cake with fluted sides
    cairo_move_to(cr, -20, -2);
    cairo_line_to(cr, -17, 14);
    cairo_curve_to(cr, -10, 20, 10, 20, 17, 14);
    cairo_line_to(cr, 20, -2);
    cairo_close_path(cr);
    Shade(cr, 0xA8672E, -2, 19);
    for (int i = -3; i <= 3; ++i) {
        // The flutes draw together towards the base like the cake's sides, 5.8 apart at the top
        // and 5.0 at the bottom. The outer ones are shorter, running from 2.9 to 15.2 at i = 3, to
        // stay within the curved lower edge.
        cairo_move_to(cr, i * 5.8, 2 + std::abs(i) * 0.3);
        cairo_line_to(cr, i * 5.0, 17 - std::abs(i) * 0.6);
    }
    SetColour(cr, Hex(0x6A3A18, 0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Ellipse(cr, 0, -2, 20, 8);
    Shade(cr, 0xB9783A, -10, 6);
    // icing poured over the top and running down
    cairo_move_to(cr, -18, -1);
    cairo_curve_to(cr, -18, -8, 18, -8, 18, -1);
    cairo_curve_to(cr, 17, 6, 15, 6, 14, 3);
    cairo_curve_to(cr, 12, 8, 8, 8, 7, 4);
    cairo_curve_to(cr, 3, 6, -3, 6, -6, 4);
    cairo_curve_to(cr, -8, 9, -12, 9, -13, 3);
    cairo_curve_to(cr, -16, 5, -18, 3, -18, -1);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFF8EE), Outline(), kLine * 0.8);
    Ellipse(cr, 0, -2, 6, 2.4);  // the hole in the middle
    FillOutlined(cr, Hex(0x6A3A18), Outline(), kLine * 0.8);
    // Angles of 1.2 and 1.9 lie on either side of a quarter turn, about 1.57, so the two beans lie
    // nearly flat and lean in opposite ways.
    CoffeeBean(cr, -9, -4, 1.2, 3.2, 0x5A2E14);
    CoffeeBean(cr, 9, -4, 1.9, 3.2, 0x5A2E14);
}

}  // namespace

// Runs twice for each icon, first while MeasureInk finds its extent and then for the real drawing,
// so a picture must come out the same both times. Its ink sets its scale: 42 units or less can
// grow up to 1.12 times, and anything larger is shrunk to 42, so a stray mark far out makes the
// whole icon smaller.
bool DrawFoodIcon(cairo_t* cr, int type) {
    switch (type) {
        case 18: Milk(cr); break;
        case 19: Flour(cr); break;
        case 20: Bread(cr); break;
        case 21: Ketchup(cr); break;
        case 22: Salsa(cr); break;
        case 23: Popcorn(cr); break;
        case 24: Wine(cr); break;
        case 25: TeaBox(cr); break;
        case 27: SunflowerOil(cr); break;
        case 28: Cheese(cr); break;
        case 29: Butter(cr); break;
        case 30: Eggs(cr); break;
        case 31: Cake(cr); break;
        case 33: Sandwich(cr); break;
        case 34: Sugar(cr); break;
        case 35: AgaveSyrup(cr); break;
        case 36: Candy(cr); break;
        case 37: Caramel(cr); break;
        case 38: ChilliPowder(cr); break;
        case 39: Jam(cr); break;
        case 40: Tortilla(cr); break;
        case 42: Taco(cr); break;
        case 51: Chocolate(cr); break;
        case 52: RoastedCoffee(cr); break;
        case 53: Latte(cr); break;
        case 54: Pralines(cr); break;
        case 55: Pizza(cr); break;
        case 56: SaladBowl(cr); break;
        case 58: CoffeeCake(cr); break;
        // Numbers without a case, such as 26, 32 and 41, leave the context untouched and return
        // false, on which DrawOnGrid tries DrawCraftIcon. A number added here is therefore taken
        // before that function sees it.
        default: return false;
    }
    return true;
}

}  // namespace paint
