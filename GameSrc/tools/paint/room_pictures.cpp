/*
 * Paints the awards room once without awards and derives two textures from that one picture. The
 * first is a copy with the six awards added; the second is an atlas of patches cut from the empty
 * room, each with a faint silhouette on it. Laying a patch over its place in the full room hides
 * the award without a seam, because both come from the same pixels and each award is clipped to
 * its place. kPlaces ties it together: Stand, Award, Silhouette and the cutting loop all read the
 * same rectangles, so a change there affects both textures. The hint note is painted separately
 * and shares nothing with the room.
 */
#include "room_pictures.h"

#include <algorithm>
#include <cmath>

#include "award_pictures.h"
#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// How an award is shown: on a pedestal, pinned in a velvet frame, or hanging
// from a hook on a long ribbon.
enum class Display { kPedestal, kFrame, kHanging };

// The room's places (the game's rectangles) and where each cover goes on
// "awards_hide_tex".
struct Place {
    // x, y, w and h are room pixels, while tx and ty are the top left corner of the patch in the
    // cover texture. They should be whole numbers, since the patch copy casts them to int while
    // the clip uses them as they are.
    double x, y, w, h;
    double tx, ty;
    Display display;
    Colour backing;  // the velvet of a frame, the ribbon of a hanging medal
};

// The index is also the award number given to PaintAward, so the order matters. The patches must
// fit in the 512 pixel cover texture without overlapping: entry 1 takes x 202 to 367 there, and
// entry 4 follows at 368 and ends at 509.
const Place kPlaces[6] = {
    {413, 72, 174, 178, 202, 196, Display::kPedestal, {}},
    {590, 83, 165, 194, 202, 1, Display::kFrame, Hex(0x8C2F39)},
    {284, 299, 72, 185, 1, 200, Display::kHanging, Hex(0x4FA8E8)},
    {637, 299, 76, 189, 378, 180, Display::kHanging, Hex(0x2C7FB8)},
    {243, 97, 141, 178, 368, 1, Display::kFrame, Hex(0x2F6B4A)},
    {395, 289, 200, 198, 1, 1, Display::kPedestal, {}},
};

constexpr int kCoverTexture = 512;
constexpr double kAwardCell = 100;  // the awards are drawn in cells of 100
// The shelf's top edge also decides which kind of pedestal a place gets: one ending above it
// stands on the shelf, any other on the floor.
constexpr double kShelfY = 277, kShelfH = 16, kShelfX0 = 214, kShelfX1 = 786;
constexpr double kWainscotY = 540, kFloorY = 640;
constexpr double kFrameBorder = 9;
constexpr double kCushionH = 18, kPedestalMargin = 8;
constexpr double kMedalCentreY = 60, kMedalRibbonTop = 4;  // inside an award cell

// The hint note: its rectangle on "award_hint_tex".
constexpr double kHintX = 1, kHintY = 1, kHintW = 224, kHintH = 114;
constexpr double kHintDividerY = 81;  // above the reward row (the hint's y + 26)

