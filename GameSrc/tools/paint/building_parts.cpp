/*
 * Builds each building piece as a cairo path and paints it at once, so what is drawn later covers
 * what came before. Walls and pitched roofs go through the same stages: a shaded fill, then the
 * surface lines of their material under a clip, then the outline. A Look carries the colours and
 * the two enum choices that pick those lines. The drawing context is the only shared state:
 * cairo's fill, stroke and clip empty the current path, so outlines are laid again for each stage.
 * Y grows downwards, so a ridge or top has a smaller y than its eave or ground.
 */
#include "building_parts.h"

#include <algorithm>
#include <cmath>

#include "product_icons.h"

using namespace tools;

namespace paint::building {

namespace {

// Caps and joins stay set on the context after this returns, so later strokes inherit them unless
// a cairo_restore brings the old ones back.
void RoundCaps(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Strokes the current path thin and translucent: the lines inside a surface.
void Seams(cairo_t* cr, Colour colour, double width) {
    // The stroke takes everything gathered in the path since the last fill or stroke and leaves it
    // empty. Lines of two colours or widths therefore need one call for each group.
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds evenly spaced lines across a box to the path: upright ones (x from
// `first` on) or level ones (y from `first` on), `step` apart.
void Rules(cairo_t* cr, const Box& b, double first, double step, bool upright) {
    // The far edge is excluded and `step` must be above zero, or the loop would not end. Level
    // lines in a box from y 100 to 136, starting at 106 and 6.5 apart, fall at 106, 112.5, 119,
    // 125.5 and 132.
    for (double at = first; at < (upright ? b.x2 : b.y2); at += step) {
        cairo_move_to(cr, upright ? at : b.x1, upright ? b.y1 : at);
        cairo_line_to(cr, upright ? at : b.x2, upright ? b.y2 : at);
    }
}

// Fills the current path lighter at y0 and darker at y1, outlined.
void Shade(cairo_t* cr, uint32_t colour, double y0, double y1, double line = kLine) {
    // Callers pass the upper y first, which puts the light above. A line of 0 is passed where the
    // outline has to wait until the surface lines are in place.
    FillShaded(cr, Lighter(Hex(colour), 0.12), Darker(Hex(colour), 0.1), y0, y1, Ink(), line);
}

// Draws only the lines of the material and relies on the caller having filled and clipped the
// wall: a tower hands over its bounding box, which is wider than its top. The line colour is
// derived from the wall colour, so a repainted wall keeps matching joints.
void WallSurface(cairo_t* cr, const Box& b, const Look& look) {
    const Colour dark = Darker(Hex(look.wall), 0.35);
    switch (look.grain) {
        case Grain::kPlanks:
            // Ending the box 2 early keeps a joint from running into the right outline. A wall
            // from x 40 to 120 gets joints from 49 to 112.
            Rules(cr, {b.x1, b.y1, b.x2 - 2, b.y2}, b.x1 + 9, 9, true);
            Seams(cr, {dark.r, dark.g, dark.b, 0.55}, 1.6);
            break;
        case Grain::kClapboard:
            Rules(cr, b, b.y1 + 6, 6.5, false);
            Seams(cr, {dark.r, dark.g, dark.b, 0.45}, 1.4);
            break;
        case Grain::kPlaster:
        case Grain::kAdobe:
            // soft patches where the render is worn, and a darker foot
            for (double y = b.y1 + 8; y < b.y2 - 10; y += 17)
                for (double x = b.x1 + 4 + std::fmod(y * 1.3, 19.0); x < b.x2 - 12; x += 31) {
                    // Each row starts at an offset taken from its y, so the patches don't line up,
                    // yet every drawing of the same wall comes out alike. With the wall's top at y
                    // 96, the rows at 104 and 121 are shifted by 2.2 and 5.3. Starting less than
                    // 12 from the right edge is ruled out, which leaves room for the patch's 10.
                    RoundedRect(cr, x, y, 10, 5, 2.5);
                    SetColour(cr, {dark.r, dark.g, dark.b, 0.18});
                    cairo_fill(cr);
                }
            cairo_rectangle(cr, b.x1, b.y2 - 6, b.Width(), 6);
            SetColour(cr, {dark.r, dark.g, dark.b, 0.25});
            cairo_fill(cr);
            break;
        case Grain::kStone:
        case Grain::kBrick: {
            const bool brick = look.grain == Grain::kBrick;
            const double rowH = brick ? 5 : 9, blockW = brick ? 10 : 15;
            int row = 0;
            // Here y is the lower edge of a course, and the upright joints run from it back up by
            // one row height. Odd courses move by half a block: bricks have joints at 10, 20, 30
            // from the left edge in the first course and at 15, 25, 35 in the next.
            for (double y = b.y1 + rowH; y < b.y2; y += rowH, ++row) {
                cairo_move_to(cr, b.x1, y);
                cairo_line_to(cr, b.x2, y);
                for (double x = b.x1 + (row % 2 ? blockW / 2 : 0) + blockW; x < b.x2; x += blockW) {
                    cairo_move_to(cr, x, y - rowH);
                    cairo_line_to(cr, x, y);
                }
            }
            Seams(cr, {dark.r, dark.g, dark.b, 0.5}, brick ? 1.0 : 1.4);
            break;
        }
        case Grain::kLogs:
            // The dark gaps are stroked first and on their own, because the highlights need
            // another colour. These start at 2.5 with the same step of 8, so below the first log
            // each lies 2.5 under a gap.
            Rules(cr, b, b.y1 + 8, 8, false);
            Seams(cr, {dark.r, dark.g, dark.b, 0.7}, 1.8);
            Rules(cr, {b.x1 + 2, b.y1, b.x2 - 2, b.y2}, b.y1 + 2.5, 8, false);  // the logs' lit tops
            Seams(cr, Hex(0xFFFFFF, 0.22), 1.5);
            break;
        case Grain::kBamboo:
            Rules(cr, {b.x1, b.y1, b.x2 - 1, b.y2}, b.x1 + 6, 6, true);
            Seams(cr, {dark.r, dark.g, dark.b, 0.55}, 1.2);
            for (double y = b.y1 + 12; y < b.y2; y += 15) {  // the canes' knots
                // The step matches the canes' width of 6, and each knot runs from 2 to 6 within
                // its cane, so it doesn't cross into the next. Its height depends on x: 6 * 0.7 is
                // 4.2, so each knot sits 0.2 lower than its left neighbour until the offset wraps
                // at 4.
                for (double x = b.x1 + 1; x < b.x2 - 1; x += 6) {
                    cairo_move_to(cr, x + 1, y + std::fmod(x * 0.7, 4.0));
                    cairo_line_to(cr, x + 5, y + std::fmod(x * 0.7, 4.0));
                }
            }
            Seams(cr, {dark.r, dark.g, dark.b, 0.5}, 1.4);
            break;
    }
}

// The rows of a covered roof inside the roof's path (already set as the clip).
void Covering(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look) {
    // The rows are drawn past the roof on both sides and often below it, and only the clip gives
    // them their shape. Without it they would spill over the walls and the background.
    const Colour line = Darker(Hex(look.roof), 0.35);
    switch (look.cover) {
        case Cover::kShingles:
            Rules(cr, {x1 - 20, ridge, x2 + 20, eave + 6}, ridge + 7, 7, false);
            Seams(cr, {line.r, line.g, line.b, 0.6}, 1.4);
            break;
        case Cover::kTiles:  // scalloped clay tiles
            for (double y = ridge + 8; y < eave + 8; y += 7)
                for (double x = x1 - 20; x < x2 + 20; x += 8) {
                    // Starting a new sub-path stops cairo from joining the end of one arc to the
                    // start of the next. With y downwards, the arc from 0 to pi is the lower half
                    // of the circle, and its width of 8 equals the column step, so the scallops
                    // touch.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + 4, y - 3, 4, 0, M_PI);
                }
            Seams(cr, {line.r, line.g, line.b, 0.6}, 1.3);
            break;
        case Cover::kThatch:
            // The straws fan out from the middle of the roof: each foot moves outwards by a
            // quarter of its distance from the centre. A straw 40 right of the middle ends 10
            // further right, and the middle one hangs straight. They end at eave + 8, the lower
            // edge of the gable and gambrel roofs.
            for (double x = x1 - 24; x < x2 + 24; x += 4) {
                cairo_move_to(cr, x, ridge);
                cairo_line_to(cr, x + (x - (x1 + x2) / 2) * 0.25, eave + 8);
            }
            Seams(cr, {line.r, line.g, line.b, 0.45}, 1.1);
            break;
        case Cover::kSnow:
            // Only the faint rows of the roof beneath are drawn here. The white blanket comes from
            // SnowOn, after the roof has its outline.
            Rules(cr, {x1 - 20, ridge, x2 + 20, eave + 6}, ridge + 8, 8, false);
            Seams(cr, {line.r, line.g, line.b, 0.5}, 1.4);
            break;
    }
}

// A blanket of snow along a roof's upper edge (the points run along the edge) and icicles under its eave.
void SnowOn(cairo_t* cr, const Spot* edge, int count, double eaveY, double x1, double x2) {
    // The points must run from left to right and there must be at least one. The path follows the
    // edge 3 above it, then returns underneath at a depth of 5 to 9 that varies with x, so the
    // lower rim looks uneven. It is drawn outside the roof's clip, which lets the snow stand above
    // the ridge.
    cairo_move_to(cr, edge[0].x - 2, edge[0].y + 2);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, edge[i].x, edge[i].y - 3);
    cairo_line_to(cr, edge[count - 1].x + 2, edge[count - 1].y + 2);
    for (int i = count - 1; i >= 0; --i) {
        const double sag = 7 + 2 * std::sin(edge[i].x * 0.3);
        cairo_line_to(cr, edge[i].x, edge[i].y + sag);
    }
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFFFFF), Hex(0xDCEAF8), eaveY - 40, eaveY, Hex(0x8FA8C4), 1.8);
    // Each icicle is filled by itself, without an outline, and its length of 6 to 11 follows from
    // x. At x 44, 44 * 0.37 is 16.28, which leaves 1.28 over 5, so it is 7.28 long.
    for (double x = x1 + 4; x < x2 - 2; x += 11) {
        cairo_move_to(cr, x - 2.5, eaveY);
        cairo_line_to(cr, x, eaveY + 6 + std::fmod(x * 0.37, 5.0));
        cairo_line_to(cr, x + 2.5, eaveY);
        SetColour(cr, Hex(0xE6F4FF, 0.95));
        cairo_fill(cr);
    }
}

// Fills a roof's path with its colour, its covering and an outline.
void RoofSurface(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look) {
    // The shape is needed three times, for the fill, the clip and the outline, and each use
    // empties the path, so a copy is kept. The copy belongs to this function and must be freed at
    // the end.
    cairo_path_t* path = cairo_copy_path(cr);
    Shade(cr, look.roof, ridge, eave + 4, 0);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    Covering(cr, x1, x2, eave, ridge, look);
    // Lifting the clip before the outline is stroked lets its outer half show. The path is not
    // part of the state cairo restores, so it has to be appended again.
    cairo_restore(cr);
    cairo_append_path(cr, path);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, kLine);
    RoundCaps(cr);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

}  // namespace

Colour Ink() { return Hex(palette::kOutline); }

// Values follow the order of Look's fields: wall, roof, trim, door, grain, cover. A number outside
// 1 to 4 gives the bamboo look, 0 as well as 5. The result is a copy, so a caller can change
// single fields without affecting other buildings.
Look SeasonLook(int season) {
    switch (season) {
        case 1: return {0xD9503A, 0x7A5F52, 0xFFF4E6, 0xB83E2E, Grain::kPlanks, Cover::kShingles};
        case 2: return {0xE8B86A, 0x8E5528, 0xFFF4D6, 0x8E5528, Grain::kClapboard, Cover::kShingles};
        case 3: return {0xF0C48A, 0xC98650, 0x6FC8D8, 0x8E5528, Grain::kAdobe, Cover::kTiles};
        case 4: return {0xC98A45, 0x7A5A4A, 0xFFFFFF, 0x9A6238, Grain::kLogs, Cover::kSnow};
        default: return {0xE8D08A, 0xD9B45A, 0xFFF4D6, 0x8E5528, Grain::kBamboo, Cover::kThatch};
    }
}

// The paint is translucent and darkens what is already there, so it belongs before the walls. Its
// centre lies 3 right of cx and 1 below the ground line, and it reaches from y 129 to 145.
void GroundShadow(cairo_t* cr, double cx, double halfWidth) {
    Ellipse(cr, cx + 3, kGround + 1, halfWidth, 8);
    SetColour(cr, {0.12, 0.10, 0.05, 0.24});
    cairo_fill(cr);
}

// The rectangle is laid out three times, for fill, clip and outline. The outline comes last and
// unclipped, so it keeps its full width and covers the ends of the grain lines.
void Wall(cairo_t* cr, const Box& wall, const Look& look) {
    cairo_rectangle(cr, wall.x1, wall.y1, wall.Width(), wall.Height());
    Shade(cr, look.wall, wall.y1, wall.y2, 0);
    cairo_save(cr);
    cairo_rectangle(cr, wall.x1, wall.y1, wall.Width(), wall.Height());
    cairo_clip(cr);
    WallSurface(cr, wall, look);
    cairo_restore(cr);
    cairo_rectangle(cr, wall.x1, wall.y1, wall.Width(), wall.Height());
    SetColour(cr, Ink());
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

void TowerWall(cairo_t* cr, double cx, double top, double bottom, double topHalf, double bottomHalf,
               const Look& look) {
    // One lambda supplies the tapered shape for all three stages, so they can't drift apart.
    auto outline = [&] {
        cairo_move_to(cr, cx - bottomHalf, bottom);
        cairo_line_to(cr, cx - topHalf, top);
        cairo_line_to(cr, cx + topHalf, top);
        cairo_line_to(cr, cx + bottomHalf, bottom);
        cairo_close_path(cr);
    };
    outline();
    Shade(cr, look.wall, top, bottom, 0);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // The grain is laid straight over the bounding box and the clip cuts it to the taper. The box
    // is taken from the bottom width, so bottomHalf should be no smaller than topHalf, or the
    // grain would not reach the upper corners.
    WallSurface(cr, {cx - bottomHalf, top, cx + bottomHalf, bottom}, look);
    // the round side in shade
    cairo_move_to(cr, cx + topHalf * 0.45, top);
    cairo_line_to(cr, cx + topHalf, top);
    cairo_line_to(cr, cx + bottomHalf, bottom);
    cairo_line_to(cr, cx + bottomHalf * 0.45, bottom);
    SetColour(cr, {0, 0, 0, 0.1});
    cairo_fill(cr);
    cairo_restore(cr);
    outline();
    SetColour(cr, Ink());
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

// Thatch hangs over by 10, other coverings by 7. Walls from x 40 to 120 with the eave at 90 and
// the ridge at 50 give shingle corners at (33, 93), (80, 50) and (127, 93), with a lower edge at y
// 98 from 35 to 125. The widened ends go on to the covering and the snow, so both reach the tips.
void GableRoof(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look) {
    const double mid = (x1 + x2) / 2, over = look.cover == Cover::kThatch ? 10 : 7;
    cairo_move_to(cr, x1 - over, eave + 3);
    cairo_line_to(cr, mid, ridge);
    cairo_line_to(cr, x2 + over, eave + 3);
    cairo_line_to(cr, x2 + over - 2, eave + 8);
    cairo_line_to(cr, x1 - over + 2, eave + 8);
    cairo_close_path(cr);
    RoofSurface(cr, x1 - over, x2 + over, eave, ridge, look);
    if (look.cover == Cover::kSnow) {
        const Spot edge[] = {{x1 - over, eave + 3}, {mid, ridge}, {x2 + over, eave + 3}};
        SnowOn(cr, edge, 3, eave + 6, x1 - over, x2 + over);
    }
}

// `high` and `low` name heights, so `high` is normally the smaller y. Only the low end hangs over,
// by 6; the high end stays flush with the house it leans on. With high 90 on the left and low 105,
// the top edge runs from (x1, 90) to (x2 + 6, 105).
void LeanToRoof(cairo_t* cr, double x1, double x2, double high, double low, bool highOnLeft, const Look& look) {
    const double yLeft = highOnLeft ? high : low, yRight = highOnLeft ? low : high;
    const double overLeft = highOnLeft ? 0 : 6, overRight = highOnLeft ? 6 : 0;
    cairo_move_to(cr, x1 - overLeft, yLeft);
    cairo_line_to(cr, x2 + overRight, yRight);
    cairo_line_to(cr, x2 + overRight, yRight + 6);
    cairo_line_to(cr, x1 - overLeft, yLeft + 6);
    cairo_close_path(cr);
    // The max is the eave and the min the ridge, so the shading runs from light to dark downwards.
    RoofSurface(cr, x1, x2, std::max(high, low), std::min(high, low), look);
    if (look.cover == Cover::kSnow) {
        const Spot edge[] = {{x1 - overLeft, yLeft}, {x2 + overRight, yRight}};
        SnowOn(cr, edge, 2, std::max(high, low) + 6, x1, x2);
    }
}

void GambrelRoof(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look) {
    // The knee lies 45 percent of the way down from the ridge and 12 percent of the width in from
    // each wall. For walls at 40 and 120, eave 100 and ridge 60, the knees are at y 78, x 49.6 and
    // 110.4, which makes the upper slopes shallow and the lower ones steep.
    const double mid = (x1 + x2) / 2, w = x2 - x1, knee = ridge + (eave - ridge) * 0.45;
    // The same points give the roof's upper edge and the snow's, in the left to right order SnowOn
    // needs.
    const Spot edge[] = {{x1 - 7, eave + 3}, {x1 + w * 0.12, knee}, {mid, ridge}, {x2 - w * 0.12, knee}, {x2 + 7, eave + 3}};
    cairo_move_to(cr, edge[0].x, edge[0].y);
    for (const Spot& p : edge) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, x2 + 5, eave + 8);
    cairo_line_to(cr, x1 - 5, eave + 8);
    cairo_close_path(cr);
    RoofSurface(cr, x1 - 7, x2 + 7, eave, ridge, look);
    if (look.cover == Cover::kSnow) SnowOn(cr, edge, 5, eave + 6, x1 - 7, x2 + 7);
}

// No overhang is added: `half` is already the half width at the eave, so a caller wanting one must
// pass more than the tower's top. The lower edge is bowed to look round; with its control points 6
// below the eave, the curve itself drops 4.5.
void ConeRoof(cairo_t* cr, double cx, double half, double eave, double tip, const Look& look) {
    cairo_move_to(cr, cx - half, eave);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + half, eave);
    cairo_curve_to(cr, cx + half * 0.6, eave + 6, cx - half * 0.6, eave + 6, cx - half, eave);
    cairo_close_path(cr);
    RoofSurface(cr, cx - half, cx + half, eave, tip, look);
    if (look.cover == Cover::kSnow) {
        const Spot edge[] = {{cx - half, eave}, {cx, tip}, {cx + half, eave}};
        SnowOn(cr, edge, 3, eave + 3, cx - half, cx + half);
    }
}

// Takes its colour from the wall and ignores the look's roof and cover. The beam ends start 1
// below the parapet's lower edge, and the parapet stands 3 out on either side of the wall.
void FlatTop(cairo_t* cr, double x1, double x2, double top, const Look& look) {
    // beam ends under the parapet
    for (double x = x1 + 8; x < x2 - 6; x += 15) {
        RoundedRect(cr, x, top + 9, 7, 6, 2.5);
        FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.5);
    }
    cairo_move_to(cr, x1 - 3, top + 8);
    cairo_line_to(cr, x1 - 3, top + 2);
    cairo_curve_to(cr, x1 - 3, top - 2, x1, top - 3, x1 + 4, top - 3);
    cairo_line_to(cr, x2 - 4, top - 3);
    cairo_curve_to(cr, x2, top - 3, x2 + 3, top - 2, x2 + 3, top + 2);
    cairo_line_to(cr, x2 + 3, top + 8);
    cairo_close_path(cr);
    Shade(cr, look.wall, top - 3, top + 8, 2);
}

