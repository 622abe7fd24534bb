/*
 * Draws the garden's sprites with cairo and writes each one out as a PNG under the name it gets
 * from Output. PaintGardenPictures calls four painters; each one builds and saves its own canvases
 * and passes nothing to the next, so their order is free. Animated sprites are strips with the
 * frames side by side: the frame number sets both the horizontal offset and how far the motion has
 * gone. The seed packets add a second step, where an eased progress drives one drawing function
 * for lift, tilt, flap and seeds together.
 */
#include "garden_pictures.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "crop_icons.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// Crop numbers start at 1, so this table and kBand are read at crop - 1. Both must keep the same
// order as the numbers DrawCropIcon takes, or a packet gets another crop's name or band.
const char* const kCropNames[kCropCount] = {"tomato", "chilli", "corn",  "grape",   "salad",  "clover",
                                            "wheat",  "tea",    "flowers", "sunflower", "cane", "cacao",
                                            "coffee", "agave",  "firtree", "grass",   "flax"};
// A band colour per crop, so packets are told apart at a glance.
constexpr uint32_t kBand[kCropCount] = {0xE2533B, 0xF07A2E, 0xF2C230, 0x8A4FC8, 0x7CC242, 0x3F9A55,
                                        0xE0B54A, 0x56A86A, 0xE85C98, 0xF7C52A, 0xA8C84A, 0xA0562A,
                                        0x8A3A2A, 0x4E9A8A, 0x2F7A47, 0x6AB84A, 0x4F7FE0};

// The packet stands in its 64 x 128 frame where the game hit-tests it
// (x 10..50, y 45..96); `lift` raises it and `open` tips its flap.
void SeedPacket(cairo_t* cr, int crop, double lift, double open) {
    const double x = 12, y = 48 - lift, w = 40, h = 46;
    cairo_save(cr);
    cairo_translate(cr, 32, y + h);
    // The tilt turns about the middle of the packet's bottom edge. The sine is 0 at open 0 and 1,
    // so the packet starts and ends upright and leans at most 0.05 radians halfway.
    cairo_rotate(cr, 0.05 * std::sin(open * M_PI));
    cairo_translate(cr, -32, -(y + h));
    RoundedRect(cr, x, y, w, h, 5);
    FillShaded(cr, Hex(0xFBEBC6), Hex(0xE6C98A), y, y + h, Outline(), 2);
    cairo_rectangle(cr, x + 1, y + h - 12, w - 2, 7);
    SetColour(cr, Hex(kBand[crop - 1]));
    cairo_fill(cr);
    DrawCropIcon(cr, crop, x + w / 2, y + 19, 28);
    // the flap at the top, tipping open
    cairo_save(cr);
    cairo_translate(cr, x, y + 1);
    // The factor runs from 1 through 0 to -0.6, which folds the flap from 8 pixels above its hinge
    // to 4.8 below. Cairo rejects a scale of exactly 0 (open = 0.625); the 16 frames step over it,
    // from about 0.550 in frame 8 to 0.648 in frame 9.
    cairo_scale(cr, 1, 1 - 1.6 * open);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w - 4, -8);
    cairo_line_to(cr, 4, -8);
    cairo_close_path(cr);
    // Restoring before the fill keeps the path but drops the scale, so the outline stays evenly
    // thick while the flap is squashed.
    cairo_restore(cr);
    FillShaded(cr, Hex(0xFFF4D6), Hex(0xE6C98A), y - 8, y + 2, Outline(), 2);
    cairo_restore(cr);
    if (open > 0.5) {  // a few seeds peeking out
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, 26 + i * 6, y - 2 - (open - 0.5) * 8, 2.2, 1.6);
            SetColour(cr, Hex(0x8A5A2B));
            cairo_fill(cr);
        }
    }
}

