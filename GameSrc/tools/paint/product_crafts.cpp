// Money and the icons of things that are not eaten: materials, clothes,
// furniture, toys and gifts. Each stands inside about -21..21 of the 48-unit grid.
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

// Base colours shared by several icons, so that gold parts and bows match across them.
constexpr uint32_t kGold = 0xF7C52A;
constexpr uint32_t kRibbon = 0xE2334B;

void Money(cairo_t* cr) {
    // The stack is built from the bottom up, at y 15, 10.5, 6 and 1.5, so each coin covers the top
    // of the one below.
    for (int i = 0; i < 4; ++i) Cylinder(cr, -8, 15 - i * 4.5, 12, 4.5, 3.5, kGold, kLine * 0.9);
    Ellipse(cr, 7, 2, 14, 14);  // a coin standing in front
    Shade(cr, kGold, -12, 16);
    Ellipse(cr, 7, 2, 10.5, 10.5);
    SetColour(cr, Hex(0xB07A10, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The sign is centred on x 7, the same as the coin, and has to move with it.
    TextStyle dollar{LoadFace(FontFile("rounded-bold")), 17, Hex(0xB0700A), Hex(0xFFF0A0), 0};
    DrawText(cr, dollar, 7, 8, "$", Align::kCentre);
    Shine(cr, 1, -5, 3, 2, 0.55);
}

// Leaves and flowers are painted first and the paper cone last, so the cone hides the stems and
// the lower half of the front flower.
void Bouquet(cairo_t* cr) {
    SmallLeaf(cr, -2, -2, 14, -2.6, 0x5FAE3A);
    SmallLeaf(cr, 2, -2, 14, -0.5, 0x5FAE3A);
    // Only the first entry names std::tuple. It fixes the element type as two doubles and an int,
    // which lets the other entries be bare braces.
    for (auto [x, y, c] : {std::tuple{-10.0, -9.0, 0xE85C98}, {10.0, -10.0, 0xFFD447}, {0.0, -15.0, 0xE2533B},
                           {0.0, -3.0, 0x9A6AE0}}) {
        for (int i = 0; i < 5; ++i) {
            // Five petals stand 72 degrees apart, the first pointing straight up; the centre is
            // painted over their inner ends.
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            Ellipse(cr, x + std::cos(a) * 4.4, y + std::sin(a) * 4.4, 4.2, 4.2);
            FillOutlined(cr, Hex(c), Outline(), kLine * 0.6);
        }
        Ellipse(cr, x, y, 2.4, 2.4);
        FillOutlined(cr, Hex(0xFFF2A0), Outline(), kLine * 0.5);
    }
    // the paper cone, folded over at its top edge
    cairo_move_to(cr, -15, -3);
    cairo_line_to(cr, 15, -3);
    cairo_line_to(cr, 2, 22);
    cairo_line_to(cr, -2, 22);
    cairo_close_path(cr);
    Shade(cr, 0xBFE3F5, -3, 22);
    cairo_move_to(cr, -15, -3);
    cairo_line_to(cr, -6, -3);
    cairo_line_to(cr, -9, 6);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xE6F5FF), Outline(), kLine * 0.7);
    // At y 10 the cone reaches about 8.2 to each side, so a ribbon from -6 to 6 stays on the
    // paper.
    Cord(cr, -6, 10, 6, 10, kRibbon, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, side * 4, 10, 4, 2.6);
        FillOutlined(cr, Hex(kRibbon), Outline(), kLine * 0.7);
    }
}

// The tube comes first because both of its ends have to disappear: the start at (4, -15) under the
// cap, which is painted last, and the end at (13, -9) under the bulb.
void Perfume(cairo_t* cr) {
    // the spray bulb on its tube
    cairo_move_to(cr, 4, -15);
    cairo_curve_to(cr, 10, -15, 12, -13, 13, -9);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Ellipse(cr, 14, -5, 5, 6);
    Shade(cr, 0x9A4AB8, -11, 1);
    RoundedRect(cr, -16, -4, 32, 25, 10);  // the glass
    Shade(cr, 0xF08ACB, -4, 21);
    cairo_move_to(cr, -10, 2);  // a facet
    cairo_line_to(cr, -6, 15);
    cairo_line_to(cr, 6, 15);
    cairo_line_to(cr, 10, 2);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFFFFF, 0.3));
    cairo_fill(cr);
    Shine(cr, -10, 2, 2.2, 4, 0.7);
    // The gold collar fills the space from the cap's lower edge at -10 to the top of the glass at
    // -4.
    cairo_rectangle(cr, -4.5, -10, 9, 6);
    Shade(cr, kGold, -10, -4);
    RoundedRect(cr, -6, -18, 12, 8, 2);
    Shade(cr, 0xE8B830, -18, -10);
}