// The height includes the round top, a half circle of radius w / 2, so h should be at least that.
// A door 20 wide and 34 high has its top at y 102 and its arch centred at 112, with straight sides
// from there to the ground. The base is fixed at kGround, so it can't serve an upper floor.
void Door(cairo_t* cr, double cx, double w, double h, const Look& look) {
    const double top = kGround - h;
    cairo_move_to(cr, cx - w / 2, kGround);
    cairo_line_to(cr, cx - w / 2, top + w / 2);
    cairo_arc(cr, cx, top + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, kGround);
    cairo_close_path(cr);
    Shade(cr, look.door, top, kGround, 2.2);
    cairo_move_to(cr, cx, top + 2);
    cairo_line_to(cr, cx, kGround - 2);
    Seams(cr, Darker(Hex(look.door), 0.35), 1.4);
    Ellipse(cr, cx + w * 0.3, kGround - h * 0.42, 1.6, 1.6);
    SetColour(cr, Hex(palette::kYellow));
    cairo_fill(cr);
    // the step toward the road
    RoundedRect(cr, cx - w / 2 - 3, kGround - 1, w + 6, 5, 2);
    FillOutlined(cr, Hex(0xC2B8A6), Ink(), 1.5);
}

// Each leaf is half the width, filled first and then framed 3 inside its edge. The frame and a
// diagonal from upper left to lower right share one stroke. The inset leaves a frame only when w
// is above 12.
void BarnDoor(cairo_t* cr, double cx, double w, double h, const Look& look) {
    const double top = kGround - h;
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? cx - w / 2 : cx;
        cairo_rectangle(cr, x, top, w / 2, h);
        Shade(cr, look.door, top, kGround, 2.2);
        cairo_rectangle(cr, x + 3, top + 3, w / 2 - 6, h - 6);
        cairo_move_to(cr, x + 3, top + 3);
        cairo_line_to(cr, x + w / 2 - 3, kGround - 3);
        SetColour(cr, Hex(look.trim));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    RoundedRect(cr, cx - w / 2 - 3, kGround - 1, w + 6, 5, 2);
    FillOutlined(cr, Hex(0xC2B8A6), Ink(), 1.5);
}

