// helicopter_pictures.cpp — the supply helicopter, its clock and its order screen.
#include "helicopter_pictures.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

namespace paint {
namespace {

using tools::Canvas;
using tools::Colour;
using tools::Hex;
using namespace tools;

// Angles here are cairo's: y runs down the picture, so they grow clockwise on screen and -kPi / 2
// points straight up.
constexpr double kPi = 3.14159265358979;

// ---- the helicopter ------------------------------------------------------------------

constexpr int kCell = 256;
constexpr int kFrames = 12;
// The sheet's height comes from the plain division kFrames / kPerRow, so kFrames must stay a
// multiple of this. 12 / 4 gives 3 rows, but 13 frames would still give 3 and the last one would
// fall off the canvas.
constexpr int kPerRow = 4;

// One entry per level, found at level - 1. cabinLength stretches x positions only; heights, the
// tail's end and both rotors keep their size at every level.
struct Look {
    uint32_t body;
    double cabinLength;  // grows with the level
    bool crate;
};
constexpr Look kLooks[3] = {{0xF2C53D, 1.0, false}, {0xD9432F, 1.15, false}, {0x4FA83A, 1.25, true}};

// The helicopter centred on the origin, nose to the left. spin 0: the rotor
// stands still; 1: a full blur. tilt: radians, nose down.
void DrawHelicopter(cairo_t* cr, const Look& look, double spin, double phase, double tilt) {
    const Colour body = Hex(look.body);
    const double L = look.cabinLength;
    cairo_save(cr);
    // A positive cairo angle turns clockwise, so the minus sign lowers the nose, which lies on the
    // negative x side. Everything drawn before the final restore tilts together.
    cairo_rotate(cr, -tilt);
    // skids
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {-22.0 * L, 16.0 * L}) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x - 4, 34);
    }
    cairo_move_to(cr, -44 * L, 34);
    cairo_line_to(cr, 34 * L, 34);
    cairo_curve_to(cr, 40 * L, 34, 42 * L, 30, 42 * L, 28);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 5);
    // The legs and the runner are one path stroked twice: 5 wide in the outline colour, then 2.5
    // wide in grey, which leaves a dark rim of 1.25 on each side. The path has to be preserved for
    // the second stroke.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x9AA3A8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (look.crate) {
        // a cargo crate strapped under the belly, between the skids
        RoundedRect(cr, -16 * L, 12, 32 * L, 20, 3);
        // The crate spans y 12 to 32 and is painted before the cabin, whose underside at about y
        // 22 then hides its upper part, so it seems to hang from the belly.
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 12, 32, Outline(), 2.5);
        cairo_move_to(cr, -16 * L, 12);
        cairo_line_to(cr, 16 * L, 32);
        cairo_move_to(cr, 16 * L, 12);
        cairo_line_to(cr, -16 * L, 32);
        SetColour(cr, Hex(palette::kWoodDark));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // tail boom and fin
    cairo_move_to(cr, 20 * L, -12);
    // The boom's root scales with the cabin and is hidden under it later, but its end does not
    // scale. The fin and the tail rotor at x 108 therefore stay put, and a longer cabin simply
    // leaves less boom showing.
    cairo_line_to(cr, 100, -10);
    cairo_line_to(cr, 104, -30);
    cairo_line_to(cr, 114, -30);
    cairo_line_to(cr, 110, 2);
    cairo_line_to(cr, 20 * L, 8);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(body, 0.2), Darker(body, 0.2), -30, 8, Outline(), 3);
    // tail rotor: a spinning disc or two crossed blades
    if (spin > 0.3) {
        // In the sheet the disc appears at once: frame 1 has spin 0.25 + 0.75 / 11 = 0.318, so
        // only the parked frame 0 shows separate blades. The disc reaches x 121, inside the 128
        // from the centre to the cell's edge.
        Ellipse(cr, 108, -16, 13, 13);
        SetColour(cr, Hex(0xDDE3E6, 0.35 + 0.25 * spin));
        cairo_fill(cr);
    } else {
        for (int k = 0; k < 2; ++k) {
            // The tail rotor turns three times as far as the phase says, and k adds the quarter
            // turn between the two blades.
            const double a = phase * 3 + k * kPi / 2;
            cairo_move_to(cr, 108 - 13 * std::cos(a), -16 - 13 * std::sin(a));
            cairo_line_to(cr, 108 + 13 * std::cos(a), -16 + 13 * std::sin(a));
        }
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Ellipse(cr, 108, -16, 3, 3);
    FillOutlined(cr, Hex(0x9AA3A8), Outline(), 1.5);
    // cabin
    cairo_move_to(cr, -52 * L, 2);
    cairo_curve_to(cr, -54 * L, -22, -30 * L, -34, 0, -34);
    cairo_curve_to(cr, 22 * L, -34, 34 * L, -22, 34 * L, -4);
    cairo_curve_to(cr, 34 * L, 14, 20 * L, 22, 0, 22);
    cairo_line_to(cr, -30 * L, 22);
    cairo_curve_to(cr, -46 * L, 22, -52 * L, 14, -52 * L, 2);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(body, 0.3), Darker(body, 0.15), -34, 22, Outline(), 3);
    // belly stripe
    cairo_save(cr);
    // This repeats the cabin's curves, so a change to the cabin's shape has to be made in both
    // places. The lower nose curve is left out: the path closes with a straight line from (-30 L,
    // 22) to (-52 L, 2), which ends the stripe a little short of the nose.
    cairo_move_to(cr, -52 * L, 2);
    cairo_curve_to(cr, -54 * L, -22, -30 * L, -34, 0, -34);
    cairo_curve_to(cr, 22 * L, -34, 34 * L, -22, 34 * L, -4);
    cairo_curve_to(cr, 34 * L, 14, 20 * L, 22, 0, 22);
    cairo_line_to(cr, -30 * L, 22);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -60 * L, 8, 100 * L, 5);
    SetColour(cr, Hex(palette::kPaper, 0.85));
    cairo_fill(cr);
    // A clip can only be narrowed, never widened, so this restore is what allows the mast and the
    // rotor to be drawn outside the cabin again.
    cairo_restore(cr);
    // the bubble window
    cairo_move_to(cr, -48 * L, 0);
    cairo_curve_to(cr, -48 * L, -18, -32 * L, -28, -12 * L, -28);
    cairo_line_to(cr, -10 * L, 0);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kWater), -28, 0, Outline(), 2.5);
    cairo_move_to(cr, -38 * L, -8);
    cairo_curve_to(cr, -36 * L, -16, -30 * L, -22, -22 * L, -23);
    SetColour(cr, {1, 1, 1, 0.7});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // side door window
    RoundedRect(cr, 0, -22, 20 * L, 16, 4);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), -22, -6, Outline(), 2);
    // mast and hub
    cairo_rectangle(cr, -4, -44, 8, 11);
    // The mast runs from y -44 to -33, one unit below the cabin's top at -34, so no gap shows
    // between them.
    FillOutlined(cr, Hex(0x7E878C), Outline(), 2);
    // main rotor: seen edge-on, the two blades swing their length with the phase
    if (spin > 0.05) {
        Ellipse(cr, 0, -46, 100, 7);
        SetColour(cr, Hex(0xDDE3E6, 0.2 + 0.4 * spin));
        cairo_fill(cr);
        Ellipse(cr, 0, -46, 100, 7);
        SetColour(cr, Hex(palette::kOutline, 0.25 * spin));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The cosine gives the blade length as seen from the side: phase 0 shows the full 96, a
    // quarter turn shows nothing. A negative value only swaps the two ends. In frame 1 of the
    // sheet the phase is 1.9, so the reach is about 31.
    const double reach = 96 * std::cos(phase);
    // The blades fade as the disc grows stronger, from opaque at spin 0 to 0.25 at spin 1.
    const double alpha = 1.0 - 0.75 * spin;
    cairo_move_to(cr, -reach, -46);
    cairo_line_to(cr, reach, -46);
    SetColour(cr, Hex(palette::kOutline, alpha));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x5F676B, alpha));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ellipse(cr, 0, -46, 5, 4);
    FillOutlined(cr, Hex(0x9AA3A8), Outline(), 2);
    cairo_restore(cr);
}

