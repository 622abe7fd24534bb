/*
 * Paints the garage screen's pictures with cairo and saves them as PNG textures: the garage and
 * its blurred copy, the shop board with the larger helicopters, the car panels, the upgrade
 * buttons and the number badges. PaintGaragePictures runs one painter for each group, and a
 * painter makes its own canvases, so the groups do not depend on each other's order. Within a
 * picture the order of calls is the layering, from back to front. The constants at the top fix the
 * layout, and BayInside and Helicopter serve both the board and the cuts, so that their pixels
 * agree.
 */
#include "garage_pictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "canvas.h"
#include "car_pictures.h"
#include "helicopter_pictures.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

constexpr double kPi = 3.14159265358979;

// ---- the shop's board ------------------------------------------------------------
// Drawn in the board's own coordinates (its top-left is the panel origin on
// the screen, (36, 25)); the picture holds it one texel in from its corner.

constexpr int kBoardW = 958, kBoardH = 439;
// The board takes texels 1 to 958 across, which leaves room on its right for the lit close box,
// from 960 to 1010.
constexpr int kBoardSheetW = 1024, kBoardSheetH = 448;
constexpr double kHeaderH = 54;
constexpr double kTitleX = 376, kTitleY = 5, kTitleW = 202, kTitleH = 40;
constexpr double kCloseCX = 786, kCloseCY = 32, kCloseR = 21;  // the close box (796, 31) + 26 - origin
constexpr double kLitCloseX = 960, kLitCloseY = 1, kLitCloseSize = 50;
constexpr double kButton = 54;
// The buttons stand 73 or 74 units apart, so their 60-unit sockets keep a gap of 13 or 14.
constexpr double kFarmButtonsX[4] = {138, 212, 285, 359};
constexpr double kFarmButtonsY = 89;
constexpr double kHeliButtonsX[2] = {595, 662};
constexpr double kHeliButtonsY = 305;
// The helicopter's bay; the level-2 and level-3 pictures are cut from inside it.
constexpr double kBayX = 508, kBayY = 150, kBayW = 302, kBayH = 152;
constexpr double kPadY = 284;
// A window on the bay, saved as a picture of its own. The canvas measures texX + w by texY + h, so
// a nonzero texX or texY adds a margin at the left and top, which is painted as well.
struct Cut {
    const char* name;
    int boardX, boardY;  // the board point drawn at the picture's texel (texX, texY)
    int texX, texY, w, h;
    int level;
};
// Both cuts must stay inside the bay, x 508 to 810 and y 150 to 302, because BayInside paints
// nothing beyond it. The first reaches x 799 and y 297, the second x 791 and y 297.
constexpr Cut kHelicopterCuts[] = {{"garage_helicopter2", 526, 194, 0, 0, 273, 103, 2},
                                   {"garage_helicopter3", 519, 165, 1, 1, 272, 132, 3}};
// Where a helicopter's own origin goes on the board, and its size. The table is indexed by level -
// 1.
struct HelicopterPlace {
    double x, y, scale;
};
// Each stands on the pad inside the cuts of the bigger ones.
constexpr HelicopterPlace kHelicopterPlaces[3] = {{655, 252, 0.9}, {662, 250, 1.0}, {655, 245, 1.12}};
// One fixed value for the board and the cuts, so the helicopters of all three levels are drawn
// with the same phase.
constexpr double kRotorPhase = 0.35;

// ---- the cars' panels ---------------------------------------------------------------

constexpr int kCarCellW = 190, kCarCellH = 240;
// The last socket ends at 132 + 54 = 186, just inside the 190-unit cell.
constexpr double kCarSocketsX[3] = {4, 68, 132};
constexpr double kCarSocketsY = 183;
constexpr double kCarScale = 0.62;  // the warehouse screen's 256-wide side view
// Both season tables are indexed by car kind and take their length from kCarKinds. If that count
// grew, the new entries would silently be zero; if it shrank, the lists would no longer compile.
constexpr uint32_t kSeasonColours[kCarKinds] = {palette::kLeaf, palette::kYellow, palette::kOrange, palette::kSky,
                                                palette::kLeafDark};
constexpr uint32_t kSeasonGround[kCarKinds] = {0x8CCB55, 0xC9D65A, 0xE3B56A, 0xF4FAFF, 0x4E9A3A};

// ---- the buttons and the badge -----------------------------------------------------

constexpr int kBadgeFrames = 5, kBadge = 16;

Colour Ink() { return Outline(); }

// A filled white shape with the dark outline (the path is consumed).
void WhiteShape(cairo_t* cr) { FillOutlined(cr, Hex(palette::kWhite), Ink(), 2.2); }

// Three dashes that start at x and run to the left, 6 units apart. The outer two are 8 long and
// the middle one is 11, so with x -7 they end at -15, -18 and -15.
void SpeedLines(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x, y + i * 6);
        cairo_line_to(cr, x - 8 + (i == 1 ? -3 : 0), y + i * 6);
    }
    StrokeIcon(cr, 2.2);
}