void PaintSeedPackets(const Output& out) {
    constexpr int kFrames = 16, kW = 64, kH = 128;
    for (int crop = 1; crop <= kCropCount; ++crop) {
        Canvas canvas(kFrames * kW, kH);
        for (int f = 0; f < kFrames; ++f) {
            cairo_t* cr = canvas.cr();
            // Dividing by kFrames - 1 makes frame 0 fully closed and frame 15 fully open. The
            // easing below slows the motion at both ends.
            const double t = f / (kFrames - 1.0);
            const double ease = t * t * (3 - 2 * t);
            cairo_save(cr);
            // The clip is set in strip coordinates, before the move to the frame's origin, so
            // nothing spills into the neighbouring frames.
            cairo_rectangle(cr, f * kW, 0, kW, kH);
            cairo_clip(cr);
            cairo_translate(cr, f * kW, 0);
            SeedPacket(cr, crop, 12 * ease, ease);
            cairo_restore(cr);
        }
        canvas.SavePng(out.Texture(std::string("seed_") + kCropNames[crop - 1]));
    }
}

void PaintShelves(const Output& out) {
    for (int k = 1; k <= 6; ++k) {
        Canvas canvas(306, 56);
        cairo_t* cr = canvas.cr();
        // Each step adds 50 pixels: 66 for k = 1, 266 for k = 5. For k = 6 the sum is 316, so it
        // is capped at 304 to leave room for the outline in the 306-wide canvas.
        const double w = std::min(304.0, 50.0 * k + 16);
        // The shape starts at x = -4 and ends at y = 60, outside the canvas, so no outline shows
        // on the left and bottom edges.
        cairo_move_to(cr, -4, 12);
        cairo_line_to(cr, w - 16, 12);
        cairo_curve_to(cr, w - 4, 12, w, 18, w, 30);
        cairo_line_to(cr, w, 60);
        cairo_line_to(cr, -4, 60);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 12, 56, Outline(), 3);
        cairo_move_to(cr, 0, 30);
        cairo_line_to(cr, w - 2, 30);
        SetColour(cr, Hex(palette::kWoodDark, 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        canvas.SavePng(out.Texture("polka" + std::to_string(k)));
    }
}

void PaintGardenMarks(const Output& out) {
    Canvas bed(45, 32);
    Ellipse(bed.cr(), 22.5, 16, 20, 13);
    FillOutlined(bed.cr(), Hex(0xFFF3A0, 0.35), Hex(0xFFF3A0, 0.95), 2.5);
    const double dashes[] = {4, 3};
    // Set only after the outer ring is drawn, since the dash stays on the context and would break
    // up that outline too.
    cairo_set_dash(bed.cr(), dashes, 2, 0);
    Ellipse(bed.cr(), 22.5, 16, 15, 9);
    SetColour(bed.cr(), Hex(0xFFFFFF, 0.8));
    cairo_set_line_width(bed.cr(), 1.5);
    cairo_stroke(bed.cr());
    bed.SavePng(out.Texture("seed_ground"));

    // a bouncing arrow pointing down at what is chosen
    Canvas marker(32, 32);
    cairo_t* cr = marker.cr();
    cairo_move_to(cr, 10, 2);
    cairo_line_to(cr, 22, 2);
    cairo_line_to(cr, 22, 14);
    cairo_line_to(cr, 29, 14);
    cairo_line_to(cr, 16, 29);
    cairo_line_to(cr, 3, 14);
    cairo_line_to(cr, 10, 14);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFE680), Hex(0xF2A826), 2, 29, Outline(), 2.5);
    marker.SavePng(out.Texture("choose_for_do"));

    // the price button: 3 frames of 64 x 64, the price printed at (5, 21)
    Canvas price(192, 64);
    cr = price.cr();
    for (int f = 0; f < 3; ++f) {
        const double x = f * 64, glow = f * 0.12;
        RoundedRect(cr, x + 4, 17, 56, 30, 12);
        FillShaded(cr, Lighter(Hex(0xFFF4D6), glow), Hex(0xF1D9A4), 17, 47, Outline(), 2.5);
        // The tip and head rise one pixel per frame while the foot stays at y = 19, so the arrow
        // stretches. It is drawn after the plate, whose top edge at 17 it overlaps.
        cairo_move_to(cr, x + 32, 3 - f);
        cairo_line_to(cr, x + 42, 14 - f);
        cairo_line_to(cr, x + 36, 14 - f);
        cairo_line_to(cr, x + 36, 19);
        cairo_line_to(cr, x + 28, 19);
        cairo_line_to(cr, x + 28, 14 - f);
        cairo_line_to(cr, x + 22, 14 - f);
        cairo_close_path(cr);
        FillShaded(cr, Lighter(Hex(0x8CD24E), glow), Hex(0x4E9E2E), 2, 19, Outline(), 2);
    }
    price.SavePng(out.Texture("up_building"));
}

