#include "warehouse_pictures.h"

#include "canvas.h"
#include "product_icons.h"
#include "season_layout.h"
#include "season_props.h"
#include "style.h"

using namespace tools;

namespace paint {

namespace {

// The strip's picture: a top cap (0, 0, 36, 5), a middle slice (0, 5, 36, 15)
// that the game repeats once per stock row, and a bottom cap (0, 24, 36, 5).
constexpr int kStripWidth = 36, kCapHeight = 5, kMiddleHeight = 15;
constexpr int kMiddleY = 5, kBottomY = 24;
constexpr int kStripHeight = kBottomY + kCapHeight;

// The small product icons: one 14 x 14 frame per product type, ten to a row
// in the order of the big icon sheet.
constexpr int kIconCell = 14;

// The first season's warehouse picture: drawn at the warehouse's place
// (855, 207), so the delivery point (935, 300) is at (80, 93) inside it.
constexpr int kBarnSize = 160;
constexpr Spot kBarnDoor{935 - 855, 300 - 207};

// A dark translucent band, rounded on its left (its right runs off the
// screen). Drawn whole and cut, so the caps join the middle slice exactly;
// the middle rows are alike from top to bottom, so they repeat cleanly.
void PaintStripBackground(const Output& out) {
    constexpr int kWhole = kCapHeight + kMiddleHeight + kCapHeight;
    constexpr double kRadius = 5;
    Canvas whole(kStripWidth, kWhole);
    cairo_t* cr = whole.cr();
    RoundedRect(cr, 0.75, 0.75, kStripWidth + 10, kWhole - 1.5, kRadius);
    SetColour(cr, Hex(0x2A1A0E, 0.62));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(palette::kPaper, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    Canvas strip(kStripWidth, kStripHeight);
    whole.CopyTo(strip, 0, 0, kStripWidth, kCapHeight, 0, 0);
    whole.CopyTo(strip, 0, kCapHeight, kStripWidth, kMiddleHeight, 0, kMiddleY);
    whole.CopyTo(strip, 0, kCapHeight + kMiddleHeight, kStripWidth, kCapHeight, 0, kBottomY);
    strip.SavePng(out.Texture("SkladInfo_bg"));
}


// The red plank barn of the second season's picture, fitted in the square
// with its shadow inside, its big door at the delivery point.
void PaintBarn(const Output& out) {
    constexpr int kSecondSeason = 2;
    constexpr Box kPlace{16, 2, kBarnSize, kBarnSize - 8};
    Canvas barn(kBarnSize, kBarnSize);
    Storehouse(barn.cr(), kSecondSeason, kPlace, kBarnDoor);
    barn.SavePng(out.Texture("warehouse1"));
}

}  // namespace

void PaintWarehousePictures(const Output& out) {
    PaintStripBackground(out);
    PaintProductIconSheet(out, "SkladInfo_types", kIconCell);
    PaintBarn(out);
}

}  // namespace paint
