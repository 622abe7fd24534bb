/*
 * Draws the menu artwork with cairo and saves it as PNG files named through Output.
 * PaintMenuPictures runs six painters in turn; each makes its own canvases, so none depends on
 * pixels another left behind. Plates and badges share kMenuButtons, and the in-game panel and its
 * highlights share kGameMenuPlanks, which keeps the paired pictures aligned. Shapes are painted
 * back to front, later ones covering earlier ones. The badge sheet goes through Output::Sheet,
 * which also queues a packing job, so these painters have to run before WriteJobs.
 */
#include "menu_pictures.h"

#include <cmath>

#include "canvas.h"
#include "scenery.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ---- main menu ---------------------------------------------------------------------

// The four plates hang from the top edge: x and width on the screen strip and
// on the texture row (y 1, height 34), and the x offset of each badge.
struct MenuButton {
    // A badge owns the frames from firstFrame to firstFrame + frames - 1 of the shared sheet.
    // frames must be at least 2, because the animation phase is divided by frames - 1.
    int textureX, width, iconOffset, firstFrame, frames;
};
// The frame runs follow each other without gaps: 0-11, 12-23, 24-47 and 48-59, 60 in all. That
// total is repeated as kFrames in PaintMenuBadges, so a changed run means changing the later
// starts and that constant too.
constexpr MenuButton kMenuButtons[4] = {
    {1, 173, 8, 0, 12}, {174, 167, -3, 12, 12}, {340, 168, -9, 24, 24}, {509, 174, -1, 48, 12}};
constexpr int kIconCellW = 176, kIconCellH = 48;

// All three pictures are cut from one wide landscape, so the scenery runs on from one to the next
// instead of being drawn three times.
void PaintMainMenuBackdrop(const Output& out) {
    Canvas wide(kWideW, kScreenH);
    FarmLandscape(wide.cr(), kWideW, kScreenH, kWideW / 2.0, true);
    CutBackdrop(wide, out, "mm_bg_main", "mm_bg_left", "mm_bg_right");
}

