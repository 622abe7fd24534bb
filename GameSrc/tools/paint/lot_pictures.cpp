/*
 * Paints the five empty-lot pictures and the sign that stands on a lot. A lot is first gathered as
 * a list of things, each a ground line with a function that draws it; the fence and the contents
 * add theirs in any order. The list is then sorted by ground line and drawn from back to front, so
 * nearer things cover those behind them. The fence is worked out from the patch constants, but the
 * contents have fixed coordinates for a picture of 160 pixels, so a new size or patch would move
 * one without the other.
 */
#include "lot_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "scenery.h"
#include "season_props.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

constexpr int kLotSize = 160;  // the size of the building pictures
// The lots are numbered from 1, and each number needs its case in AddContents. One without a case
// would still be saved, with nothing but the fence.
constexpr int kLotPictures = 5;
// The season pictures' trodden patch lies 8 pixels below the anchor of the lot
// picture (patch at the building's place + (0, 18), picture at + (0, 10)).
constexpr double kPatchX = kLotSize / 2.0, kPatchY = kLotSize / 2.0 + 8;
// The fence: posts on an oval inside the patch, with a gap at the front.
constexpr double kFenceRx = 64, kFenceRy = 41;
// Eighteen posts stand 20 degrees apart, counted clockwise on screen from the right.
constexpr int kFencePosts = 18;
// The division rounds down to 4, the post at 80 degrees, where 90 is the very front. The gap
// therefore runs from post 3 at x 112 to post 5 at about x 69.
constexpr int kGatePost = kFencePosts / 4;  // the post straight in front is left out
constexpr double kPostHeight = 13, kPostWidth = 4.4;
// Heights above the ground line; both stay below the post height, so the post tops stand clear of
// the rails.
constexpr double kRailLow = 4, kRailHigh = 9;
constexpr int kSignSize = 64;

Colour Ink() { return Hex(palette::kOutline); }

// Something standing on the lot, drawn in order of its ground line.
struct Thing {
    // The y at which the thing meets the ground. A larger value is nearer to the viewer and is
    // drawn later.
    double groundY;
    // Runs only after the function that added it has returned, so it has to hold copies of what it
    // uses, not references to locals.
    std::function<void(cairo_t*)> draw;
};

void Shadow(cairo_t* cr, double x, double y, double rx, double ry) {
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, Hex(0x000000, 0.16));
    cairo_fill(cr);
}