// Painted from back to front: gradient, stripes, leaves, then the beam, which hides the upper ends
// of the stripes.
void Wall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenW, kWainscotY);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kWainscotY);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.91, 0.76);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.80, 0.59);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Wallpaper stripes with small leaves between them.
    for (double x = 12; x < kScreenW; x += 48) {
        cairo_rectangle(cr, x, 0, 14, kWainscotY);
        SetColour(cr, Hex(0xE2B979, 0.25));
        cairo_fill(cr);
        // Neighbouring columns start at different heights: x = 12 gives a first leaf at y = 66, x
        // = 60 gives 90, and x = 108 gives 66 again. The leaf at x + 31 is centred in the gap
        // between this 14 pixel stripe and the next one.
        for (double y = 60 + std::fmod(x, 96.0) / 2; y < kWainscotY; y += 96) {
            Ellipse(cr, x + 31, y, 4, 7);
            SetColour(cr, Hex(palette::kLeaf, 0.22));
            cairo_fill(cr);
        }
    }
    // The ceiling beam.
    WoodPlanks(cr, 0, 0, kScreenW, 26, 13);
    cairo_rectangle(cr, 0, 0, kScreenW, 26);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Bunting(cairo_t* cr) {
    const double x0 = 150, x1 = 874, top = 30, sag = 12;
    const uint32_t colours[] = {palette::kRed, palette::kYellow, palette::kLeaf, palette::kSky, palette::kOrange};
    // Height of the string at t from 0 to 1, a parabola that is zero at both ends. It hangs at 30
    // at the ends and at 30 + 12 = 42 in the middle, since y grows downwards.
    auto at = [&](double t) { return top + sag * 4 * t * (1 - t); };
    cairo_move_to(cr, x0, at(0));
    for (int i = 1; i <= 40; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / 40.0, at(i / 40.0));
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const int flags = 17;
    for (int i = 0; i < flags; ++i) {
        // The half step centres each flag in its own seventeenth of the string, so none hangs on
        // an end. The flags are about 42.6 apart and 26 wide, and flag 8 hangs at x = 512, y = 42.
        const double t = (i + 0.5) / flags, cx = x0 + (x1 - x0) * t, cy = at(t);
        cairo_move_to(cr, cx - 13, cy);
        cairo_line_to(cr, cx + 13, cy);
        cairo_line_to(cr, cx, cy + 20);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(colours[i % 5]), Outline(), 2);
    }
}

// (x, y, w, h) is the glass alone. The frame adds 10 on each side, and the sill and curtains reach
// 18 beyond it, so neighbours need that extra room.
void Window(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x - 10, y - 10, w + 20, h + 20, 12);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), y - 10, y + h + 10, Outline(), 3);
    cairo_rectangle(cr, x, y, w, h);
    FillShaded(cr, Hex(palette::kSky), Hex(palette::kSkyLight), y, y + h, Outline(), 2);
    // The hill is drawn 10 pixels past the glass on the left, right and bottom. The clip cuts that
    // off, so its outline appears along the crest and not along the edge of the pane.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, x - 10, y + h * 0.75);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.55, x + w * 0.7, y + h * 0.62, x + w + 10, y + h * 0.7);
    cairo_line_to(cr, x + w + 10, y + h + 10);
    cairo_line_to(cr, x - 10, y + h + 10);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kLeafLight), Hex(palette::kLeaf), y + h * 0.55, y + h, Outline(), 2);
    Ellipse(cr, x + w * 0.3, y + h * 0.25, 18, 9);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
    // Window bars and sill.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 8);
    // The same cross is stroked 8 wide and then 4 wide, leaving 2 pixels of outline on each side
    // of the bars.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kWood));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRect(cr, x - 18, y + h + 6, w + 36, 14, 4);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWoodDark), y + h + 6, y + h + 20, Outline(), 2.5);
    // Curtains gathered at the sides.
    for (int side = 0; side < 2; ++side) {
        // dir mirrors one set of offsets: 1 for the left curtain and -1 for the right. With the
        // glass at x = 46 the left curtain spans 28 to 76 at the top, and its outer edge lines up
        // with the sill.
        const double cx = side ? x + w + 4 : x - 4, dir = side ? -1 : 1;
        cairo_move_to(cr, cx - dir * 14, y - 16);
        cairo_line_to(cr, cx + dir * 34, y - 16);
        cairo_curve_to(cr, cx + dir * 16, y + h * 0.4, cx + dir * 4, y + h * 0.5, cx + dir * 16, y + h + 4);
        cairo_line_to(cr, cx - dir * 14, y + h + 4);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kRed), Darker(Hex(palette::kRed), 0.25), y - 16, y + h, Outline(), 2.5);
    }
}

