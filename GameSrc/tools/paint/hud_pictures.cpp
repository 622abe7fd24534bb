/*
 * Paints the pictures of the level's displays and dialogs, each on a canvas of its own that is
 * saved as a texture, and the turning medal as a sheet of frames. The single public function runs
 * four painters in turn; they share only the output paths, so their order is free. Within a
 * painter one context pointer is aimed at each new canvas in turn, and shapes are laid from back
 * to front, later ones covering earlier ones. Many coordinates repeat places where the game prints
 * figures or sets icons, so they have to change together with those places.
 */
#include "hud_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// Leaves a five-pointed star as the current path and paints nothing; the caller fills or strokes
// it. Corners alternate between the two radii, and the first points straight up because y grows
// downwards.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i <= 10; ++i) {
        // Ten steps of 36 degrees make the full turn. Even steps are tips and odd ones are
        // notches; step 10 is even and falls on step 0 again, so the outline meets itself before
        // it is closed.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A dark recessed plate for white figures.
void DarkPlate(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x, y, w, h, r);
    FillShaded(cr, Hex(0x7A4A24), Hex(0x5A3418), y, y + h, Outline(), 2.5);
}

void PaintStatus(const Output& out) {
    // the strip along the top right, from the top bar to the screen's edge
    Canvas bar(702, 25);
    cairo_t* cr = bar.cr();
    // The strip starts 4 pixels above the canvas and ends 4 pixels past its right side, so the
    // outline there falls outside and the strip seems to run on beyond the picture. Only the
    // bottom and the rounded lower left corner show a full edge.
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 706, -4);
    cairo_line_to(cr, 706, 21);
    cairo_line_to(cr, 14, 21);
    cairo_curve_to(cr, 6, 21, 2, 14, 0, 8);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 0, 22, Outline(), 2.5);
    bar.SavePng(out.Texture("status_table"));

    Canvas box(118, 45);
    // The pointer has to be moved to the new canvas before anything is drawn. The strip's canvas
    // lives until the function ends, so drawing through the old pointer would go there unnoticed,
    // after it was saved.
    cr = box.cr();
    RoundedRect(cr, 2, 2, 114, 41, 12);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 2, 43, Outline(), 2.5);
    DarkPlate(cr, 37, 5, 76, 24, 9);  // the figures are printed in (38, 4, 74, 21)
    box.SavePng(out.Texture("status_bg_status"));

    Canvas worker(30, 35);
    cr = worker.cr();
    // Body, head, brim and crown go from back to front. The head reaches down to y 22.5 and so
    // covers the top of the body, which starts at 21, leaving no gap at the neck.
    RoundedRect(cr, 4, 21, 22, 13, 6);
    FillShaded(cr, Hex(0x5C9BE0), Hex(0x3A6FB0), 21, 34, Outline(), 2);
    Ellipse(cr, 15, 15, 7.5, 7.5);
    FillOutlined(cr, Hex(0xFFD2A6), Outline(), 2);
    Ellipse(cr, 15, 9, 9, 3);
    FillOutlined(cr, Hex(0xF2CF6A), Outline(), 1.6);
    RoundedRect(cr, 9.5, 2, 11, 7, 3);
    FillOutlined(cr, Hex(0xF2CF6A), Outline(), 1.6);
    worker.SavePng(out.Texture("status_builder"));

    Canvas store(44, 40);
    cr = store.cr();
    cairo_move_to(cr, 3, 37);
    cairo_line_to(cr, 3, 16);
    cairo_line_to(cr, 22, 3);
    cairo_line_to(cr, 41, 16);
    cairo_line_to(cr, 41, 37);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xD9503A), Hex(0xA8362A), 3, 37, Outline(), 2);
    RoundedRect(cr, 14, 20, 16, 17, 2);
    FillOutlined(cr, Hex(0xFFF4E6), Outline(), 1.6);
    // Both arms of the cross are put into one path, the second move starting a separate line, so a
    // single stroke paints them in the same colour and width.
    cairo_move_to(cr, 15, 21);
    cairo_line_to(cr, 29, 36);
    cairo_move_to(cr, 29, 21);
    cairo_line_to(cr, 15, 36);
    SetColour(cr, Hex(0xB83E2E));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    store.SavePng(out.Texture("status_warehouse"));

    Canvas attention(93, 86);
    cr = attention.cr();
    // The gradient runs from a circle of radius 8 to one of radius 43, half the canvas height. It
    // is clear at both ends, and cairo carries the end colours on beyond them, so the middle and
    // the corners stay transparent and a soft ring remains.
    cairo_pattern_t* glow = cairo_pattern_create_radial(46.5, 43, 8, 46.5, 43, 43);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.35, 0.2, 0);
    // The ring is strongest at 8 + 0.55 x 35, about 27 pixels from the centre.
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 0.35, 0.2, 0.65);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.35, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours is given up here; without this
    // the pattern would leak.
    cairo_pattern_destroy(glow);
    attention.SavePng(out.Texture("status_attention"));

    Canvas mark(45, 118);
    cr = mark.cr();
    cairo_move_to(cr, 12, 8);
    cairo_line_to(cr, 33, 8);
    cairo_line_to(cr, 28, 72);
    cairo_line_to(cr, 17, 72);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFF7A5E), Hex(0xD63A2A), 8, 72, Outline(), 3.5);
    Ellipse(cr, 22.5, 92, 10, 10);
    FillShaded(cr, Hex(0xFF7A5E), Hex(0xD63A2A), 82, 102, Outline(), 3.5);
    mark.SavePng(out.Texture("exclamation"));
}

