/*
 * Draws the game's shell pictures, from splash screens and dialogs to the seed cursor and river
 * tile, and saves them as PNG files. PaintShellPictures runs the painters one after another; each
 * makes its own canvases, draws on them through cairo and hands them to paths taken from the
 * shared Output. No painter uses another's canvas. Several pictures are sheets or pieces whose
 * cells and cuts sit at fixed pixel positions, so changing a size or offset here also moves what a
 * reader of that picture must pick out.
 */
#include "shell_pictures.h"

#include <cmath>
#include <functional>

#include "canvas.h"
#include "crop_icons.h"
#include "logo.h"
#include "ui_kit.h"
#include "random.h"
#include "scenery.h"
#include "style.h"

using namespace tools;

namespace paint {

namespace {

// ---- splash -------------------------------------------------------------------

void PaintStudioSplash(const Output& out) {
    // Later drawing covers earlier drawing, so the order runs from sky and far hills to quill and
    // lettering.
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Sky(cr, kScreenW, kScreenH, Hex(0xFFE7B8), Hex(0xF7C98A));
    // the moor: soft heather hills under a warm sky
    Hills(cr, 0, kScreenW, 560, 34, 820, 0.4, kScreenH, Hex(0xB98AC9), Hex(0x9A6CB0));
    Hills(cr, 0, kScreenW, 640, 28, 610, 2.4, kScreenH, Hex(0x8E66A8), Hex(0x75508F));
    // the quill, written across the sky
    cairo_save(cr);
    cairo_translate(cr, 512, 300);
    // A negative angle turns counter-clockwise on screen. The feather's top at (0, -170) lands
    // near (423, 155) and the nib at (0, 200) near (617, 470), so the quill leans to the upper
    // left.
    cairo_rotate(cr, -0.55);
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, -70, 40, -60, -100, 0, -170);
    cairo_curve_to(cr, 50, -100, 60, 40, 0, 150);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFFFFF), Hex(0xE6DDF0), -170, 150, Outline(), 5);
    for (int i = 0; i < 9; ++i) {
        double y = -130 + i * 28;
        cairo_move_to(cr, 0, y + 16);
        // The barbs alternate sides and are longest at i = 3: 30 units there, 18 at i = 0 and 10
        // at i = 8, which follows the narrowing of the feather.
        cairo_line_to(cr, (i % 2 ? 1 : -1) * (30 - std::abs(i - 3) * 4), y);
        SetColour(cr, Hex(0xB9A8CF));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The shaft is drawn over the barbs to hide their inner ends, and runs 50 units past the vane
    // to form the nib.
    cairo_move_to(cr, 0, -150);
    cairo_line_to(cr, 0, 200);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    TextStyle name = Title(96, Hex(0xFFF8EA));
    name.outlineWidth = 8;
    DrawText(cr, name, 512, 590, "Quillmoor", Align::kCentre);
    TextStyle presents{LoadFace(FontFile("rounded-bold")), 34, Hex(0xFFF8EA), Outline(), 4};
    DrawText(cr, presents, 512, 650, "presents", Align::kCentre);
    canvas.SavePng(out.Texture("splash_0"));
}

void PaintTitleSplash(const Output& out) {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    FarmLandscape(cr, kScreenW, kScreenH, kScreenW / 2.0);
    cairo_save(cr);
    // Centres the logo: 609 units at scale 1.2 are about 731 wide, so half of that, 609 * 0.6, is
    // taken from 512. The move comes before the scaling and is thus in screen pixels.
    cairo_translate(cr, 512 - 609 * 0.6, 40);
    cairo_scale(cr, 1.2, 1.2);
    DrawLogo(cr, true);
    cairo_restore(cr);
    RoundedRect(cr, 262, 628, 500, 64, 32);
    SoftShadow(cr, 262, 628, 500, 64, 32, 0.4);
    Panel(cr, 262, 628, 500, 64, 32, Hex(palette::kPaper), Hex(palette::kPaperShade), 4);
    TextStyle line{LoadFace(FontFile("rounded-bold")), 32, Hex(palette::kTextBrown), Outline(), 0};
    DrawText(cr, line, 512, 671, "Sow, grow and deliver!", Align::kCentre);
    canvas.SavePng(out.Texture("splash_1"));
}

