/*
 * Paints the scenery and buildings of the level pictures as cairo vector shapes. The plants, rocks
 * and drifts stand on a ground point (x, y) and grow upward toward smaller y, with s scaling their
 * shape. Pieces are painted back to front, usually starting with a ground shadow, so the order of
 * the calls decides what hides what. Helpers build a path and a fill or stroke then uses it up,
 * which is why a shape needed twice is traced or copied again. Cottage and Storehouse pick colours
 * by season - 1 and share the helpers for wall grain, roof, door and window.
 */
#include "season_props.h"

#include <algorithm>
#include <cmath>

using namespace tools;

namespace paint {

namespace {

Colour Ink() { return Hex(palette::kOutline); }

// The cap and join settings stay in the context, so later strokes keep them until they are changed
// or an enclosing cairo_restore undoes them.
void RoundCaps(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A soft oval shadow under a standing piece.
void GroundShadow(cairo_t* cr, double x, double y, double rx, double ry) {
    // The shadow is translucent and has to be painted before its piece; painted later it would
    // darken the foot of the piece.
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, {0.12, 0.10, 0.05, 0.22});
    cairo_fill(cr);
}

// Fills the current path (winding rule) with a shade and an outline drawn under the fill's edge.
void FillBlob(cairo_t* cr, Colour top, Colour bottom, double y0, double y1, double line) {
    // With the winding rule, overlapping subpaths that run the same way fill as one shape. An
    // even-odd rule would leave holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // cairo_stroke empties the current path, so a copy is kept for the fill that follows.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, Ink());
    // A stroke is centred on the path and the fill then covers its inner half, so the width is
    // doubled: a line of 1.2 is stroked 2.4 wide and 1.2 shows outside. Stroking first also hides
    // the outlines inside the overlaps.
    cairo_set_line_width(cr, line * 2);
    RoundCaps(cr);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    FillShaded(cr, top, bottom, y0, y1, Ink(), 0);
    // The copy belongs to this function and has to be freed here, after its last use.
    cairo_path_destroy(path);
}

}  // namespace

// Three overlapping ovals merge into one leafy mass through FillBlob. The shading starts at y - 31
// * s, the top of the upper oval (centre 18 up plus radius 13), and a lighter oval on the upper
// left suggests sunlight.
void Bush(cairo_t* cr, double x, double y, double s, Colour leaf) {
    GroundShadow(cr, x, y, 24 * s, 6 * s);
    // FillBlob outlines and fills whatever is in the current path, so the path must hold nothing
    // but the bush.
    cairo_new_path(cr);
    Ellipse(cr, x - 12 * s, y - 10 * s, 13 * s, 11 * s);
    Ellipse(cr, x + 12 * s, y - 10 * s, 13 * s, 11 * s);
    Ellipse(cr, x, y - 18 * s, 15 * s, 13 * s);
    FillBlob(cr, Lighter(leaf, 0.15), Darker(leaf, 0.3), y - 31 * s, y, 1.2);
    Ellipse(cr, x - 5 * s, y - 24 * s, 6 * s, 4 * s);
    SetColour(cr, Lighter(leaf, 0.45));
    cairo_fill(cr);
}

// The flat bottom lies on y and the two curves meet near the top at y - 24 * s. The shadow is
// shifted right by 3 * s, matching the light streak drawn on the upper left.
void Boulder(cairo_t* cr, double x, double y, double s, Colour stone) {
    GroundShadow(cr, x + 3 * s, y, 22 * s, 6 * s);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20 * s, y);
    cairo_curve_to(cr, x - 24 * s, y - 12 * s, x - 14 * s, y - 24 * s, x - 2 * s, y - 24 * s);
    cairo_curve_to(cr, x + 12 * s, y - 25 * s, x + 22 * s, y - 14 * s, x + 20 * s, y);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(stone, 0.2), Darker(stone, 0.25), y - 24 * s, y, Ink(), 2);
    cairo_move_to(cr, x - 10 * s, y - 17 * s);
    cairo_curve_to(cr, x - 6 * s, y - 20 * s, x + 2 * s, y - 21 * s, x + 6 * s, y - 19 * s);
    SetColour(cr, Lighter(stone, 0.5));
    cairo_set_line_width(cr, 2.5 * s);
    RoundCaps(cr);
    cairo_stroke(cr);
}

