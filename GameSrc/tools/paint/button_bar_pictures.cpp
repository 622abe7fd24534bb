/*
 * Renders the sign animations and the wooden bases of the two button bars as four PNG pictures.
 * The entry point at the end pairs a list of signs with a list of frame counts, and the base
 * widths follow in a list of their own; signs and counts are matched by index and the lengths
 * passed by hand, so they must change together. Time within one sign runs as t from 0 to 1, and
 * the motion of the badge and its pictogram is computed from t alone.
 */
#include "button_bar_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// A sign frame: the badge bobs in the upper part, the board (where the game
// prints the caption) stands at the bottom. The game draws frames with their
// top 3 units above the button's y and narrow buttons 20 units to the left,
// so a sign is centred in the frame whatever the button's width.
constexpr int kCellW = 168, kCellH = 100;
constexpr int kFramesPerSign = 12;
constexpr double kCentreX = kCellW / 2.0;
constexpr double kBadgeY = 32, kBadgeR = 25;
constexpr double kBoardTop = 57, kBoardBottom = 97;
constexpr double kNarrowBoardW = 118, kWideBoardW = 158;
// Bases: 128 or 168 wide, 28 high, drawn 92 below the button's y.
constexpr int kBaseH = 28, kNarrowBase = 128, kWideBase = 168;

enum class Pictogram { Menu, Garage, Trophy, Play, Shop, Help, Map };

// wide picks the board of 158 instead of 118; the base under it is chosen separately, in the width
// lists at the end.
struct Sign {
    Pictogram icon;
    bool wide;
    uint32_t badge;  // badge colour
};

void Board(cairo_t* cr, double width) {
    const double x = kCentreX - width / 2;
    // two posts down into the base
    for (double px : {x + 14, x + width - 22}) {
        // The posts run from 67 to 107, past the cell's 100, so the cell's clip cuts them off at
        // the bottom edge and they seem to go on into the base.
        cairo_rectangle(cr, px, kBoardTop + 10, 8, kBoardBottom - kBoardTop);
        FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), kBoardTop, kCellH, Outline(), 2);
    }
    RoundedRect(cr, x + 2, kBoardTop, width - 4, kBoardBottom - kBoardTop - 6, 12);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), kBoardTop, kBoardBottom - 6, Outline(), 2.5);
    cairo_move_to(cr, x + 10, kBoardTop + 17);
    cairo_line_to(cr, x + width - 10, kBoardTop + 17);
    SetColour(cr, Hex(palette::kWoodDark, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double nx : {x + 9, x + width - 9}) {
        Ellipse(cr, nx, kBoardTop + 7, 2.6, 2.6);
        FillShaded(cr, Hex(0xE8E2D8), Hex(0x9A938A), kBoardTop + 4, kBoardTop + 10, Outline(), 1);
    }
}

