#include "warehouse_screen_pictures.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "car_pictures.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// Every piece is read from (1, 1) of its picture; the board is drawn with its
// top-left at (15, 9) of the screen, its lower rail at (15, 678).
constexpr double kInset = 1;
constexpr int kBoardWidth = 1003, kBoardHeight = 670;
constexpr double kBoardX = 15, kBoardY = 9;
constexpr int kRailWidth = 746, kRailHeight = 83;
constexpr double kRailY = 678;
// The gateway where the car panels show (their places at x 761, y 49 .. 575).
constexpr double kGateX1 = 761, kGateY1 = 49, kGateX2 = 1017, kGateY2 = 575;
constexpr double kGateFrame = 11;
// The shelf behind the stock rows (two columns at x 32 and 387, from y 64).
constexpr double kShelfX1 = 24, kShelfY1 = 58, kShelfX2 = 744;
// The title plate around the box (291, 17, 198, 39).
constexpr double kTitleX = 281, kTitleY = 12, kTitleW = 218, kTitleH = 48;
// The fill figure is printed centred at (380, 699).
constexpr double kFillPlateX = 318, kFillPlateY = 690, kFillPlateW = 124, kFillPlateH = 44;

// The block with the totals and the buttons, 271 x 104.
constexpr int kBlockWidth = 271, kBlockHeight = 104;
constexpr double kButtonSize = 50, kButtonR = 23;
constexpr double kCancelX = 0, kOkX = 221, kButtonY = 54;
constexpr double kHighlightX = 273, kCancelHighlightY = 1, kOkHighlightY = 52;
constexpr uint32_t kCancelColour = 0xE2533B, kOkColour = 0x6CC040;

// One stock row, 345 x 74, with its two load buttons at x 232 and 285.
constexpr int kRowWidth = 345, kRowHeight = 74;
constexpr double kLoadOneX = 232, kLoadAllX = 285, kLoadY = 8;
constexpr double kLoadOneHighlightX = 347, kLoadAllHighlightX = 398;
constexpr uint32_t kLoadColour = 0x6CC040;

// The cargo slots' bars: the fill 4 x 46, its frame 6 x 48.
constexpr int kBarWidth = 4, kBarHeight = 46, kBarFrameWidth = 6, kBarFrameHeight = 48;

// The cars' bays: 256 wide, 176 high (174 for the middle one).
constexpr int kBayWidth = 256;
constexpr int kBayHeights[3] = {176, 174, 176};
constexpr double kBayFloor = 146;
const char* const kKindNames[kCarKinds] = {"red", "green", "buggy", "snow", "jeep"};

Colour Ink() { return Hex(palette::kOutline); }

// ---- the board --------------------------------------------------------------------

void PaintBoard(const Output& out) {
    Canvas canvas(kBoardWidth + 2, kBoardHeight + 2);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, kInset - kBoardX, kInset - kBoardY);  // screen places from here on
    Panel(cr, kBoardX + 2, kBoardY + 2, kBoardWidth - 4, kBoardHeight - 4, 26, Hex(palette::kWoodLight),
          Hex(palette::kWood), 4);
    // the shelf: darker planks behind the rows, open at the bottom toward the rail
    RoundedRect(cr, kShelfX1, kShelfY1, kShelfX2 - kShelfX1, kBoardY + kBoardHeight + 20 - kShelfY1, 16);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillShaded(cr, Hex(0x9A6232), Hex(0x7A4A24), kShelfY1, kBoardY + kBoardHeight, Ink(), 0);
    for (double y = kShelfY1 + 6; y < kBoardY + kBoardHeight; y += 68) {  // one plank seam a row
        cairo_move_to(cr, kShelfX1, y);
        cairo_line_to(cr, kShelfX2, y);
    }
    cairo_move_to(cr, (kShelfX1 + kShelfX2) / 2, kShelfY1);  // the post between the columns
    cairo_line_to(cr, (kShelfX1 + kShelfX2) / 2, kBoardY + kBoardHeight);
    SetColour(cr, Hex(0x5A3418, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    RoundedRect(cr, kShelfX1, kShelfY1, kShelfX2 - kShelfX1, kBoardY + kBoardHeight + 20 - kShelfY1, 16);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // the title plate
    RoundedRect(cr, kTitleX, kTitleY, kTitleW, kTitleH, kTitleH / 2);
    FillShaded(cr, Hex(0x8CC05A), Hex(0x4E8A30), kTitleY, kTitleY + kTitleH, Ink(), 3);
    // the gateway: a thick frame, open inside so the cars show through
    RoundedRect(cr, kGateX1 - kGateFrame, kGateY1 - kGateFrame, kGateX2 - kGateX1 + 2 * kGateFrame,
                kGateY2 - kGateY1 + 2 * kGateFrame, 10);
    FillShaded(cr, Hex(palette::kWoodDark), Darker(Hex(palette::kWoodDark), 0.25), kGateY1 - kGateFrame,
               kGateY2 + kGateFrame, Ink(), 3);
    cairo_rectangle(cr, kGateX1, kGateY1, kGateX2 - kGateX1, kGateY2 - kGateY1);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    canvas.SavePng(out.Texture("sklad_bg"));

    // the lower rail with the plate of the fill figure
    Canvas rail(kRailWidth + 2, kRailHeight + 2);
    cr = rail.cr();
    cairo_translate(cr, kInset - kBoardX, kInset - kRailY);
    Panel(cr, kBoardX + 2, kRailY + 2, kRailWidth - 4, kRailHeight - 14, 18, Hex(palette::kWoodLight),
          Hex(palette::kWood), 4);
    RoundedRect(cr, kFillPlateX, kFillPlateY, kFillPlateW, kFillPlateH, 14);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), kFillPlateY, kFillPlateY + kFillPlateH,
               Hex(palette::kWoodDark), 2);
    rail.SavePng(out.Texture("sklad_bg_bottom"));
}