// (cx, cy) is the centre of the glass. The bars stop 1 short of its edge so they don't cover the
// outline, and the sill, 2 wider on each side, is left off round windows.
void Window(cairo_t* cr, double cx, double cy, double w, double h, const Look& look, bool round) {
    if (round)
        Ellipse(cr, cx, cy, w / 2, h / 2);
    else
        RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 2);
    FillShaded(cr, Hex(0xBFE4F2), Hex(0x7FB4CE), cy - h / 2, cy + h / 2, Ink(), 2);
    cairo_move_to(cr, cx, cy - h / 2 + 1);
    cairo_line_to(cr, cx, cy + h / 2 - 1);
    cairo_move_to(cr, cx - w / 2 + 1, cy);
    cairo_line_to(cr, cx + w / 2 - 1, cy);
    Seams(cr, Hex(look.trim), 1.8);
    if (!round) {
        RoundedRect(cr, cx - w / 2 - 2, cy + h / 2, w + 4, 3, 1);
        FillOutlined(cr, Hex(look.trim), Ink(), 1.2);
    }
}

// The body starts 4 below the top and the cap is 6 high, so the cap overlaps it and hides the
// joint between them. The brick lines begin at 11, clear of the cap.
void Chimney(cairo_t* cr, double x, double top, double base, double w) {
    cairo_rectangle(cr, x - w / 2, top + 4, w, base - top - 4);
    FillShaded(cr, Hex(0xC0604A), Hex(0x8A3E30), top, base, Ink(), 2);
    RoundedRect(cr, x - w / 2 - 2, top, w + 4, 6, 1.5);
    FillOutlined(cr, Hex(0x9A4A3A), Ink(), 2);
    Rules(cr, {x - w / 2 + 1, top, x + w / 2 - 1, base}, top + 11, 6, false);
    Seams(cr, Hex(0x5A2418, 0.5), 1);
}

