/*
 * Draws one 512 x 512 texture with an award card, a ribbon and six awards, using cairo vector
 * shapes. PaintAwardPictures places the fixed parts and then calls PaintAward once per cell; that
 * function picks a drawing by number and works on whatever cairo context it is given. Four of the
 * awards share Medal, which draws the hanger and the disc and lets a lambda fill in the face.
 * Shapes are layered by painting order, later ones covering the joins of earlier ones.
 */
#include "award_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// Places on the texture: the card and the ribbon where the award card cuts
// them, the awards in two rows of three cells of 100 (the map's cells).
constexpr double kCardX = 162, kCardY = 1, kCardW = 192, kCardH = 160;
constexpr double kRibbonX = 63, kRibbonY = 220, kRibbonW = 97, kRibbonH = 50;
constexpr double kAwardX = 1, kAwardY = 272, kAwardStep = 102, kAwardSize = 100;
constexpr int kAwardsPerRow = 3;

// Leaves a closed path for the caller to fill. The radius alternates between outer and inner,
// starting at the top because y grows downward: with five points the corners are 36 degrees apart,
// and the eleventh falls back on the first.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5) {
    cairo_new_path(cr);
    for (int i = 0; i <= 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points, r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A medal hanging from a short ribbon: the face is drawn by `face` around (cx, cy).
template <class Face>
void Medal(cairo_t* cr, double x, double y, Colour ribbon, Colour metal, Face face) {
    // The centre sits ten pixels below the middle of the cell to make room for the ribbon; the
    // disc then spans y + 26 to y + 94.
    const double cx = x + 50, cy = y + 60;
    cairo_move_to(cr, cx - 22, y + 4);
    cairo_line_to(cr, cx - 6, y + 4);
    cairo_line_to(cr, cx + 4, cy - 20);
    cairo_line_to(cr, cx - 12, cy - 20);
    cairo_close_path(cr);
    FillOutlined(cr, ribbon, Outline(), 2);
    cairo_move_to(cr, cx + 22, y + 4);
    cairo_line_to(cr, cx + 6, y + 4);
    cairo_line_to(cr, cx - 4, cy - 20);
    cairo_line_to(cr, cx + 12, cy - 20);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(ribbon, 0.15), Outline(), 2);
    Ellipse(cr, cx, cy, 34, 34);
    FillShaded(cr, Lighter(metal, 0.3), Darker(metal, 0.2), cy - 34, cy + 34, Outline(), 3);
    Ellipse(cr, cx, cy, 27, 27);
    FillShaded(cr, Darker(metal, 0.05), Lighter(metal, 0.2), cy - 27, cy + 27, Darker(metal, 0.35), 1.5);
    face(cr, cx, cy);
    // The gloss comes after the face so that it lies over the emblem too.
    Ellipse(cr, cx - 12, cy - 16, 8, 4);
    SetColour(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
}

void Leaf(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, size);
    cairo_curve_to(cr, size * 0.9, size * 0.3, size * 0.7, -size * 0.7, 0, -size);
    cairo_curve_to(cr, -size * 0.7, -size * 0.7, -size * 0.9, size * 0.3, 0, size);
    // The path survives the restore, since cairo does not keep it in the saved state. Filling in
    // the caller's coordinates makes the shading run from top to bottom whatever the leaf's angle.
    cairo_restore(cr);
    FillShaded(cr, Hex(palette::kLeafLight), Hex(palette::kLeafDark), cy - size, cy + size, Outline(), 1.8);
}

void SpringCup(cairo_t* cr, double x, double y) {
    // A green-gold cup with two leaves.
    const double cx = x + 50;
    RoundedRect(cr, cx - 22, y + 84, 44, 12, 4);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), y + 84, y + 96, Outline(), 2);
    RoundedRect(cr, cx - 6, y + 64, 12, 22, 3);
    FillShaded(cr, Hex(palette::kYellow), Hex(palette::kOrange), y + 64, y + 86, Outline(), 2);
    // Each handle is a full ring; the bowl painted later hides its inner part. Stroking the same
    // path at 7 and then at 3.5 leaves a dark rim of 1.75 on either side of the yellow.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 30, y + 34, 11, 0, 2 * M_PI);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(palette::kYellow));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - 32, y + 14);
    cairo_line_to(cr, cx + 32, y + 14);
    cairo_curve_to(cr, cx + 30, y + 52, cx + 14, y + 66, cx, y + 66);
    cairo_curve_to(cr, cx - 14, y + 66, cx - 30, y + 52, cx - 32, y + 14);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFE680), Hex(palette::kOrange), y + 14, y + 66, Outline(), 3);
    Leaf(cr, cx - 9, y + 38, 11, -0.5);
    Leaf(cr, cx + 9, y + 38, 11, 0.5);
}