// The level must be 1 to 3, since it indexes kLooks directly. The frames form one take-off, from
// parked to full spin.
void PaintHelicopterSheet(const Output& out, int level) {
    Canvas sheet(kPerRow * kCell, (kFrames / kPerRow) * kCell);
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < kFrames; ++f) {
        cairo_save(cr);
        // Frames run left to right, then down: frame 5 lands in column 1, row 1, at (256, 256).
        // The save and restore around each frame undo both this shift and the cell's clip.
        cairo_translate(cr, (f % kPerRow) * kCell, (f / kPerRow) * kCell);
        cairo_rectangle(cr, 0, 0, kCell, kCell);
        cairo_clip(cr);
        // Dividing by kFrames - 1 makes t exactly 1 in the last frame, so the take-off ends at
        // full spin and full tilt.
        const double t = f / static_cast<double>(kFrames - 1);
        // a shadow on the ground that shrinks a little as the rotor lifts it
        Ellipse(cr, 128, 128 + 40, 70 - 8 * t, 9 - 2 * t);
        SetColour(cr, Hex(0x000000, 0.22 - 0.08 * t));
        cairo_fill(cr);
        // The lift is applied after the shadow is drawn, so the shadow stays on the ground. The
        // square makes the rise start slowly: about 1.2 pixels at frame 5 and 6 at frame 11.
        cairo_translate(cr, 128, 128 - 6 * t * t);
        // Frame 0 needs its own case because the formula would already give it spin 0.25. The last
        // frame tilts by 0.12 radians, about 7 degrees.
        DrawHelicopter(cr, kLooks[level - 1], f == 0 ? 0.0 : 0.25 + 0.75 * t, f * 1.9, 0.12 * t);
        cairo_restore(cr);
    }
    const std::string name = "helicopter_tex_" + std::to_string(level);
    sheet.SavePng(out.Sheet(name, kCell, kCell, kFrames));
}