// The icon goes on last because it is larger than the inner frame: a board of 24 has a frame of 19
// and asks for an icon of 22.08. The frame needs a size above 5.
void Sign(cairo_t* cr, double cx, double cy, double size, int product) {
    RoundedRect(cr, cx - size / 2, cy - size / 2, size, size, 4);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), cy - size / 2, cy + size / 2, Ink(), 2);
    RoundedRect(cr, cx - size / 2 + 2.5, cy - size / 2 + 2.5, size - 5, size - 5, 2.5);
    Seams(cr, Hex(palette::kWood, 0.8), 1.5);
    DrawProductIcon(cr, product, cx, cy, size * 0.92);
}

// Works to either side: the sign of px - wallX decides where the arm runs 3 beyond px. The brace
// starts 9 lower on the wall and meets the arm at 60 percent of its length.
void SignArm(cairo_t* cr, double wallX, double px, double py) {
    const double dir = px > wallX ? 1 : -1;
    cairo_move_to(cr, wallX, py);
    cairo_line_to(cr, px + dir * 3, py);
    cairo_move_to(cr, wallX, py + 9);
    cairo_line_to(cr, wallX + (px - wallX) * 0.6, py);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3.6);
    RoundCaps(cr);
    // Keeping the path lets the same lines be stroked twice, dark at 3.6 and then grey at 1.8,
    // which leaves a dark rim of 0.9 on both sides.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x5A5A66));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void Awning(cairo_t* cr, double x1, double x2, double top, double depth, uint32_t stripe, uint32_t ground) {
    // Rounding down keeps stripes at least 9 wide until the minimum of three applies: a width of
    // 40 gives 4 stripes of 10, a width of 20 gives 3 of about 6.7. `ground` is the second colour
    // here, not a height.
    const int stripes = std::max(3, static_cast<int>((x2 - x1) / 9));
    const double step = (x2 - x1) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double a = x1 + i * step, b = a + step;
        cairo_move_to(cr, a, top);
        cairo_line_to(cr, b, top);
        cairo_line_to(cr, b + 1, top + depth);
        const double overlap = i == 0 ? 0 : 1;  // each stripe reaches under its left neighbour: no seam
        cairo_curve_to(cr, b, top + depth + 5, a, top + depth + 5, a - overlap, top + depth);
        cairo_close_path(cr);
        SetColour(cr, Hex(i % 2 ? ground : stripe));
        cairo_fill(cr);
    }
    cairo_move_to(cr, x1, top);
    cairo_line_to(cr, x2, top);
    cairo_line_to(cr, x2 + 1, top + depth);
    // The outline goes back from right to left through the same curves the stripes used, so it
    // follows their scallops. Outlining each stripe by itself would add upright lines between
    // them.
    for (int i = stripes - 1; i >= 0; --i) {
        const double a = x1 + i * step, b = a + step;
        cairo_curve_to(cr, b, top + depth + 5, a, top + depth + 5, a, top + depth);
    }
    cairo_close_path(cr);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    RoundCaps(cr);
    cairo_stroke(cr);
}