void PaintMoneyAndGoals(const Output& out) {
    Canvas money(151, 61);
    cairo_t* cr = money.cr();
    RoundedRect(cr, 2, 4, 147, 55, 20);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 4, 59, Outline(), 3);
    DarkPlate(cr, 52, 12, 92, 38, 12);  // the money is printed from (57, 15)
    // a sack of coins at the left
    cairo_move_to(cr, 12, 50);
    cairo_curve_to(cr, 4, 38, 12, 24, 20, 22);
    cairo_line_to(cr, 17, 15);
    cairo_line_to(cr, 33, 15);
    cairo_line_to(cr, 30, 22);
    cairo_curve_to(cr, 38, 24, 46, 38, 38, 50);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE8C98A), Hex(0xC49A58), 15, 50, Outline(), 2.5);
    TextStyle dollar{LoadFace(FontFile("rounded-bold")), 20, Hex(0x3E8A2B), Outline(), 0};
    DrawText(cr, dollar, 25, 45, "$", Align::kCentre);
    money.SavePng(out.Texture("money_bg"));

    // four goal cards (103 x 64), one per goal slot
    Canvas goals(206, 128);
    cr = goals.cr();
    for (int i = 0; i < 4; ++i) {
        // The cards fill the picture row by row, two in a row. The whole-number division picks the
        // row: card 2 starts at (0, 64) and card 3 at (103, 64).
        const double x = (i % 2) * 103, y = (i / 2) * 64;
        RoundedRect(cr, x + 3, y + 3, 97, 58, 14);
        FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), y + 3, y + 61, Outline(), 2.5);
        Ellipse(cr, x + 32, y + 30, 22, 22);  // the product icon sits here (drawn at 15, 13, scale 0.7)
        FillShaded(cr, Hex(0xFFFFFF), Hex(0xF6EAD0), y + 8, y + 52, Hex(palette::kWoodDark), 1.5);
        cairo_move_to(cr, x + 64, y + 31.5);
        cairo_line_to(cr, x + 94, y + 31.5);
        SetColour(cr, Hex(palette::kWoodDark, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    goals.SavePng(out.Texture("MissionBg"));

    // the golden-time prize: a medal on a ribbon, hung from its top left
    Canvas prize(46, 72);
    cr = prize.cr();
    // The ribbon begins above the canvas so that no outline closes it at the top. Its lower end at
    // y 34 lies under the medal, which starts at y 30 and is painted afterwards.
    cairo_move_to(cr, 11, -2);
    cairo_line_to(cr, 19, 34);
    cairo_line_to(cr, 27, 34);
    cairo_line_to(cr, 35, -2);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x6FA8E8), Hex(0x3A6FB0), 0, 34, Outline(), 2);
    cairo_move_to(cr, 20, -2);
    cairo_line_to(cr, 26, -2);
    cairo_line_to(cr, 24, 30);
    cairo_line_to(cr, 22, 30);
    SetColour(cr, Hex(0xFFFFFF, 0.8));
    cairo_fill(cr);
    Ellipse(cr, 23, 49, 19, 19);
    FillShaded(cr, Hex(0xFFE680), Hex(0xE0A020), 30, 68, Outline(), 2.5);
    Ellipse(cr, 23, 49, 13.5, 13.5);
    SetColour(cr, Hex(0xB07A10, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The star reaches 9 pixels up but only about 7.3 down (9 x cos 36°), so its centre is set
    // half a pixel below the medal's to balance it.
    Star(cr, 23, 49.5, 9, 4);
    FillOutlined(cr, Hex(0xFFF6C0), Outline(), 1.5);
    prize.SavePng(out.Texture("prize"));

    Canvas coin(64, 64);  // the level-score coin: bronze with a leaf
    cr = coin.cr();
    Ellipse(cr, 32, 32, 29, 29);
    FillShaded(cr, Hex(0xF0A860), Hex(0xB86A2A), 3, 61, Outline(), 3);
    Ellipse(cr, 32, 32, 22.5, 22.5);
    FillShaded(cr, Hex(0xFFC88A), Hex(0xE08A44), 10, 54, Hex(0x8A4A1A), 2);
    // The second curve ends at (22, 42), where the first began, so the leaf is a closed shape.
    cairo_move_to(cr, 22, 42);
    cairo_curve_to(cr, 20, 26, 34, 18, 44, 20);
    cairo_curve_to(cr, 44, 32, 36, 44, 22, 42);
    FillOutlined(cr, Hex(0x9BDC5C), Outline(), 2);

    coin.SavePng(out.Texture("rate_coins"));
}

// ---- start-mission dialog ---------------------------------------------------------------

void PaintStartDialog(const Output& out) {
    Canvas dialog(459, 296);
    cairo_t* cr = dialog.cr();
    // The shadow takes the same rectangle as the panel and has to come first, or it would darken
    // the wood. The 6 pixels left free around the panel give it room to show.
    SoftShadow(cr, 6, 6, 447, 284, 30, 0.45);
    Panel(cr, 6, 6, 447, 284, 30, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    // The plate's centre, 150 + 82 = 232, is also that of the printed box, 154.5 + 77.5.
    RoundedRect(cr, 150, 0, 164, 40, 20);  // title plate: "Level n" is printed in (154.5, 0, 155, 37)
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), 0, 40, Outline(), 3);
    RoundedRect(cr, 24, 48, 411, 178, 18);  // goals and golden time on paper
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 48, 226, Hex(palette::kWoodDark), 2.5);
    DarkPlate(cr, 30, 238, 118, 44, 14);  // golden time in the clock font
    // The centre is the button's corner (401, 246) plus half its 50 pixels. With radius 28 against
    // the button's 23, a dark ring 5 pixels wide stays visible around it.
    Ellipse(cr, 426, 271, 28, 28);        // socket of the start button (401..451, 246..296)
    SetColour(cr, Hex(palette::kWoodDark, 0.7));
    cairo_fill(cr);
    dialog.SavePng(out.Texture("start_mis_bg"));

    Canvas button(50, 50);
    RoundButton(button.cr(), 25, 25, 23, Hex(0x6CC040), false, [](cairo_t* c) {
        // The icon is drawn around the button's centre as origin. The corners average to (0, 0),
        // so the triangle looks balanced although it reaches further right than left.
        cairo_move_to(c, -5, -9);
        cairo_line_to(c, 10, 0);
        cairo_line_to(c, -5, 9);
        cairo_close_path(c);
        FillOutlined(c, Hex(0xFFFFFF), Outline(), 2.5);
    });
    button.SavePng(out.Texture("StartMissionButton"));

    // frames around the start goods: k slots in a row, centred on their hot spot
    const int widths[6] = {57, 111, 164, 218, 270, 323};
    const int heights[6] = {90, 89, 88, 88, 87, 87};
    for (int k = 1; k <= 6; ++k) {
        // The tables count from 0 and the slots from 1. Both tables need an entry for each k the
        // loop reaches.
        const int w = widths[k - 1], h = heights[k - 1];
        Canvas frame(w, h);
        // Each frame lives for one turn of the loop only, so the pointer is set anew every time
        // and is not used after the loop.
        cr = frame.cr();
        RoundedRect(cr, 2, 6, w - 4, h - 8, 14);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 6, h - 2, Outline(), 2.5);
        // The 6.0 keeps the division from rounding down: for three slots (164 - 6) / 3 is 52.67,
        // where whole numbers would give 52. Each slot is drawn 4 pixels narrower than its share,
        // which leaves the gaps between them.
        const double slot = (w - 6.0) / k;
        for (int i = 0; i < k; ++i) {
            RoundedRect(cr, 5 + i * slot + 2, 12, slot - 4, h - 20, 10);
            FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 12, h - 8, Hex(palette::kWoodDark), 1.5);
        }
        frame.SavePng(out.Texture("start_mis_start" + std::to_string(k)));
    }
}