// Cairo keeps cap and join until they are set again, so later strokes on the same context are
// rounded too unless they choose otherwise.
void RoundCaps(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A stroke with an outline around it.
void OutlinedStroke(cairo_t* cr, double width, Colour colour) {
    RoundCaps(cr);
    SetColour(cr, Ink());
    // The dark stroke is 2.4 wider and goes first, which leaves 1.2 of it visible on each side.
    // The path has to be preserved for the coloured stroke on top.
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- the fence --------------------------------------------------------------------

Spot PostAt(int k) {
    // Post 0 is at the right, (144, 88), and post 9 at the left, (16, 88). Because y grows
    // downwards, posts 1 to 8 form the front half.
    const double a = 2 * M_PI * k / kFencePosts;
    return {kPatchX + kFenceRx * std::cos(a), kPatchY + kFenceRy * std::sin(a)};
}

// The point given is the middle of the foot. The shoulders are 11 pixels above it and the tip 14,
// which makes the pointed top.
void Post(cairo_t* cr, Spot p) {
    const double h = kPostHeight, w = kPostWidth;
    cairo_move_to(cr, p.x - w / 2, p.y);
    cairo_line_to(cr, p.x - w / 2, p.y - h + 2);
    cairo_line_to(cr, p.x, p.y - h - 1);
    cairo_line_to(cr, p.x + w / 2, p.y - h + 2);
    cairo_line_to(cr, p.x + w / 2, p.y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), p.y - h, p.y, Ink(), 1.4);
}

void Rails(cairo_t* cr, Spot a, Spot b) {
    for (double height : {kRailLow, kRailHigh}) {
        cairo_move_to(cr, a.x, a.y - height);
        cairo_line_to(cr, b.x, b.y - height);
        OutlinedStroke(cr, 1.9, Hex(palette::kWood));
    }
}

void AddFence(std::vector<Thing>& things) {
    for (int k = 0; k < kFencePosts; ++k) {
        // The remainder joins the last post to the first, closing the ring.
        const int next = (k + 1) % kFencePosts;
        const Spot a = PostAt(k), b = PostAt(next);
        // Rails that would touch the missing post are left out on both its sides, so 17 posts
        // carry 16 pairs of rails. A pair is sorted half a pixel behind the farther of its two
        // posts, so both posts are drawn after it and cover its ends.
        if (k != kGatePost && next != kGatePost)
            things.push_back({std::min(a.y, b.y) - 0.5, [=](cairo_t* cr) { Rails(cr, a, b); }});
        if (k != kGatePost) things.push_back({a.y, [=](cairo_t* cr) { Post(cr, a); }});
    }
}

// ---- what lies inside -----------------------------------------------------------------

void Tuft(cairo_t* cr, double x, double y, double s) { GrassTuft(cr, x, y, s); }

// A dome of dug earth with a few clods.
void Mound(cairo_t* cr, double x, double y, double s) {
    // All measures except the outline grow with s, and y is where the mound meets the ground. The
    // shadow is shifted to the right, as if the light came from the left.
    Shadow(cr, x + 2 * s, y, 13 * s, 3.5 * s);
    cairo_move_to(cr, x - 12 * s, y);
    cairo_curve_to(cr, x - 9 * s, y - 9 * s, x + 8 * s, y - 10 * s, x + 12 * s, y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xA8703F), Hex(palette::kSoilDark), y - 9 * s, y, Ink(), 1.6);
    for (int i = 0; i < 3; ++i) {
        // The clods sit at -5, 0 and 5 times s, the middle one higher (6.5 against 4) to follow
        // the dome.
        Ellipse(cr, x + (i - 1) * 5 * s, y - (4 + (i % 2) * 2.5) * s, 1.6 * s, 1.1 * s);
        SetColour(cr, Hex(palette::kSoilDark));
        cairo_fill(cr);
    }
}

// A hole with the earth thrown beside it.
void Hole(cairo_t* cr, double x, double y) {
    // Only the pit is drawn here; the thrown-up earth is a separate mound with its own ground
    // line. The darker inner oval is set one pixel up, so more of the lighter rim shows at the
    // front and gives depth.
    Ellipse(cr, x, y, 9, 4);
    FillOutlined(cr, Hex(0x4A2C17), Ink(), 1.4);
    Ellipse(cr, x, y - 1, 6.5, 2.2);
    SetColour(cr, Hex(0x2E1A0C));
    cairo_fill(cr);
}

// A spade left standing in the earth.
void Spade(cairo_t* cr, double x, double y) {
    // The shaft ends at y - 8, just inside the blade, which starts at y - 9. The blade is drawn
    // last and covers the joint.
    cairo_move_to(cr, x + 3, y - 26);
    cairo_line_to(cr, x + 0.5, y - 8);
    OutlinedStroke(cr, 2.2, Hex(palette::kWood));
    cairo_move_to(cr, x + 0.5, y - 28);
    cairo_line_to(cr, x + 5.5, y - 27.3);
    OutlinedStroke(cr, 2.2, Hex(palette::kWood));
    cairo_move_to(cr, x - 4, y - 9);
    cairo_line_to(cr, x + 5, y - 7.8);
    cairo_line_to(cr, x + 3.6, y + 1);
    cairo_curve_to(cr, x + 2, y + 3, x - 3, y + 2.5, x - 4.5, y);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xDCE4E8), Hex(0x9AA6AE), y - 9, y + 2, Ink(), 1.4);
}

void Stone(cairo_t* cr, double x, double y, double s) { Boulder(cr, x, y, s, Hex(0x9AA0A4)); }

void Pebble(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y - r * 0.5, r, r * 0.7);
    FillShaded(cr, Hex(0xC4C8CA), Hex(0x8A9094), y - r * 1.2, y, Ink(), 1.2);
}