// The rails go first so the pickets stand in front of them. Pickets are 4 wide and 8 apart, the
// first flush with x1; the last is flush with x2 only if the length less 4 is a multiple of 8, as
// with 36, which takes five.
void Fence(cairo_t* cr, double x1, double x2, double y, uint32_t colour) {
    for (double ry : {y - 10, y - 4}) {
        cairo_rectangle(cr, x1, ry - 1.5, x2 - x1, 3);
        FillOutlined(cr, Hex(colour), Ink(), 1.2);
    }
    for (double x = x1 + 2; x <= x2 - 2; x += 8) {
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x - 2, y - 13);
        cairo_line_to(cr, x, y - 16);
        cairo_line_to(cr, x + 2, y - 13);
        cairo_line_to(cr, x + 2, y);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(colour), Ink(), 1.2);
    }
}

// The knob is centred on `top`, so it rises 2.5 above it.
void Pole(cairo_t* cr, double x, double top, double base) {
    cairo_rectangle(cr, x - 1.5, top, 3, base - top);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.2);
    Ellipse(cr, x, top, 2.5, 2.5);
    FillOutlined(cr, Hex(palette::kYellow), Ink(), 1.2);
}

// `w` is half the width at the ends. The sides bulge to about 1.26 of it at mid height, and the
// hoops extend to 1.25. The outline width is fixed, so it doesn't grow with s.
void Barrel(cairo_t* cr, double x, double ground, double s) {
    const double w = 8 * s, h = 20 * s;
    cairo_move_to(cr, x - w, ground);
    cairo_curve_to(cr, x - w * 1.35, ground - h * 0.35, x - w * 1.35, ground - h * 0.65, x - w, ground - h);
    cairo_line_to(cr, x + w, ground - h);
    cairo_curve_to(cr, x + w * 1.35, ground - h * 0.65, x + w * 1.35, ground - h * 0.35, x + w, ground);
    cairo_close_path(cr);
    Shade(cr, palette::kWood, ground - h, ground, 1.8);
    for (double t : {0.22, 0.78}) {
        cairo_move_to(cr, x - w * 1.25, ground - h * t);
        cairo_line_to(cr, x + w * 1.25, ground - h * t);
    }
    Seams(cr, Hex(0x5A5A66), 2);
}