// The icons, centred on the origin, about 30 units across.
void BootIcon(cairo_t* cr) {
    cairo_move_to(cr, -2, -13);
    cairo_line_to(cr, 7, -13);
    cairo_line_to(cr, 7, 2);
    cairo_curve_to(cr, 13, 3, 16, 6, 16, 10);
    cairo_line_to(cr, -4, 10);
    cairo_close_path(cr);
    WhiteShape(cr);
    SpeedLines(cr, -7, -6);
}

void HammerIcon(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.6);
    cairo_rectangle(cr, -2.5, -6, 5, 22);
    FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 2);
    // The head comes after the handle and hides its top: the handle starts at y -6, while the head
    // reaches down to -4.
    RoundedRect(cr, -11, -13, 22, 9, 2);
    WhiteShape(cr);
    cairo_restore(cr);
    // Drawn after the restore, so the sparks are not tilted with the hammer. They run from radius
    // 7 to 12 around (9, -6), one straight up and the others 0.55 radians to either side, and
    // share a single stroke.
    for (int k = 0; k < 3; ++k) {  // sparks of quick work
        const double a = -kPi / 2 + (k - 1) * 0.55;
        cairo_move_to(cr, 9 + 7 * std::cos(a), -6 + 7 * std::sin(a));
        cairo_line_to(cr, 9 + 12 * std::cos(a), -6 + 12 * std::sin(a));
    }
    SetColour(cr, Hex(palette::kYellow));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void BarnIcon(cairo_t* cr) {
    cairo_move_to(cr, -13, 12);
    cairo_line_to(cr, -13, -3);
    cairo_line_to(cr, 0, -12);
    cairo_line_to(cr, 13, -3);
    cairo_line_to(cr, 13, 12);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(palette::kRed), Ink(), 2.2);
    cairo_rectangle(cr, -5, 2, 10, 10);
    WhiteShape(cr);
    // the arrow of a bigger store
    cairo_move_to(cr, 9, -14);
    cairo_line_to(cr, 15, -20);
    cairo_line_to(cr, 21, -14);
    cairo_move_to(cr, 15, -20);
    cairo_line_to(cr, 15, -6);
    StrokeIcon(cr, 2.6);
}

void SproutIcon(cairo_t* cr) {
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 0, -2);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kLeafLight));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The second leaf is the first one mirrored, as `side` flips the sign of the x values.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, -2);
        cairo_curve_to(cr, side * 4, -14, side * 14, -12, side * 14, -10);
        cairo_curve_to(cr, side * 12, -2, side * 4, 0, 0, -2);
        FillOutlined(cr, Hex(palette::kLeafLight), Ink(), 2);
    }
    // Comes last to cover the foot of the stem, which ends at y 12 while the soil spans 9 to 17.
    Ellipse(cr, 0, 13, 12, 4);  // the soil
    FillOutlined(cr, Hex(palette::kSoil), Ink(), 2);
}

void MiniHelicopter(cairo_t* cr, double scale) {
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    // This shift is in the helicopter's own units because the scale is already set. At 0.24 it
    // moves the drawing by 4.8 icon units to the left and about 0.5 down.
    cairo_translate(cr, -20, 2);
    DrawLevelHelicopter(cr, 1, 0.0, 0.0, 0.0);
    cairo_restore(cr);
}

void HelicopterLevelIcon(cairo_t* cr) {
    MiniHelicopter(cr, 0.24);
    // Clears any path left over from the helicopter, so the first cairo_line_to below has no
    // current point and acts as a move. Otherwise a stray edge could run into the star.
    cairo_new_path(cr);
    const double cx = 10, cy = -10;
    for (int k = 0; k < 10; ++k) {
        // Ten points, 36 degrees apart, starting at the top: even ones lie at radius 8 and odd
        // ones at 3.5, which gives a star with five tips.
        const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? 3.5 : 8;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(palette::kYellow), Ink(), 1.8);
}

void HelicopterSpeedIcon(cairo_t* cr) {
    MiniHelicopter(cr, 0.24);
    SpeedLines(cr, 18, -6);
}

// Draws a small pickup, facing right, around (x, y). The fill happens inside the scale, so the
// outline shrinks along with the car: at 0.75 a width of 2.2 becomes 1.65.
void CarShape(cairo_t* cr, double x, double y, double s, uint32_t body) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -14, 4);
    cairo_line_to(cr, -14, -6);
    cairo_line_to(cr, 2, -6);
    cairo_line_to(cr, 6, -12);
    cairo_line_to(cr, 12, -12);
    cairo_line_to(cr, 15, -3);
    cairo_line_to(cr, 15, 4);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(body), Ink(), 2.2);
    for (double wx : {-8.0, 9.0}) {
        Ellipse(cr, wx, 5, 4, 4);
        FillOutlined(cr, Hex(0x3A3A3A), Ink(), 1.8);
    }
    cairo_restore(cr);
}