// An old tree stump with rings on top and roots running into the ground.
void Stump(cairo_t* cr, double x, double y, double s) {
    // Width and height of the trunk and half the height of the cut face. At the size used for lot
    // 4, 1.25, the trunk is about 26 wide and 17.5 high.
    const double kW = 21 * s, kH = 14 * s, kTop = 4.5 * s;
    Shadow(cr, x + 4 * s, y, 17 * s, 5 * s);
    // The roots come before the trunk, which hides their inner ends, so they seem to grow out of
    // it.
    for (int side = -1; side <= 1; side += 2) {  // roots
        cairo_move_to(cr, x + side * (kW / 2 - 2 * s), y - 5 * s);
        cairo_curve_to(cr, x + side * (kW / 2 + 2 * s), y - 2 * s, x + side * (kW / 2 + 5 * s), y,
                       x + side * (kW / 2 + 8 * s), y + 1);
        cairo_line_to(cr, x + side * (kW / 2 + 1), y + 1);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x8A5A30), Ink(), 1.4);
    }
    cairo_move_to(cr, x - kW / 2, y - kH);
    cairo_line_to(cr, x - kW / 2, y - 1);
    // The control points lie below the corners, so the foot bulges down and looks round instead of
    // cut off straight.
    cairo_curve_to(cr, x - kW / 4, y + 2, x + kW / 4, y + 2, x + kW / 2, y - 1);
    cairo_line_to(cr, x + kW / 2, y - kH);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x9A6438), Hex(0x6E4222), y - kH, y, Ink(), 1.6);
    for (double bx : {-5.0, 1.0, 6.0}) {  // bark lines
        cairo_move_to(cr, x + bx * s, y - kH + 4 * s);
        cairo_line_to(cr, x + bx * s + 0.5, y - 3 * s);
        SetColour(cr, Hex(0x4A2C17, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The oval is as wide as the trunk and centred on its upper edge, so it hides that straight
    // line and the trunk reads as a cylinder.
    Ellipse(cr, x, y - kH, kW / 2, kTop);
    FillOutlined(cr, Hex(0xE8C48A), Ink(), 1.6);
    for (double r : {0.62, 0.32}) {  // the rings
        Ellipse(cr, x, y - kH, kW / 2 * r, kTop * r);
        SetColour(cr, Hex(0xB8864E));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// A sawn log lying on its side.
void Log(cairo_t* cr, double x, double y, double s) {
    const double kL = 22 * s, kR = 4.5 * s;
    Shadow(cr, x + 2, y, kL / 2 + 4, 3 * s);
    RoundedRect(cr, x - kL / 2, y - 2 * kR, kL, 2 * kR, 1.5);
    FillShaded(cr, Hex(0x9A6438), Hex(0x6E4222), y - 2 * kR, y, Ink(), 1.5);
    // The sawn end is centred on the right edge and as high as the log. Half of it juts out, which
    // turns the flat rectangle into a round log.
    Ellipse(cr, x + kL / 2, y - kR, kR * 0.55, kR);
    FillOutlined(cr, Hex(0xE8C48A), Ink(), 1.4);
}

void Chip(cairo_t* cr, double x, double y, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_rectangle(cr, -2.2, -1, 4.4, 2);
    // Points are turned as they enter the path, so the chip stays turned although the context is
    // set back before the fill.
    cairo_restore(cr);
    FillOutlined(cr, Hex(0xE8C48A), Ink(), 0.8);
}

// Three flowers on short stems among leaves.
void FlowerClump(cairo_t* cr, double x, double y, double s, Colour petals) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 3 * s, y - 4 * s, x + side * 7 * s, y - 5 * s, x + side * 9 * s, y - 3 * s);
        cairo_curve_to(cr, x + side * 6 * s, y - 1 * s, x + side * 3 * s, y, x, y);
        FillOutlined(cr, Hex(palette::kLeaf), Ink(), 1.1);
    }
    const Spot heads[3] = {{x - 5 * s, y - 10 * s}, {x + 1 * s, y - 14 * s}, {x + 6 * s, y - 9 * s}};
    // All stems are drawn before any flower, so no stem crosses a neighbour's petals.
    for (const Spot& h : heads) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, h.x, h.y);
        SetColour(cr, Hex(palette::kLeafDark));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    for (const Spot& h : heads) Flower(cr, h.x, h.y, 2.3 * s, petals);
}