// ---- the flight clock -----------------------------------------------------------------

constexpr int kClockW = 44, kClockH = 39;
constexpr int kClockSeconds = 30;
// Frames 0 and 1 both show an empty dial and frame 31 a full one, so 30 seconds take 32 frames.
constexpr int kClockFrames = kClockSeconds + 2;
constexpr int kClockPerRow = 8;

void PaintClock(const Output& out) {
    // The row count is rounded up, (32 + 7) / 8 = 4, so a last row that is only partly filled
    // would still fit.
    Canvas picture(kClockPerRow * kClockW, ((kClockFrames + kClockPerRow - 1) / kClockPerRow) * kClockH);
    cairo_t* cr = picture.cr();
    for (int f = 0; f < kClockFrames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, (f % kClockPerRow) * kClockW, (f / kClockPerRow) * kClockH);
        const double cx = 22, cy = 21, r = 15;
        // the stopwatch's button and face
        cairo_rectangle(cr, cx - 3, cy - r - 5, 6, 5);
        FillOutlined(cr, Hex(0x9AA3A8), Outline(), 1.5);
        Ellipse(cr, cx, cy, r + 2, r + 2);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), cy - r, cy + r, Outline(), 2);
        Ellipse(cr, cx, cy, r - 1, r - 1);
        FillOutlined(cr, Hex(palette::kPaper), Outline(), 1.2);
        // The share of the flight time left: frame 16 gives 15 / 30 = 0.5 and frame 31 gives 1.
        // Without the test, frame 0 would come out negative.
        const double left = f <= 1 ? 0.0 : (f - 1) / static_cast<double>(kClockSeconds);
        if (left > 0) {
            cairo_move_to(cr, cx, cy);
            // The wedge starts at twelve o'clock and runs clockwise, so half the time left fills
            // the right half of the dial.
            cairo_arc(cr, cx, cy, r - 2.5, -kPi / 2, -kPi / 2 + 2 * kPi * left);
            cairo_close_path(cr);
            // The colour changes between frame 9 (8 / 30 = 0.267, green) and frame 8 (7 / 30 =
            // 0.233, orange), that is, with seven seconds left.
            SetColour(cr, Hex(left > 0.25 ? palette::kLeaf : palette::kOrange, 0.9));
            cairo_fill(cr);
        }
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6;
            cairo_move_to(cr, cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a));
            cairo_line_to(cr, cx + (r - 2) * std::cos(a), cy + (r - 2) * std::sin(a));
        }
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The same angle as the wedge's end, so the hand lies on its edge. It points straight up
        // both when the dial is full and when it is empty.
        const double hand = -kPi / 2 + 2 * kPi * left;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + (r - 4) * std::cos(hand), cy + (r - 4) * std::sin(hand));
        // Only the width is set here; the outline colour is still in force from the tick marks.
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    picture.SavePng(out.Texture("helicopter_clock"));
}

// ---- the order screen -------------------------------------------------------------------

constexpr double kBgW = 439, kBgH = 421;
constexpr double kEntryX[2] = {38, 250};
constexpr double kEntryY = 74, kEntryStep = 103;
// Offsets from a shelf's origin. Each button takes a square of 49, so the first ends at 114, one
// short of where the second begins.
constexpr double kBuyOneX = 65, kBuyFiveX = 115, kBuyY = 36, kButton = 49;
constexpr double kSlotWell = 52;

void PlusText(cairo_t* cr, const char* text, double s) {
    TextStyle mark{LoadFace(FontFile("rounded-bold")), 17 * s, Hex(0xFFFFFF), Outline(), 1.6 * s};
    DrawText(cr, mark, 0, 6 * s, text, Align::kCentre);
}