// `w` is the full width here. The contents are centred on the rim and drawn first, so the front
// hides their lower halves.
void Crate(cairo_t* cr, double x, double ground, double s, uint32_t content) {
    const double w = 20 * s, h = 13 * s;
    for (double dx : {-w * 0.28, 0.0, w * 0.28}) {  // what is in it, heaped over the rim
        Ellipse(cr, x + dx, ground - h, 4.2 * s, 4.2 * s);
        FillOutlined(cr, Hex(content), Ink(), 1.2);
    }
    cairo_rectangle(cr, x - w / 2, ground - h, w, h);
    Shade(cr, palette::kWoodLight, ground - h, ground, 1.8);
    cairo_move_to(cr, x - w / 2, ground - h / 2);
    cairo_line_to(cr, x + w / 2, ground - h / 2);
    Seams(cr, Hex(palette::kWoodDark, 0.7), 1.3);
}

// The neck is narrowest at 18 * s, where the tie is drawn slightly wider than the cloth, and
// flares again above it to 22 * s.
void Sack(cairo_t* cr, double x, double ground, double s, uint32_t cloth) {
    cairo_move_to(cr, x - 8 * s, ground);
    cairo_curve_to(cr, x - 11 * s, ground - 10 * s, x - 7 * s, ground - 17 * s, x - 3 * s, ground - 18 * s);
    cairo_line_to(cr, x - 5 * s, ground - 22 * s);
    cairo_line_to(cr, x + 5 * s, ground - 22 * s);
    cairo_line_to(cr, x + 3 * s, ground - 18 * s);
    cairo_curve_to(cr, x + 7 * s, ground - 17 * s, x + 11 * s, ground - 10 * s, x + 8 * s, ground);
    cairo_close_path(cr);
    Shade(cr, cloth, ground - 22 * s, ground, 1.8);
    cairo_move_to(cr, x - 3.5 * s, ground - 18 * s);
    cairo_line_to(cr, x + 3.5 * s, ground - 18 * s);
    Seams(cr, Ink(), 1.6);
}