// ---- OK, Cancel and the totals --------------------------------------------------------

void CancelFace(cairo_t* cr, double cx, double cy, bool hovered) {
    RoundButton(cr, cx, cy, kButtonR, Hex(kCancelColour), hovered, [](cairo_t* c) { CrossIcon(c, 1.0); });
}

void OkFace(cairo_t* cr, double cx, double cy, bool hovered) {
    RoundButton(cr, cx, cy, kButtonR, Hex(kOkColour), hovered, [](cairo_t* c) { CheckIcon(c, 1.1); });
}

void PaintBlock(const Output& out) {
    Canvas canvas(static_cast<int>(kHighlightX + kButtonSize + 1), kBlockHeight + 2);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, kInset, kInset);
    Panel(cr, 2, 2, kBlockWidth - 4, kBlockHeight - 4, 18, Hex(palette::kWoodLight), Hex(palette::kWood), 3);
    // the cargo's value (box 107 .. 237 x 6 .. 51) and the money with it (box 104 .. 234 x 40 .. 87)
    RoundedRect(cr, 102, 8, 140, 38, 12);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 8, 46, Hex(palette::kWoodDark), 2);
    RoundedRect(cr, 112, 52, 102, 38, 12);
    FillShaded(cr, Hex(0xF4EEDC), Hex(0xE0D6BC), 52, 90, Hex(palette::kWoodDark), 2);
    CancelFace(cr, kCancelX + kButtonSize / 2, kButtonY + kButtonSize / 2, false);
    OkFace(cr, kOkX + kButtonSize / 2, kButtonY + kButtonSize / 2, false);
    cairo_restore(cr);
    CancelFace(cr, kHighlightX + kButtonSize / 2, kCancelHighlightY + kButtonSize / 2, true);
    OkFace(cr, kHighlightX + kButtonSize / 2, kOkHighlightY + kButtonSize / 2, true);
    canvas.SavePng(out.Texture("sklad_ok_cancel"));
}

// ---- a stock row --------------------------------------------------------------------

// Arrows pointing right, toward the cars: one for a unit, two for all.
void LoadIcon(cairo_t* cr, int arrows) {
    const double spread = 7;
    for (int i = 0; i < arrows; ++i) {
        const double x = (i - (arrows - 1) / 2.0) * spread * 1.4;
        cairo_move_to(cr, x - spread * 0.6, -spread);
        cairo_line_to(cr, x + spread * 0.6, 0);
        cairo_line_to(cr, x - spread * 0.6, spread);
    }
    StrokeIcon(cr, 3.5);
}

void LoadFace(cairo_t* cr, double x, double y, int arrows, bool hovered) {
    RoundButton(cr, x + kButtonSize / 2, y + kButtonSize / 2, kButtonR, Hex(kLoadColour), hovered,
                [arrows](cairo_t* c) { LoadIcon(c, arrows); });
}

void PaintRow(const Output& out) {
    Canvas canvas(static_cast<int>(kLoadAllHighlightX + kButtonSize + 1), kRowHeight + 2);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, kInset, kInset);
    Panel(cr, 2, 4, kRowWidth - 4, kRowHeight - 8, 14, Hex(palette::kWoodLight), Hex(palette::kWood), 3);
    RoundedRect(cr, 32, 5, 54, 54, 13);  // the icon's socket (icon at 35, 7)
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 5, 59, Hex(palette::kWoodDark), 2);
    RoundedRect(cr, 90, 26, 58, 30, 9);  // the count's tag ("x%d" at 95, 30)
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 26, 56, Hex(palette::kWoodDark), 1.5);
    // the price tag ("$%d" from 180, 17), its string hole on the left
    cairo_move_to(cr, 170, 36);
    cairo_line_to(cr, 180, 14);
    cairo_line_to(cr, 229, 14);
    cairo_line_to(cr, 229, 58);
    cairo_line_to(cr, 180, 58);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xFFF8E0), Hex(0xF1D9A4), 14, 58, Hex(palette::kWoodDark), 1.5);
    Ellipse(cr, 178, 36, 2.5, 2.5);
    SetColour(cr, Hex(palette::kWoodDark));
    cairo_fill(cr);
    LoadFace(cr, kLoadOneX, kLoadY, 1, false);
    LoadFace(cr, kLoadAllX, kLoadY, 2, false);
    cairo_restore(cr);
    LoadFace(cr, kLoadOneHighlightX, kInset, 1, true);
    LoadFace(cr, kLoadAllHighlightX, kInset, 2, true);
    canvas.SavePng(out.Texture("sklad_itm"));
}