// ---- logo and loading screen ---------------------------------------------------

void PaintLogos(const Output& out) {
    // One drawing routine makes both versions at the same size, so they line up when one is laid
    // over the other.
    for (bool filled : {false, true}) {
        Canvas canvas(609, 276);
        DrawLogo(canvas.cr(), filled);
        canvas.SavePng(out.Texture(filled ? "logo_filled" : "logo_empty"));
    }
}

// Makes the backdrop, the sign and a bar in two parts. The variable cr is pointed at a new canvas
// for each part, and the canvases live until the function ends.
void PaintLoadingScreen(const Output& out) {
    Canvas wide(kWideW, kScreenH);
    FarmLandscape(wide.cr(), kWideW, kScreenH, kWideW / 2.0);
    CutBackdrop(wide, out, "loading_bg_main", "loading_bg_left", "loading_bg_right");

    // the panel: a wooden sign with a soil slot at (55, 88) for the bar
    Canvas panel(482, 205);
    cairo_t* cr = panel.cr();
    SoftShadow(cr, 10, 20, 462, 175, 34, 0.5);
    Panel(cr, 10, 20, 462, 175, 34, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    cairo_save(cr);
    // This clip lies 4 units inside the sign's edge, so the plank seams stop short of the border.
    RoundedRect(cr, 14, 24, 454, 167, 30);
    cairo_clip(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 10, 20 + i * 44);
        cairo_line_to(cr, 472, 20 + i * 44);
        SetColour(cr, Hex(palette::kWoodDark, 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (int side = 0; side < 2; ++side) {  // nails
        for (int row = 0; row < 2; ++row) {
            Ellipse(cr, side ? 450 : 32, row ? 170 : 42, 5, 5);
            FillShaded(cr, Hex(0xE8E2D8), Hex(0x9A938A), 0, 205, Outline(), 1.5);
        }
    }
    DrawText(cr, Title(34), 241, 72, "Loading...", Align::kCentre);
    // The slot is 4 units larger than the 379 x 53 bar picture on each side: placed at (55, 88),
    // the bar ends at (434, 141) and the slot at (438, 145).
    RoundedRect(cr, 51, 84, 387, 61, 28);
    FillShaded(cr, Hex(palette::kSoilDark), Hex(palette::kSoil), 84, 145, Outline(), 4);
    panel.SavePng(out.Texture("loading_bar_bg"));

    Canvas bar(379, 53);
    cr = bar.cr();
    // The shape is 400 wide on a canvas of 379, so its round right end is cut off and the bar
    // finishes in a straight edge that the tip can continue.
    RoundedRect(cr, 2, 3, 400, 47, 23);
    FillShaded(cr, Hex(0xA8E86A), Hex(0x4C9E2C), 3, 50, Outline(), 3);
    cairo_save(cr);
    RoundedRect(cr, 2, 3, 400, 47, 23);
    cairo_clip(cr);
    // The gloss also runs past the right edge. Its rows, 8 to 22, are the same in the tip, so the
    // streak carries on across the joint.
    RoundedRect(cr, 10, 8, 420, 14, 7);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_fill(cr);
    for (int x = 20; x < 379; x += 36) {  // little seeds sown along the bar
        Ellipse(cr, x, 36, 4, 3);
        SetColour(cr, Hex(0x3C7E22, 0.8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    bar.SavePng(out.Texture("loading_bar"));

    Canvas tip(30, 53);
    cr = tip.cr();
    cairo_rectangle(cr, -30, 3, 56, 47);
    cairo_new_path(cr);
    // The counterpart of the bar: the left end is off the canvas and the round right end shows at
    // x = 27. Top, height and colours must match the bar's, or the joint becomes visible.
    RoundedRect(cr, -30, 3, 57, 47, 23);
    FillShaded(cr, Hex(0xA8E86A), Hex(0x4C9E2C), 3, 50, Outline(), 3);
    cairo_save(cr);
    RoundedRect(cr, -30, 3, 57, 47, 23);
    cairo_clip(cr);
    RoundedRect(cr, -20, 8, 40, 14, 7);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
    // a sprout pushing ahead of the bar
    cairo_move_to(cr, 14, 30);
    cairo_curve_to(cr, 10, 18, 18, 10, 26, 10);
    cairo_curve_to(cr, 26, 20, 20, 26, 14, 30);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xD6F7A0), Outline(), 2);
    tip.SavePng(out.Texture("loading_bar_progress"));
}

// ---- level hint window ----------------------------------------------------------

void PaintHintWindow(const Output& out) {
    // the whole window (580 x 194) is drawn once and cut into its three pieces
    Canvas window(580, 194);
    cairo_t* cr = window.cr();
    RoundedRect(cr, 16, 8, 548, 178, 12);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 8, 186, Outline(), 3);
    cairo_save(cr);
    RoundedRect(cr, 16, 8, 548, 178, 12);
    cairo_clip(cr);
    // Eight lines from y = 40 to y = 173, under the rolled ends that are painted next.
    for (int i = 0; i < 8; ++i) {  // faint ruled lines
        cairo_move_to(cr, 40, 40 + i * 19);
        cairo_line_to(cr, 540, 40 + i * 19);
        SetColour(cr, Hex(0xD9B878, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (int side = 0; side < 2; ++side) {  // the rolled ends
        double x = side ? 551 : 3;
        RoundedRect(cr, x, 2, 26, 190, 13);
        FillShaded(cr, Hex(palette::kPaperShade), Hex(0xD6B16E), 2, 192, Outline(), 3);
        cairo_save(cr);
        cairo_translate(cr, x + 13, 0);
        for (double y : {2.0, 192.0}) {
            // The test on y moves the caps inwards by their own radius: centres at 7 and 187, so
            // they touch but do not pass the ends of the roll at 2 and 192.
            Ellipse(cr, 0, y + (y < 10 ? 5 : -5), 9, 5);
            FillOutlined(cr, Hex(palette::kWood), Outline(), 2.5);
        }
        cairo_restore(cr);
        cairo_move_to(cr, x + 7, 14);
        cairo_line_to(cr, x + 7, 180);
        SetColour(cr, {1, 1, 1, 0.45});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The cuts at x = 31 and x = 551 split the width into 31 + 520 + 29 = 580. The canvases are
    // slightly larger, which leaves an empty row on top, one empty column before the left piece
    // and two before the right piece.
    Canvas left(32, 195), centre(520, 195), right(31, 195);
    window.CopyTo(left, 0, 0, 31, 194, 1, 1);
    window.CopyTo(centre, 31, 0, 520, 194, 0, 1);
    window.CopyTo(right, 551, 0, 29, 194, 2, 1);
    left.SavePng(out.Texture("level_hint_left"));
    centre.SavePng(out.Texture("level_hint_center"));
    right.SavePng(out.Texture("level_hint_right"));
}

// ---- tooltip box ----------------------------------------------------------------

void PaintTooltip(const Output& out) {
    // Box 223 wide in x 1..224 of each piece; the middle piece is plain sides
    // only, 64 rows tall, so any cut of it (8 or 64 rows) joins.
    auto box = [](cairo_t* cr, double top, double bottom) {
        RoundedRect(cr, 2, top, 221, bottom - top, 9);
        FillOutlined(cr, Hex(0xFFF7E0), Hex(0xA0642C), 2.5);
    };
    Canvas top(224, 17);
    cairo_save(top.cr());
    // The clip is set before the shift and so stays in canvas pixels, keeping the first row and
    // column empty. The box's lower edge at 80 is far below this 17-row canvas.
    cairo_rectangle(top.cr(), 1, 1, 223, 16);
    cairo_clip(top.cr());
    cairo_translate(top.cr(), 1, 0);
    box(top.cr(), 2, 80);
    cairo_restore(top.cr());
    top.SavePng(out.Texture("hint_top"));

    Canvas middle(224, 64);
    cairo_save(middle.cr());
    cairo_rectangle(middle.cr(), 1, 0, 223, 64);
    cairo_clip(middle.cr());
    cairo_translate(middle.cr(), 1, 0);
    // Both ends lie 60 units outside the 64 rows, so no corner or horizontal edge gets into this
    // piece.
    box(middle.cr(), -60, 124);
    cairo_restore(middle.cr());
    middle.SavePng(out.Texture("hint_middle"));

    Canvas bottom(224, 18);
    cairo_save(bottom.cr());
    cairo_rectangle(bottom.cr(), 1, 2, 223, 16);
    cairo_clip(bottom.cr());
    cairo_translate(bottom.cr(), 1, 0);
    // The closing edge at 16 falls inside the canvas while the top is out of sight. The clip
    // leaves the first two rows empty.
    box(bottom.cr(), -60, 16);
    cairo_restore(bottom.cr());
    bottom.SavePng(out.Texture("hint_bottom"));
}

// ---- dialogs ---------------------------------------------------------------------

// The dialog body inside the 355 x 200 picture area, buttons at its lower corners.
void DialogBody(cairo_t* cr, double w) {
    SoftShadow(cr, 12, 10, w - 24, 164, 26, 0.5);
    Panel(cr, 12, 10, w - 24, 164, 26, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    RoundedRect(cr, 26, 24, w - 52, 136, 16);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 24, 160, Hex(palette::kWoodDark), 2.5);
}

void PaintDialogs(const Output& out) {
    const Colour yes = Hex(0x6CC040), no = Hex(0xE2533B);
    {
        Canvas canvas(406, 201);
        cairo_t* cr = canvas.cr();
        // Shifts the dialog by one pixel, leaving the first row and column empty. The button
        // centres at 25 and 330 are then both 25 units from a side of the 355-wide area.
        cairo_translate(cr, 1, 1);
        DialogBody(cr, 355);
        RoundButton(cr, 25, 175, 23, no, false, [](cairo_t* c) { CrossIcon(c, 1.1); });
        RoundButton(cr, 330, 175, 23, yes, false, [](cairo_t* c) { CheckIcon(c, 1.1); });
        // Drops the shift, so the hovered buttons are placed in plain canvas pixels. They form a
        // column right of the dialog in cells of 50 x 50: x from 356 to 406, with tops at 1 and
        // 52.
        cairo_identity_matrix(cr);
        RoundButton(cr, 356 + 25, 1 + 25, 23, no, true, [](cairo_t* c) { CrossIcon(c, 1.1); });
        RoundButton(cr, 356 + 25, 52 + 25, 23, yes, true, [](cairo_t* c) { CheckIcon(c, 1.1); });
        canvas.SavePng(out.Texture("yes_no"));
    }
    {
        Canvas canvas(405, 201);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, 1, 1);
        DialogBody(cr, 354);
        RoundButton(cr, 329, 175, 23, yes, false, [](cairo_t* c) { CheckIcon(c, 1.1); });
        cairo_identity_matrix(cr);
        // The dialog is one unit narrower here, so the hovered cell starts at x = 355 and fills
        // the canvas up to 405.
        RoundButton(cr, 355 + 25, 1 + 25, 23, yes, true, [](cairo_t* c) { CheckIcon(c, 1.1); });
        canvas.SavePng(out.Texture("yes"));
    }
}

// ---- level top bar and its buttons ---------------------------------------------------

void PaintTopBar(const Output& out) {
    Canvas canvas(323, 58);
    cairo_t* cr = canvas.cr();
    // the plank: square on the screen's edges, rounded where it meets the field
    cairo_move_to(cr, -4, -4);
    cairo_line_to(cr, 321, -4);
    cairo_line_to(cr, 321, 30);
    cairo_curve_to(cr, 321, 44, 312, 50, 298, 50);
    cairo_line_to(cr, 150, 50);
    cairo_curve_to(cr, 145, 50, 143, 56, 130, 56);
    cairo_line_to(cr, -4, 56);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 0, 56, Outline(), 3);
    cairo_move_to(cr, 0, 25);
    cairo_line_to(cr, 318, 25);
    SetColour(cr, Hex(palette::kWoodDark, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the clock plate: two dark digit windows with a colon
    RoundedRect(cr, 6, 5, 132, 46, 14);
    FillShaded(cr, Hex(0x7A4A24), Hex(0x5A3418), 5, 51, Outline(), 2.5);
    // The windows cover 24 to 70 and 75 to 121; the colon at 72.5 is the middle of the gap between
    // them.
    for (double x : {24.0, 75.0}) {
        RoundedRect(cr, x, 10, 46, 36, 8);
        FillShaded(cr, Hex(0x2E1A0C), Hex(0x45291A), 10, 46, Hex(0x24140A), 2);
    }
    for (double y : {22.0, 34.0}) {
        Ellipse(cr, 72.5, y, 2.4, 2.4);
        SetColour(cr, Hex(0xFFF4D6));
        cairo_fill(cr);
    }
    // a tiny clock face on the plate's left
    Ellipse(cr, 14.5, 28, 6.5, 6.5);
    FillOutlined(cr, Hex(palette::kPaper), Outline(), 1.5);
    // The second move_to starts the other hand from the centre again, and one stroke draws both: 4
    // units up and 3 to the right.
    cairo_move_to(cr, 14.5, 28);
    cairo_line_to(cr, 14.5, 24);
    cairo_move_to(cr, 14.5, 28);
    cairo_line_to(cr, 17.5, 28);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // the golden-time label: a recess right of the prize
    RoundedRect(cr, 181, 5, 56, 24, 10);
    FillShaded(cr, Hex(0x7A4A24), Hex(0x5A3418), 5, 29, Outline(), 2);
    // sockets behind the two buttons
    for (double x : {260.0, 303.0}) {
        Ellipse(cr, x, 20, 21, 21);
        SetColour(cr, Hex(palette::kWoodDark, 0.7));
        cairo_fill(cr);
    }
    canvas.SavePng(out.Texture("game_gui_top"));

    // Saves a button as two cells of 40 x 39 side by side, plain first and hovered second. With
    // offsets of 1 and a gap of 2 the picture is 83 x 40 and the centres are at x = 21 and 63;
    // without them it is 80 x 39 with centres at 20 and 60.
    auto buttonPair = [&](const std::string& name, int offsetX, int offsetY, int gap, Colour base,
                          const std::function<void(cairo_t*)>& icon) {
        Canvas picture(offsetX + 2 * 40 + gap, offsetY + 39);
        for (int hovered = 0; hovered < 2; ++hovered)
            RoundButton(picture.cr(), offsetX + hovered * (40 + gap) + 20, offsetY + 19.5, 17.5, base,
                        hovered == 1, icon);
        picture.SavePng(out.Texture(name));
    };
    buttonPair("button_hint", 1, 1, 2, Hex(0x58B0E0), [](cairo_t* c) { QuestionIcon(c, 1.0); });
    buttonPair("button_option", 1, 1, 2, Hex(0x6CC040), [](cairo_t* c) { MenuIcon(c, 1.0); });
    buttonPair("button_hint_close", 0, 0, 0, Hex(0xE2533B), [](cairo_t* c) { CrossIcon(c, 0.8); });
}

// ---- side panels of the level, map, garage and awards room --------------------------------

void PaintSidePanels(const Output& out) {
    Canvas wide(kWideW, kScreenH);
    cairo_t* cr = wide.cr();
    // The panels only show beside the screen; their middle is never used. They
    // are a wooden frame with a climbing vine, which suits every season.
    for (int side = 0; side < 2; ++side) {
        // The right panel is one column wider than the left one. Its start here and the copy at
        // the end have to agree on that extra column.
        double x0 = side ? kWideW - kPanelW - 1 : 0;
        cairo_save(cr);
        // Keeps planks, shade and leaves inside the panel's own strip, however far they reach.
        cairo_rectangle(cr, x0, 0, kPanelW + 1, kScreenH);
        cairo_clip(cr);
        for (int i = 0; i < 5; ++i) {  // vertical planks
            double px = x0 + i * 35;
            // The extra 4 units above and below push the planks' end outlines off the picture.
            cairo_rectangle(cr, px, -4, 35, kScreenH + 8);
            FillShaded(cr, i % 2 ? Hex(palette::kWoodLight) : Lighter(Hex(palette::kWood), 0.2),
                       Hex(palette::kWood), 0, kScreenH, Hex(palette::kWoodDark), 2);
            for (int k = 0; k < 6; ++k) {
                // Fixed steps of 137 and 131 scatter the grain without random numbers. The
                // remainder is below kScreenH - 60, so a streak of 60 units still ends on the
                // picture.
                double gy = std::fmod(i * 137.0 + k * 131.0, kScreenH - 60);
                cairo_move_to(cr, px + 10 + (k % 3) * 6, gy);
                cairo_curve_to(cr, px + 8 + (k % 3) * 6, gy + 20, px + 14 + (k % 3) * 6, gy + 40,
                               px + 10 + (k % 3) * 6, gy + 60);
                SetColour(cr, Hex(palette::kWoodDark, 0.3));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
        // the edge next to the screen gets a shadow so the picture reads as framed
        double edge = side ? x0 : x0 + kPanelW;
        // The shade fades over 30 units away from the edge, to the right in the right panel and to
        // the left in the left one. Beyond that cairo repeats the last, fully transparent stop, so
        // filling the whole panel darkens little more than this band.
        cairo_pattern_t* shade = cairo_pattern_create_linear(edge, 0, edge + (side ? 30 : -30), 0);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.2, 0.1, 0.03, 0.55);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.2, 0.1, 0.03, 0);
        cairo_rectangle(cr, x0, 0, kPanelW + 1, kScreenH);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up just the one from
        // its creation.
        cairo_pattern_destroy(shade);
        // a vine winding down the middle of the panel
        double vx = x0 + kPanelW / 2.0;
        cairo_move_to(cr, vx, -10);
        for (int y = 0; y <= kScreenH + 20; y += 20)
            cairo_line_to(cr, vx + 26 * std::sin(y / 70.0 + side * 2.0), y);
        SetColour(cr, Hex(palette::kOutline));
        cairo_set_line_width(cr, 7);
        // The path is kept for a second, thinner stroke: 7 wide in the outline colour, then 4 in
        // green, which leaves a rim of 1.5 on either side.
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(palette::kLeafDark));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Random random(side ? 31 : 17);
        for (int y = 20; y < kScreenH; y += 46) {
            double lx = vx + 26 * std::sin(y / 70.0 + side * 2.0);
            double dir = (y / 46) % 2 ? 1 : -1;
            cairo_save(cr);
            cairo_translate(cr, lx, y);
            // Turns the leaf to the right or left, rising in both cases: its tip, 34 units out,
            // ends about 31 to the side and 13 above the stem.
            cairo_rotate(cr, dir > 0 ? -0.4 : M_PI + 0.4);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 10, -12, 28, -12, 34, 0);
            cairo_curve_to(cr, 28, 12, 10, 12, 0, 0);
            // The path survives the restore, since cairo doesn't keep it in the saved state. The
            // leaf is therefore shaded and outlined upright in panel coordinates, not in its
            // turned frame.
            cairo_restore(cr);
            FillShaded(cr, Hex(0x9BDC5C), Hex(0x4E9E2E), y - 14, y + 14, Outline(), 2.5);
            // The flower goes on the side of the stem away from the leaf. A number is drawn for
            // each leaf, so changing the leaf step also changes where flowers appear.
            if (random.Int(0, 3) == 0) Flower(cr, lx - dir * 14, y + 18, 5, Hex(0xFFFFFF));
        }
        cairo_restore(cr);
    }
    Canvas left(kPanelW, kScreenH);
    wide.CopyTo(left, 0, 0, kPanelW, kScreenH, 0, 0);
    left.SavePng(out.Texture("bg_left"));
    Canvas right(kPanelW + 1, kScreenH);
    wide.CopyTo(right, kWideW - kPanelW - 1, 0, kPanelW + 1, kScreenH, 0, 0);
    right.SavePng(out.Texture("bg_right"));
}

// ---- seed cursor: 20 frames of 25 x 32, frame = seed type - 1 -------------------------------

void PaintSeedCursor(const Output& out) {
    constexpr int kFrames = 20, kW = 25, kH = 32;
    Canvas canvas(kFrames * kW, kH);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < kFrames; ++frame) {
        double x = frame * kW;
        cairo_save(cr);
        // Limits drawing to one 25-pixel cell, so an outline or icon can't spill into the
        // neighbouring frame.
        cairo_rectangle(cr, x, 0, kW, kH);
        cairo_clip(cr);
        // a small paper seed bag, tied at the top
        cairo_move_to(cr, x + 5, 7);
        cairo_line_to(cr, x + 20, 7);
        cairo_curve_to(cr, x + 24, 14, x + 24, 27, x + 21, 30);
        cairo_line_to(cr, x + 4, 30);
        cairo_curve_to(cr, x + 1, 27, x + 1, 14, x + 5, 7);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xF6E2B4), Hex(0xDDBB7E), 7, 30, Outline(), 1.5);
        cairo_move_to(cr, x + 6, 7);
        cairo_line_to(cr, x + 9, 2);
        cairo_line_to(cr, x + 12.5, 5);
        cairo_line_to(cr, x + 16, 2);
        cairo_line_to(cr, x + 19, 7);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xF6E2B4), Outline(), 1.5);
        // The red tie goes on after the bag and its crown, just below the line at y = 7 where the
        // two shapes meet.
        cairo_move_to(cr, x + 5, 8.5);
        cairo_line_to(cr, x + 20, 8.5);
        SetColour(cr, Hex(palette::kRed));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Crop numbers start at 1, frames at 0. Frames from kCropCount on stay as bags without an
        // icon, so the sheet keeps its 20 cells.
        if (frame < kCropCount) DrawCropIcon(cr, frame + 1, x + 12.5, 20, 17);
        cairo_restore(cr);
    }
    canvas.SavePng(out.Texture("seed_cursor"));
}