void GoldenFurrow(cairo_t* cr, double x, double y) {
    // The big prize: a golden plough share on a wreath with a star.
    const double cx = x + 50, cy = y + 54;
    // The angle runs from 27 to 153 degrees in 13 steps. Sines are positive there and y grows
    // downward, so the leaves form a lower arc and leave the top open for the star.
    for (int i = 0; i < 14; ++i) {
        const double a = M_PI * 0.15 + i * M_PI * 0.7 / 13;
        Leaf(cr, cx - 38 * std::cos(a), cy + 38 * std::sin(a) - 6, 7, a);
        Leaf(cr, cx + 38 * std::cos(a), cy + 38 * std::sin(a) - 6, 7, -a);
    }
    cairo_move_to(cr, cx - 26, cy + 22);
    cairo_curve_to(cr, cx - 20, cy - 10, cx + 6, cy - 30, cx + 30, cy - 26);
    cairo_curve_to(cr, cx + 22, cy - 4, cx + 10, cy + 16, cx - 26, cy + 22);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFF1A8), Hex(0xE0A020), cy - 30, cy + 22, Outline(), 3);
    Star(cr, cx, y + 16, 14, 6);
    FillShaded(cr, Hex(0xFFF6C0), Hex(palette::kYellow), y + 2, y + 30, Outline(), 2);
}

}  // namespace

// The numbers 0 to 4 have their own cases; 5 and any other value get the golden furrow. Nothing is
// clipped here, so a caller that needs hard cell borders must set the clip itself.
void PaintAward(cairo_t* cr, int award, double x, double y) {
    switch (award) {
        case 0: SpringCup(cr, x, y); break;
        case 1:  // the prairie star
            Medal(cr, x, y, Hex(palette::kRed), Hex(palette::kYellow), [](cairo_t* c, double cx, double cy) {
                Star(c, cx, cy, 18, 8);
                FillShaded(c, Hex(0xFFF6C0), Hex(palette::kOrange), cy - 18, cy + 18, Outline(), 2);
            });
            break;
        case 2:  // the desert rose
            Medal(cr, x, y, Hex(0x4FA8E8), Hex(0xF2C77A), [](cairo_t* c, double cx, double cy) {
                // Petal centres are 9 from the middle and 9 from their neighbours, so the circles
                // of radius 9 overlap; the disc of 7 then covers the point where they meet.
                for (int i = 0; i < 6; ++i) {
                    const double a = i * M_PI / 3;
                    Ellipse(c, cx + 9 * std::cos(a), cy + 9 * std::sin(a), 9, 9);
                    FillOutlined(c, Hex(0xFF8FB1), Outline(), 1.5);
                }
                Ellipse(c, cx, cy, 7, 7);
                FillOutlined(c, Hex(0xE2533B), Outline(), 1.5);
            });
            break;
        case 3:  // the snowflake medal
            Medal(cr, x, y, Hex(0x2C7FB8), Hex(0xDDF3FF), [](cairo_t* c, double cx, double cy) {
                // Each arm is 19 long, with two barbs of 5 meeting it at 11 and leaning 1.2
                // radians to either side. The loop only gathers the path; StrokeIcon follows once
                // for all six arms.
                for (int i = 0; i < 6; ++i) {
                    const double a = i * M_PI / 3;
                    cairo_move_to(c, cx, cy);
                    cairo_line_to(c, cx + 19 * std::cos(a), cy + 19 * std::sin(a));
                    cairo_move_to(c, cx + 11 * std::cos(a) + 5 * std::cos(a + 1.2), cy + 11 * std::sin(a) + 5 * std::sin(a + 1.2));
                    cairo_line_to(c, cx + 11 * std::cos(a), cy + 11 * std::sin(a));
                    cairo_line_to(c, cx + 11 * std::cos(a) + 5 * std::cos(a - 1.2), cy + 11 * std::sin(a) + 5 * std::sin(a - 1.2));
                }
                StrokeIcon(c, 2.5);
            });
            break;
        case 4:  // the island shell
            Medal(cr, x, y, Hex(palette::kLeaf), Hex(0x8FDB6A), [](cairo_t* c, double cx, double cy) {
                cairo_move_to(c, cx, cy + 16);
                // Nine rim points from 198 to 342 degrees, 18 apart, form a fan over the hinge at
                // cy + 16; its top is cy + 6 - 20 = cy - 14, where the shading starts.
                for (int i = 0; i <= 8; ++i) {
                    const double a = M_PI * (1.1 + 0.8 * i / 8.0);
                    cairo_line_to(c, cx + 20 * std::cos(a), cy + 6 + 20 * std::sin(a));
                }
                cairo_close_path(c);
                FillShaded(c, Hex(0xFFF4D6), Hex(0xFFB08A), cy - 14, cy + 16, Outline(), 2);
                for (int i = 1; i < 8; ++i) {
                    const double a = M_PI * (1.1 + 0.8 * i / 8.0);
                    cairo_move_to(c, cx, cy + 16);
                    cairo_line_to(c, cx + 18 * std::cos(a), cy + 6 + 18 * std::sin(a));
                }
                SetColour(c, Hex(0xE08A6A));
                cairo_set_line_width(c, 1.5);
                cairo_stroke(c);
            });
            break;
        default: GoldenFurrow(cr, x, y); break;
    }
}