// What each of the five lots holds, outside the middle (x 48..112, y 50..114)
// where the game draws the lot sign.
void AddContents(std::vector<Thing>& things, int picture) {
    // The y given here decides only the drawing order; the drawing function holds its own
    // position. The two are the same number except for the spade.
    auto add = [&](double y, std::function<void(cairo_t*)> draw) { things.push_back({y, std::move(draw)}); };
    switch (picture) {
        case 1:  // grass
            // Each function takes its own copy of the spot, because this list is gone by the time
            // the lot is drawn.
            for (const Spot& t : {Spot{30, 96}, Spot{130, 92}, Spot{38, 114}, Spot{123, 113}})
                add(t.y, [t](cairo_t* cr) { Tuft(cr, t.x, t.y, 1.0); });
            for (const Spot& t : {Spot{63, 119}, Spot{98, 119}, Spot{28, 78}, Spot{132, 77}})
                add(t.y, [t](cairo_t* cr) { Tuft(cr, t.x, t.y, 0.75); });
            add(101, [](cairo_t* cr) { Flower(cr, 44, 101, 1.8, Hex(0xFFFFFF)); });
            add(103, [](cairo_t* cr) { Flower(cr, 117, 103, 1.8, Hex(0xFFFFFF)); });
            break;
        case 2:  // dug earth, the spade still in it
            add(101, [](cairo_t* cr) { Mound(cr, 33, 101, 1.4); });
            // The spade stands at y 96 but is sorted at 100, just before the mound at 101. The
            // mound is painted over the lower part of the blade, which then looks stuck in the
            // earth.
            add(100, [](cairo_t* cr) { Spade(cr, 38, 96); });
            add(92, [](cairo_t* cr) { Hole(cr, 126, 92); });
            add(110, [](cairo_t* cr) { Mound(cr, 132, 110, 1.0); });
            add(118, [](cairo_t* cr) { Mound(cr, 64, 118, 0.7); });
            add(79, [](cairo_t* cr) { Tuft(cr, 34, 79, 0.7); });
            add(119, [](cairo_t* cr) { Tuft(cr, 100, 119, 0.7); });
            break;
        case 3:  // stones
            add(104, [](cairo_t* cr) { Stone(cr, 127, 104, 0.62); });
            add(99, [](cairo_t* cr) { Stone(cr, 32, 99, 0.48); });
            add(112, [](cairo_t* cr) { Stone(cr, 44, 112, 0.3); });
            for (const Spot& p : {Spot{61, 117}, Spot{68, 120}, Spot{101, 118}, Spot{118, 116}, Spot{30, 80},
                                  Spot{130, 82}, Spot{138, 112}})
                add(p.y, [p](cairo_t* cr) { Pebble(cr, p.x, p.y, 2.8); });
            add(117, [](cairo_t* cr) { Tuft(cr, 34, 117, 0.7); });
            break;
        case 4:  // a tree stump
            add(97, [](cairo_t* cr) { Stump(cr, 35, 97, 1.25); });
            add(106, [](cairo_t* cr) { Log(cr, 121, 106, 1.1); });
            // The turn comes from the chip's own x, in radians: x 52 gives 5.2 and x 60 gives 6.0.
            // The chips lie at different angles, yet the picture is the same on every run.
            for (const Spot& c : {Spot{52, 106}, Spot{60, 118}, Spot{101, 119}, Spot{129, 94}, Spot{110, 100}})
                add(c.y, [c](cairo_t* cr) { Chip(cr, c.x, c.y, c.x * 0.1); });
            add(84, [](cairo_t* cr) { Tuft(cr, 128, 84, 0.8); });
            add(117, [](cairo_t* cr) { Tuft(cr, 38, 117, 0.7); });
            break;
        case 5:  // flowers
            add(101, [](cairo_t* cr) { FlowerClump(cr, 31, 101, 1.3, Hex(0xE85C98)); });
            add(97, [](cairo_t* cr) { FlowerClump(cr, 129, 97, 1.3, Hex(palette::kYellow)); });
            add(119, [](cairo_t* cr) { FlowerClump(cr, 63, 119, 1.0, Hex(0x9A6AE0)); });
            add(118, [](cairo_t* cr) { FlowerClump(cr, 100, 118, 1.0, Hex(palette::kRed)); });
            add(80, [](cairo_t* cr) { Tuft(cr, 34, 80, 0.7); });
            add(115, [](cairo_t* cr) { Tuft(cr, 125, 115, 0.8); });
            break;
    }
}