void PaintLevelWeather(const Output& out) {
    Canvas dark(kScreenW, kScreenH);
    cairo_pattern_t* shade = cairo_pattern_create_radial(512, 300, 200, 512, 384, 720);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.12, 0.16, 0.25, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.08, 0.1, 0.18, 0.6);
    cairo_set_source(dark.cr(), shade);
    cairo_paint(dark.cr());
    // The context holds its own reference to the pattern, so this releases only the one from the
    // create call.
    cairo_pattern_destroy(shade);
    dark.SavePng(out.Texture("weather_rain_bg"));

    Canvas flash(kScreenW, kScreenH);
    cairo_pattern_t* light = cairo_pattern_create_radial(620, 80, 40, 620, 200, 900);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.85, 0.9, 1, 0.35);
    cairo_set_source(flash.cr(), light);
    cairo_paint(flash.cr());
    cairo_pattern_destroy(light);
    flash.SavePng(out.Texture("weather_rain_bg_light"));

    // drawn at (1025, 101) turned by a quarter: an arc standing on the right edge
    Canvas rainbow(443, 240);
    static const uint32_t bands[] = {0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A, 0x74C0FC, 0xB197FC};
    for (int i = 0; i < 6; ++i) {
        // Radii go from 215 down to 145 in steps equal to the line width of 14, so the
        // half-transparent bands touch without overlapping. With y pointing down, pi to 2 pi is
        // the upper half.
        cairo_arc(rainbow.cr(), 221.5, 236, 215 - i * 14, M_PI, 2 * M_PI);
        SetColour(rainbow.cr(), Hex(bands[i], 0.55));
        cairo_set_line_width(rainbow.cr(), 14);
        cairo_stroke(rainbow.cr());
    }
    rainbow.SavePng(out.Texture("weather_rainbow"));

    // a splash: a ring that widens and fades, with two droplets
    Canvas splash(9 * 32, 32);
    for (int f = 0; f < 9; ++f) {
        cairo_t* cr = splash.cr();
        const double t = f / 8.0, cx = f * 32 + 16, cy = 20;
        // The ring grows from 3 x 1.5 to 14 x 6, which fits the 32-pixel cell with its line, so no
        // clip is needed. Its opacity reaches 0 in the last frame.
        Ellipse(cr, cx, cy, 3 + 11 * t, 1.5 + 4.5 * t);
        SetColour(cr, Hex(0xDDF3FF, 0.9 * (1 - t)));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            // The droplets rise 10 pixels by the middle frame and fall back while drifting out
            // from 3 to 10 pixels. They fade more slowly than the ring, ending at 0.18.
            Ellipse(cr, cx + side * (3 + 7 * t), cy - 10 * std::sin(t * M_PI), 1.4, 1.8);
            SetColour(cr, Hex(0xDDF3FF, 0.9 * (1 - t * 0.8)));
            cairo_fill(cr);
        }
    }
    splash.SavePng(out.Texture("weather_rain_ground"));
}

}  // namespace

void PaintGardenPictures(const Output& out) {
    PaintSeedPackets(out);
    PaintShelves(out);
    PaintGardenMarks(out);
    PaintLevelWeather(out);
}

}  // namespace paint
