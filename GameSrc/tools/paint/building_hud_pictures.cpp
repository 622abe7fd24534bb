/*
 * Paints four small textures for the building display: a timer plate with its progress bar, an
 * arrow, a plus and a star. Each painter makes its own canvas, builds cairo paths on it and saves
 * it under its own name, so the four share no state and may run in any order. The arrow, plus and
 * star are single closed outlines, filled and edged in one call.
 */
#include "building_hud_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

constexpr int kTimerW = 45, kTimerH = 20;
constexpr int kBarX = 3, kBarY = 10, kBarW = 39, kBarH = 5;  // where the game draws the bar in the plate
constexpr int kBarTextureY = kTimerH;                        // where the bar lies in the picture
constexpr int kArrowW = 28, kArrowH = 24;
constexpr int kPlusW = 15, kPlusH = 14;
constexpr int kStarSize = 16;

// The bar grows from the left as the run goes on; the game cuts it from the
// left, so it is drawn whole across its width.
void PaintTimer(const Output& out) {
    // Two pictures share this texture: the plate takes rows 0 to 19 and the bar rows 20 to 24,
    // which makes it 45 x 25.
    Canvas timer(kTimerW, kBarTextureY + kBarH);
    cairo_t* cr = timer.cr();
    RoundedRect(cr, 0.75, 0.75, kTimerW - 1.5, kTimerH - 1.5, 6);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 0, kTimerH, Outline(), 1.5);
    // The slot is one pixel larger than the bar on every side, so a dark rim remains when the bar
    // is full.
    RoundedRect(cr, kBarX - 1, kBarY - 1, kBarW + 2, kBarH + 2, 2.5);
    FillOutlined(cr, Hex(0x4A2C17), Hex(0x4A2C17), 0);
    // a small clock face above the slot
    constexpr double kClockX = kTimerW / 2.0, kClockY = 4.8, kClockR = 3.2;
    Ellipse(cr, kClockX, kClockY, kClockR, kClockR);
    FillOutlined(cr, Hex(palette::kPaper), Outline(), 1);
    cairo_move_to(cr, kClockX, kClockY - 2);
    cairo_line_to(cr, kClockX, kClockY);
    cairo_line_to(cr, kClockX + 1.6, kClockY + 0.6);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {  // rivets
        Ellipse(cr, kClockX + side * 15, kClockY, 1.3, 1.3);
        SetColour(cr, Hex(palette::kWoodDark));
        cairo_fill(cr);
    }

    // The bar is stored at the left edge, not at kBarX, which is its place in the plate. Its
    // colours change only from top to bottom, so it looks right at whatever width it is cut.
    cairo_rectangle(cr, 0, kBarTextureY, kBarW, kBarH);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, kBarTextureY, 0, kBarTextureY + kBarH);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.78, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 0.49, 0.80, 0.27);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.30, 0.58, 0.17);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    // cairo_set_source holds its own reference; this gives up the one from creation.
    cairo_pattern_destroy(fill);
    timer.SavePng(out.Texture("build_timer"));
}

void PaintArrow(const Output& out) {
    Canvas arrow(kArrowW, kArrowH);
    cairo_t* cr = arrow.cr();
    // The shaft is 10 high around y 12 and the head runs from x 14 to 26; the margin of 2 leaves
    // room for the outline.
    constexpr double kMid = kArrowH / 2.0, kShaft = 5, kHeadX = 14, kTipX = kArrowW - 2;
    cairo_move_to(cr, 2, kMid - kShaft);
    cairo_line_to(cr, kHeadX, kMid - kShaft);
    cairo_line_to(cr, kHeadX, 2);
    cairo_line_to(cr, kTipX, kMid);
    cairo_line_to(cr, kHeadX, kArrowH - 2);
    cairo_line_to(cr, kHeadX, kMid + kShaft);
    cairo_line_to(cr, 2, kMid + kShaft);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x9ADC5A), Hex(0x4E9E2E), 2, kArrowH - 2, Outline(), 2);
    arrow.SavePng(out.Texture("hint_arrow"));
}

void PaintPlus(const Output& out) {
    Canvas plus(kPlusW, kPlusH);
    cairo_t* cr = plus.cr();
    constexpr double kCx = kPlusW / 2.0, kCy = kPlusH / 2.0, kArm = 5.8, kHalf = 2.2;
    // Walking the twelve corners as one outline, instead of crossing two bars, keeps edge lines
    // out of the middle.
    cairo_move_to(cr, kCx - kHalf, kCy - kArm);
    cairo_line_to(cr, kCx + kHalf, kCy - kArm);
    cairo_line_to(cr, kCx + kHalf, kCy - kHalf);
    cairo_line_to(cr, kCx + kArm, kCy - kHalf);
    cairo_line_to(cr, kCx + kArm, kCy + kHalf);
    cairo_line_to(cr, kCx + kHalf, kCy + kHalf);
    cairo_line_to(cr, kCx + kHalf, kCy + kArm);
    cairo_line_to(cr, kCx - kHalf, kCy + kArm);
    cairo_line_to(cr, kCx - kHalf, kCy + kHalf);
    cairo_line_to(cr, kCx - kArm, kCy + kHalf);
    cairo_line_to(cr, kCx - kArm, kCy - kHalf);
    cairo_line_to(cr, kCx - kHalf, kCy - kHalf);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFC85A), Hex(palette::kOrange), kCy - kArm, kCy + kArm, Outline(), 1.5);
    plus.SavePng(out.Texture("hint_plus"));
}

void PaintStar(const Output& out) {
    Canvas star(kStarSize, kStarSize);
    cairo_t* cr = star.cr();
    // The centre is 0.7 low because a five-pointed star reaches 7.2 up but only 7.2 x cos 36 = 5.8
    // down; the gaps above and below then both come to about 1.5.
    constexpr double kCx = kStarSize / 2.0, kCy = kStarSize / 2.0 + 0.7, kOuter = 7.2, kInner = 3.2;
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? kInner : kOuter;
        if (i == 0) cairo_move_to(cr, kCx + r * std::cos(a), kCy + r * std::sin(a));
        else cairo_line_to(cr, kCx + r * std::cos(a), kCy + r * std::sin(a));
    }
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFEB8A), Hex(0xF2A826), kCy - kOuter, kCy + kOuter, Outline(), 1.3);
    star.SavePng(out.Texture("hint_star"));
}

}  // namespace

void PaintBuildingHudPictures(const Output& out) {
    PaintTimer(out);
    PaintArrow(out);
    PaintPlus(out);
    PaintStar(out);
}

}  // namespace paint