// x and y are the top left corner of the button's square, not its centre. The centre falls at
// (24.5, 24) inside it, as for the cross and check buttons in PaintButtons.
void BuyButton(cairo_t* cr, double x, double y, const char* text, bool lit) {
    RoundButton(cr, x + kButton / 2, y + kButton / 2 - 0.5, 20, Hex(0xF49A2E), lit,
                [text](cairo_t* c) { PlusText(c, text, 1.0); });
}

void Well(cairo_t* cr, double x, double y, double size) {
    RoundedRect(cr, x, y, size, size, 8);
    // Dark above and lighter below, the reverse of the shelves and panels, which makes the well
    // look sunk into the wood.
    FillShaded(cr, Hex(0x7A4A24), Hex(0x9A6238), y, y + size, Outline(), 2.5);
}

void PaintBackground(const Output& out) {
    Canvas picture(static_cast<int>(kBgW), static_cast<int>(kBgH));
    cairo_t* cr = picture.cr();
    SoftShadow(cr, 6, 8, kBgW - 12, kBgH - 12, 22, 0.35);
    Panel(cr, 4, 4, kBgW - 10, kBgH - 12, 22, Hex(palette::kPaper), Hex(palette::kPaperShade), 3.5);
    // the title plate (the game prints the title into it)
    RoundedRect(cr, 128, 6, 209, 46, 14);
    FillShaded(cr, Hex(0x5DB83A), Hex(0x3F8A2B), 6, 52, Outline(), 3);
    // six shelves: the icon well, the price strip and the two buy buttons
    for (int i = 0; i < 6; ++i) {
        // The shelves fill the left column first: i = 4 is the second shelf of the right column,
        // at (250, 177).
        const double x = kEntryX[i / 3], y = kEntryY + (i % 3) * kEntryStep;
        RoundedRect(cr, x - 14, y - 12, 186, 100, 14);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), y - 12, y + 88, Outline(), 2.5);
        Well(cr, x - 2, y - 2, kSlotWell);
        RoundedRect(cr, x + 104, y - 6, 64, 30, 9);
        FillShaded(cr, Hex(0x7A4A24), Hex(0x5A3418), y - 6, y + 24, Outline(), 2);
        // The buttons are painted unlit here; PaintButtons paints their lit forms with the same
        // function, so both have the same size and the same place within their square.
        BuyButton(cr, x + kBuyOneX, y + kBuyY, "+1", false);
        BuyButton(cr, x + kBuyFiveX, y + kBuyY, "+5", false);
    }
    picture.SavePng(out.Texture("helicopterGUI_bg"));
}

void PaintButtons(const Output& out) {
    Canvas picture(98, 96);
    cairo_t* cr = picture.cr();
    // The picture is a grid of two by two cells, each 49 x 48: cross and check above, "+1" and
    // "+5" below.
    RoundButton(cr, 24.5, 24, 21, Hex(palette::kRed), true, [](cairo_t* c) { CrossIcon(c, 1.0); });
    RoundButton(cr, 73.5, 24, 21, Hex(0x5DB83A), true, [](cairo_t* c) { CheckIcon(c, 1.0); });
    BuyButton(cr, 0, 48, "+1", true);
    BuyButton(cr, 49, 48, "+5", true);
    picture.SavePng(out.Texture("helicopterGUI_buttons"));
}