namespace {

void Card(cairo_t* cr) {
    SoftShadow(cr, kCardX + 6, kCardY + 6, kCardW - 12, kCardH - 12, 14, 0.3);
    Panel(cr, kCardX + 4, kCardY + 4, kCardW - 8, kCardH - 8, 14, Hex(palette::kWoodLight), Hex(palette::kWood));
    RoundedRect(cr, kCardX + 16, kCardY + 16, kCardW - 32, kCardH - 32, 10);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), kCardY + 16, kCardY + kCardH - 16,
               Hex(palette::kWoodDark), 2);
    // Rays behind the award.
    const double cx = kCardX + kCardW / 2, cy = kCardY + kCardH / 2;
    // The wedges start 22.5 degrees apart and are 11.25 wide, so rays and gaps are equal. Radius
    // 60 stays inside the paper, which reaches 64 above and below the centre.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 60, a, a + M_PI / 16);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(palette::kYellow, 0.35));
    cairo_fill(cr);
}

void Ribbon(cairo_t* cr) {
    const double x = kRibbonX + 2, y = kRibbonY + 2, w = kRibbonW - 4, h = kRibbonH - 4;
    // The tails go first and hang 8 lower than the front band, which covers their middle. The
    // notch at h / 2 + 4 is halfway down the tails, which run from 8 to h.
    cairo_move_to(cr, x, y + 8);
    cairo_line_to(cr, x + w, y + 8);
    cairo_line_to(cr, x + w - 8, y + h / 2 + 4);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + 8, y + h / 2 + 4);
    cairo_close_path(cr);
    FillShaded(cr, Darker(Hex(palette::kRed), 0.1), Darker(Hex(palette::kRed), 0.3), y + 8, y + h, Outline(), 2.5);
    RoundedRect(cr, x + 14, y, w - 28, h - 8, 6);
    FillShaded(cr, Lighter(Hex(palette::kRed), 0.2), Hex(palette::kRed), y, y + h - 8, Outline(), 2.5);
}

}  // namespace

void PaintAwardPictures(const Output& out) {
    Canvas awards(512, 512);
    cairo_t* cr = awards.cr();
    Card(cr);
    Ribbon(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = kAwardX + kAwardStep * (i % kAwardsPerRow), y = kAwardY + kAwardStep * (i / kAwardsPerRow);
        // Award 4, for instance, lands in column 1 of row 1, at (103, 374). The restore must
        // follow each award, because cairo_clip only narrows the current clip and the next cell
        // would come out empty.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, kAwardSize, kAwardSize);
        cairo_clip(cr);
        PaintAward(cr, i, x, y);
        cairo_restore(cr);
    }
    awards.SavePng(out.Texture("awards"));
}

}  // namespace paint