void CarSpeedIcon(cairo_t* cr) {
    CarShape(cr, 4, 0, 1.0, palette::kRed);
    SpeedLines(cr, -11, -5);
}

void CrateIcon(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // The first two crates stand at x -14 and 1 with a gap of 2 units, and the third sits
        // above them at x -6, ending 1 unit over their tops.
        const double x = i == 2 ? -6 : -14 + i * 15, y = i == 2 ? -14 : 0;
        cairo_rectangle(cr, x, y, 13, 13);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), y, y + 13, Ink(), 2);
        cairo_move_to(cr, x + 2, y + 2);
        cairo_line_to(cr, x + 11, y + 11);
        SetColour(cr, Hex(palette::kWoodDark));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void CarCountIcon(cairo_t* cr) {
    CarShape(cr, -3, -5, 0.75, palette::kLeaf);
    CarShape(cr, 3, 7, 0.75, palette::kRed);
    // A plus sign centred on (10, -11); both bars go into one path and one stroke.
    cairo_move_to(cr, 10, -16);
    cairo_line_to(cr, 10, -6);
    cairo_move_to(cr, 5, -11);
    cairo_line_to(cr, 15, -11);
    StrokeIcon(cr, 2.8);
}

// One row per button: the texture's name, the colour of its face, and a function that draws the
// icon around the origin. UpgradeFace has already moved the context when it calls `icon`, and its
// restore undoes that shift.
struct ButtonLook {
    const char* name;
    uint32_t base;
    void (*icon)(cairo_t*);
};
constexpr ButtonLook kButtons[] = {
    {"garage_btn_worker_speed", palette::kLeaf, BootIcon},
    {"garage_btn_worker_work_speed", palette::kLeaf, HammerIcon},
    {"garage_btn_warehouse_size", palette::kLeaf, BarnIcon},
    {"garage_btn_fertilizer", palette::kLeaf, SproutIcon},
    {"garage_btn_helic_lvl", palette::kWater, HelicopterLevelIcon},
    {"garage_btn_helic_speed", palette::kWater, HelicopterSpeedIcon},
    {"garage_btn_car_speed", palette::kOrange, CarSpeedIcon},
    {"garage_btn_car_slot", palette::kOrange, CrateIcon},
    {"garage_btn_car_num", palette::kOrange, CarCountIcon},
};

// An upgrade button face in a 54 x 54 cell; the badge covers its lower left corner.
void UpgradeFace(cairo_t* cr, const ButtonLook& look, bool hovered) {
    Colour base = Hex(look.base);
    // The hovered face gets a pale glow that reaches 3 units past its sides, and a lighter base
    // for the shading below.
    if (hovered) {
        RoundedRect(cr, 1, 1, 52, 52, 12);
        SetColour(cr, Hex(0xFFF3B0, 0.7));
        cairo_fill(cr);
        base = Lighter(base, 0.25);
    }
    // The shadow is the face's own shape set 2 units lower and painted first, so just a strip
    // shows along the bottom.
    RoundedRect(cr, 4, 5, 46, 46, 10);
    SetColour(cr, Hex(palette::kOutline, 0.45));
    cairo_fill(cr);
    RoundedRect(cr, 4, 3, 46, 46, 10);
    FillShaded(cr, Lighter(base, 0.3), Darker(base, 0.15), 3, 49, Ink(), 2.5);
    RoundedRect(cr, 9, 6, 36, 12, 6);
    SetColour(cr, {1, 1, 1, 0.22});
    cairo_fill(cr);
    cairo_save(cr);
    // The face's middle is (27, 26). The icon goes 2 units further right and 1 up, away from the
    // corner that the badge covers.
    cairo_translate(cr, 29, 25);
    look.icon(cr);
    cairo_restore(cr);
}

void PaintButtons(const Output& out) {
    for (const ButtonLook& look : kButtons) {
        // Two cells side by side, 108 x 54 in all: the plain face on the left and the hovered one
        // on the right.
        Canvas picture(2 * static_cast<int>(kButton), static_cast<int>(kButton));
        for (int cell = 0; cell < 2; ++cell) {
            cairo_save(picture.cr());
            cairo_translate(picture.cr(), cell * kButton, 0);
            UpgradeFace(picture.cr(), look, cell == 1);
            cairo_restore(picture.cr());
        }
        picture.SavePng(out.Texture(look.name));
    }
}