void PaintLot(const Output& out, int picture) {
    std::vector<Thing> things;
    AddFence(things);
    AddContents(things, picture);
    // Things with the same ground line keep the order in which they were added, so the fence goes
    // under the contents. A plain sort could swap such ties, for example the two tufts at y 119 in
    // lot 1.
    std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.groundY < b.groundY; });
    Canvas lot(kLotSize, kLotSize);
    for (const Thing& thing : things) thing.draw(lot.cr());
    lot.SavePng(out.Texture("level_0_" + std::to_string(picture)));
}

// ---- the "for sale" sign --------------------------------------------------------------

void PaintSign(const Output& out) {
    // the game centres the product icon (34 pixels) 4 pixels above the
    // sign's middle: the board's face is round that point
    constexpr double kBoardX = 3, kBoardY = 7, kBoardW = 58, kBoardH = 44;
    constexpr double kPostX = kSignSize / 2.0, kGroundY = 61;
    Canvas sign(kSignSize, kSignSize);
    cairo_t* cr = sign.cr();
    Shadow(cr, kPostX + 3, kGroundY, 11, 2.5);
    // the post, pointed into the ground
    cairo_move_to(cr, kPostX - 3.5, kBoardY + kBoardH - 4);
    cairo_line_to(cr, kPostX - 3.5, kGroundY - 2);
    cairo_line_to(cr, kPostX, kGroundY + 1);
    cairo_line_to(cr, kPostX + 3.5, kGroundY - 2);
    cairo_line_to(cr, kPostX + 3.5, kBoardY + kBoardH - 4);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), kBoardY + kBoardH, kGroundY, Ink(), 1.8);
    // the board: a wooden frame round a light face for the product icon
    RoundedRect(cr, kBoardX, kBoardY, kBoardW, kBoardH, 6);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), kBoardY, kBoardY + kBoardH, Ink(), 2.2);
    // The face covers (7, 11) to (57, 47). An icon of 34 pixels centred on (32, 28) takes y 11 to
    // 45, so it just fits at the top and has 2 pixels left below.
    RoundedRect(cr, kBoardX + 4, kBoardY + 4, kBoardW - 8, kBoardH - 8, 3.5);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), kBoardY + 4, kBoardY + kBoardH - 4,
               Hex(palette::kWoodDark), 1.2);
    // The nails sit at x 5.2 and 58.8, about the middle of the 4-pixel wooden frame on each side.
    for (double x : {kBoardX + 2.2, kBoardX + kBoardW - 2.2}) {  // nail heads
        Ellipse(cr, x, kBoardY + kBoardH / 2, 1.1, 1.1);
        SetColour(cr, Hex(0x6B4424));
        cairo_fill(cr);
    }
    // a gold coin hung on the board's lower corner: the lot is for sale
    const double cx = kBoardX + kBoardW - 4, cy = kBoardY + kBoardH - 2;
    Ellipse(cr, cx, cy, 7, 7);
    FillShaded(cr, Hex(0xFFE680), Hex(0xF2A826), cy - 7, cy + 7, Ink(), 1.8);
    const TextStyle dollar{LoadFace(FontFile("rounded-bold")), 10.5, Hex(0xFFF6CC), Hex(0xB8741A), 1.4};
    DrawText(cr, dollar, cx, cy + 3.8, "$", Align::kCentre);
    sign.SavePng(out.Texture("buildinfo"));
}

}  // namespace

void PaintLotPictures(const Output& out) {
    for (int picture = 1; picture <= kLotPictures; ++picture) PaintLot(out, picture);
    PaintSign(out);
}

}  // namespace paint