// The trunk and two arms are five rounded rectangles merged by FillBlob. The arm joints reach 3 *
// s into the trunk, the left one ending at x - 4 * s while the trunk begins at x - 7 * s; without
// that overlap an outline would separate arm and trunk.
void Saguaro(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x + 4 * s, y, 16 * s, 5 * s);
    cairo_new_path(cr);
    RoundedRect(cr, x - 7 * s, y - 58 * s, 14 * s, 58 * s, 7 * s);
    RoundedRect(cr, x - 22 * s, y - 42 * s, 10 * s, 24 * s, 5 * s);
    RoundedRect(cr, x - 22 * s, y - 24 * s, 18 * s, 9 * s, 4.5 * s);
    RoundedRect(cr, x + 12 * s, y - 48 * s, 10 * s, 22 * s, 5 * s);
    RoundedRect(cr, x + 4 * s, y - 31 * s, 18 * s, 9 * s, 4.5 * s);
    FillBlob(cr, Hex(0x8DCB5E), Hex(0x4A9A44), y - 58 * s, y, 1.3);
    // Two ribs stop short of both trunk ends, from 52 down to 4 units above the ground, so they
    // stay inside the rounded outline.
    for (double dx : {-2.5, 2.5}) {
        cairo_move_to(cr, x + dx * s, y - 52 * s);
        cairo_line_to(cr, x + dx * s, y - 4 * s);
    }
    SetColour(cr, Hex(0x3F8A3B, 0.6));
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    // The flower is centred 2 units above the trunk top at y - 58 * s, so its lower part overlaps
    // the trunk and it looks attached.
    Ellipse(cr, x, y - 60 * s, 4 * s, 3 * s);
    FillOutlined(cr, Hex(0xFF8FB1), Ink(), 1);
}

// Nine twigs fan out from one root. The curves are stroked twice, dark at 3.2 * s and then light
// at 1.6 * s, which leaves a dark rim of 0.8 * s on both sides.
void DryShrub(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x, y, 14 * s, 4 * s);
    for (int i = 0; i < 9; ++i) {
        // The middle twig, i = 4, points straight up, since -pi/2 is up when y grows downward. The
        // outer ones lean 1.2 radians to either side and are shorter in height: their factor is 12
        // where the middle has 16.
        const double a = -M_PI / 2 + (i - 4) * 0.3;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + std::cos(a) * 6 * s, y + std::sin(a) * 9 * s, x + std::cos(a) * 12 * s,
                       y + std::sin(a) * 14 * s, x + std::cos(a) * 16 * s, y + std::sin(a) * (16 - std::abs(i - 4)) * s);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3.2 * s);
    RoundCaps(cr);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    // These curves must stay identical to those of the first loop, or the light strokes slide off
    // their dark rim.
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + (i - 4) * 0.3;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + std::cos(a) * 6 * s, y + std::sin(a) * 9 * s, x + std::cos(a) * 12 * s,
                       y + std::sin(a) * 14 * s, x + std::cos(a) * 16 * s, y + std::sin(a) * (16 - std::abs(i - 4)) * s);
    }
    SetColour(cr, Hex(0xB08A52));
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
}

// The trunk leans right from x to its top at (tx, ty), which is also the pivot of the fronds.
// Trunk, rings, fronds and nuts are painted in that order, so the crown hides the trunk's upper
// end.
void PalmTree(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x + 10 * s, y, 30 * s, 7 * s);
    const double tx = x + 14 * s, ty = y - 92 * s;
    cairo_move_to(cr, x - 5 * s, y);
    cairo_curve_to(cr, x - 2 * s, y - 40 * s, x + 4 * s, y - 70 * s, tx - 3 * s, ty);
    cairo_line_to(cr, tx + 3 * s, ty);
    cairo_curve_to(cr, x + 10 * s, y - 70 * s, x + 5 * s, y - 40 * s, x + 5 * s, y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xC8965A), Hex(0x8E5E34), ty, y, Ink(), 2);
    for (int k = 1; k < 8; ++k) {  // rings of the trunk
        // Height grows evenly with t but the sideways shift grows with t squared, to follow the
        // bend. At k = 4, t is 0.5, so the ring sits 46 * s up and only 3.5 * s to the right, not
        // 7 * s.
        const double t = k / 8.0, cy = y - t * 92 * s, cx = x + t * t * 14 * s;
        cairo_move_to(cr, cx - 4 * s, cy);
        cairo_line_to(cr, cx + 4 * s, cy - 1.5 * s);
    }
    SetColour(cr, Hex(palette::kWoodDark, 0.7));
    cairo_set_line_width(cr, 1.3 * s);
    cairo_stroke(cr);
    // Pairs of angle and length factor. Angle 0 points right and negative angles turn upward, so
    // -1.5 is nearly upright and 0.45 hangs down to the right. Later fronds lie over earlier ones.
    const double fronds[][2] = {{-2.9, 1.0}, {-2.2, 1.05}, {-1.5, 0.9}, {-0.9, 1.05}, {-0.25, 1.0}, {0.45, 0.85}};
    for (auto& f : fronds) {
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, f[0]);
        const double l = 46 * s * f[1];
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, l * 0.3, -l * 0.28, l * 0.75, -l * 0.22, l, l * 0.12);
        cairo_curve_to(cr, l * 0.7, l * 0.02, l * 0.35, l * 0.12, 0, 0);
        // cairo_restore does not undo the path, so the frond keeps its rotation while the shading
        // and outline below work in plain picture coordinates. That lets the fronds share one
        // vertical shade.
        cairo_restore(cr);
        FillShaded(cr, Hex(0x7CCB4A), Hex(0x3F8A2B), ty - 30 * s, ty + 20 * s, Ink(), 1.6);
    }
    // The nuts come last so that they cover the point where the fronds meet.
    for (double dx : {-4.0, 3.0}) {
        Ellipse(cr, tx + dx * s, ty + 5 * s, 4.5 * s, 4.5 * s);
        FillOutlined(cr, Hex(0x7A5230), Ink(), 1.2);
    }
}