void Wainscot(cairo_t* cr) {
    WoodPlanks(cr, 0, kWainscotY, kScreenW, kFloorY - kWainscotY, 25);
    cairo_rectangle(cr, 0, kWainscotY, kScreenW, 10);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), kWainscotY, kWainscotY + 10, Outline(), 2.5);
    // The floor, darker, with a rug in the middle.
    cairo_rectangle(cr, 0, kFloorY, kScreenW, kScreenH - kFloorY);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), kFloorY, kScreenH, Outline(), 2);
    // Starting at -40 lets the slanted floor joints cover the left corner as well. They are
    // collected in one path and stroked once, so the half transparent colour stays even.
    for (double x = -40; x < kScreenW; x += 90) {
        cairo_move_to(cr, x + 60, kFloorY);
        cairo_line_to(cr, x, kScreenH);
    }
    SetColour(cr, Hex(palette::kWoodDark, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The gradient limits 668 and 756 are the rug's own top and bottom, 712 minus and plus 44.
    Ellipse(cr, 512, 712, 330, 44);
    FillShaded(cr, Hex(0xC8563F), Hex(0x9A3A2C), 668, 756, Outline(), 3);
    Ellipse(cr, 512, 712, 290, 32);
    SetColour(cr, Hex(palette::kYellow, 0.55));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void Shelf(cairo_t* cr) {
    // The brackets come before the board so that the board covers their upper edge. The shadow
    // also has to be painted before the board, or it would darken it.
    for (double bx : {kShelfX0 + 40, kShelfX1 - 40}) {
        cairo_move_to(cr, bx - 6, kShelfY + kShelfH);
        cairo_line_to(cr, bx + 6, kShelfY + kShelfH);
        cairo_line_to(cr, bx + 6, kShelfY + kShelfH + 10);
        cairo_line_to(cr, bx - 6, kShelfY + kShelfH + 28);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(palette::kWoodDark), Outline(), 2);
    }
    SoftShadow(cr, kShelfX0, kShelfY + 4, kShelfX1 - kShelfX0, kShelfH, 4, 0.25);
    RoundedRect(cr, kShelfX0, kShelfY, kShelfX1 - kShelfX0, kShelfH, 4);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWoodDark), kShelfY, kShelfY + kShelfH, Outline(), 3);
}

// A small brass plate, left blank: the hint says the rest.
void Plaque(cairo_t* cr, double cx, double y) {
    RoundedRect(cr, cx - 24, y, 48, 16, 4);
    FillShaded(cr, Hex(0xF6D77A), Hex(0xC9962E), y, y + 16, Outline(), 2);
}

// What stays when an award is not there: its pedestal, frame or hook.
void Stand(cairo_t* cr, int i) {
    const Place& p = kPlaces[i];
    const double cx = p.x + p.w / 2, bottom = p.y + p.h;
    switch (p.display) {
        case Display::kPedestal:
            // Place 0 ends at 72 + 178 = 250, above the shelf at 277, and gets a block 27 high
            // that fills the gap. Place 5 ends at 289 + 198 = 487 and gets the floor plinth.
            if (bottom < kShelfY) {
                // A low block on the shelf.
                RoundedRect(cr, cx - 46, bottom, 92, kShelfY - bottom, 3);
                FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), bottom, kShelfY, Outline(), 2.5);
                Plaque(cr, cx, bottom + 6);
            } else {
                // The big plinth on the floor with a cushion on top.
                RoundedRect(cr, cx - 100, bottom, 200, 18, 4);
                FillShaded(cr, Hex(0xFFFFFF), Hex(0xD9CBB0), bottom, bottom + 18, Outline(), 3);
                // The height makes the column end at kFloorY + 10, so the base slab, which starts
                // at kFloorY + 4, overlaps its foot. For place 5 that is 505 + 145 = 650.
                cairo_rectangle(cr, cx - 78, bottom + 18, 156, kFloorY - bottom - 8);
                FillShaded(cr, Hex(0xF4EBDA), Hex(0xC9B794), bottom + 18, kFloorY + 10, Outline(), 3);
                RoundedRect(cr, cx - 96, kFloorY + 4, 192, 20, 4);
                FillShaded(cr, Hex(0xFFFFFF), Hex(0xD9CBB0), kFloorY + 4, kFloorY + 24, Outline(), 3);
                Plaque(cr, cx, bottom + 40);
                // Drawn after the slab so the cushion rests on it. It reaches up to 20 above the
                // place's bottom, and Award raises the trophy by kCushionH to stand on it.
                Ellipse(cr, cx, bottom - 9, 80, 11);
                FillShaded(cr, Hex(0xC23B4E), Hex(0x7E1F2E), bottom - 20, bottom + 2, Outline(), 2.5);
            }
            break;
        case Display::kFrame: {
            // Inset at the sides and top but flush with the bottom of the place. Place 1 ends at
            // 277, so its frame stands exactly on the shelf.
            const double fx = p.x + 6, fy = p.y + 4, fw = p.w - 12, fh = p.h - 4;
            SoftShadow(cr, fx + 4, fy + 6, fw, fh, 8, 0.25);
            RoundedRect(cr, fx, fy, fw, fh, 8);
            FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWoodDark), fy, fy + fh, Outline(), 3);
            RoundedRect(cr, fx + kFrameBorder, fy + kFrameBorder, fw - 2 * kFrameBorder, fh - 2 * kFrameBorder, 4);
            FillShaded(cr, Lighter(p.backing, 0.12), Darker(p.backing, 0.2), fy, fy + fh, Outline(), 2);
            break;
        }
        case Display::kHanging:
            Ellipse(cr, cx, p.y + 9, 5, 5);
            FillShaded(cr, Hex(0xF6D77A), Hex(0xB07F26), p.y + 4, p.y + 14, Outline(), 2);
            // The plate hangs 10 below the place, outside the area that the cover patch replaces.
            Plaque(cr, cx, bottom + 10);
            break;
    }
}