// ---- river texture: 128 x 128, repeats seamlessly -----------------------------------------------

void PaintRiver(const Output& out) {
    constexpr int kSize = 128;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    SetColour(cr, Hex(0x47A7D8));
    cairo_fill(cr);
    Random random(3);
    for (int i = 0; i < 22; ++i) {
        double x = random.Range(0, kSize), y = random.Range(0, kSize), w = random.Range(10, 26);
        bool light = i % 3 != 0;
        // every ripple is drawn at its place and wrapped across the edges
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                double px = x + dx * kSize, py = y + dy * kSize;
                cairo_move_to(cr, px - w, py);
                cairo_curve_to(cr, px - w / 2, py - 3, px + w / 2, py - 3, px + w, py);
            }
        SetColour(cr, light ? Hex(0xBDE7FA, 0.8) : Hex(0x2C7FB8, 0.6));
        cairo_set_line_width(cr, light ? 2.2 : 2.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The nine copies are stroked as one path, so the see-through colour isn't laid down twice
        // where they overlap.
        cairo_stroke(cr);
    }
    canvas.SavePng(out.Texture("river"));
}

// ---- engine splash and program icon -----------------------------------------------------------

void PaintEmblems(const Output& out) {
    Canvas splash(128, 128);
    DrawEmblem(splash.cr(), 64, 64, 62);
    splash.SavePng(out.File("Datalogo.png"));
    Canvas icon(64, 64);
    // The icon is drawn anew at half the size rather than scaled down from the splash, so its
    // lines are rendered for 64 pixels.
    DrawEmblem(icon.cr(), 32, 32, 31);
    icon.SavePng(out.File("resource/Data/Icons/104.png"));  // the program icon, resource number 104
}

}  // namespace

// Writes the whole set in one call. The painters share nothing but out, so none of them relies on
// an earlier one's drawing.
void PaintShellPictures(const Output& out) {
    PaintStudioSplash(out);
    PaintTitleSplash(out);
    PaintLogos(out);
    PaintLoadingScreen(out);
    PaintHintWindow(out);
    PaintTooltip(out);
    PaintDialogs(out);
    PaintTopBar(out);
    PaintSidePanels(out);
    PaintSeedCursor(out);
    PaintRiver(out);
    PaintEmblems(out);
}

}  // namespace paint