void SnowyFir(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x + 8 * s, y, 34 * s, 8 * s);
    // The trunk rises 18 * s and is painted first; the lowest hem, at y - 14 * s, then covers its
    // top 4 * s.
    cairo_rectangle(cr, x - 5 * s, y - 18 * s, 10 * s, 18 * s);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 2);
    for (int i = 0; i < 3; ++i) {
        const double tierTop = y - (100 - i * 26) * s, bottom = y - (14 + i * 26) * s;
        const double half = (36 - i * 9) * s;
        cairo_move_to(cr, x, tierTop);
        cairo_curve_to(cr, x + half * 0.4, tierTop + (bottom - tierTop) * 0.5, x + half * 0.8, bottom - 4 * s, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_curve_to(cr, x - half * 0.8, bottom - 4 * s, x - half * 0.4, tierTop + (bottom - tierTop) * 0.5, x, tierTop);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x3F8A6A), Hex(0x1F5A4A), tierTop, bottom, Ink(), 2);
        // snow resting on the tier
        cairo_move_to(cr, x, tierTop + 1 * s);
        cairo_curve_to(cr, x + half * 0.35, tierTop + (bottom - tierTop) * 0.45, x + half * 0.7, bottom - 8 * s, x + half - 2 * s, bottom - 2 * s);
        cairo_curve_to(cr, x + half * 0.4, bottom - 10 * s, x - half * 0.3, bottom - 6 * s, x - half + 2 * s, bottom - 2 * s);
        cairo_curve_to(cr, x - half * 0.7, bottom - 8 * s, x - half * 0.35, tierTop + (bottom - tierTop) * 0.45, x, tierTop + 1 * s);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xFFFFFF), Hex(0xCFE3F5), tierTop, bottom, Ink(), 0);
    }
}

// Five leaves fan out from a point 2 * s above the ground, the middle one longest. Each leaf gets
// its vein before the next leaf is painted, so a leaf in front also hides the vein behind it.
void JungleLeaves(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x, y, 30 * s, 7 * s);
    const double angles[] = {-2.6, -2.05, -1.57, -1.05, -0.5};
    const double lengths[] = {34, 42, 46, 42, 34};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y - 2 * s);
        cairo_rotate(cr, angles[i]);
        // w is the offset of the curve's control points, not the leaf's real half width, which
        // reaches 0.75 * w. The middle leaf at s = 1 has l = 46 and w = 16.56, so it is about 12.4
        // wide on either side of the vein.
        const double l = lengths[i] * s, w = l * 0.36;
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, l * 0.25, -w, l * 0.8, -w, l, 0);
        cairo_curve_to(cr, l * 0.8, w, l * 0.25, w, 0, 0);
        // Back to unrotated coordinates before filling, so the shade runs from the leaf tips down
        // to the ground whatever the leaf's angle.
        cairo_restore(cr);
        FillShaded(cr, i % 2 ? Hex(0x4FB84A) : Hex(0x3FA050), Hex(0x1F6A3A), y - 46 * s, y, Ink(), 1.6);
        cairo_save(cr);
        cairo_translate(cr, x, y - 2 * s);
        // The same translation and rotation as for the leaf are needed again, because the restore
        // above dropped them; otherwise the vein would not lie along the leaf.
        cairo_rotate(cr, angles[i]);
        cairo_move_to(cr, 4 * s, 0);
        cairo_line_to(cr, lengths[i] * s * 0.9, 0);
        cairo_restore(cr);
        SetColour(cr, Hex(0xB8E27A, 0.8));
        cairo_set_line_width(cr, 1.4 * s);
        cairo_stroke(cr);
    }
}