void Rope(cairo_t* cr) {
    // the coil from the outside ring in, each ring a thick twisted strand
    for (int ring = 0; ring < 3; ++ring) {
        // The rings shrink from 19 x 13 to 13.5 x 9 and 8 x 5, and their centres rise by 1.5 each.
        // The sideways step of 5.5 is less than the stroke width of 7, so at the sides the rings
        // touch and no gap shows.
        const double rx = 19 - ring * 5.5, ry = 13 - ring * 4.0, y = 4 - ring * 1.5;
        // Each ring is stroked twice, 7 wide in the outline colour and then 4 wide in the rope
        // colour, which leaves a border of 1.5. The ellipse has to be repeated because a stroke
        // uses up the path.
        Ellipse(cr, 0, y, rx, ry);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        Ellipse(cr, 0, y, rx, ry);
        SetColour(cr, Hex(0xD9B070));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Smaller rings get fewer marks, 16, 12 and 8, which keeps their spacing roughly even.
        for (int k = 0; k < 16 - ring * 4; ++k) {  // the twist
            const double a = k * 2 * M_PI / (16 - ring * 4);
            const double x0 = rx * std::cos(a), y0 = y + ry * std::sin(a);
            cairo_move_to(cr, x0 - 1.5, y0 - 1.5);
            cairo_line_to(cr, x0 + 1.5, y0 + 1.5);
        }
        SetColour(cr, Hex(0x9A6A2A, 0.9));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // the loose end hanging out at the right
    cairo_move_to(cr, 17, 9);
    cairo_curve_to(cr, 22, 14, 20, 18, 14, 20);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The same curve again for the inner colour; the round cap set for the first stroke still
    // applies.
    cairo_move_to(cr, 17, 9);
    cairo_curve_to(cr, 22, 14, 20, 18, 14, 20);
    SetColour(cr, Hex(0xE0BC80));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void Planks(cairo_t* cr) {
    const uint32_t tones[3] = {palette::kWood, palette::kWoodLight, 0xD99A55};
    for (int i = 0; i < 3; ++i) {
        // The planks are laid from the bottom up at y 10, 1 and -8, and the middle one is pushed 4
        // to the right so that the pile looks loosely stacked.
        const double x = -20 + (i % 2) * 4, y = 10 - i * 9.0;
        DrawBox(cr, x, y, 32, 7, 9, tones[i]);
        cairo_move_to(cr, x + 4, y + 3);
        cairo_curve_to(cr, x + 12, y + 2, x + 18, y + 5, x + 28, y + 3.5);
        SetColour(cr, Hex(palette::kWoodDark, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The ring lies 3.2 beyond the right edge of the front face, x + 32, and so falls on the
        // end of the plank.
        Ellipse(cr, x + 35.2, y + 0.3, 1.6, 2);  // a ring on the cut end
        SetColour(cr, Hex(palette::kWoodDark, 0.7));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void Hay(cairo_t* cr) {
    DrawBox(cr, -19, -5, 30, 22, 11, 0xF2C654);
    // straw strokes over every face
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the strokes without a random source, so the picture is the same
        // on every run. Stroke 4 gives 28 % 27 = 1 and 20 % 18 = 2, which puts it at (-16, 0).
        // With 14 strokes x stays between -17 and 6, and all of them end on the front face.
        const double x = -17 + (i * 7 % 27), y = -2 + (i * 5 % 18);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y + (i % 2 ? 1 : -1));
    }
    // These five lie above y -5, on the top face. They join the same path as the front strokes,
    // and one stroke call draws them all.
    for (int i = 0; i < 5; ++i) {
        const double x = -13 + i * 6;
        cairo_move_to(cr, x, -7);
        cairo_line_to(cr, x + 4, -10);
    }
    SetColour(cr, Hex(0xC08A20, 0.8));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (double x : {-10.0, 2.0}) {  // the two strings round the bale
        cairo_move_to(cr, x, 17);
        cairo_line_to(cr, x, -5);
        // The string turns at the front edge and crosses the top along its slant: 7.7 is 0.7 of
        // the bale's depth of 11, so the two numbers belong together.
        cairo_line_to(cr, x + 7.7, -12.7);
        SetColour(cr, Hex(0xC0392B));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // a few loose straws sticking out
    for (auto [x, y, dx, dy] : {std::tuple{-19.0, 4.0, -3.0, -2.0}, {-19.0, 12.0, -3.0, 2.0}, {18.0, -6.0, 3.0, -3.0}}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx, y + dy);
    }
    SetColour(cr, Hex(0xD9A530));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A folded cloth seen from the front: a rounded block with a fold line.
void FoldedCloth(cairo_t* cr, double y, double h, uint32_t colour, uint32_t stripe) {
    RoundedRect(cr, -19, y, 38, h, 3.5);
    Shade(cr, colour, y, y + h);
    // The stripe sits a little above the middle, about 5 below the top for a cloth 11 high.
    cairo_rectangle(cr, -18, y + h * 0.45, 36, 1.8);
    SetColour(cr, Hex(stripe));
    cairo_fill(cr);
    // Both control points are the same, which makes one smooth bulge to the right and back. The
    // crease takes a darker shade of the cloth's own colour, so it suits whatever colour is passed
    // in.
    cairo_move_to(cr, 11, y + 1);
    cairo_curve_to(cr, 14, y + h * 0.5, 14, y + h * 0.5, 11, y + h - 1);
    SetColour(cr, Darker(Hex(colour), 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Linen(cairo_t* cr) {
    // The cloths are stacked from the bottom up, 10 apart but 11 high; the overlap of 1 lets their
    // outlines merge into one line.
    FoldedCloth(cr, 9, 11, 0xEFE4CC, 0x7EA8D8);
    FoldedCloth(cr, -1, 11, 0xDCEAF4, 0xEFE4CC);
    FoldedCloth(cr, -11, 11, 0xEFE4CC, 0x7EA8D8);
    Cord(cr, -7, -12, -7, 19, 0xB07A3A, 1.5);  // twine round the stack
    Ellipse(cr, -7, -13, 3, 2);
    SetColour(cr, Hex(0xB07A3A));
    cairo_fill(cr);
}

void Wool(cairo_t* cr) {
    // The needles are painted before the ball, which hides the part where they cross.
    Cord(cr, -18, -16, 10, 14, 0xC9A56A, 2);  // two knitting needles behind
    Cord(cr, 18, -16, -10, 14, 0xC9A56A, 2);
    Ellipse(cr, -18, -16, 2.5, 2.5);
    FillOutlined(cr, Hex(kRibbon), Outline(), kLine * 0.6);
    Ellipse(cr, 18, -16, 2.5, 2.5);
    FillOutlined(cr, Hex(kRibbon), Outline(), kLine * 0.6);
    Ellipse(cr, 0, 3, 16, 16);
    Shade(cr, 0xF2E8D6, -13, 19);
    cairo_save(cr);
    // The clip has radius 15 against the ball's 16, so the strands do not run over its outline.
    Ellipse(cr, 0, 3, 15, 15);
    cairo_clip(cr);
    // Two sets of growing ellipses, one shifting right and one shifting down, cross each other
    // like wound yarn. They are collected in one path and stroked together.
    for (int i = 0; i < 5; ++i) {  // wound strands
        Ellipse(cr, -14 + i * 4.5, 3 + i * 1.5, 8 + i * 3, 18);
        Ellipse(cr, 6, -8 + i * 5, 22, 5 + i);
    }
    SetColour(cr, Hex(0xC9B08A));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The clip has to end here, or the loose end, which leaves the ball, would be cut off.
    cairo_restore(cr);
    cairo_move_to(cr, 12, 12);  // the loose end
    cairo_curve_to(cr, 18, 20, 10, 21, 21, 20);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xF2E8D6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The outline of a top with long sleeves (sweater, shirt).
void TopPath(cairo_t* cr) {
    // Only builds the path; the caller decides whether to fill, clip or stroke it. It runs from
    // the left of the collar down the left sleeve, along the hem at y 20 and up the mirrored right
    // side. The neckline curve dips from -19 to -16 in the middle.
    cairo_move_to(cr, -6, -19);
    cairo_line_to(cr, -14, -16);
    cairo_line_to(cr, -21, 8);
    cairo_line_to(cr, -15, 10);
    cairo_line_to(cr, -11, -3);
    cairo_line_to(cr, -11, 20);
    cairo_line_to(cr, 11, 20);
    cairo_line_to(cr, 11, -3);
    cairo_line_to(cr, 15, 10);
    cairo_line_to(cr, 21, 8);
    cairo_line_to(cr, 14, -16);
    cairo_line_to(cr, 6, -19);
    cairo_curve_to(cr, 3, -15, -3, -15, -6, -19);
    cairo_close_path(cr);
}

// The outline is needed three times, for the shading, the clip and the final line, and is rebuilt
// for each because cairo_clip uses up its path. The clip lets band and hem be drawn as simple
// shapes that run past the edges.
void Sweater(cairo_t* cr) {
    TopPath(cr);
    Shade(cr, 0xD9443A, -19, 20);
    cairo_save(cr);
    TopPath(cr);
    cairo_clip(cr);
    // a white zigzag band across the chest and ribbed cuffs and hem
    cairo_move_to(cr, -22, 2);
    // The zigzag moves 4 to the right at each step and alternates between y -2 and 2, from x -22
    // to 22, so it also crosses the sleeves.
    for (int i = 0; i < 11; ++i) cairo_line_to(cr, -22 + (i + 1) * 4, i % 2 ? 2 : -2);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Drawn wider and lower than the body on purpose: the clip trims it to the sides at -11 and 11
    // and to the hem at 20.
    cairo_rectangle(cr, -12, 15, 24, 6);
    SetColour(cr, Hex(0xA8302A));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, -10 + i * 4, 15.5);
        cairo_line_to(cr, -10 + i * 4, 20);
    }
    SetColour(cr, Hex(0xD9443A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Band and hem have covered the inner half of the outline, so it is stroked once more after
    // the clip is gone.
    TopPath(cr);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Shirt(cairo_t* cr) {
    TopPath(cr);
    Shade(cr, 0x7EB8E8, -19, 20);
    // The placket begins high at y -14; the collar, painted last, covers its top.
    cairo_move_to(cr, 0, -14);  // the placket and its buttons
    cairo_line_to(cr, 0, 20);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The buttons stand 7 apart, at y -7, 0, 7 and 14, just right of the placket line.
        Ellipse(cr, 2.2, -7 + i * 7.0, 1.3, 1.3);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    RoundedRect(cr, -9, -4, 6, 6, 1);  // the pocket
    FillOutlined(cr, Hex(0x9ECBF0), Outline(), kLine * 0.6);
    // Each side is two triangles in one path, mirrored through side, and the two halves meet at
    // (0, -13).
    for (int side = -1; side <= 1; side += 2) {  // the collar points
        cairo_move_to(cr, side * 6.5, -19);
        cairo_line_to(cr, side * 1, -12);
        cairo_line_to(cr, side * 1, -16);
        cairo_close_path(cr);
        cairo_move_to(cr, side * 6.5, -19);
        cairo_line_to(cr, side * 7.5, -11);
        cairo_line_to(cr, 0, -13);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xFFFFFF), Outline(), kLine * 0.8);
    }
}

void ToySled(cairo_t* cr) {
    // the pull rope, a short loop off the front
    cairo_move_to(cr, 16, -4);
    cairo_curve_to(cr, 22, -12, 14, -18, 10, -12);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xE8D29A));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // the runners, curling up at the front; the far one a little higher
    for (int back = 1; back >= 0; --back) {
        const double dx = back * 6, dy = back * -5;
        if (back == 0) {  // the near posts, in front of the seat's edge
            for (double x : {-12.0, 6.0}) Cord(cr, x + dx, 15 + dy, x + dx, 8 + dy, 0x9AA4B0, 2.4);
        }
        cairo_move_to(cr, -20 + dx, 16 + dy);
        cairo_line_to(cr, 10 + dx, 16 + dy);
        cairo_curve_to(cr, 21 + dx, 16 + dy, 21 + dx, 3 + dy, 14 + dx, 4 + dy);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 5.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(back ? 0x9AA4B0 : 0xD8DEE6));
        cairo_set_line_width(cr, 2.8);
        cairo_stroke(cr);
        if (back == 1) {  // the seat sits on the far runner, before the near one is drawn
            cairo_move_to(cr, -20, 7);
            cairo_line_to(cr, 12, 7);
            cairo_line_to(cr, 20, -6);
            cairo_line_to(cr, -12, -6);
            cairo_close_path(cr);
            Shade(cr, 0xE2533B, -6, 7);
            // The seat's left edge runs 8 to the right and 13 up. A third of the way, at (-17.3,
            // 2.7), gives the first gap and two thirds the second, each parallel to the front
            // edge.
            for (double t : {1.0 / 3, 2.0 / 3}) {  // gaps between the slats
                cairo_move_to(cr, -20 + 8 * t, 7 - 13 * t);
                cairo_line_to(cr, 12 + 8 * t, 7 - 13 * t);
            }
            SetColour(cr, Hex(0x9A2A1E));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            cairo_rectangle(cr, -20, 7, 32, 4);
            Shade(cr, 0xB8382A, 7, 11);
        }
    }
}

void Chair(cairo_t* cr) {
    const uint32_t wood = palette::kWood;
    // The chair is painted from back to front: rear legs, backrest, seat, front legs. The rear
    // legs end at y 15 and the front ones at 21, which places the rear ones farther away.
    Cord(cr, -6, 4, -6, 15, wood, 3);  // the back legs, behind the seat
    Cord(cr, 14, 4, 14, 15, wood, 3);
    // the back: two posts with slats between them
    Cord(cr, -6, 2, -6, -20, wood, 3.5);
    Cord(cr, 14, 2, 14, -20, wood, 3.5);
    for (double y : {-17.0, -11.0, -5.0}) {
        cairo_rectangle(cr, -6, y, 20, 3.2);
        Shade(cr, palette::kWoodLight, y, y + 3.2, kLine * 0.7);
    }
    // the seat seen from a little above, and the front legs
    cairo_move_to(cr, -6, 2);
    cairo_line_to(cr, 14, 2);
    cairo_line_to(cr, 8, 9);
    cairo_line_to(cr, -14, 9);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(palette::kWoodLight), Outline(), kLine);
    cairo_rectangle(cr, -14, 9, 22, 3.5);
    Shade(cr, wood, 9, 12.5);
    Cord(cr, -12, 13, -12, 21, wood, 3.5);
    Cord(cr, 6, 13, 6, 21, wood, 3.5);
}

void FirWreath(cairo_t* cr) {
    // A stroked circle makes the ring without a hole having to be cut: radius 18 and width 8 give
    // green from 14 to 22, with 1.5 of outline on either side.
    Ellipse(cr, 0, 0, 18, 18);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    Ellipse(cr, 0, 0, 18, 18);
    SetColour(cr, Hex(0x2F7A47));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 18; ++i) {  // needle tufts round the ring
        // The tufts are 20 degrees apart and all start at radius 18; odd and even ones lean in
        // opposite directions, and every third is lighter.
        const double a = i * 2 * M_PI / 18, r = 18 + (i % 2 ? 3 : -3);
        SmallLeaf(cr, std::cos(a) * 18, std::sin(a) * 18, 6, a + (i % 2 ? 2.2 : -0.9), i % 3 ? 0x3F9A55 : 0x5FB860,
                  kLine * 0.4);
        // Berries fall on steps 1, 5, 9, 13 and 17. These are all odd, so r is 21 and the berries
        // sit at a radius of about 20.
        if (i % 4 == 1) {
            Ellipse(cr, std::cos(a) * r * 0.95, std::sin(a) * r * 0.95, 2.2, 2.2);
            FillOutlined(cr, Hex(0xE2333B), Outline(), kLine * 0.5);
        }
    }
    // the bow at the bottom
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, 17);
        cairo_curve_to(cr, side * 4, 8, side * 12, 10, side * 10, 17);
        cairo_curve_to(cr, side * 9, 21, side * 4, 20, 0, 17);
        Shade(cr, kRibbon, 10, 21, kLine * 0.8);
        cairo_move_to(cr, 0, 18);
        cairo_line_to(cr, side * 7, 24);
        cairo_line_to(cr, side * 3, 24);
        cairo_close_path(cr);
        Shade(cr, kRibbon, 18, 24, kLine * 0.7);
    }
    Ellipse(cr, 0, 17, 3, 3);
    Shade(cr, kRibbon, 14, 20, kLine * 0.8);
}

void GiftBasket(cairo_t* cr) {
    // With y pointing down, the angles from half a turn to a full turn give the upper half of the
    // circle. The feet at x -16 and 16 are later hidden by the basket's rim.
    cairo_arc(cr, 0, 0, 16, M_PI, 2 * M_PI);  // the handle
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 16, M_PI, 2 * M_PI);
    SetColour(cr, Hex(0xC98A45));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    // what is in it: a bottle, an apple-red tomato, bread, flowers
    cairo_save(cr);
    cairo_translate(cr, 7, -1);
    cairo_rotate(cr, 0.25);
    DrawBottle(cr, {5, 2.4, -16, -9, -4, 6, 0x2E6B3A, 0x8A1E3A, 0xFFF4D6, -2, 3});
    cairo_restore(cr);
    DrawCropIcon(cr, 9, -9, -4, 13);
    Ellipse(cr, -3, 0, 9, 5);
    Shade(cr, 0xE0A050, -5, 5, kLine * 0.8);
    DrawCropIcon(cr, 1, 13, 1, 11);
    // the wicker basket
    cairo_move_to(cr, -19, 1);
    cairo_line_to(cr, 19, 1);
    cairo_line_to(cr, 15, 20);
    cairo_line_to(cr, -15, 20);
    cairo_close_path(cr);
    Shade(cr, 0xD9A055, 1, 20);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            // Odd rows are shifted by 3.1, half of the 6.2 step, so the weave marks are staggered
            // like bricks.
            const double y = 4 + r * 5.5, x = -16 + c * 6.2 + (r % 2) * 3.1 + r * 0.6;
            Ellipse(cr, x + 2, y + 1.5, 2.6, 1.6);
            SetColour(cr, Hex(0xA86A2A, 0.55));
            cairo_fill(cr);
        }
    RoundedRect(cr, -20, -1, 40, 4, 2);
    Shade(cr, 0xC98A45, -1, 3, kLine * 0.8);
    // a bow on the rim
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, -13, 1);
        cairo_curve_to(cr, -13 + side * 3, -7, -13 + side * 9, -4, -13 + side * 7, 2);
        cairo_curve_to(cr, -13 + side * 6, 5, -13 + side * 3, 4, -13, 1);
        Shade(cr, kRibbon, -6, 5, kLine * 0.8);
    }
    Ellipse(cr, -13, 1, 2.4, 2.4);
    Shade(cr, kRibbon, -2, 4, kLine * 0.7);
}

}  // namespace

// Picks the drawing by product number and paints it round the origin, so the caller has to set
// position and scale on cr first. An unlisted number draws nothing and returns false, which lets
// the caller try elsewhere. Zero is a valid number here, that of the money icon, and cannot stand
// for no product. The drawings can leave colour, line width and line cap changed on cr.
bool DrawCraftIcon(cairo_t* cr, int type) {
    switch (type) {
        case 0: Money(cr); break;
        case 26: Bouquet(cr); break;
        case 32: Perfume(cr); break;
        case 41: Rope(cr); break;
        case 43: Planks(cr); break;
        case 44: Hay(cr); break;
        case 45: Linen(cr); break;
        case 46: Wool(cr); break;
        case 47: Sweater(cr); break;
        case 48: Shirt(cr); break;
        case 49: ToySled(cr); break;
        case 50: Chair(cr); break;
        case 57: FirWreath(cr); break;
        case 59: GiftBasket(cr); break;
        default: return false;
    }
    return true;
}

}  // namespace paint