// Each plate is inset by one pixel on both sides of its table slot. The second slot ends at 341
// and the third begins at 340, yet the plates themselves span 175-340 and 341-507 and do not
// overlap.
void PaintMenuPlates(const Output& out) {
    Canvas canvas(684, 36);
    cairo_t* cr = canvas.cr();
    for (const MenuButton& b : kMenuButtons) {
        const double x = b.textureX + 1, w = b.width - 2;
        // The path starts above the canvas at y -2, so the top outline is cut off and the plate
        // seems to come from the screen edge. The lower corners are arcs of radius 11 round y 23,
        // which puts the bottom edge at 34.
        cairo_move_to(cr, x, -2);
        cairo_line_to(cr, x + w, -2);
        cairo_line_to(cr, x + w, 23);
        cairo_arc(cr, x + w - 11, 23, 11, 0, M_PI / 2);
        cairo_arc(cr, x + 11, 23, 11, M_PI / 2, M_PI);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 0, 35, Outline(), 2.5);
        cairo_move_to(cr, x + 4, 17);
        cairo_line_to(cr, x + w - 4, 17);
        SetColour(cr, Hex(palette::kWoodDark, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (double nx : {x + 9, x + w - 9}) {
            Ellipse(cr, nx, 8, 3, 3);
            FillShaded(cr, Hex(0xE8E2D8), Hex(0x9A938A), 5, 11, Outline(), 1);
        }
    }
    canvas.SavePng(out.Texture("mm_buttons_bg"));
}

// The pictogram of button `button` at animation phase t (0..1).
void MenuBadgeIcon(cairo_t* cr, int button, double t) {
    // Every pictogram is drawn round the origin, which the caller has already moved to the centre
    // of the badge disc. The phase drives the shapes directly, so t = 0 is the resting picture.
    switch (button) {
        case 0: {  // Play: a sprout that grows
            // The foot of the stem stays at y 10 while its tip climbs from 4 at t = 0 to -6 at t =
            // 1. The leaves hang 3 below the tip and grow from 5 to 10 over the same time.
            const double h = 6 + 10 * t;
            cairo_move_to(cr, 0, 10);
            cairo_line_to(cr, 0, 10 - h);
            SetColour(cr, Outline());
            cairo_set_line_width(cr, 4.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The path is kept for a second, narrower stroke; the difference between 4.5 and 2.2
            // leaves an outline of 1.15 on each side.
            cairo_stroke_preserve(cr);
            SetColour(cr, Hex(palette::kLeafDark));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            const double leaf = 5 + 5 * t;
            for (int side = -1; side <= 1; side += 2) {
                double by = 10 - h + 3;
                cairo_move_to(cr, 0, by);
                cairo_curve_to(cr, side * leaf * 0.3, by - leaf * 0.8, side * leaf, by - leaf * 0.7, side * leaf * 1.1,
                               by - leaf * 0.3);
                cairo_curve_to(cr, side * leaf * 0.8, by + leaf * 0.1, side * leaf * 0.3, by + leaf * 0.1, 0, by);
                FillOutlined(cr, Hex(0x9BDC5C), Outline(), 1.3);
            }
            // The soil comes last so that it covers the round lower end of the stem.
            Ellipse(cr, 0, 11, 9, 3);
            FillOutlined(cr, Hex(palette::kSoil), Outline(), 1.3);
            break;
        }
        case 1: {  // Options: a turning gear
            cairo_save(cr);
            cairo_rotate(cr, t * M_PI / 3);
            cairo_new_path(cr);
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                cairo_save(cr);
                // Only the path points are rotated: cairo stores them already transformed, so the
                // tooth stays in place after the restore and the next one starts from the
                // unrotated gear.
                cairo_rotate(cr, a);
                cairo_rectangle(cr, -2.8, -13, 5.6, 6);
                cairo_restore(cr);
            }
            Ellipse(cr, 0, 0, 9.5, 9.5);
            // Teeth and disc overlap between radius 7 and 9.5. An even-odd fill would leave holes
            // there.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The stroke uses up the path, so a copy is kept for the fill. Filling after stroking
            // hides the outlines inside the gear, where teeth meet disc, and leaves only the outer
            // half of the line. The copy belongs to this function and has to be destroyed below.
            cairo_path_t* gear = cairo_copy_path(cr);
            SetColour(cr, Outline());
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            cairo_append_path(cr, gear);
            SetColour(cr, Hex(0xD8DEE6));
            cairo_fill(cr);
            cairo_path_destroy(gear);
            Ellipse(cr, 0, 0, 3.8, 3.8);
            FillOutlined(cr, Hex(0x7A8796), Outline(), 1.3);
            cairo_restore(cr);
            break;
        }
        case 2: {  // Change player: a farmer tipping a straw hat
            Ellipse(cr, 0, 4, 8.5, 8.5);
            FillOutlined(cr, Hex(0xFFD2A6), Outline(), 1.5);
            Ellipse(cr, -3, 3.5, 1.1, 1.4);
            Ellipse(cr, 3, 3.5, 1.1, 1.4);
            SetColour(cr, Outline());
            cairo_fill(cr);
            cairo_arc(cr, 0, 6.5, 3.2, 0.3, M_PI - 0.3);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_save(cr);
            // The sine rises from 0 to 1 and falls back, so the hat leaves the head and returns
            // within one run. Halfway it is 5 higher, 2 to the right and tilted by 0.35 radians.
            const double lift = 5 * std::sin(t * M_PI);
            cairo_translate(cr, 2 * std::sin(t * M_PI), -3 - lift);
            cairo_rotate(cr, -0.35 * std::sin(t * M_PI));
            Ellipse(cr, 0, 0, 14, 3.5);
            FillOutlined(cr, Hex(0xF2CF6A), Outline(), 1.4);
            RoundedRect(cr, -6.5, -7, 13, 7, 3);
            FillOutlined(cr, Hex(0xF2CF6A), Outline(), 1.4);
            cairo_rectangle(cr, -6.5, -2.5, 13, 2);
            SetColour(cr, Hex(palette::kRed));
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        default: {  // Exit: a door that swings open
            RoundedRect(cr, -8, -11, 16, 22, 2);
            FillOutlined(cr, Hex(0x3A2A1E), Outline(), 1.5);
            // The door turns about its left edge at x -8. At t = 1 the angle is 0.42 of a half
            // turn, the cosine is about 0.25, and the width has shrunk from 16 to about 4. The
            // free edge grows by up to 1.5 at top and bottom to suggest perspective.
            const double open = std::cos(t * M_PI * 0.42);
            cairo_move_to(cr, -8, -11);
            cairo_line_to(cr, -8 + 16 * open, -11 - 2 * (1 - open));
            cairo_line_to(cr, -8 + 16 * open, 11 + 2 * (1 - open));
            cairo_line_to(cr, -8, 11);
            cairo_close_path(cr);
            FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), -11, 11, Outline(), 1.5);
            // The knob is scaled by the same factor as the door, so it stays near the free edge
            // while the door narrows.
            Ellipse(cr, -8 + 13 * open, 1, 1.3, 1.3);
            SetColour(cr, Hex(palette::kYellow));
            cairo_fill(cr);
            break;
        }
    }
}

