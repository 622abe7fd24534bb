/*
 * Builds the reusable parts of the product icons as cairo paths and paints them straight onto the
 * caller's context. Most helpers work the same way: lay out a path in icon units, then hand it to
 * Shade, FillShaded or FillOutlined, which uses the path up, so a shape that is needed twice is
 * laid out twice. Parts are painted back to front, and a later lid, cap or tie hides the rough
 * edge of the part below it. The helpers share no data except the context, and a colour, line
 * width or line join set there can remain after they return. Callers should therefore start with
 * no pending path and set their own source and line style.
 */
#include "product_shapes.h"

#include <cmath>

#include "ui_kit.h"

using namespace tools;

namespace paint::icon {

// y0 and y1 only place the gradient and do not limit the shape, so callers normally pass the top
// and bottom of the path they have just built.
void Shade(cairo_t* cr, uint32_t colour, double y0, double y1, double line) {
    FillShaded(cr, Lighter(Hex(colour), 0.22), Darker(Hex(colour), 0.12), y0, y1, Outline(), line);
}

void Shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, {1, 1, 1, alpha});
    cairo_fill(cr);
}

// The under stroke is 3.2 units wider than the cord, which leaves an outline of 1.6 on each side.
// Save and restore keep the round cap from leaking into later strokes.
void Cord(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, width + 2 * kLine * 0.8);
    // Preserving the path lets the coloured stroke run along exactly the same line.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(colour));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Cylinder(cairo_t* cr, double cx, double top, double rx, double ry, double height, uint32_t colour,
              double line) {
    // side: the lower half of the bottom ellipse joined to the top ellipse's sides
    cairo_new_path(cr);
    // Cairo angles grow towards positive y, which is downwards here, so going backwards from pi to
    // 0 passes through the bottom of the ellipse. The scale is undone before filling, otherwise
    // the outline would be squashed along with the arc.
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, top + height);
    cairo_save(cr);
    cairo_translate(cr, cx, top + height);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, top);
    cairo_close_path(cr);
    FillShaded(cr, Darker(Hex(colour), 0.05), Darker(Hex(colour), 0.25), top, top + height + ry, Outline(), line);
    // The lid comes last because its lower half covers the flat top edge of the side.
    Ellipse(cr, cx, top, rx, ry);
    FillShaded(cr, Lighter(Hex(colour), 0.3), Hex(colour), top - ry, top + ry, Outline(), line);
}

// The bottle is symmetrical about x = 0, and y grows downwards, so the values must rise in the
// order top, neckBase, shoulder, bottom.
void BottlePath(cairo_t* cr, double body, double neck, double top, double neckBase, double shoulder,
                double bottom) {
    // Limits the foot's corners on slim bottles: a body of 8 gives 3.2, while a body of 10 or more
    // gives 4.
    const double round = std::min(4.0, body * 0.4);
    // Both control points of the shoulder curve sit at this height, one under the neck and one
    // above the body, so the curve leaves and arrives vertically without a kink.
    const double mid = (neckBase + shoulder) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -neck, top);
    cairo_line_to(cr, -neck, neckBase);
    cairo_curve_to(cr, -neck, mid, -body, mid, -body, shoulder);
    cairo_line_to(cr, -body, bottom - round);
    cairo_curve_to(cr, -body, bottom, -body, bottom, -body + round, bottom);
    cairo_line_to(cr, body - round, bottom);
    cairo_curve_to(cr, body, bottom, body, bottom, body, bottom - round);
    cairo_line_to(cr, body, shoulder);
    cairo_curve_to(cr, body, mid, neck, mid, neck, neckBase);
    cairo_line_to(cr, neck, top);
    cairo_close_path(cr);
}

// The label should start more than 2 units below the shoulder, because the glint fills that gap
// and its height is labelTop - shoulder - 2.
void DrawBottle(cairo_t* cr, const Bottle& b) {
    BottlePath(cr, b.body, b.neck, b.top + 3, b.neckBase, b.shoulder, b.bottom);
    Shade(cr, b.glass, b.top, b.bottom);
    // the label, clipped to the body so its ends follow the glass
    cairo_save(cr);
    // The fill used up the first path, so it is laid out again as a clip. The label rectangle is 2
    // units wider than the body on each side, which puts its upright outlines outside the clip and
    // leaves just the top and bottom lines.
    BottlePath(cr, b.body, b.neck, b.top + 3, b.neckBase, b.shoulder, b.bottom);
    cairo_clip(cr);
    cairo_rectangle(cr, -b.body - 2, b.labelTop, 2 * b.body + 4, b.labelBottom - b.labelTop);
    FillShaded(cr, Hex(b.label), Darker(Hex(b.label), 0.1), b.labelTop, b.labelBottom, Outline(), kLine * 0.8);
    cairo_restore(cr);
    // The label has covered the inner half of the glass outline, so the outline is stroked once
    // more after the clip is lifted.
    BottlePath(cr, b.body, b.neck, b.top + 3, b.neckBase, b.shoulder, b.bottom);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The body starts 3 units below b.top and the cap is 6 high, so the cap hides the flat end of
    // the neck.
    RoundedRect(cr, -b.neck - 1.5, b.top, 2 * b.neck + 3, 6, 1.5);
    Shade(cr, b.cap, b.top, b.top + 6);
    // a glint down the left of the glass
    RoundedRect(cr, -b.body + 2.5, b.shoulder + 1, 2.5, (b.labelTop - b.shoulder) - 2, 1.2);
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_fill(cr);
}