void PaintBadges(const Output& out) {
    Canvas picture(kBadgeFrames * kBadge, kBadge);
    cairo_t* cr = picture.cr();
    const TextStyle digit{LoadFace(FontFile("sans-bold")), 11, Hex(palette::kTextBrown), Hex(0, 0), 0};
    for (int n = 0; n < kBadgeFrames; ++n) {
        const double cx = n * kBadge + kBadge / 2.0, cy = kBadge / 2.0;
        Ellipse(cr, cx, cy, 7, 7);
        FillShaded(cr, Hex(0xFFF3B0), Hex(palette::kYellow), cy - 7, cy + 7, Ink(), 1.6);
        // Frame n carries the number n + 1: frame 0 shows 1, and frame 4, centred at x 72, shows
        // 5.
        DrawText(cr, digit, cx, cy + 4, std::to_string(n + 1), Align::kCentre);
    }
    picture.SavePng(out.Texture("garage_up_num"));
}

// ---- the board -------------------------------------------------------------------

void Socket(cairo_t* cr, double x, double y) {
    // The socket is 3 units larger than the button on each side. Its shading is darkest at the
    // top, so it looks sunk into the panel.
    RoundedRect(cr, x - 3, y - 3, kButton + 6, kButton + 6, 12);
    FillShaded(cr, Darker(Hex(palette::kWoodDark), 0.25), Hex(palette::kWoodDark), y, y + kButton, Ink(), 2);
}

// Draws a board of w by h with holes and three tools. The tools are placed by fractions of the
// board and the saw also stretches with it, but the wrench and the hammer keep a fixed size, so a
// much smaller board would not contain them.
void Pegboard(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 8);
    FillShaded(cr, Hex(0xD9B27A), Hex(0xC49A62), y, y + h, Ink(), 2.5);
    // Holes start 12 units in, repeat every 16 and stop 6 short of the far edge. The 380 x 110
    // board in the shop gets 6 rows of 23.
    for (double py = y + 12; py < y + h - 6; py += 16)
        for (double px = x + 12; px < x + w - 6; px += 16) {
            Ellipse(cr, px, py, 1.6, 1.6);
            SetColour(cr, Hex(palette::kWoodDark, 0.7));
            cairo_fill(cr);
        }
    // a wrench, a saw and a hammer on their hooks
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.2, y + h * 0.5);
    cairo_rotate(cr, 0.3);
    RoundedRect(cr, -4, -34, 8, 62, 4);
    FillShaded(cr, Hex(0xC8D0D4), Hex(0x8E989D), -34, 28, Ink(), 2);
    Ellipse(cr, 0, -38, 10, 9);
    FillOutlined(cr, Hex(0xB4BCC0), Ink(), 2);
    // The wrench's jaw is no real hole but a spot in the board's lower colour, so it has to change
    // together with the board's shading.
    Ellipse(cr, 0, -42, 4, 5);
    SetColour(cr, Hex(0xC49A62));
    cairo_fill(cr);
    cairo_restore(cr);
    // the saw: a blade with its teeth along the lower edge and a wooden grip
    const double sx = x + w * 0.34, sy = y + h * 0.32, len = w * 0.34, bh = h * 0.22;
    cairo_move_to(cr, sx, sy + bh * 0.35);
    cairo_line_to(cr, sx + len, sy);
    cairo_line_to(cr, sx + len, sy + bh);
    const int teeth = 12;
    // Walks the lower edge from right to left, the way the outline is already going, so it does
    // not cross itself. Odd k drop 4 units, which gives six teeth, and k 0 ends below the starting
    // point for the closing line.
    for (int k = teeth; k >= 0; --k) {
        const double tx = sx + len * k / teeth;
        cairo_line_to(cr, tx, sy + bh + (k % 2 ? 4 : 0));
    }
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE4EAEC), Hex(0xA9B3B7), sy, sy + bh, Ink(), 2);
    // The grip starts 4 units before the blade's end and hides the join.
    RoundedRect(cr, sx + len - 4, sy - 4, w * 0.09, bh + 8, 6);
    FillShaded(cr, Hex(palette::kRed), Darker(Hex(palette::kRed), 0.25), sy - 4, sy + bh + 4, Ink(), 2);
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.82, y + h * 0.55);
    cairo_rotate(cr, -0.25);
    cairo_rectangle(cr, -3, -20, 6, 42);
    FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 2);
    RoundedRect(cr, -13, -28, 26, 11, 3);
    FillShaded(cr, Hex(0xB4BCC0), Hex(0x7E878C), -28, -17, Ink(), 2);
    cairo_restore(cr);
}

