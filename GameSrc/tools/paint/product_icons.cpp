#include "product_icons.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "crop_icons.h"
#include "product_goods.h"
#include "style.h"
#include "tool_error.h"

using namespace tools;

namespace paint {

namespace {

constexpr double kGrid = 48;         // every icon is drawn on a 48-unit grid round the origin
constexpr double kMargin = 3;        // free units kept round an icon inside its cell
constexpr double kMostGrowth = 1.12;  // small icons grow at most this much to fill the cell

constexpr int kCell = 48;
constexpr int kColumns = 10;
constexpr int kRows = kProductTypeCount / kColumns;

// Draws `type` on the 48-unit grid, roughly centred on the origin.
void DrawOnGrid(cairo_t* cr, int type) {
    if (type >= 1 && type <= kCropCount) {
        DrawCropIcon(cr, type, 0, 0, kGrid);
        return;
    }
    if (!DrawFoodIcon(cr, type) && !DrawCraftIcon(cr, type)) Fail("there is no icon of product type %d", type);
}

// The box the icon's ink covers on its grid, measured by drawing it once
// into a recording surface, so every icon can be centred and kept inside
// its cell whatever its own proportions.
struct Ink {
    double x, y, w, h;
};

Ink MeasureInk(int type) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    DrawOnGrid(cr, type);
    cairo_destroy(cr);
    Ink ink{};
    cairo_recording_surface_ink_extents(recording, &ink.x, &ink.y, &ink.w, &ink.h);
    cairo_surface_destroy(recording);
    if (ink.w <= 0 || ink.h <= 0) Fail("the icon of product type %d is empty", type);
    return ink;
}

}  // namespace

void PaintProductIconSheet(const Output& out, const char* name, int cell) {
    Canvas sheet(kColumns * cell, kRows * cell);
    cairo_t* cr = sheet.cr();
    for (int type = 0; type < kProductTypeCount; ++type) {
        const int x = type % kColumns * cell, y = type / kColumns * cell;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, cell, cell);
        cairo_clip(cr);
        DrawProductIcon(cr, type, x + cell / 2.0, y + cell / 2.0, cell);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Texture(name));
}

namespace {

// A soft dark ellipse, thickest in the middle, that a flying icon casts.
void PaintIconShadow(const Output& out) {
    Canvas shadow(kCell, kCell);
    cairo_t* cr = shadow.cr();
    cairo_save(cr);
    cairo_translate(cr, kCell / 2.0, kCell * 0.6);
    cairo_scale(cr, 1, 0.45);
    cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 21);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0.16, 0.09, 0.03, 0.5);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 0.16, 0.09, 0.03, 0.35);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0.16, 0.09, 0.03, 0);
    cairo_set_source(cr, soft);
    cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    cairo_restore(cr);
    shadow.SavePng(out.Texture("type_shad"));
}

// The product hint box: a light card with the tooltip's rounded brown border.
// It is drawn whole on one canvas and cut into its left edge, a middle slice
// taken where every column is alike (so it stretches cleanly) and its right
// edge, so the three pieces always join.
void PaintHintBox(const Output& out) {
    constexpr int kHeight = 77, kLeft = 13, kMiddle = 16, kRight = 12;
    constexpr int kWidth = kLeft + 4 * kMiddle + kRight;
    constexpr double kRadius = 9, kTop = 2, kBoxHeight = 70;
    Canvas whole(kWidth, kHeight);
    cairo_t* cr = whole.cr();
    for (int i = 3; i >= 1; --i) {  // a soft shadow under the card
        RoundedRect(cr, 2 - i * 0.5, kTop + 1 + i, kWidth - 4 + i, kBoxHeight, kRadius + i * 0.5);
        SetColour(cr, {0.16, 0.09, 0.03, 0.09});
        cairo_fill(cr);
    }
    RoundedRect(cr, 2, kTop, kWidth - 4, kBoxHeight, kRadius);
    FillShaded(cr, Hex(0xFFF7E0), Hex(0xF8E6BE), kTop, kTop + kBoxHeight, Hex(0xA0642C), 2.5);
    // a faint inner rule gives the card's edge a printed look
    RoundedRect(cr, 5.5, kTop + 3.5, kWidth - 11, kBoxHeight - 7, kRadius - 3);
    SetColour(cr, Hex(0xC89A5A, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    Canvas left(kLeft, kHeight), middle(kMiddle, kHeight), right(kRight, kHeight);
    whole.CopyTo(left, 0, 0, kLeft, kHeight, 0, 0);
    whole.CopyTo(middle, kWidth / 2 - kMiddle / 2, 0, kMiddle, kHeight, 0, 0);
    whole.CopyTo(right, kWidth - kRight, 0, kRight, kHeight, 0, 0);
    left.SavePng(out.Texture("prod_hint_left"));
    middle.SavePng(out.Texture("prod_hint_middle"));
    right.SavePng(out.Texture("prod_hint_right"));
}

}  // namespace

void DrawProductIcon(cairo_t* cr, int type, double cx, double cy, double size) {
    const Ink ink = MeasureInk(type);
    const double room = kGrid - 2 * kMargin;
    const double fit = std::min(kMostGrowth, room / std::max(ink.w, ink.h));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / kGrid * fit, size / kGrid * fit);
    cairo_translate(cr, -(ink.x + ink.w / 2), -(ink.y + ink.h / 2));
    DrawOnGrid(cr, type);
    cairo_restore(cr);
}

void PaintProductPictures(const Output& out) {
    PaintProductIconSheet(out, "type", kCell);
    PaintIconShadow(out);
    PaintHintBox(out);
}

}  // namespace paint