void Room(cairo_t* cr) {
    Wall(cr);
    Bunting(cr);
    Window(cr, 46, 130, 140, 200);
    Window(cr, 838, 130, 140, 200);
    Wainscot(cr);
    Shelf(cr);
    // Stands come last because they rest on the shelf and the floor and must overlap both.
    for (int i = 0; i < 6; ++i) Stand(cr, i);
}

// Award i as the room shows it, inside its place.
void Award(cairo_t* cr, int i) {
    const Place& p = kPlaces[i];
    const double cx = p.x + p.w / 2, bottom = p.y + p.h;
    double scale = 1, top = p.y;
    switch (p.display) {
        case Display::kPedestal: {
            const double lift = bottom < kShelfY ? 0 : kCushionH;  // the big one sits on a cushion
            // The award has to fit both ways. Place 0 gives min(174, 178 - 0 - 8) / 100 = 1.7 and
            // a top of 80; place 5 gives min(200, 198 - 18 - 8) / 100 = 1.72 and a top of 297.
            scale = std::min(p.w, p.h - lift - kPedestalMargin) / kAwardCell;
            top = bottom - lift - kAwardCell * scale;
            break;
        }
        case Display::kFrame:
            // Leaves 12 pixels of velvet or more on each side inside the border. Place 1 gives
            // (165 - 18 - 24) / 100 = 1.23.
            scale = (p.w - 2 * kFrameBorder - 24) / kAwardCell;
            top = p.y + (p.h - kAwardCell * scale) / 2;
            break;
        case Display::kHanging: {
            // The factor 1.3 makes the cell wider than the place: for place 2 it is 88.4 pixels
            // against 72. The clip therefore cuts away the outer edges of the cell, which suits
            // art that stays near the middle.
            scale = (p.w - 4) / kAwardCell * 1.3;
            top = bottom - 26 - kAwardCell * scale;
            // The long ribbon from the hook down to the medal's own.
            const double ribbonTop = top + kMedalRibbonTop * scale, hookY = p.y + 12;
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, cx + side * 2, hookY);
                cairo_line_to(cr, cx + side * 9, hookY);
                // Both strips widen with the medal's scale and run 2 pixels past the top of its
                // own ribbon, so that no gap opens between them.
                cairo_line_to(cr, cx + side * 20 * scale, ribbonTop + 2);
                cairo_line_to(cr, cx + side * 6 * scale, ribbonTop + 2);
                cairo_close_path(cr);
                FillOutlined(cr, side < 0 ? p.backing : Darker(p.backing, 0.15), Outline(), 2);
            }
            // The strips have been painted over the hook from Stand, so a hook is drawn again on
            // top of their upper ends.
            Ellipse(cr, cx, hookY, 5, 5);
            FillShaded(cr, Hex(0xF6D77A), Hex(0xB07F26), hookY - 5, hookY + 5, Outline(), 2);
            break;
        }
    }
    cairo_save(cr);
    cairo_translate(cr, cx - kAwardCell * scale / 2, top);
    cairo_scale(cr, scale, scale);
    PaintAward(cr, i, 0, 0);
    cairo_restore(cr);
}

