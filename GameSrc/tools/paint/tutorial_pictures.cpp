/*
 * Draws the tutorial's art with cairo and saves it as texture PNGs: a farmer, a speech bubble in
 * three pieces, a strip of arrow frames and a spotlight mask. Each painter makes its own canvas,
 * traces shapes, colours them and saves under a name given by `out`. Later shapes cover earlier
 * ones, so the order of the drawing steps is the depth order.
 */
#include "tutorial_pictures.h"

#include <cmath>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// The farmer, 136 x 210, facing right towards the bubble.
void PaintTutor(const Output& out) {
    Canvas canvas(136, 210);
    cairo_t* cr = canvas.cr();
    const Colour skin = Hex(0xFFD2A6);
    // legs and boots
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 72 : 44;
        RoundedRect(cr, x, 150, 20, 46, 6);
        FillShaded(cr, Hex(0x4F7FC8), Hex(0x3A5F9A), 150, 196, Outline(), 2.5);
        RoundedRect(cr, x - 4, 190, 28, 16, 7);
        FillShaded(cr, Hex(0x8A5A2B), Hex(0x5A3A1A), 190, 206, Outline(), 2.5);
    }
    // body: checked shirt under blue overalls
    RoundedRect(cr, 32, 88, 72, 72, 22);
    FillShaded(cr, Hex(0xE2533B), Hex(0xB83E2E), 88, 160, Outline(), 3);
    cairo_save(cr);
    // The shirt's outline is traced again as a clip, because the stripes overrun it: the last
    // upright one covers x 102 to 107, while the shirt ends at 104.
    RoundedRect(cr, 32, 88, 72, 72, 22);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 32 + i * 14, 88, 5, 72);
        cairo_rectangle(cr, 32, 92 + i * 14, 72, 5);
    }
    // All twelve stripes are filled as one path, so the crossings get the 18% white once and do
    // not show as brighter squares.
    SetColour(cr, Hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, 40, 118, 56, 46, 10);
    FillShaded(cr, Hex(0x5C9BE0), Hex(0x3A6FB0), 118, 164, Outline(), 2.5);
    RoundedRect(cr, 56, 126, 24, 14, 4);  // pocket with a sprout
    FillOutlined(cr, Hex(0x4F88CC), Outline(), 2);
    cairo_move_to(cr, 68, 128);
    cairo_curve_to(cr, 66, 120, 72, 116, 76, 118);
    FillOutlined(cr, Hex(0x9BDC5C), Outline(), 1.5);
    for (int side = 0; side < 2; ++side) {  // straps
        cairo_move_to(cr, side ? 88 : 48, 120);
        cairo_line_to(cr, side ? 84 : 52, 92);
        SetColour(cr, Hex(0x3A6FB0));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        Ellipse(cr, side ? 87 : 49, 116, 3, 3);
        SetColour(cr, Hex(palette::kYellow));
        cairo_fill(cr);
    }
    // the left arm rests, the right arm waves
    RoundedRect(cr, 18, 96, 18, 50, 9);
    FillShaded(cr, Hex(0xE2533B), Hex(0xB83E2E), 96, 146, Outline(), 2.5);
    Ellipse(cr, 27, 148, 9, 9);
    FillOutlined(cr, skin, Outline(), 2.5);
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, -0.9);
    RoundedRect(cr, -9, -48, 18, 50, 9);
    FillShaded(cr, Hex(0xE2533B), Hex(0xB83E2E), -48, 2, Outline(), 2.5);
    Ellipse(cr, 0, -52, 10, 10);
    FillOutlined(cr, skin, Outline(), 2.5);
    cairo_restore(cr);
    // head
    Ellipse(cr, 68, 62, 30, 30);
    FillShaded(cr, skin, Hex(0xF2B88A), 32, 92, Outline(), 3);
    Ellipse(cr, 40, 64, 6, 8);  // ear
    FillOutlined(cr, Hex(0xF2B88A), Outline(), 2);
    for (int side = 0; side < 2; ++side) {
        // The eyes centre on x 72 while the head centres on 68; this shift, with the single ear on
        // the left, turns the face to the right.
        Ellipse(cr, side ? 82 : 62, 60, 3.5, 4.5);
        SetColour(cr, Outline());
        cairo_fill(cr);
        Ellipse(cr, side ? 83 : 63, 58.5, 1.2, 1.2);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    Ellipse(cr, 90, 70, 5, 3.5);  // rosy cheek
    SetColour(cr, Hex(0xFF8A7A, 0.55));
    cairo_fill(cr);
    Ellipse(cr, 74, 68, 5, 4);  // nose
    FillOutlined(cr, Hex(0xF5A880), Outline(), 1.5);
    // Angles grow clockwise here because y points down, so the arc runs through the bottom of its
    // circle and curves as a smile.
    cairo_arc(cr, 72, 74, 10, 0.25, M_PI - 0.6);  // smile
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // straw hat
    Ellipse(cr, 68, 40, 52, 12);
    FillShaded(cr, Hex(0xF7DA7A), Hex(0xE0B84A), 28, 52, Outline(), 3);
    cairo_move_to(cr, 40, 40);
    // The curve climbs three quarters of the way to its control points, so the crown peaks at y
    // 16, not 8, and stays inside the canvas.
    cairo_curve_to(cr, 40, 8, 96, 8, 96, 40);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xF7DA7A), Hex(0xE0B84A), 14, 40, Outline(), 3);
    cairo_move_to(cr, 41, 34);
    cairo_curve_to(cr, 56, 38, 80, 38, 95, 34);
    cairo_line_to(cr, 95, 40);
    cairo_curve_to(cr, 80, 44, 56, 44, 41, 40);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(palette::kRed), Outline(), 1.5);
    canvas.SavePng(out.Texture("tutorial_master"));
}