// Lays the frames of all four badges row by row on one sheet of 10 by 6 cells, 1760 x 288 pixels.
// Frame 47, the last of the third button, lands in column 7 of row 4, at (1232, 192).
void PaintMenuBadges(const Output& out) {
    constexpr int kColumns = 10, kFrames = 60;
    Canvas sheet(kColumns * kIconCellW, (kFrames / kColumns) * kIconCellH);
    cairo_t* cr = sheet.cr();
    for (int button = 0; button < 4; ++button) {
        const MenuButton& b = kMenuButtons[button];
        for (int k = 0; k < b.frames; ++k) {
            const int frame = b.firstFrame + k;
            // Dividing by frames - 1 makes the last frame reach t = 1 exactly, so the motion is
            // completed.
            const double t = static_cast<double>(k) / (b.frames - 1);
            const double cellX = (frame % kColumns) * kIconCellW, cellY = (frame / kColumns) * kIconCellH;
            cairo_save(cr);
            // The clip keeps a swaying badge out of the neighbouring cells. A clip can only
            // shrink, so the restore at the end of the loop is needed before the next cell can be
            // painted.
            cairo_rectangle(cr, cellX, cellY, kIconCellW, kIconCellH);
            cairo_clip(cr);
            // the badge hangs below the middle of its plate and sways as it plays
            cairo_translate(cr, cellX + b.width / 2.0 - b.iconOffset, cellY + 1);
            // The sway is zero at both ends of the run, so the badge starts and stops upright. The
            // turn is about the top of the cords, since the origin is still there.
            cairo_rotate(cr, 0.12 * std::sin(t * 2 * M_PI));
            // The cords run down to y 12 while the disc begins at 6; the disc is painted over them
            // and hides their ends.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, side * 9, 0);
                cairo_line_to(cr, side * 9, 12);
            }
            SetColour(cr, Hex(0x8A6A3A));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            Ellipse(cr, 0, 25, 19, 19);
            FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 6, 44, Outline(), 2.5);
            cairo_translate(cr, 0, 25);
            MenuBadgeIcon(cr, button, t);
            cairo_restore(cr);
        }
    }
    // Asking for the sheet path also records cell size and frame count for the packer, so they
    // have to match the grid painted above.
    sheet.SavePng(out.Sheet("mm_buttons_anim", kIconCellW, kIconCellH, kFrames));
}

// ---- in-game menu ----------------------------------------------------------------------

struct Plank {
    // The size serves both the panel and the button texture, so a highlight has the same outline
    // as the plank it belongs to.
    double x, y, w, h;  // on the panel
    double textureY;    // row of its highlight on the button texture
};
// The highlight rows are stacked without gaps: each textureY is the previous one plus its height,
// as in 103 + 51 = 154. The last ends at 206 + 50 = 256, the height of the highlight canvas, and
// the widest plank sets its width of 225.
constexpr Plank kGameMenuPlanks[5] = {{8, 34, 225, 52, 0},   {10, 98, 221, 51, 52}, {11, 162, 218, 51, 103},
                                      {12, 226, 216, 52, 154}, {12, 290, 216, 50, 206}};