// Draws round the origin, which PaintSign has moved to the badge's centre, with y downwards. Shop
// and Help end in the pose they began with; the others end in a different one, so their last frame
// doesn't match their first. The switch has no default: a new Pictogram without a case leaves its
// badge empty.
void PictogramAt(cairo_t* cr, Pictogram icon, double t) {
    switch (icon) {
        case Pictogram::Menu:  // three bars that wave
            for (int i = -1; i <= 1; ++i) {
                const double shift = 3 * std::sin(t * M_PI + i);
                cairo_move_to(cr, -10 + shift, i * 7);
                cairo_line_to(cr, 10 + shift, i * 7);
            }
            StrokeIcon(cr, 3.5);
            break;
        case Pictogram::Garage: {  // a shed whose door rolls up
            cairo_move_to(cr, -15, -2);
            cairo_line_to(cr, 0, -15);
            cairo_line_to(cr, 15, -2);
            cairo_line_to(cr, 15, 14);
            cairo_line_to(cr, -15, 14);
            cairo_close_path(cr);
            FillOutlined(cr, Hex(palette::kRed), Outline(), 2);
            // The panel shrinks from 14 to 4 and uncovers the dark opening painted before it.
            const double open = 10 * t;
            cairo_rectangle(cr, -9, 0, 18, 14);
            FillOutlined(cr, Hex(0x3A2A1E), Outline(), 1.5);
            cairo_rectangle(cr, -9, 0, 18, 14 - open);
            FillShaded(cr, Hex(0xF4F0E6), Hex(0xC9C2B4), 0, 14, Outline(), 1.5);
            break;
        }
        case Pictogram::Trophy: {  // a cup that sparkles
            cairo_move_to(cr, -11, -13);
            cairo_line_to(cr, 11, -13);
            cairo_curve_to(cr, 11, 0, 6, 4, 0, 4);
            cairo_curve_to(cr, -6, 4, -11, 0, -11, -13);
            cairo_close_path(cr);
            FillShaded(cr, Hex(0xFFE680), Hex(0xE8A820), -13, 4, Outline(), 2);
            cairo_rectangle(cr, -2.5, 4, 5, 6);
            FillOutlined(cr, Hex(0xE8A820), Outline(), 1.5);
            RoundedRect(cr, -9, 10, 18, 5, 2);
            FillOutlined(cr, Hex(palette::kWood), Outline(), 1.5);
            const double s = 2 + 3 * t;
            cairo_move_to(cr, 8, -17 - s);
            cairo_line_to(cr, 8, -17 + s);
            cairo_move_to(cr, 8 - s, -17);
            cairo_line_to(cr, 8 + s, -17);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            break;
        }
        case Pictogram::Play: {  // an arrow that pushes forward
            const double dx = 4 * t - 2;
            cairo_move_to(cr, -8 + dx, -12);
            cairo_line_to(cr, 12 + dx, 0);
            cairo_line_to(cr, -8 + dx, 12);
            cairo_close_path(cr);
            FillOutlined(cr, Hex(0xFFFFFF), Outline(), 2.5);
            break;
        }
        case Pictogram::Shop: {  // a coin that spins
            // Half width goes 13, 3.25, 13 over t = 0, 0.5, 1; the floor of 0.25 keeps the coin
            // from vanishing edge-on.
            const double squeeze = 0.25 + 0.75 * std::fabs(std::cos(t * M_PI));
            Ellipse(cr, 0, 0, 13 * squeeze, 13);
            FillShaded(cr, Hex(0xFFE680), Hex(0xE8A820), -13, 13, Outline(), 2);
            Ellipse(cr, 0, 0, 8 * squeeze, 8);
            SetColour(cr, Hex(0xC98A20, 0.8));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        }
        case Pictogram::Help:  // a question mark that nods
            cairo_save(cr);
            cairo_rotate(cr, 0.25 * std::sin(t * M_PI * 2));
            QuestionIcon(cr, 1.3);
            cairo_restore(cr);
            break;
        case Pictogram::Map: {  // a folded map with a marker that drops in
            cairo_move_to(cr, -15, -10);
            cairo_line_to(cr, -5, -13);
            cairo_line_to(cr, 5, -10);
            cairo_line_to(cr, 15, -13);
            cairo_line_to(cr, 15, 11);
            cairo_line_to(cr, 5, 14);
            cairo_line_to(cr, -5, 11);
            cairo_line_to(cr, -15, 14);
            cairo_close_path(cr);
            FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), -13, 14, Outline(), 2);
            Ellipse(cr, -6, 2, 5, 4);
            SetColour(cr, Hex(palette::kLeaf));
            cairo_fill(cr);
            // Starts 8 higher and lands with its tip at (6, 4) in the last frame.
            const double drop = 8 * (1 - t);
            cairo_move_to(cr, 6, 4 - drop);
            cairo_curve_to(cr, 1, -3 - drop, 1, -9 - drop, 6, -9 - drop);
            cairo_curve_to(cr, 11, -9 - drop, 11, -3 - drop, 6, 4 - drop);
            FillOutlined(cr, Hex(palette::kRed), Outline(), 1.5);
            break;
        }
    }
}

void PaintSign(cairo_t* cr, const Sign& sign, double t) {
    Board(cr, sign.wide ? kWideBoardW : kNarrowBoardW);
    // Negative is up: the badge spans 7 to 57 at rest and 2 to 52 at the top of its hop, so it
    // stays in the cell and comes down on the board's top edge.
    const double bob = -5 * std::sin(t * M_PI);
    cairo_save(cr);
    cairo_translate(cr, kCentreX, kBadgeY + bob);
    cairo_rotate(cr, 0.1 * std::sin(t * 2 * M_PI));
    RoundButton(cr, 0, 0, kBadgeR, Hex(sign.badge), false, [&](cairo_t* c) { PictogramAt(c, sign.icon, t); });
    cairo_restore(cr);
}