void PaintOrderPlates(const Output& out) {
    // The slot rows: one well per slot at the places the screen puts the slots.
    constexpr double kShift[4] = {0, 77, 42, 0};
    // The slot count indexes kShift directly, so its entry 0 is only a filler.
    for (int slots = 1; slots <= 3; ++slots) {
        Canvas picture(229, 97);
        cairo_t* cr = picture.cr();
        Panel(cr, 2, 2, 225, 93, 18, Hex(palette::kWoodLight), Hex(palette::kWood), 3);
        WoodPlanks(cr, 8, 8, 213, 81, 20);
        // Slots stand 77 apart and kShift brings shorter rows toward the middle. With two slots
        // they start at x 14 + 42 = 56 and 133; each well begins 4 further left and above.
        for (int i = 0; i < slots; ++i) Well(cr, 14 + kShift[slots] + 77 * i - 4, 22 - 4, kSlotWell + 4);
        picture.SavePng(out.Texture("helicopterGUI_buy" + std::to_string(slots)));
    }
    // The OK/Cancel plate with its two resting buttons.
    Canvas plate(190, 79);
    cairo_t* cr = plate.cr();
    Panel(cr, 2, 14, 186, 63, 16, Hex(palette::kWoodLight), Hex(palette::kWood), 3);
    RoundButton(cr, 24.5, 54, 20, Hex(palette::kRed), false, [](cairo_t* c) { CrossIcon(c, 0.95); });
    RoundButton(cr, 165.5, 53, 20, Hex(0x5DB83A), false, [](cairo_t* c) { CheckIcon(c, 0.95); });
    plate.SavePng(out.Texture("helicopterGUI_ok_cancel_bg"));
    Canvas cost(91, 42);
    RoundedRect(cost.cr(), 2, 2, 87, 38, 12);
    FillShaded(cost.cr(), Hex(0x7A4A24), Hex(0x5A3418), 2, 40, Outline(), 2.5);
    cost.SavePng(out.Texture("helicopterGUI_cost"));
    // The fill bar, full at 47 high; the game shows its bottom part.
    Canvas bar(4, 47);
    cairo_rectangle(bar.cr(), 0, 0, 4, 47);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, 47);
    // Green at the top and yellow at the bottom, so a bar of which only the bottom part is shown
    // looks yellow and gains green as it grows.
    cairo_pattern_add_color_stop_rgb(grad, 0, 0.49, 0.76, 0.26);
    cairo_pattern_add_color_stop_rgb(grad, 1, 1.0, 0.83, 0.28);
    cairo_set_source(bar.cr(), grad);
    cairo_fill(bar.cr());
    // The context holds its own reference to its source, so this gives up only the one obtained at
    // creation.
    cairo_pattern_destroy(grad);
    bar.SavePng(out.Texture("helicopterGUI_progress"));
}

// The helicopter of each level on a panel of its colour.
void PaintLevelPanels(const Output& out) {
    // The order must match kLooks, since both are read with level - 1 and the panel takes its
    // colour from the helicopter's body.
    const char* names[3] = {"helicopterGUI_yellow", "helicopterGUI_red", "helicopterGUI_green"};
    for (int level = 1; level <= 3; ++level) {
        Canvas picture(246, 201);
        cairo_t* cr = picture.cr();
        const Colour colour = Hex(kLooks[level - 1].body);
        Panel(cr, 3, 3, 240, 195, 22, Lighter(colour, 0.55), Lighter(colour, 0.2), 3);
        RoundedRect(cr, 14, 14, 218, 150, 16);
        FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), 14, 164, Outline(), 2.5);
        Ellipse(cr, 123, 170, 110, 22);
        FillShaded(cr, Hex(palette::kLeafLight), Hex(palette::kLeaf), 150, 192, Outline(), 2.5);
        cairo_save(cr);
        cairo_translate(cr, 118, 108);
        cairo_scale(cr, 0.9, 0.9);
        // A fixed moment of flight: the blur discs are drawn, while the blades still show at an
        // opacity of 0.4. At scale 0.9 the tail rotor ends near x 227, inside the sky window's
        // right edge at 232.
        DrawHelicopter(cr, kLooks[level - 1], 0.8, 0.6, 0.0);
        cairo_restore(cr);
        // one star per level
        for (int s = 0; s < level; ++s) {
            const double cx = 34 + s * 26, cy = 36;
            // Restoring the context does not bring back or clear a path, so each star starts with
            // an empty one. The first cairo_line_to then has no current point and acts as a move.
            cairo_new_path(cr);
            for (int k = 0; k < 10; ++k) {
                // Ten corners, 36 degrees apart, take turns between radius 11 (the tips, even k)
                // and 5 (the notches), with the first tip pointing up.
                const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? 5 : 11;
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            cairo_close_path(cr);
            FillOutlined(cr, Hex(palette::kYellow), Outline(), 2);
        }
        picture.SavePng(out.Texture(names[level - 1]));
    }
}

}  // namespace

void DrawLevelHelicopter(cairo_t* cr, int level, double spin, double phase, double tilt) {
    // A level outside 1 to 3 gets the look of level 1 instead of reading past the table.
    DrawHelicopter(cr, kLooks[level >= 1 && level <= 3 ? level - 1 : 0], spin, phase, tilt);
}

// Each step paints on canvases of its own and passes nothing to the next. The loop's bounds keep
// the level within what PaintHelicopterSheet accepts.
void PaintHelicopterPictures(const Output& out) {
    for (int level = 1; level <= 3; ++level) PaintHelicopterSheet(out, level);
    PaintClock(out);
    PaintBackground(out);
    PaintButtons(out);
    PaintOrderPlates(out);
    PaintLevelPanels(out);
}

}  // namespace paint