// The inside of the helicopter's bay: the hangar's back wall with a window
// onto the sky, and the pad. Drawn by position only, so the cut pictures
// repeat the board's pixels exactly.
void BayInside(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, kBayX, kBayY, kBayW, kBayH);
    cairo_clip(cr);
    // cairo_clip used up the rectangle above, so it is laid out again for the fill.
    cairo_rectangle(cr, kBayX, kBayY, kBayW, kBayH);
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, kBayY, 0, kBayY + kBayH);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.56, 0.62, 0.66);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.42, 0.47, 0.51);
    cairo_set_source(cr, wall);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
    // corrugated sheets
    for (double x = kBayX + 6; x < kBayX + kBayW; x += 14) {
        cairo_move_to(cr, x, kBayY);
        cairo_line_to(cr, x, kBayY + kBayH);
    }
    SetColour(cr, Hex(0x3E464B, 0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the window onto the sky
    RoundedRect(cr, kBayX + 30, kBayY + 14, kBayW - 60, 60, 8);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), kBayY + 14, kBayY + 74, Ink(), 2.5);
    // Bars at the thirds of the window, x about 618.7 and 699.3. The limit of 770 stops the loop
    // before a third bar at 780, which would lie on the window's right edge.
    for (double x = kBayX + 30 + (kBayW - 60) / 3; x < kBayX + kBayW - 40; x += (kBayW - 60) / 3) {
        cairo_move_to(cr, x, kBayY + 14);
        cairo_line_to(cr, x, kBayY + 74);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Ellipse(cr, kBayX + 90, kBayY + 40, 22, 8);
    SetColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
    // the floor and the pad with its H
    cairo_rectangle(cr, kBayX, kPadY - 16, kBayW, kBayY + kBayH - kPadY + 16);
    SetColour(cr, Hex(0x7A7F82));
    cairo_fill(cr);
    Ellipse(cr, kBayX + kBayW / 2 + 6, kPadY, 118, 11);
    FillOutlined(cr, Hex(0x5A6064), Hex(0x3E4447), 2);
    Ellipse(cr, kBayX + kBayW / 2 + 6, kPadY, 100, 8);
    SetColour(cr, Hex(palette::kYellow, 0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws the helicopter of `level`, 1 to 3, at its place in board coordinates. The level is not
// checked here and must be in that range, as it picks the table row directly.
void Helicopter(cairo_t* cr, int level) {
    const HelicopterPlace& p = kHelicopterPlaces[level - 1];
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.scale, p.scale);
    DrawLevelHelicopter(cr, level, 0.0, kRotorPhase, 0.0);
    cairo_restore(cr);
}

void Board(cairo_t* cr) {
    // the frame and its header of planks
    SoftShadow(cr, 4, 8, kBoardW - 8, kBoardH - 10, 18, 0.35);
    Panel(cr, 2, 2, kBoardW - 4, kBoardH - 8, 18, Hex(palette::kWoodLight), Hex(palette::kWood));
    cairo_save(cr);
    // Clips the planks to the rounded shape, so their corners follow the frame's.
    RoundedRect(cr, 2, 2, kBoardW - 4, kHeaderH, 18);
    cairo_clip(cr);
    WoodPlanks(cr, 2, 2, kBoardW - 4, kHeaderH, 18);
    cairo_restore(cr);
    cairo_move_to(cr, 4, kHeaderH);
    cairo_line_to(cr, kBoardW - 4, kHeaderH);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, kTitleX, kTitleY, kTitleW, kTitleH, 14);
    FillShaded(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), kTitleY, kTitleY + kTitleH, Ink(), 3);
    // Drawn unlit here; PaintBoard adds the lit twin beside the board with the same radius and
    // cross.
    RoundButton(cr, kCloseCX, kCloseCY, kCloseR, Hex(palette::kRed), false, [](cairo_t* c) { CrossIcon(c, 1.1); });
    // the farm's half: paper with the four upgrades and the points
    const double paperTop = kHeaderH + 10, paperBottom = kBoardH - 22;
    RoundedRect(cr, 20, paperTop, 470, paperBottom - paperTop, 10);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), paperTop, paperBottom, Hex(palette::kWoodDark), 2);
    for (double x : kFarmButtonsX) Socket(cr, x, kFarmButtonsY);
    RoundedRect(cr, 128, 236, 290, 50, 14);
    FillShaded(cr, Hex(0xFFF3B0), Hex(palette::kYellow), 236, 286, Ink(), 2.5);
    Pegboard(cr, 60, 300, 380, 110);
    // the hangar's half: the bay, the upgrades beneath it, a fuel drum and a windsock
    RoundedRect(cr, 500, paperTop, kBoardW - 520, paperBottom - paperTop, 10);
    FillShaded(cr, Hex(0xCFD6DA), Hex(0xAEB7BC), paperTop, paperBottom, Hex(palette::kWoodDark), 2);
    // A slab 4 units larger than the bay on each side. BayInside then covers its middle, and what
    // is left forms the rim.
    RoundedRect(cr, kBayX - 4, kBayY - 4, kBayW + 8, kBayH + 8, 10);
    FillOutlined(cr, Hex(0x5F676B), Ink(), 3);
    BayInside(cr);
    // BayInside has dropped its clip by now, so the bay's edges do not cut this helicopter off.
    Helicopter(cr, 1);
    for (double x : kHeliButtonsX) Socket(cr, x, kHeliButtonsY);
    RoundedRect(cr, 845, 300, 56, 84, 8);
    FillShaded(cr, Hex(palette::kRed), Darker(Hex(palette::kRed), 0.3), 300, 384, Ink(), 2.5);
    for (double y : {322.0, 360.0}) {
        cairo_move_to(cr, 845, y);
        cairo_line_to(cr, 901, y);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 872, 290);
    cairo_line_to(cr, 872, 110);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The windsock narrows from 28 units at the pole to 14 at its end. The white stripes below are
    // given shorter ends to match, 24 units at x 888 and 18 at x 904.
    cairo_move_to(cr, 872, 112);
    cairo_line_to(cr, 920, 122);
    cairo_line_to(cr, 918, 136);
    cairo_line_to(cr, 872, 140);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kOrange), Darker(Hex(palette::kOrange), 0.2), 112, 140, Ink(), 2.5);
    cairo_move_to(cr, 888, 115);
    cairo_line_to(cr, 888, 139);
    cairo_move_to(cr, 904, 119);
    cairo_line_to(cr, 904, 137);
    SetColour(cr, Hex(palette::kWhite));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void PaintBoard(const Output& out) {
    Canvas sheet(kBoardSheetW, kBoardSheetH);
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, 1, 1);
    Board(cr);
    cairo_restore(cr);
    // The lit close box, the same disc as the board's and the help page's.
    RoundButton(cr, kLitCloseX + 26, kLitCloseY + 26, kCloseR, Hex(palette::kRed), true,
                [](cairo_t* c) { CrossIcon(c, 1.1); });
    sheet.SavePng(out.Texture("garage_helicopter"));

    for (const Cut& cut : kHelicopterCuts) {
        Canvas picture(cut.texX + cut.w, cut.texY + cut.h);
        cairo_t* c = picture.cr();
        // Moves the board point (boardX, boardY) to the texel (texX, texY), so the bay can be
        // drawn with its usual coordinates. For level 3 the shift is (-518, -164), which brings
        // board point (519, 165) to texel (1, 1). The canvas is new for each cut, so the shift
        // needs no save and restore.
        cairo_translate(c, cut.texX - cut.boardX, cut.texY - cut.boardY);
        BayInside(c);
        Helicopter(c, cut.level);
        picture.SavePng(out.Texture(cut.name));
    }
}