// The lid reaches down to 21 * s while the neck ends at 22 * s, so it covers the neck's upper
// edge. The blue band's width is scaled by s, unlike the outlines.
void MilkCan(cairo_t* cr, double x, double ground, double s) {
    cairo_move_to(cr, x - 7 * s, ground);
    cairo_line_to(cr, x - 7 * s, ground - 13 * s);
    cairo_curve_to(cr, x - 7 * s, ground - 17 * s, x - 4 * s, ground - 17 * s, x - 4 * s, ground - 19 * s);
    cairo_line_to(cr, x - 4 * s, ground - 22 * s);
    cairo_line_to(cr, x + 4 * s, ground - 22 * s);
    cairo_line_to(cr, x + 4 * s, ground - 19 * s);
    cairo_curve_to(cr, x + 4 * s, ground - 17 * s, x + 7 * s, ground - 17 * s, x + 7 * s, ground - 13 * s);
    cairo_line_to(cr, x + 7 * s, ground);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xF2F6FA), Hex(0xA8B8C8), ground - 22 * s, ground, Ink(), 1.8);
    RoundedRect(cr, x - 5 * s, ground - 25 * s, 10 * s, 4 * s, 1.5 * s);
    FillOutlined(cr, Hex(0xC8D4E0), Ink(), 1.4);
    cairo_move_to(cr, x - 7 * s, ground - 9 * s);
    cairo_line_to(cr, x + 7 * s, ground - 9 * s);
    Seams(cr, Hex(0x3A78C0), 2.2 * s);
}

void HayBale(cairo_t* cr, double x, double ground, double s) {
    RoundedRect(cr, x - 12 * s, ground - 14 * s, 24 * s, 14 * s, 4 * s);
    Shade(cr, 0xE8C25A, ground - 14 * s, ground, 1.8);
    // Gives six straws, from -9 to 8.5, each leaning 1.5 to the right. The furthest foot is at 10,
    // inside the half width of 12.
    for (double dx = -9; dx <= 9; dx += 3.5) {
        cairo_move_to(cr, x + dx * s, ground - 12 * s);
        cairo_line_to(cr, x + (dx + 1.5) * s, ground - 2 * s);
    }
    Seams(cr, Hex(0xB08A2A, 0.6), 1);
    for (double dx : {-5.0, 5.0}) {
        cairo_move_to(cr, x + dx * s, ground - 14 * s);
        cairo_line_to(cr, x + dx * s, ground);
    }
    Seams(cr, Hex(0x8A5A2A), 1.4);
}