// ---- end-of-level screen ------------------------------------------------------------------

void PaintEndLevel(const Output& out) {
    Canvas screen(414, 298);
    cairo_t* cr = screen.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, 1);  // the panel is read from (0, 1), 362 x 296
    SoftShadow(cr, 6, 8, 350, 280, 30, 0.45);
    Panel(cr, 6, 8, 350, 280, 30, Hex(palette::kWoodLight), Hex(palette::kWood), 4);
    RoundedRect(cr, 92, 10, 176, 36, 18);  // "Level n" is printed in (97, 13, 160, 30)
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), 10, 46, Outline(), 3);
    RoundedRect(cr, 22, 52, 318, 186, 16);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 52, 238, Hex(palette::kWoodDark), 2.5);
    for (int row = 0; row < 3; ++row) {  // the three score rows: label, figure, coin
        // The rows start at y 132, 173 and 214, so plates 30 pixels high have 11 between them.
        const double y = 132 + 41 * row;
        DarkPlate(cr, 196, y, 110, 30, 10);
    }
    RoundButton(cr, 312 + 25, 246 + 25, 23, Hex(0x6CC040), false, [](cairo_t* c) { CheckIcon(c, 1.1); });
    // The one-pixel shift ends here because the second button is placed in the canvas's own
    // coordinates. Its left edge is at 365, to the right of the 362 pixels read as the panel, so
    // the two do not mix.
    cairo_restore(cr);
    RoundButton(cr, 363 + 25, 1 + 25, 23, Hex(0x6CC040), true, [](cairo_t* c) { CheckIcon(c, 1.1); });
    screen.SavePng(out.Texture("bg_end_level"));

    // the medal turns once: its face narrows to an edge and widens again
    constexpr int kFrames = 24, kCell = 100;
    Canvas sheet(8 * kCell, 3 * kCell);
    cr = sheet.cr();
    for (int f = 0; f < kFrames; ++f) {
        // The share of the turn stops at 23/24. A frame at 1 would repeat frame 0 and make the
        // medal pause each time the animation starts again.
        const double t = static_cast<double>(f) / kFrames;
        // At frames 6 and 18 the cosine is practically zero. The floor of 0.08 keeps the face
        // about 7 pixels wide there; a scale of zero would put the cairo context into an error
        // state, and the line widths below divide by this value.
        const double squeeze = std::max(0.08, std::fabs(std::cos(t * 2 * M_PI)));
        const double cx = (f % 8) * kCell + 50, cy = (f / 8) * kCell + 52;
        cairo_save(cr);
        // The clip is set before the move and squeeze, so it is the plain cell of the sheet. It is
        // needed at the narrow frames, where the widened outline would otherwise run into the
        // neighbouring cells.
        cairo_rectangle(cr, (f % 8) * kCell, (f / 8) * kCell, kCell, kCell);
        cairo_clip(cr);
        // The move has to come before the scaling, or the cell's own position would be squeezed as
        // well.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, squeeze, 1);
        Ellipse(cr, 0, 0, 42, 42);
        // Cairo squeezes the pen along with the shape. Dividing by the squeeze keeps the sides 3
        // pixels thick, while top and bottom grow: at 0.08 the pen is 37.5 pixels high, and the
        // clip cuts off what leaves the cell.
        FillShaded(cr, Hex(0xFFE680), Hex(0xE0A020), -42, 42, Outline(), 3 / squeeze);
        Ellipse(cr, 0, 0, 32, 32);
        SetColour(cr, Hex(0xB07A10, 0.5));
        cairo_set_line_width(cr, 2 / squeeze);
        cairo_stroke(cr);
        // The star side shows in frames 0 to 5 and 19 to 23, the plain disc in 7 to 17. At the two
        // edge-on frames the sign of the cosine is a matter of rounding.
        if (std::cos(t * 2 * M_PI) > 0) {
            Star(cr, 0, 1, 22, 10);
            FillOutlined(cr, Hex(0xFFF6C0), Outline(), 2 / squeeze);
        } else {
            Ellipse(cr, 0, 0, 14, 14);
            FillOutlined(cr, Hex(0xFFD447), Outline(), 2 / squeeze);
        }
        // This also lifts the clip. Clips only ever narrow, so without it the next frame would be
        // cut down to nothing.
        cairo_restore(cr);
    }
    sheet.SavePng(out.Sheet("end_level_medal", kCell, kCell, kFrames));
}

}  // namespace

void PaintHudPictures(const Output& out) {
    PaintStatus(out);
    PaintMoneyAndGoals(out);
    PaintStartDialog(out);
    PaintEndLevel(out);
}

}  // namespace paint