// ---- the cars --------------------------------------------------------------------

void CarPanel(cairo_t* cr, int season, bool locked) {
    const Colour colour = Hex(kSeasonColours[season]);
    Panel(cr, 2, 2, kCarCellW - 4, kCarCellH - 4, 14, Lighter(colour, 0.45), Lighter(colour, 0.1));
    // the season's road under the sky
    RoundedRect(cr, 10, 10, kCarCellW - 20, 152, 10);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), 10, 162, Ink(), 2);
    cairo_save(cr);
    // The window's shape is built a second time, because the fill used up the first, and becomes
    // the clip for the ground. The ground is an ellipse from x -35 to 225 and would otherwise
    // spill over the panel and into the next cells.
    RoundedRect(cr, 10, 10, kCarCellW - 20, 152, 10);
    cairo_clip(cr);
    Ellipse(cr, kCarCellW / 2.0, 170, 130, 50);
    FillOutlined(cr, Hex(kSeasonGround[season]), Darker(Hex(kSeasonGround[season]), 0.3), 2);
    cairo_save(cr);
    // The car's view is scaled to 0.62, so 256 units become about 159. From x 16 that ends near
    // 175, inside the window's right edge at 180.
    cairo_translate(cr, 16, 46);
    cairo_scale(cr, kCarScale, kCarScale);
    SideCar(cr, season);
    cairo_restore(cr);
    cairo_restore(cr);
    for (double x : kCarSocketsX) {
        if (locked) continue;
        RoundedRect(cr, x - 1, kCarSocketsY - 1, kButton + 2, kButton + 2, 12);
        FillShaded(cr, Darker(Hex(palette::kWoodDark), 0.25), Hex(palette::kWoodDark), kCarSocketsY,
                   kCarSocketsY + kButton, Ink(), 2);
    }
    if (!locked) return;
    // Greyed out, with a padlock over the car.
    cairo_rectangle(cr, 0, 0, kCarCellW, kCarCellH);
    // Takes the saturation from the source and keeps the hue and lightness beneath. The source is
    // a pure grey with no saturation, so the panel turns grey while its light and dark parts stay.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    SetColour(cr, Hex(0x808080));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, kCarCellW, kCarCellH);
    SetColour(cr, Hex(0x202020, 0.35));
    cairo_fill(cr);
    // Back to normal painting before the padlock, which would otherwise be blended by the operator
    // above.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const double cx = kCarCellW / 2.0, cy = 196;
    // With y growing downward, the arc from pi to 2 pi is the upper half of the circle, drawn from
    // left to right. The line after it makes the right leg, and the left leg is a separate piece
    // of the same path.
    cairo_arc(cr, cx, cy - 14, 13, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 13, cy - 4);
    cairo_move_to(cr, cx - 13, cy - 4);
    cairo_line_to(cr, cx - 13, cy - 14);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xB4BCC0));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // The body starts at y 190 and covers the ends of the shackle's legs, which reach 192.
    RoundedRect(cr, cx - 20, cy - 6, 40, 32, 6);
    FillShaded(cr, Hex(palette::kYellow), Darker(Hex(palette::kYellow), 0.3), cy - 6, cy + 26, Ink(), 2.5);
    Ellipse(cr, cx, cy + 7, 4, 4);
    SetColour(cr, Ink());
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 1.5, cy + 8, 3, 9);
    cairo_fill(cr);
}