void HayBale(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x + 2 * s, y, 22 * s, 6 * s);
    RoundedRect(cr, x - 20 * s, y - 24 * s, 30 * s, 24 * s, 6 * s);
    FillShaded(cr, Hex(0xF2D27A), Hex(0xD0A446), y - 24 * s, y, Ink(), 2);
    // The round end has the same 24 * s height as the body and is centred on its right edge, so
    // painting it second hides that edge and turns the box into a roll.
    Ellipse(cr, x + 10 * s, y - 12 * s, 9 * s, 12 * s);
    FillShaded(cr, Hex(0xF8E2A0), Hex(0xDDB45A), y - 24 * s, y, Ink(), 2);
    // cairo_arc joins itself by a line to any current point, so this ring needs the fill before it
    // to have left the path empty.
    cairo_arc(cr, x + 10 * s, y - 12 * s, 5 * s, 0, 2 * M_PI);
    SetColour(cr, Hex(0xB88A3A, 0.8));
    cairo_set_line_width(cr, 1.3 * s);
    cairo_stroke(cr);
    // Both cords lie left of the round end, which begins at x + 1 * s, so they run only across the
    // side of the bale.
    for (double dx : {-12.0, -2.0}) {
        cairo_move_to(cr, x + dx * s, y - 24 * s);
        cairo_line_to(cr, x + dx * s, y);
    }
    SetColour(cr, Hex(0xA0522D, 0.8));
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
}

// The outline climbs in steep steps to a slightly domed top and stands 58 * s to either side of x.
// The shade starts at y - 56 * s, the height of the dome's control points.
void Mesa(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x + 6 * s, y, 60 * s, 9 * s);
    cairo_move_to(cr, x - 58 * s, y);
    cairo_line_to(cr, x - 44 * s, y - 30 * s);
    cairo_line_to(cr, x - 38 * s, y - 52 * s);
    cairo_curve_to(cr, x - 20 * s, y - 56 * s, x + 20 * s, y - 56 * s, x + 34 * s, y - 50 * s);
    cairo_line_to(cr, x + 42 * s, y - 24 * s);
    cairo_line_to(cr, x + 58 * s, y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE0825A), Hex(0xA8503A), y - 56 * s, y, Ink(), 2.2);
    for (double band : {0.35, 0.62}) {  // the layers of the rock
        // band is the share of the way down from 54 * s: 0.35 puts a layer 35.1 * s above the
        // ground and 0.62 puts one about 20.5 * s above it. A larger band therefore means a lower
        // line.
        cairo_move_to(cr, x - 48 * s + band * 6 * s, y - 54 * s * (1 - band));
        cairo_curve_to(cr, x - 10 * s, y - 54 * s * (1 - band) + 4 * s, x + 20 * s, y - 54 * s * (1 - band) - 3 * s,
                       x + 46 * s - band * 4 * s, y - 54 * s * (1 - band));
    }
    SetColour(cr, Hex(0x8E3E2A, 0.55));
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 34 * s, y - 50 * s);
    cairo_curve_to(cr, x - 14 * s, y - 53 * s, x + 14 * s, y - 53 * s, x + 30 * s, y - 48 * s);
    SetColour(cr, Hex(0xF6B088, 0.9));
    cairo_set_line_width(cr, 3 * s);
    RoundCaps(cr);
    cairo_stroke(cr);
}

// The drift takes a pale blue outline in place of the dark ink and has no ground shadow, so it
// blends into snowy ground. The two curves meet at x + 8 * s, making a dip between two humps.
void Snowdrift(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - 40 * s, y);
    cairo_curve_to(cr, x - 30 * s, y - 16 * s, x - 6 * s, y - 20 * s, x + 8 * s, y - 12 * s);
    cairo_curve_to(cr, x + 20 * s, y - 16 * s, x + 36 * s, y - 8 * s, x + 40 * s, y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFFFFF), Hex(0xD3E4F4), y - 20 * s, y, Hex(0x9FB8D4), 1.5);
    cairo_move_to(cr, x - 34 * s, y - 2 * s);
    cairo_curve_to(cr, x - 10 * s, y - 6 * s, x + 20 * s, y - 4 * s, x + 36 * s, y - 1 * s);
    SetColour(cr, Hex(0xA9C4E6, 0.6));
    cairo_set_line_width(cr, 3 * s);
    RoundCaps(cr);
    cairo_stroke(cr);
}

// ---- buildings ------------------------------------------------------------------