void DrawPlank(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    // The shape is inset by 3, leaving room for half of the 3-pixel outline. Without it,
    // neighbouring highlight rows would run into each other.
    RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 14);
    if (lit)
        FillShaded(cr, Hex(0xA8E86A), Hex(0x4C9E2C), y, y + h, Outline(), 3);
    else
        FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), y, y + h, Outline(), 3);
    // The gloss covers the upper part only: a plank 52 high gets a strip of about 17.
    RoundedRect(cr, x + 9, y + 7, w - 18, (h - 14) * 0.45, 8);
    SetColour(cr, {1, 1, 1, lit ? 0.35 : 0.18});
    cairo_fill(cr);
}

// Paints the panel with its five unlit planks, then the lit versions on a texture of their own,
// from the same table and the same DrawPlank.
void PaintGameMenu(const Output& out) {
    Canvas panel(240, 367);
    cairo_t* cr = panel.cr();
    Panel(cr, 2, 2, 236, 363, 26, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    // leaves on the top edge
    for (int i = 0; i < 5; ++i) {
        // The five leaves fan out along the edge, from x 84 turned by -0.6 radians to x 156 turned
        // by 0.6.
        double bx = 84 + i * 18, by = 16;
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, -0.6 + i * 0.3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 4, -8, 12, -9, 15, -4);
        cairo_curve_to(cr, 11, 1, 5, 2, 0, 0);
        cairo_restore(cr);
        FillOutlined(cr, Hex(0x9BDC5C), Outline(), 1.8);
    }
    for (const Plank& p : kGameMenuPlanks) DrawPlank(cr, p.x, p.y, p.w, p.h, false);
    panel.SavePng(out.Texture("gamemenu_bg"));

    Canvas highlights(225, 256);
    for (const Plank& p : kGameMenuPlanks) DrawPlank(highlights.cr(), 0, p.textureY, p.w, p.h, true);
    highlights.SavePng(out.Texture("gamemenu_button"));
}

// ---- options screen -------------------------------------------------------------------------

void PaintOptions(const Output& out) {
    // The canvas is larger than the panel so that the highlighted buttons fit into the space to
    // its right and below it.
    Canvas canvas(492, 481);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 1, 1);  // the panel is read from (1, 1), 440 x 417
    SoftShadow(cr, 6, 14, 428, 398, 30, 0.5);
    Panel(cr, 6, 14, 428, 398, 30, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    RoundedRect(cr, 24, 72, 392, 240, 18);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 72, 312, Hex(palette::kWoodDark), 2.5);
    // title plate
    RoundedRect(cr, 126, 26, 180, 40, 20);
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), 26, 66, Outline(), 3);
    // slider grooves
    for (double y : {90.0, 143.0}) {
        // A groove starts 7 below the listed y, so the first one fills 97 to 107.
        RoundedRect(cr, 203, y + 7, 208, 10, 5);
        FillShaded(cr, Hex(palette::kSoilDark), Hex(palette::kSoil), y + 7, y + 17, Outline(), 2);
    }
    // empty check boxes, centred on their check marks
    for (double cx : {77.0, 228.0})
        for (double cy : {197.0, 258.0}) {
            RoundedRect(cr, cx - 13, cy - 13, 26, 26, 6);
            FillShaded(cr, Hex(0xFFFFFF), Hex(0xF3E6C8), cy - 13, cy + 13, Outline(), 2.5);
        }
    // the OK button and the Authors plate
    RoundButton(cr, 363 + 25, 302 + 25, 23, Hex(0x6CC040), false, [](cairo_t* c) { CheckIcon(c, 1.1); });
    RoundedRect(cr, 131, 362, 151, 48, 22);
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), 362, 410, Outline(), 3);
    // Dropping the shift of (1, 1) means that everything below is placed in plain texture pixels.
    // The button goes right of the panel area, which ends at x 441, and the plate goes below its
    // end at y 418.
    cairo_identity_matrix(cr);
    RoundButton(cr, 442 + 25, 52 + 25, 23, Hex(0x6CC040), true, [](cairo_t* c) { CheckIcon(c, 1.1); });
    RoundedRect(cr, 132, 431, 151, 48, 22);
    FillShaded(cr, Hex(0xA8E86A), Hex(0x4C9E2C), 431, 479, Outline(), 3);
    canvas.SavePng(out.Texture("options_bg"));

    Canvas check(29, 29);
    cairo_translate(check.cr(), 13, 14.5);
    CheckIcon(check.cr(), 1.15);
    check.SavePng(out.Texture("OptionsCheck"));

    Canvas knob(24, 24);
    Ellipse(knob.cr(), 12, 12, 10.5, 10.5);
    FillShaded(knob.cr(), Hex(0xFFF4D6), Hex(0xE0B060), 1, 23, Outline(), 2.5);
    Ellipse(knob.cr(), 12, 12, 4, 4);
    SetColour(knob.cr(), Hex(palette::kLeaf));
    cairo_fill(knob.cr());
    knob.SavePng(out.Texture("OptionsSlider"));
}