void PaintCars(const Output& out) {
    // The upper row holds the open panels by season and the lower row the locked ones. The locked
    // row starts with season 1, so season 3 is at x 570 above but at x 380 below, and the last
    // lower cell stays empty.
    Canvas sheet(kCarKinds * kCarCellW, 2 * kCarCellH);
    cairo_t* cr = sheet.cr();
    for (int season = 0; season < kCarKinds; ++season) {
        cairo_save(cr);
        cairo_translate(cr, season * kCarCellW, 0);
        CarPanel(cr, season, false);
        cairo_restore(cr);
        if (season == 0) continue;  // the first season is never locked
        cairo_save(cr);
        cairo_translate(cr, (season - 1) * kCarCellW, kCarCellH);
        CarPanel(cr, season, true);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Texture("garage_cars"));
}

// ---- the garage ------------------------------------------------------------------

void Tyre(cairo_t* cr, double cx, double cy) {
    Ellipse(cr, cx, cy, 44, 14);
    FillOutlined(cr, Hex(0x3A3A3A), Ink(), 3);
    Ellipse(cr, cx, cy - 2, 22, 6);
    SetColour(cr, Hex(0x1E1E1E));
    cairo_fill(cr);
}

void GarageInside(cairo_t* cr) {
    constexpr double floorY = 540;
    // the back wall of planks and the beam under the roof
    WoodPlanks(cr, 0, 0, kScreenW, floorY, 34);
    // A thin brown wash dims the planks so that the things in front stand out.
    cairo_rectangle(cr, 0, 0, kScreenW, floorY);
    SetColour(cr, Hex(0x3A2010, 0.18));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 40, kScreenW, 30);
    FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), 40, 70, Ink(), 3);
    // the open door onto the farm
    const double doorX = 420, doorW = 540, doorTop = 120;
    cairo_rectangle(cr, doorX, doorTop, doorW, floorY - doorTop);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), doorTop, floorY, Ink(), 4);
    cairo_save(cr);
    // The hills are far wider than the door, so they are cut to its opening.
    cairo_rectangle(cr, doorX, doorTop, doorW, floorY - doorTop);
    cairo_clip(cr);
    Ellipse(cr, doorX + 160, floorY + 40, 330, 150);
    FillOutlined(cr, Hex(palette::kLeafLight), Hex(palette::kLeafDark), 2);
    Ellipse(cr, doorX + 460, floorY + 60, 300, 140);
    FillOutlined(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), 2);
    for (int i = 0; i < 2; ++i) {
        const double cx = doorX + 110 + i * 300, cy = doorTop + 70 - i * 20;
        // The three puffs go into one path and are filled once, so the slightly clear white does
        // not build up where they overlap.
        for (int k = 0; k < 3; ++k) Ellipse(cr, cx + k * 26 - 26, cy + (k == 1 ? -12 : 0), 26, 18);
        SetColour(cr, Hex(palette::kWhite, 0.95));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // the rolled-up door under the beam
    cairo_rectangle(cr, doorX - 14, doorTop - 34, doorW + 28, 40);
    FillShaded(cr, Hex(0xB4BCC0), Hex(0x7E878C), doorTop - 34, doorTop + 6, Ink(), 3);
    // Slat lines at y 96, 106 and 116; the shutter's lower edge, at 126, is left out.
    for (double y = doorTop - 24; y < doorTop + 6; y += 10) {
        cairo_move_to(cr, doorX - 12, y);
        cairo_line_to(cr, doorX + doorW + 12, y);
    }
    SetColour(cr, Hex(0x5F676B));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // the floor
    cairo_rectangle(cr, 0, floorY, kScreenW, kScreenH - floorY);
    FillShaded(cr, Hex(0xA8A29A), Hex(0x7D776F), floorY, kScreenH, Ink(), 3);
    // The lines start 60 units apart at the wall and end 190 apart at the screen's bottom, which
    // makes the floor recede.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, kScreenW / 2.0 + i * 60, floorY);
        cairo_line_to(cr, kScreenW / 2.0 + i * 190, kScreenH);
    }
    SetColour(cr, Hex(0x5E5851, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, 300, 690, 70, 14);  // an oil stain
    SetColour(cr, Hex(0x3A342E, 0.35));
    cairo_fill(cr);
    // the tool board and the workbench
    Pegboard(cr, 40, 150, 330, 200);
    RoundedRect(cr, 30, 420, 360, 30, 6);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 420, 450, Ink(), 3);
    for (double x : {50.0, 350.0}) {
        // The bench legs end at y 570, 30 units below the line where the wall meets the floor, so
        // the bench stands in front of the wall.
        cairo_rectangle(cr, x, 450, 22, 120);
        FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), 450, 570, Ink(), 3);
    }
    // The toolbox and the tin both end at y 420, the top of the bench.
    RoundedRect(cr, 120, 380, 70, 40, 6);  // a toolbox
    FillShaded(cr, Hex(palette::kRed), Darker(Hex(palette::kRed), 0.3), 380, 420, Ink(), 2.5);
    cairo_move_to(cr, 140, 380);
    cairo_curve_to(cr, 140, 362, 170, 362, 170, 380);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRect(cr, 240, 386, 34, 34, 5);  // a paint tin
    FillShaded(cr, Hex(palette::kWater), Hex(palette::kWaterDark), 386, 420, Ink(), 2.5);
    // the hanging lamp
    cairo_move_to(cr, 230, 70);
    cairo_line_to(cr, 230, 104);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 200, 130);
    cairo_curve_to(cr, 204, 104, 256, 104, 260, 130);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), 104, 130, Ink(), 3);
    // The glow fades to nothing at radius 120, the same radius as the circle filled with it, so no
    // edge shows. It comes after the tool board and the shade, so its light falls over them.
    cairo_pattern_t* glow = cairo_pattern_create_radial(230, 134, 4, 230, 134, 120);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 230, 134, 120, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // the red pickup parked in the door, and a stack of tyres
    cairo_save(cr);
    cairo_translate(cr, 500, 372);
    cairo_scale(cr, 1.6, 1.6);
    SideCar(cr, 0);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) Tyre(cr, 960, 640 - i * 22);
    // a fuel drum
    RoundedRect(cr, 30, 560, 70, 100, 8);
    FillShaded(cr, Hex(palette::kOrange), Darker(Hex(palette::kOrange), 0.3), 560, 660, Ink(), 3);
    for (double y : {590.0, 630.0}) {
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 100, y);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The blur under the pages: the garage shrunk and spread again twice, dimmed.
void PaintBlur(const Canvas& garage, const Output& out) {
    constexpr int kShrink = 8;
    // The division is whole; if the screen's size were not a multiple of 8, the remaining strip at
    // the right or bottom would be dropped here.
    Canvas small(kScreenW / kShrink, kScreenH / kShrink);
    cairo_t* s = small.cr();
    // The scale must come before the source is set, because cairo ties the source to the transform
    // in force at that moment.
    cairo_scale(s, 1.0 / kShrink, 1.0 / kShrink);
    cairo_set_source_surface(s, garage.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(s), CAIRO_FILTER_GOOD);
    cairo_paint(s);
    Canvas blur(kScreenW, kScreenH);
    cairo_t* cr = blur.cr();
    // Four copies a little apart soften the enlarged texels' edges.
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        // The copies are shifted by 2 pixels toward the four corners: (-2, -2), (2, -2), (-2, 2)
        // and (2, 2). The whole division k / 2 picks the row.
        cairo_translate(cr, (k % 2) * 4.0 - 2.0, (k / 2) * 4.0 - 2.0);
        cairo_scale(cr, kShrink, kShrink);
        cairo_set_source_surface(cr, small.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        // Repeats the edge texels outward. Without it the shifted copies would leave 2-pixel
        // strips at the screen's edges with nothing to draw. The filter and this setting belong to
        // the source, so they are set again after each cairo_set_source_surface.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Alphas of 1, 1/2, 1/3 and 1/4 give the plain average of the four. The third copy, for
        // instance, leaves 2/3 of the two halves before it, so all three then weigh 1/3.
        cairo_paint_with_alpha(cr, 1.0 / (k + 1));
        cairo_restore(cr);
    }
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    SetColour(cr, Hex(0x1A0E06, 0.35));
    cairo_fill(cr);
    blur.SavePng(out.Texture("garage_bg_blur"));
}

void PaintGarage(const Output& out) {
    Canvas garage(kScreenW, kScreenH);
    GarageInside(garage.cr());
    garage.SavePng(out.Texture("garage_bg_main"));
    // The blur reads the finished canvas straight from memory, so the garage must be painted
    // before this call.
    PaintBlur(garage, out);
}

}  // namespace

void PaintGaragePictures(const Output& out) {
    PaintGarage(out);
    PaintBoard(out);
    PaintCars(out);
    PaintButtons(out);
    PaintBadges(out);
}

}  // namespace paint