namespace {

// Colours are plain 0xRRGGBB numbers and pass through Hex before painting. The top and bottom
// pairs are the ends of a vertical shade.
struct Materials {
    uint32_t wallTop, wallBottom, roofTop, roofBottom, door, trim;
};

// Vertical boards, horizontal logs or bamboo canes across a wall, clipped to it.
void WallGrain(cairo_t* cr, const Box& wall, int season) {
    // The clip lets the loops run past the wall's edges without spilling. It lasts until the
    // closing cairo_restore, so an early return in between would leave later drawing clipped.
    cairo_save(cr);
    cairo_rectangle(cr, wall.x1, wall.y1, wall.Width(), wall.Height());
    cairo_clip(cr);
    if (season == 4) {  // logs
        // Logs repeat every 10 units: the dark gaps start 9 below the top and the light streaks 3
        // below it, so a streak falls on the upper half of each log. Two colours need two separate
        // strokes.
        for (double y = wall.y1 + 9; y < wall.y2; y += 10) {
            cairo_move_to(cr, wall.x1, y);
            cairo_line_to(cr, wall.x2, y);
        }
        SetColour(cr, Hex(0x5A3418, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (double y = wall.y1 + 3; y < wall.y2; y += 10) {
            cairo_move_to(cr, wall.x1, y);
            cairo_line_to(cr, wall.x2, y);
        }
        SetColour(cr, Hex(0xE0A070, 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (season == 3) {  // adobe: a few soft cracks and patches
        for (double y = wall.y1 + 14; y < wall.y2; y += 26)
            for (double x = wall.x1 + std::fmod(y * 1.7, 30.0); x < wall.x2; x += 46) {
                RoundedRect(cr, x, y, 16, 8, 4);
                SetColour(cr, Hex(0xB87040, 0.25));
                cairo_fill(cr);
            }
    } else {  // boards or canes
        const double step = season == 5 ? 7 : 11;
        // Starting one step in keeps a line off the wall's left edge.
        for (double x = wall.x1 + step; x < wall.x2; x += step) {
            cairo_move_to(cr, x, wall.y1);
            cairo_line_to(cr, x, wall.y2);
        }
        SetColour(cr, season == 5 ? Hex(0x8A6A2A, 0.55) : Hex(0x6A2418, 0.45));
        cairo_set_line_width(cr, season == 5 ? 1.4 : 2);
        cairo_stroke(cr);
        // Canes also get cross ties, stroked one at a time over the upright lines already painted.
        if (season == 5)
            for (double y = wall.y1 + 12; y < wall.y2; y += 18) {
                cairo_move_to(cr, wall.x1, y);
                cairo_line_to(cr, wall.x2, y);
                SetColour(cr, Hex(0x8A6A2A, 0.35));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
    }
    cairo_restore(cr);
}

// Placed by its centre, unlike the scenery pieces, which stand on a ground point. The cross bars
// are drawn after the pane and take the frame colour.
void Window(cairo_t* cr, double cx, double cy, double w, double h, Colour frame) {
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 3);
    FillShaded(cr, Hex(0xFFE9A8), Hex(0xF2C060), cy - h / 2, cy + h / 2, Ink(), 2);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_line_to(cr, cx + w / 2, cy);
    SetColour(cr, frame);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A gabled roof from (x1, eave) to (x2, eave) with its ridge at top; thatch,
// snow or shingles by season.
void GableRoof(cairo_t* cr, double x1, double x2, double eave, double top, int season, const Materials& m) {
    // The roof reaches past the walls by 14 for thatch and 8 otherwise, and its lower edge sags
    // below the eave. It must be painted after the wall to cover the wall's top edge.
    const double mid = (x1 + x2) / 2, over = season == 5 ? 14 : 8;
    cairo_move_to(cr, x1 - over, eave + 4);
    cairo_line_to(cr, mid, top);
    cairo_line_to(cr, x2 + over, eave + 4);
    cairo_curve_to(cr, x2 + over - 4, eave + 10, x1 - over + 4, eave + 10, x1 - over, eave + 4);
    cairo_close_path(cr);
    FillShaded(cr, Hex(m.roofTop), Hex(m.roofBottom), top, eave + 10, Ink(), 3);
    if (season == 5) {  // thatch strands
        // Strands spread from near the ridge to the eave: the upper end is a fifth as far from the
        // middle as the lower one. With a span of 43 from middle to roof edge, t = 0.1 goes from
        // 0.86 out to 4.3, and t = 0.91 from about 7.8 out to 39.1.
        for (double t = 0.1; t < 0.95; t += 0.09) {
            cairo_move_to(cr, mid + (x1 - over - mid) * t * 0.2, top + (eave - top) * 0.15);
            cairo_line_to(cr, mid + (x1 - over - mid) * t, eave + 6);
            cairo_move_to(cr, mid + (x2 + over - mid) * t * 0.2, top + (eave - top) * 0.15);
            cairo_line_to(cr, mid + (x2 + over - mid) * t, eave + 6);
        }
        SetColour(cr, Hex(0x9A7428, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (season == 4) {  // a thick blanket of snow
        // The snow follows the slopes 2 units wider and 5 higher than the roof, while its lower
        // edge curves back up to 12 below the ridge. Roof therefore stays visible under the middle
        // of the blanket.
        cairo_move_to(cr, x1 - over - 2, eave + 2);
        cairo_line_to(cr, mid, top - 5);
        cairo_line_to(cr, x2 + over + 2, eave + 2);
        cairo_curve_to(cr, x2 + over - 8, eave - 6, (mid + x2) / 2, top + (eave - top) * 0.55, mid, top + 12);
        cairo_curve_to(cr, (mid + x1) / 2, top + (eave - top) * 0.55, x1 - over + 8, eave - 6, x1 - over - 2, eave + 2);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xFFFFFF), Hex(0xD5E6F6), top - 5, eave, Hex(0x8FA8C4), 2);
        for (double x = x1; x < x2; x += 13) {  // icicles
            cairo_move_to(cr, x - 3, eave + 8);
            // Length varies with x, so the row looks uneven but is the same on every run. At x =
            // 900, 333 mod 6 is 3, which puts the tip at eave + 19, 11 below the icicle's root.
            cairo_line_to(cr, x, eave + 16 + std::fmod(x * 0.37, 6.0));
            cairo_line_to(cr, x + 3, eave + 8);
            SetColour(cr, Hex(0xE6F4FF, 0.9));
            cairo_fill(cr);
        }
    } else {  // shingle rows
        for (double t = 0.25; t < 1; t += 0.25) {
            // The row widens in proportion to t. A 58 wide cottage with an overhang of 8 gives
            // half widths of 9.25, 18.5 and 27.75 for its three rows.
            const double y = top + (eave - top) * t, half = (x2 - x1) / 2 * t + over * t;
            cairo_move_to(cr, mid - half, y);
            cairo_line_to(cr, mid + half, y);
        }
        SetColour(cr, Darker(Hex(m.roofBottom), 0.3));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void BigDoor(cairo_t* cr, double cx, double top, double bottom, double w, Colour door, Colour trim, bool crossed) {
    // The door runs 2 below bottom, so it covers the wall's lower outline where people and goods
    // pass.
    RoundedRect(cr, cx - w / 2, top, w, bottom - top + 2, 4);
    FillShaded(cr, Lighter(door, 0.1), Darker(door, 0.2), top, bottom, Ink(), 3);
    // The inner frame, the optional cross and the middle line are gathered in one path and drawn
    // by the single trim stroke at the end.
    cairo_rectangle(cr, cx - w / 2 + 4, top + 4, w - 8, bottom - top - 8);
    if (crossed) {
        cairo_move_to(cr, cx - w / 2 + 5, top + 5);
        cairo_line_to(cr, cx + w / 2 - 5, bottom - 5);
        cairo_move_to(cr, cx + w / 2 - 5, top + 5);
        cairo_line_to(cr, cx - w / 2 + 5, bottom - 5);
    }
    cairo_move_to(cr, cx, top + 4);
    cairo_line_to(cr, cx, bottom - 4);
    SetColour(cr, trim);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// A hatch high in the wall with a hoist beam: where the goods go in.
void LoadingHatch(cairo_t* cr, double cx, double cy, Colour trim) {
    cairo_rectangle(cr, cx - 12, cy - 11, 24, 22);
    FillShaded(cr, Hex(0x5A3418), Hex(0x3A2010), cy - 11, cy + 11, Ink(), 2.5);
    // The fill has used up the path, so the same rectangle is traced again for the trim frame.
    cairo_rectangle(cr, cx - 12, cy - 11, 24, 22);
    SetColour(cr, trim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 4, cy - 22, 8, 8);
    FillOutlined(cr, Hex(palette::kWood), Ink(), 2);
    // The rope starts at the lower edge of the beam, 14 above the centre, and ends just inside the
    // ring, whose top is at cy + 1, so beam, rope and ring join without a gap.
    cairo_move_to(cr, cx, cy - 14);
    cairo_line_to(cr, cx, cy + 2);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy + 4, 3, 3);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

// The anchor is the lower right corner: the house spreads 58 to the left of rightX and its walls
// rise 34 above groundY. The door sits near that right side.
void Cottage(cairo_t* cr, double rightX, double groundY, int season) {
    static const Materials kLook[kFarmSeasons] = {
        {0xFFF4E0, 0xE8D4B0, 0xE2533B, 0xA8362A, 0x9A6238, 0xFFFFFF},
        {0xE8B86A, 0xC98A45, 0x8E5528, 0x6B3F21, 0x8E5528, 0xFFF4D6},
        {0xF0C48A, 0xD9A06A, 0xC98650, 0xA86A40, 0x6FA8C8, 0xFFF4D6},
        {0xC98A45, 0x8E5528, 0x7A5A4A, 0x5A4034, 0x6B3F21, 0xFFFFFF},
        {0xE8D08A, 0xC9A85A, 0xD9B45A, 0xA8822A, 0x8E5528, 0xFFF4D6},
    };
    // season must be 1 to 5; nothing here checks it, and another value reads outside the table.
    const Materials& m = kLook[season - 1];
    const double w = 58, x1 = rightX - w, x2 = rightX, eave = groundY - 34;
    GroundShadow(cr, (x1 + x2) / 2 + 4, groundY, w * 0.62, 8);
    // The third season has a flat roof: the wall goes 16 higher to form a parapet and there is
    // neither gable nor chimney.
    if (season == 3) {
        RoundedRect(cr, x1, eave - 16, w, groundY - eave + 16, 6);
        FillShaded(cr, Hex(m.wallTop), Hex(m.wallBottom), eave - 16, groundY, Ink(), 2.5);
        for (double x = x1 + 8; x < x2; x += 14) {  // roof beams sticking out
            RoundedRect(cr, x, eave - 12, 6, 6, 2);
            FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.5);
        }
    } else {
        cairo_rectangle(cr, x1, eave, w, groundY - eave);
        FillShaded(cr, Hex(m.wallTop), Hex(m.wallBottom), eave, groundY, Ink(), 2.5);
        // The grain is kept 2 units inside the wall so that it does not run over the outline.
        WallGrain(cr, {x1 + 2, eave + 2, x2 - 2, groundY - 2}, season == 1 ? 0 : season);
        // chimney, then the roof over it
        cairo_rectangle(cr, x1 + 10, eave - 30, 9, 20);
        // The chimney's foot at eave - 10 ends below the roof slope, which with an overhang of 8
        // passes its left side at about eave - 12.5. The roof painted next therefore hides the
        // foot.
        FillOutlined(cr, Hex(0xB0604A), Ink(), 2);
        GableRoof(cr, x1, x2, eave, eave - 30, season, m);
    }
    Window(cr, x1 + 17, groundY - 17, 14, 13, Hex(m.trim));
    RoundedRect(cr, x2 - 22, groundY - 26, 15, 26, 5);
    FillShaded(cr, Hex(m.door), Darker(Hex(m.door), 0.25), groundY - 26, groundY, Ink(), 2);
    Ellipse(cr, x2 - 11, groundY - 12, 1.6, 1.6);
    SetColour(cr, Hex(palette::kYellow));
    cairo_fill(cr);
    // a doorstep toward the path
    RoundedRect(cr, x2 - 24, groundY - 2, 20, 5, 2);
    FillOutlined(cr, Hex(0xB8B0A0), Ink(), 1.5);
}

// The building is centred on the delivery point, so the door and the hatch line up with where
// products fly in. Place gives its left limit, height and ground, while the right wall follows
// from the symmetry.
void Storehouse(cairo_t* cr, int season, const Box& place, Spot delivery) {
    // The zero row keeps the first season's slot so that season - 1 still finds the right row; the
    // layout marks that season's warehouse as not part of the picture.
    static const Materials kLook[kFarmSeasons] = {
        {0, 0, 0, 0, 0, 0},
        {0xD9503A, 0xA8362A, 0x8A6A5A, 0x5A4034, 0xB83E2E, 0xFFF4E6},
        {0xF0C48A, 0xD9A06A, 0xE8B47A, 0xC98650, 0x8E5528, 0x6FC8D8},
        {0xC98A45, 0x8E5528, 0x7A5A4A, 0x5A4034, 0x9A6238, 0xFFFFFF},
        {0xE8D08A, 0xC9A85A, 0xE0BE62, 0xA8822A, 0x8E5528, 0xFFF4D6},
    };
    const Materials& m = kLook[season - 1];
    const double ground = place.y2 - 6, h = place.Height();
    // The left wall stands 6 inside the place unless the half width reaches 78. For season 2 this
    // is 958 - 882 - 6 = 70, so the walls are at 888 and 1028. The delivery point has to lie more
    // than 6 right of the place's left edge for a positive width.
    const double half = std::min(delivery.x - place.x1 - 6, 78.0);
    const double x1 = delivery.x - half, x2 = delivery.x + half;
    GroundShadow(cr, delivery.x + 6, ground + 2, half + 16, 10);
    if (season == 3) {  // adobe store: flat roof, parapet, beams, an awning over the door
        // The wall is stretched to at least 10 past the place's right edge. In season 3 the
        // symmetric edge would be 972, but 1024 + 10 = 1034 wins, so the store runs off the 1024
        // wide picture.
        const double top = place.y1 + 16, right = std::max(x2, place.x2 + 10);
        cairo_move_to(cr, x1, ground);
        cairo_line_to(cr, x1, top + 6);
        cairo_curve_to(cr, x1, top - 2, x1 + 4, top - 4, x1 + 12, top - 4);
        cairo_line_to(cr, right, top - 4);
        cairo_line_to(cr, right, ground);
        cairo_close_path(cr);
        FillShaded(cr, Hex(m.wallTop), Hex(m.wallBottom), top, ground, Ink(), 3);
        WallGrain(cr, {x1 + 3, top, right, ground - 2}, 3);
        for (double x = x1 + 10; x < right; x += 22) {
            RoundedRect(cr, x, top + 10, 8, 8, 3);
            FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.5);
        }
        // The door begins 6 above the delivery point, at 329 in season 3, so products end in the
        // doorway. The awning is painted after the door and hides its top edge.
        const double doorTop = delivery.y - 6;
        BigDoor(cr, delivery.x, doorTop, ground, 50, Hex(m.door), Hex(palette::kWoodLight), false);
        cairo_move_to(cr, delivery.x - 40, doorTop - 4);
        cairo_line_to(cr, delivery.x + 40, doorTop - 4);
        cairo_line_to(cr, delivery.x + 46, doorTop + 10);
        cairo_line_to(cr, delivery.x - 46, doorTop + 10);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xF7F0E0), Hex(0xE6D6B8), doorTop - 4, doorTop + 10, Ink(), 2);
        // Five stripes start at -36, -20, -4, 12 and 28 from the middle, and being 8 wide they sit
        // evenly on both sides. They are 12 high inside a 14 high awning, which keeps its upper
        // and lower outline visible.
        for (double x = delivery.x - 36; x < delivery.x + 40; x += 16) {
            cairo_rectangle(cr, x, doorTop - 3, 8, 12);
            SetColour(cr, Hex(m.trim, 0.8));
            cairo_fill(cr);
        }
        // The limit right - 22 keeps the 18 wide window within the wall. In season 3 the other
        // value applies: 920 + 62 = 982 is less than 1012.
        Window(cr, std::min(right - 22, delivery.x + 62), top + 48, 18, 18, Hex(palette::kWoodDark));
        return;
    }
    // The walls start 0.38 to 0.40 of the height down and the roof takes the part above. In season
    // 5 the floor is raised 18 over the ground; elsewhere the two are equal.
    const double eave = place.y1 + h * (season == 5 ? 0.40 : 0.38), floor = season == 5 ? ground - 18 : ground;
    if (season == 5) {  // stilts under the hut
        // The posts reach 4 above the floor and are painted before the wall, which covers their
        // tops. With half = 62 they stand 8, 43.4, 80.6 and 116 from the left wall.
        for (double x : {x1 + 8, x1 + half * 0.7, x2 - half * 0.7, x2 - 8}) {
            cairo_rectangle(cr, x - 4, floor - 4, 8, ground - floor + 4);
            FillShaded(cr, Hex(0xB0804A), Hex(0x7A5230), floor, ground, Ink(), 2);
        }
    }
    const Box wall{x1, eave, x2, floor};
    cairo_rectangle(cr, wall.x1, wall.y1, wall.Width(), wall.Height());
    FillShaded(cr, Hex(m.wallTop), Hex(m.wallBottom), wall.y1, wall.y2, Ink(), 3);
    WallGrain(cr, {x1 + 2, eave + 2, x2 - 2, floor - 2}, season);
    // The roof follows the wall, to cover its top edge, and precedes the hatch, which is painted
    // onto the gable.
    GableRoof(cr, x1, x2, eave, place.y1 + 2, season, m);
    // The door never starts higher than 12 below the eave, leaving room under the roof edge.
    // Season 2 has its delivery point at 290 and its eave at 286.28, so the door top is 298.28 + 8
    // = 306.28.
    const double doorTop = std::max(delivery.y, eave + 12) + (season == 2 ? 8 : 4);
    BigDoor(cr, delivery.x, doorTop, floor, std::min(56.0, half * 0.85), Hex(m.door), Hex(m.trim), season != 5);
    if (delivery.y < eave + 4 && season != 5)  // the hatch under the ridge, just above the delivery point
        LoadingHatch(cr, delivery.x, std::min(delivery.y - 8, eave - 16), Hex(m.trim));
    if (season == 5) {  // a ramp from the door down to the ground
        // The ramp widens from 40 at the floor to 52 at the ground and ends 4 below ground level.
        // It comes after the door so that it covers the door's lower edge.
        cairo_move_to(cr, delivery.x - 20, floor);
        cairo_line_to(cr, delivery.x + 20, floor);
        cairo_line_to(cr, delivery.x + 26, ground + 4);
        cairo_line_to(cr, delivery.x - 26, ground + 4);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), floor, ground, Ink(), 2);
    }
    if (season == 4) Window(cr, x1 + 18, eave + 28, 16, 16, Hex(m.trim));
}

}  // namespace paint