void PaintBars(const Output& out) {
    Canvas bar(kBarWidth, kBarHeight);
    cairo_t* cr = bar.cr();
    cairo_rectangle(cr, 0, 0, kBarWidth, kBarHeight);
    FillShaded(cr, Hex(0x8CE25A), Hex(0xF2C23A), 0, kBarHeight, Ink(), 0);
    cairo_rectangle(cr, 0, 0, 1, kBarHeight);  // a light edge
    SetColour(cr, Hex(0xFFFFFF, 0.45));
    cairo_fill(cr);
    bar.SavePng(out.Texture("sklad_progress"));

    Canvas frame(kBarFrameWidth, kBarFrameHeight);
    cr = frame.cr();
    RoundedRect(cr, 0.5, 0.5, kBarFrameWidth - 1, kBarFrameHeight - 1, 2);
    FillOutlined(cr, Hex(0x3A2212, 0.85), Ink(), 1);
    frame.SavePng(out.Texture("sklad_progress_bg"));
}

// ---- the cars' bays ---------------------------------------------------------------------

// The back wall of upright planks, the lintel over the bay and the floor.
void Bay(cairo_t* cr, int height) {
    cairo_rectangle(cr, 0, 0, kBayWidth, kBayFloor);
    FillShaded(cr, Hex(0x8A5A30), Hex(0x6A4020), 0, kBayFloor, Ink(), 0);
    for (double x = 16; x < kBayWidth; x += 32) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x, kBayFloor);
    }
    SetColour(cr, Hex(0x4A2C17, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, kBayFloor, kBayWidth, height - kBayFloor);
    FillShaded(cr, Hex(0xB8A48A), Hex(0x8E7C66), kBayFloor, height, Ink(), 0);
    cairo_move_to(cr, 0, kBayFloor);
    cairo_line_to(cr, kBayWidth, kBayFloor);
    SetColour(cr, Hex(0x4A2C17, 0.6));
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, kBayWidth, 10);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), 0, 10, Ink(), 0);
    cairo_move_to(cr, 0, 10);
    cairo_line_to(cr, kBayWidth, 10);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The bay of a car that is away: the painted parking place and a sign.
void EmptyBay(cairo_t* cr, int height) {
    Bay(cr, height);
    cairo_move_to(cr, 18, height - 4);
    cairo_line_to(cr, 30, kBayFloor + 4);
    cairo_line_to(cr, 226, kBayFloor + 4);
    cairo_line_to(cr, 238, height - 4);
    SetColour(cr, Hex(0xFFD447, 0.85));
    cairo_set_line_width(cr, 4);
    const double dashes[] = {12, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // a round sign on the wall: a car, driving off
    const double cx = 128, cy = 76;
    Ellipse(cr, cx, cy, 34, 34);
    FillShaded(cr, Hex(0x5C9BE0), Hex(0x3A6FB0), cy - 34, cy + 34, Ink(), 3);
    RoundedRect(cr, cx - 20, cy - 4, 40, 14, 4);
    FillOutlined(cr, Hex(0xFFFFFF), Ink(), 2);
    RoundedRect(cr, cx - 6, cy - 14, 20, 12, 4);
    FillOutlined(cr, Hex(0xFFFFFF), Ink(), 2);
    for (double wx : {-11.0, 11.0}) {
        Ellipse(cr, cx + wx, cy + 12, 5, 5);
        FillOutlined(cr, Hex(0x3A3A3A), Ink(), 1.5);
    }
    for (int i = 0; i < 3; ++i) {  // speed lines behind it
        cairo_move_to(cr, cx - 30 + i * 2, cy - 6 + i * 7);
        cairo_line_to(cr, cx - 24 + i * 2, cy - 6 + i * 7);
    }
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void PaintBays(const Output& out) {
    for (int panel = 0; panel < 3; ++panel) {
        const int height = kBayHeights[panel];
        const std::string number = std::to_string(panel + 1);
        Canvas empty(kBayWidth, height);
        EmptyBay(empty.cr(), height);
        empty.SavePng(out.Texture("sklad_car_place" + number));
        for (int kind = 0; kind < kCarKinds; ++kind) {
            Canvas bay(kBayWidth, height);
            Bay(bay.cr(), height);
            SideCar(bay.cr(), kind);
            bay.SavePng(out.Texture(std::string("sklad_car_") + kKindNames[kind] + number));
        }
    }
}

}  // namespace

void PaintWarehouseScreenPictures(const Output& out) {
    PaintBoard(out);
    PaintBlock(out);
    PaintRow(out);
    PaintBars(out);
    PaintBays(out);
}

}  // namespace paint