// ---- change-player dialog ----------------------------------------------------------------

void PaintChangePlayer(const Output& out) {
    // Saves four textures: the panel, the arrow, the confirm button in two states and the delete
    // plate in two states.
    Canvas panel(314, 477);
    cairo_t* cr = panel.cr();
    Panel(cr, 4, 4, 306, 469, 30, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    RoundedRect(cr, 60, 10, 204, 40, 20);  // title plate (the title is printed in 62, 12, 200 x 35)
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), 10, 50, Outline(), 3);
    for (int i = 0; i < 5; ++i) {  // the five name fields
        // The fields are 76 apart and the last begins at y 403, so its box ends at 440, inside the
        // 477-pixel panel.
        const double y = 99 + 76 * i;
        RoundedRect(cr, 73, y - 2, 174, 39, 12);
        FillShaded(cr, Hex(0xFFFFFF), Hex(palette::kPaper), y - 2, y + 37, Hex(palette::kWoodDark), 2.5);
    }
    panel.SavePng(out.Texture("cp_bg"));

    Canvas arrow(54, 46);
    // cr still points to the panel's context, which is already saved; it has to be switched before
    // the arrow is drawn.
    cr = arrow.cr();
    cairo_move_to(cr, 3, 15);
    cairo_line_to(cr, 28, 15);
    cairo_line_to(cr, 28, 4);
    cairo_line_to(cr, 51, 23);
    cairo_line_to(cr, 28, 42);
    cairo_line_to(cr, 28, 31);
    cairo_line_to(cr, 3, 31);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFE680), Hex(0xF2A826), 4, 42, Outline(), 3);
    arrow.SavePng(out.Texture("cp_arrow"));

    Canvas buttons(57, 109);
    // The two states sit one above the other, 54 pixels apart, with centres at y 27.5 and 81.5.
    RoundButton(buttons.cr(), 1 + 27.5, 1 + 26.5, 24, Hex(0x6CC040), false, [](cairo_t* c) { CheckIcon(c, 1.2); });
    RoundButton(buttons.cr(), 1 + 27.5, 55 + 26.5, 24, Hex(0x6CC040), true, [](cairo_t* c) { CheckIcon(c, 1.2); });
    buttons.SavePng(out.Texture("cp_buttons"));

    Canvas remove(190, 104);
    for (int hovered = 0; hovered < 2; ++hovered) {
        // Each state has a row of 52 pixels, and the plate fills 4 to 48 of it, so the outlines
        // stay apart.
        const double y = hovered * 52;
        RoundedRect(remove.cr(), 4, y + 4, 182, 44, 20);
        FillShaded(remove.cr(), hovered ? Hex(0xF57A5E) : Hex(0xE2533B), hovered ? Hex(0xC23A2A) : Hex(0xA8362A), y + 4,
                   y + 48, Outline(), 3);
        RoundedRect(remove.cr(), 12, y + 8, 166, 14, 7);
        SetColour(remove.cr(), {1, 1, 1, hovered ? 0.3 : 0.18});
        cairo_fill(remove.cr());
    }
    remove.SavePng(out.Texture("cp_delete"));
}

}  // namespace

// The order of the calls is free, since every painter starts on fresh canvases.
void PaintMenuPictures(const Output& out) {
    PaintChangePlayer(out);
    PaintMainMenuBackdrop(out);
    PaintMenuPlates(out);
    PaintMenuBadges(out);
    PaintGameMenu(out);
    PaintOptions(out);
}

}  // namespace paint