void LogPile(cairo_t* cr, double x, double ground, double s) {
    const double r = 5 * s;
    // Offsets from the foot of the pile, three logs, then two, then one, listed upwards so that
    // higher logs overlap lower ones. Rows are 1.7 radii apart because round logs settle into the
    // gaps below. At s = 1 the pile is 27 high.
    const Spot ends[] = {{-2 * r, -r}, {0, -r}, {2 * r, -r}, {-r, -2.7 * r}, {r, -2.7 * r}, {0, -4.4 * r}};
    for (const Spot& e : ends) {
        Ellipse(cr, x + e.x, ground + e.y, r, r);
        FillOutlined(cr, Hex(0xE8C08A), Ink(), 1.6);
        Ellipse(cr, x + e.x, ground + e.y, r * 0.5, r * 0.5);
        Seams(cr, Hex(0xB07A40), 1);
    }
}

void FlowerTub(cairo_t* cr, double x, double ground, double s, uint32_t bloom) {
    for (int i = -2; i <= 2; ++i) {
        // For a negative odd i the remainder is -1, which still counts as true, so both sides
        // match: blooms at -2, 0 and 2, leaves 2 * s higher at -1 and 1. The tub is drawn
        // afterwards and hides the feet of the blooms.
        Ellipse(cr, x + i * 3.5 * s, ground - 11 * s - (i % 2 ? 2 : 0) * s, 3 * s, 3 * s);
        FillOutlined(cr, i % 2 ? Hex(palette::kLeaf) : Hex(bloom), Ink(), 1.2);
    }
    cairo_move_to(cr, x - 9 * s, ground - 9 * s);
    cairo_line_to(cr, x + 9 * s, ground - 9 * s);
    cairo_line_to(cr, x + 7 * s, ground);
    cairo_line_to(cr, x - 7 * s, ground);
    cairo_close_path(cr);
    Shade(cr, 0xC8704A, ground - 9 * s, ground, 1.6);
}

void Kettle(cairo_t* cr, double x, double ground, double s, uint32_t content) {
    for (double dx : {-6.0, 0.0, 6.0}) {  // firewood and the flames under the pot
        cairo_move_to(cr, x + dx * s - 3 * s, ground);
        cairo_line_to(cr, x + dx * s, ground - 9 * s);
        cairo_line_to(cr, x + dx * s + 3 * s, ground);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(palette::kOrange), Ink(), 1.2);
    }
    // The curve's control points lie at 4 * s, but the pot's bottom comes down only to 8 * s. That
    // hides the tip of the middle flame, which ends at 9 * s. The ellipse of contents then covers
    // the straight rim.
    cairo_move_to(cr, x - 12 * s, ground - 20 * s);
    cairo_curve_to(cr, x - 12 * s, ground - 4 * s, x + 12 * s, ground - 4 * s, x + 12 * s, ground - 20 * s);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x5A5A66), Hex(0x2A2A33), ground - 20 * s, ground - 6 * s, Ink(), 1.8);
    Ellipse(cr, x, ground - 20 * s, 12 * s, 3 * s);
    FillOutlined(cr, Hex(content), Ink(), 1.6);
}

// The dome peaks at 18 * s, three quarters of its control height, and the mouth at 7.5 * s by the
// same rule.
void DomeOven(cairo_t* cr, double x, double ground, double s) {
    cairo_move_to(cr, x - 16 * s, ground);
    cairo_curve_to(cr, x - 16 * s, ground - 24 * s, x + 16 * s, ground - 24 * s, x + 16 * s, ground);
    cairo_close_path(cr);
    Shade(cr, 0xD9A06A, ground - 20 * s, ground, 2);
    cairo_move_to(cr, x - 6 * s, ground);
    cairo_curve_to(cr, x - 6 * s, ground - 10 * s, x + 6 * s, ground - 10 * s, x + 6 * s, ground);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x3A2010), Ink(), 1.5);
}

// Drawn from back to front: the pole, the table top across it, then the canopy. The pole ends at
// 30 * s, between the canopy's rim at 26 * s and its peak at 35 * s, so its upper end is hidden.
void Parasol(cairo_t* cr, double x, double ground, double s, uint32_t colour) {
    cairo_move_to(cr, x, ground - 30 * s);
    cairo_line_to(cr, x, ground);
    Seams(cr, Ink(), 2);
    RoundedRect(cr, x - 9 * s, ground - 11 * s, 18 * s, 3 * s, 1);
    FillOutlined(cr, Hex(palette::kWood), Ink(), 1.4);
    cairo_move_to(cr, x - 18 * s, ground - 26 * s);
    cairo_curve_to(cr, x - 12 * s, ground - 38 * s, x + 12 * s, ground - 38 * s, x + 18 * s, ground - 26 * s);
    cairo_close_path(cr);
    Shade(cr, colour, ground - 36 * s, ground - 26 * s, 1.8);
}

}  // namespace paint::building