void DrawJar(cairo_t* cr, double halfWidth, double top, double bottom, uint32_t content, uint32_t lid,
             uint32_t label) {
    RoundedRect(cr, -halfWidth, top + 3, 2 * halfWidth, bottom - top - 3, 5);
    Shade(cr, content, top, bottom);
    // The label is placed by proportion: on a jar from -14 to 20, which is 34 high, it starts at
    // about 0.3 and ends at about 11.8.
    RoundedRect(cr, -halfWidth + 3, top + (bottom - top) * 0.42, 2 * halfWidth - 6, (bottom - top) * 0.34, 2);
    FillShaded(cr, Hex(label), Darker(Hex(label), 0.1), top, bottom, Outline(), kLine * 0.7);
    // Reaches from top - 2 to top + 5 and so covers the upper edge of the body at top + 3.
    RoundedRect(cr, -halfWidth - 2, top - 2, 2 * halfWidth + 4, 7, 2);
    Shade(cr, lid, top - 2, top + 5);
    RoundedRect(cr, -halfWidth + 2.5, top + 7, 2.5, (bottom - top) * 0.28, 1.2);
    SetColour(cr, {1, 1, 1, 0.5});
    cairo_fill(cr);
}

void DrawBox(cairo_t* cr, double x, double y, double w, double h, double depth, uint32_t colour) {
    // The depth is drawn at 45 degrees and shortened, so a depth of 10 moves the back edges 7
    // right and 7 up. The whole box therefore needs that much room beyond x + w and above y.
    const double d = depth * 0.7;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + d, y - d);
    cairo_line_to(cr, x + w + d, y - d);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    FillOutlined(cr, Lighter(Hex(colour), 0.3), Outline(), kLine);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w + d, y - d);
    cairo_line_to(cr, x + w + d, y + h - d);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(Hex(colour), 0.22), Outline(), kLine);
    // The front face goes last so that its outline closes the edges it shares with the top and the
    // side.
    cairo_rectangle(cr, x, y, w, h);
    Shade(cr, colour, y, y + h);
}

void DrawSack(cairo_t* cr, uint32_t colour) {
    cairo_move_to(cr, -7, -10);
    cairo_curve_to(cr, -18, -4, -19, 12, -15, 20);
    cairo_line_to(cr, 15, 20);
    cairo_curve_to(cr, 19, 12, 18, -4, 7, -10);
    cairo_close_path(cr);
    Shade(cr, colour, -10, 20);
    // the gathered top above the tie
    cairo_move_to(cr, -6, -10);
    cairo_curve_to(cr, -10, -16, -9, -20, -5, -21);
    cairo_line_to(cr, 5, -21);
    cairo_curve_to(cr, 9, -20, 10, -16, 6, -10);
    cairo_close_path(cr);
    Shade(cr, colour, -21, -10);
    // The tie covers the seam at y = -10, where the slightly narrower gathered top meets the body.
    RoundedRect(cr, -8, -12.5, 16, 4, 2);
    Shade(cr, 0xB0703A, -12.5, -8.5, kLine * 0.8);
}

void DrawBowl(cairo_t* cr, double halfWidth, double rim, double depth, uint32_t colour) {
    cairo_move_to(cr, -halfWidth, rim);
    // A curve with both control points at 1.2 times the depth sinks to three quarters of that, 0.9
    // of the depth. With a depth of 20 the bowl ends 18 below the rim, and the foot centred at
    // 18.4 just overlaps it.
    cairo_curve_to(cr, -halfWidth, rim + depth * 1.2, halfWidth, rim + depth * 1.2, halfWidth, rim);
    cairo_close_path(cr);
    Shade(cr, colour, rim, rim + depth);
    Ellipse(cr, 0, rim + depth * 0.92, halfWidth * 0.4, 2);
    Shade(cr, colour, rim + depth - 2, rim + depth + 2, kLine * 0.8);
}

// (x, y) is the stem end, and the leaf points right at angle 0. Positive angles turn it clockwise
// on screen, so -M_PI / 2 points it up.
void SmallLeaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t colour, double line) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.4, length * 0.8, -length * 0.35, length, 0);
    cairo_curve_to(cr, length * 0.8, length * 0.35, length * 0.3, length * 0.4, 0, 0);
    // Cairo stores the path already transformed and does not save it with the state, so the leaf
    // keeps its place after the restore.
    cairo_restore(cr);
    FillOutlined(cr, Hex(colour), Outline(), line);
}

}  // namespace paint::icon