// The bubble, 145 high: a left piece with the tail towards the tutor, a
// middle piece that is stretched (310 wide so any width up to 310 is painted)
// and a right piece. Each is read from its picture starting at y 2.
void PaintBubble(const Output& out) {
    // All three pieces use this one shape with the same top, height and outline, so their edges
    // meet at the same rows. Only the ends differ, and an end placed far outside the canvas leaves
    // that side open for the neighbouring piece.
    auto body = [](cairo_t* cr, double left, double right) {
        RoundedRect(cr, left, 2 + 6, right - left, 133, 28);
        FillOutlined(cr, Hex(0xFFFDF4), Outline(), 3);
    };
    Canvas left(64, 147);
    cairo_t* cr = left.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 1, 2, 63, 145);
    cairo_clip(cr);
    body(cr, 16, 400);
    cairo_move_to(cr, 20, 70);  // the tail, pointing left at the tutor
    cairo_line_to(cr, 2, 92);
    cairo_line_to(cr, 22, 96);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFFDF4), Outline(), 3);
    // Paints over the tail's closing side and the ends of its outline inside the bubble, so that
    // tail and body read as one shape. It must follow the tail's outline.
    cairo_rectangle(cr, 17, 68, 8, 30);
    SetColour(cr, Hex(0xFFFDF4));
    cairo_fill(cr);
    cairo_restore(cr);
    left.SavePng(out.Texture("tutorial_message_left"));

    Canvas middle(310, 147);
    cr = middle.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 2, 310, 145);
    cairo_clip(cr);
    // Both rounded ends lie outside the canvas, so every column is alike and the piece can be cut
    // or stretched to a width without a visible seam.
    body(cr, -100, 500);
    cairo_restore(cr);
    middle.SavePng(out.Texture("tutorial_message_mid"));

    Canvas right(31, 147);
    cr = right.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, 29, 145);
    cairo_clip(cr);
    // The outline is centred on x 28 and reaches 29.5, so it fits within the 31 wide picture.
    body(cr, -400, 28);
    cairo_restore(cr);
    right.SavePng(out.Texture("tutorial_message_right"));
}

// 16 frames of 64 x 64; the tip sits at (8, 57) and the arrow bobs towards it.
void PaintArrow(const Output& out) {
    constexpr int kFrames = 16;
    Canvas canvas(kFrames * 64, 64);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < kFrames; ++f) {
        // `pull` eases from 0 to 7 with no jerk at either end: frame 0 gives 0, frame 5 (t = 1/3)
        // about 1.8, frame 15 gives 7. The factor 0.7 is close to the cosine of 45 degrees, so the
        // arrow slides along its own shaft, its tip going from (8, 57) to (12.9, 52.1).
        const double t = f / (kFrames - 1.0), pull = 7 * t * t * (3 - 2 * t);
        cairo_save(cr);
        cairo_rectangle(cr, f * 64, 0, 64, 64);
        cairo_clip(cr);
        cairo_translate(cr, f * 64 + 8 + pull * 0.7, 57 - pull * 0.7);
        cairo_rotate(cr, -M_PI / 4);  // pointing down and to the left
        // Traced with the tip at the origin and the shaft along positive x, so the translation
        // above places the tip itself.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 15, -14);
        cairo_line_to(cr, 15, -6);
        cairo_line_to(cr, 44, -6);
        cairo_line_to(cr, 44, 6);
        cairo_line_to(cr, 15, 6);
        cairo_line_to(cr, 15, 14);
        cairo_close_path(cr);
        // The path survives the restore, as cairo keeps it in device space. Filling afterwards
        // makes 6 and 60 picture rows, so the light falls from above; filled before it, they would
        // be measured in the arrow's tilted space.
        cairo_restore(cr);
        FillShaded(cr, Hex(0xFFE680), Hex(0xF2A826), 6, 60, Outline(), 2.5);
    }
    canvas.SavePng(out.Texture("tutorial_arrow"));
}

// Black around a clear hole with a soft rim; the game tints it to 150 alpha.
void PaintSpotlight(const Output& out) {
    Canvas canvas(512, 512);
    // Stops are fractions of the 256 radius: clear out to about 200 pixels, then darkening to full
    // black at about 248. Beyond the radius cairo repeats the last stop, which keeps the corners
    // solid black.
    cairo_pattern_t* hole = cairo_pattern_create_radial(256, 256, 0, 256, 256, 256);
    cairo_pattern_add_color_stop_rgba(hole, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(hole, 0.78, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(hole, 0.97, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hole, 1, 0, 0, 0, 1);
    cairo_set_source(canvas.cr(), hole);
    cairo_paint(canvas.cr());
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(hole);
    canvas.SavePng(out.Texture("tutorial_fader"));
}

}  // namespace

// The painters share no canvas and write different textures, so their order does not matter.
void PaintTutorialPictures(const Output& out) {
    PaintTutor(out);
    PaintBubble(out);
    PaintArrow(out);
    PaintSpotlight(out);
}

}  // namespace paint