// The award still to be won: a faint outline and a question mark.
void Silhouette(cairo_t* cr, int i) {
    const Place& p = kPlaces[i];
    // The award is painted into a temporary layer and only its coverage is used. Masking one
    // colour through it gives a flat tint of at most 0.22, with none of the award's colours or
    // inner lines, and popping the group also undoes the state that Award changed.
    cairo_push_group(cr);
    Award(cr, i);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    SetColour(cr, Hex(palette::kOutline, 0.22));
    cairo_mask(cr, shape);
    // The popped pattern belongs to this function and must be released once the mask is painted.
    cairo_pattern_destroy(shape);
    cairo_save(cr);
    // On a hanging medal the mark is measured from the bottom so that it falls on the medal and
    // not the ribbon: place 2 puts it at y = 414, where 45 percent of the height would give about
    // 382.
    const double markY = p.display == Display::kHanging ? p.y + p.h - 70 : p.y + p.h * 0.45;
    cairo_translate(cr, p.x + p.w / 2, markY);
    QuestionIcon(cr, std::min(p.w, p.h) / 60.0);
    cairo_restore(cr);
}

// Clips add up in cairo, so callers wrap this in save and restore; otherwise the next place would
// be intersected with this one and nothing would show.
void ClipTo(cairo_t* cr, const Place& p) {
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
}

void Hint(const Output& out) {
    Canvas hint(256, 128);
    cairo_t* cr = hint.cr();
    // The paper is inset by 2 so that the outer half of its 3 pixel outline stays inside the
    // note's rectangle.
    const double x = kHintX + 2, y = kHintY + 2, w = kHintW - 4, h = kHintH - 4;
    RoundedRect(cr, x, y, w, h, 12);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), y, y + h, Hex(palette::kWoodDark), 3);
    RoundedRect(cr, x + 5, y + 5, w - 10, h - 10, 8);
    SetColour(cr, Hex(palette::kWood, 0.6));
    cairo_set_line_width(cr, 1.5);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // Back to a solid line, otherwise the divider would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, x + 30, kHintDividerY);
    cairo_line_to(cr, x + w - 30, kHintDividerY);
    SetColour(cr, Hex(palette::kWood, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    hint.SavePng(out.Texture("award_hint"));
}

}  // namespace

void PaintRoomPictures(const Output& out) {
    // This canvas must stay without awards to the end, since the cover patches are cut from it
    // after the full room is saved.
    Canvas empty(kScreenW, kScreenH);
    Room(empty.cr());

    Canvas room(kScreenW, kScreenH);
    cairo_t* cr = room.cr();
    // Copying the finished picture instead of painting the room again guarantees identical pixels
    // around and behind the awards.
    cairo_set_source_surface(cr, empty.surface(), 0, 0);
    cairo_paint(cr);
    // Each award stays inside its place, so its cover hides all of it.
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        ClipTo(cr, kPlaces[i]);
        Award(cr, i);
        cairo_restore(cr);
    }
    room.SavePng(out.Texture("room_bg"));

    Canvas covers(kCoverTexture, kCoverTexture);
    for (int i = 0; i < 6; ++i) {
        const Place& p = kPlaces[i];
        // The patch of empty room must be in place first, because the silhouette is half
        // transparent and tints what lies under it.
        empty.CopyTo(covers, static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w),
                     static_cast<int>(p.h), static_cast<int>(p.tx), static_cast<int>(p.ty));
        cairo_t* c = covers.cr();
        cairo_save(c);
        // Shifts room coordinates to the patch, so the drawing code can go on using the place's
        // own position. For place 0 the shift is (-211, 124), which takes (413, 72) to (202, 196).
        // The clip then keeps the silhouette off neighbouring patches, and the restore stops the
        // shifts adding up.
        cairo_translate(c, p.tx - p.x, p.ty - p.y);
        ClipTo(c, p);
        Silhouette(c, i);
        cairo_restore(c);
    }
    covers.SavePng(out.Texture("awards_hide"));

    Hint(out);
}

}  // namespace paint