// Sheet of `count` frames, sign k taking frames from firsts[k] for its own frame count.
void PaintSigns(const Output& out, const char* name, const Sign* signs, const int* frames, int signCount) {
    int total = 0;
    for (int k = 0; k < signCount; ++k) total += frames[k];
    constexpr int kColumns = 8;
    // Rounds the rows up: 48 frames fill 6 rows, 37 need 5, with the last three cells unused.
    Canvas sheet(kColumns * kCellW, ((total + kColumns - 1) / kColumns) * kCellH);
    cairo_t* cr = sheet.cr();
    int frame = 0;
    for (int k = 0; k < signCount; ++k) {
        // frame runs on across signs, so a sign starts right after the one before, even in
        // mid-row, and a changed count shifts those that follow.
        for (int f = 0; f < frames[k]; ++f, ++frame) {
            // Dividing by one less puts t at exactly 1 in the last frame: 12 frames step by 1/11.
            // A count of 1 would divide zero by zero, so a sign needs at least two.
            const double t = static_cast<double>(f) / (frames[k] - 1);
            cairo_save(cr);
            // Frame 13 lands in column 5 of row 1, at (840, 100). The clip keeps its drawing out
            // of the neighbouring cells.
            cairo_rectangle(cr, (frame % kColumns) * kCellW, (frame / kColumns) * kCellH, kCellW, kCellH);
            cairo_clip(cr);
            cairo_translate(cr, (frame % kColumns) * kCellW, (frame / kColumns) * kCellH);
            PaintSign(cr, signs[k], t);
            cairo_restore(cr);
        }
    }
    sheet.SavePng(out.Sheet(name, kCellW, kCellH, total));
}

// The base a sign stands on: a beam on a strip of grass.
void Base(cairo_t* cr, double y, double width) {
    RoundedRect(cr, 2, y + 6, width - 4, kBaseH - 7, 8);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), y + 6, y + kBaseH - 1, Outline(), 2);
    RoundedRect(cr, 8, y + 9, width - 16, 5, 2.5);
    SetColour(cr, {1, 1, 1, 0.2});
    cairo_fill(cr);
    for (double gx = 6; gx < width - 6; gx += 9) {
        cairo_move_to(cr, gx, y + 8);
        // Varies the tips without random numbers, so repeated runs give the same picture: gx of 6,
        // 15, 24 and 33 put them 2, 1, 0 and 3 below the tallest.
        cairo_line_to(cr, gx + 2, y + 1 + std::fmod(gx * 7, 4));
        cairo_line_to(cr, gx + 5, y + 8);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), 1);
    }
}

void PaintBases(const Output& out, const char* name, const int* widths, int count) {
    // A row is 30 high for a base of 28, so base 2 covers y 61 to 89 and is kept 2 apart from its
    // neighbours. Narrow bases leave the right of their row untouched.
    Canvas canvas(kWideBase + 2, count * (kBaseH + 2));
    for (int i = 0; i < count; ++i) {
        cairo_save(canvas.cr());
        cairo_translate(canvas.cr(), 1, 0);  // cells start at (1, 1 + 30 i)
        cairo_rectangle(canvas.cr(), 0, 1 + i * (kBaseH + 2), widths[i], kBaseH);
        cairo_clip(canvas.cr());
        Base(canvas.cr(), 1 + i * (kBaseH + 2), widths[i]);
        cairo_restore(canvas.cr());
    }
    canvas.SavePng(out.Texture(name));
}

}  // namespace

void PaintButtonBarPictures(const Output& out) {
    // The map bar: Menu, Garage, Room, Play (its Shop sign comes from the garage's sheet).
    const Sign mapSigns[] = {{Pictogram::Menu, false, palette::kWood},
                             {Pictogram::Garage, true, 0x8FB8D8},
                             {Pictogram::Trophy, true, 0xB07AD8},
                             {Pictogram::Play, false, 0x6CC040}};
    const int mapFrames[] = {kFramesPerSign, kFramesPerSign, kFramesPerSign, kFramesPerSign};
    PaintSigns(out, "map_buttons_anim", mapSigns, mapFrames, 4);
    // The fifth base, a wide one, has no sign in the sheet above.
    const int mapWidths[] = {kNarrowBase, kWideBase, kWideBase, kNarrowBase, kWideBase};
    PaintBases(out, "map_buttons_bg", mapWidths, 5);

    // The garage's sheet: Shop 0..11, Help 12..23, Map 24..36 (the awards room's Map button too).
    const Sign garageSigns[] = {{Pictogram::Shop, true, palette::kOrange},
                                {Pictogram::Help, true, palette::kWater},
                                {Pictogram::Map, false, palette::kLeaf}};
    const int garageFrames[] = {kFramesPerSign, kFramesPerSign, kFramesPerSign + 1};
    PaintSigns(out, "gg_buttons_anim", garageSigns, garageFrames, 3);
    // Not in the sheet's order: the narrow base comes first, while the narrow Map sign is last.
    const int garageWidths[] = {kNarrowBase, kWideBase, kWideBase};
    PaintBases(out, "garage_buttons_bg", garageWidths, 3);
}

}  // namespace paint
