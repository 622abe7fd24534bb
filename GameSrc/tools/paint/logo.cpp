/*
 * Draws the game's two marks straight into a context the caller supplies, so the same shapes serve
 * any canvas. The emblem takes its measures from the radius, while the sign is drawn at a fixed
 * size and relies on the caller's scaling. In the sign, fills pass through one tone step that
 * either keeps a colour or greys it, so the lit and unlit versions share their shapes; the outline
 * and the white sheen choose their unlit values themselves.
 */
#include "logo.h"

#include <cmath>

#include "style.h"

using namespace tools;

namespace paint {

namespace {

// The unlit logo keeps every shape and swaps each colour for a dark grey of
// similar lightness.
Colour Tone(Colour c, bool filled) {
    if (filled) return c;
    // The weights follow how bright the eye finds red, green and blue. The result is pressed into
    // 0.12 to 0.40: black gives 0.12 and white 0.40, so lighter colours stay lighter but the
    // contrast shrinks. Blue is raised by 2 percent for a cool tint, and the alpha is kept.
    double light = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    double v = 0.12 + light * 0.28;
    return {v, v, v * 1.02, c.a};
}

}  // namespace

void DrawEmblem(cairo_t* cr, double cx, double cy, double r) {
    Colour outline = Hex(palette::kOutline);
    // The line grows with the emblem but never gets thinner than 1.5: radius 100 gives 7, while
    // radius 16 would give 1.12 and gets 1.5.
    const double line = std::max(1.5, r * 0.07);
    // Half the line lies outside the path, so the radius is cut by that half and the outer edge
    // lands exactly on r.
    Ellipse(cr, cx, cy, r - line / 2, r - line / 2);
    FillShaded(cr, Hex(0xBFE9FF), Hex(0x8FD3F5), cy - r, cy + r, outline, line);
    cairo_save(cr);
    // The clip follows the inner edge of the outline, so the field and furrows, drawn as wide as
    // the whole circle, cannot paint over the ring.
    Ellipse(cr, cx, cy, r - line, r - line);
    cairo_clip(cr);
    // field with furrows in the lower half
    cairo_rectangle(cr, cx - r, cy + r * 0.15, 2 * r, r);
    SetColour(cr, Hex(palette::kSoil));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        double y = cy + r * (0.28 + i * 0.2);
        cairo_move_to(cr, cx - r, y);
        cairo_curve_to(cr, cx - r * 0.3, y - r * 0.08, cx + r * 0.3, y - r * 0.08, cx + r, y);
        SetColour(cr, Hex(palette::kSoilDark));
        cairo_set_line_width(cr, r * 0.07);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // the sprout
    cairo_move_to(cr, cx, cy + r * 0.32);
    cairo_curve_to(cr, cx, cy + r * 0.05, cx - r * 0.02, cy - r * 0.15, cx, cy - r * 0.25);
    SetColour(cr, outline);
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept for the second, narrower stroke. The dark stroke under it shows as an
    // outline of 0.035 r on either side of the stem.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kLeafDark));
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
    // The step of 2 gives -1 and 1, which mirrors one leaf to both sides. The leaves come after
    // the stem and cover its top.
    for (int side = -1; side <= 1; side += 2) {
        double bx = cx, by = cy - r * 0.18;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * r * 0.15, by - r * 0.45, bx + side * r * 0.62, by - r * 0.42,
                       bx + side * r * 0.68, by - r * 0.28);
        cairo_curve_to(cr, bx + side * r * 0.55, by + r * 0.02, bx + side * r * 0.2, by + r * 0.08, bx, by);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x9BDC5C), Hex(0x4E9E2E), by - r * 0.5, by + r * 0.1, outline, line * 0.9);
    }
}

void DrawLogo(cairo_t* cr, bool filled) {
    auto T = [filled](Colour c) { return Tone(c, filled); };
    // The unlit outline does not go through the tone step. Its grey is about 0.35, so fills with a
    // lightness below roughly 0.83 come out darker than the line around them.
    Colour outline = filled ? Hex(palette::kOutline) : Hex(0x5A5A5E);
    // posts
    for (int side = 0; side < 2; ++side) {
        // Both posts stand 177.5 pixels from the board's middle at 304.5. They are drawn first
        // because the board hides their upper part, from y 150 to 212.
        double x = side ? 470 : 115;
        RoundedRect(cr, x, 150, 24, 122, 6);
        FillShaded(cr, T(Hex(palette::kWood)), T(Hex(palette::kWoodDark)), 150, 272, outline, 4);
    }
    // the board
    RoundedRect(cr, 14, 40, 581, 172, 40);
    FillShaded(cr, T(Hex(palette::kWoodLight)), T(Hex(palette::kWood)), 40, 212, outline, 5);
    cairo_save(cr);
    // This inner shape, 12 pixels inside the board, keeps the seams and the sheen off the rim. Its
    // height of 148 makes four planks of 37.
    RoundedRect(cr, 26, 52, 557, 148, 30);
    cairo_clip(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 20, 52 + i * 37);
        cairo_line_to(cr, 590, 52 + i * 37);
        SetColour(cr, T(Hex(palette::kWoodDark, 0.45)));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    RoundedRect(cr, 26, 52, 557, 60, 30);
    // The tone step would turn white into grey, so the unlit sign keeps the white and lowers its
    // alpha instead.
    SetColour(cr, {1, 1, 1, filled ? 0.18 : 0.06});
    cairo_fill(cr);
    cairo_restore(cr);
    // leaves growing over the board's top left corner
    for (int i = 0; i < 3; ++i) {
        // Each leaf starts 4 pixels higher than the one before, and its tip is lowered by the same
        // amount, so all three tips end at y 10.
        double bx = 70 + i * 26, by = 44 - i * 4;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx - 10, by - 30, bx + 20, by - 44, bx + 34, by - 34 + i * 4);
        cairo_curve_to(cr, bx + 30, by - 12, bx + 14, by - 2, bx, by);
        cairo_close_path(cr);
        FillShaded(cr, T(Hex(0x9BDC5C)), T(Hex(0x4E9E2E)), by - 44, by, outline, 3.5);
    }
    // wordmark
    TextStyle word{LoadFace(FontFile("rounded-bold")), 118, T(Hex(0x8CD24E)), outline, 9};
    DrawText(cr, word, 304.5, 168, "Furrowly", Align::kCentre);
    cairo_save(cr);
    // The lighter letters have the same face, size and place, so they fall exactly on the first
    // ones. Their outline width of 0 leaves the dark outline alone, and the clip lets them show
    // only between y 60 and 122, as light from above.
    TextStyle shine{word.face, 118, T(Hex(0xC9F08E)), outline, 0};
    cairo_rectangle(cr, 0, 60, 609, 62);
    cairo_clip(cr);
    DrawText(cr, shine, 304.5, 168, "Furrowly", Align::kCentre);
    cairo_restore(cr);
    // a small sun rising behind the last letter
    Ellipse(cr, 560, 46, 22, 22);
    FillShaded(cr, T(Hex(0xFFE680)), T(Hex(0xFFB63A)), 24, 68, outline, 4);
}

}  // namespace paint
