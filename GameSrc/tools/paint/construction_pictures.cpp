#include "construction_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "random.h"
#include "season_layout.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ---- the board ring -----------------------------------------------------------------

constexpr int kSiteW = 206, kSiteH = 145;
// The ring of boards in picture coordinates: the building's place is at
// (103, 42), the lot's trodden patch round (103, 60).
constexpr double kRingX = 103, kRingY = 80, kRingRx = 95, kRingRy = 36;
constexpr int kBoardsPerHalf = 15;
constexpr double kBackHeight = 38, kFrontHeight = 27;

// ---- the signs -----------------------------------------------------------------------

constexpr int kWorkingW = 83, kWorkingH = 28;
constexpr int kZnakW = 57, kZnakH = 70;

// ---- the animations ------------------------------------------------------------------

constexpr int kSmokeFrames = 33, kSmokeW = 196, kSmokeH = 128, kSmokeColumns = 10;
constexpr int kPuffs = 36;
constexpr int kToolFrames = 15, kToolW = 300, kToolH = 64, kToolColumns = 5;
constexpr int kIntroFrames = 10;      // frames 0-9 bring the tools in
constexpr int kStrokeFirst = 10;      // frames 10-14: one stroke, played back and forth
constexpr int kStrokeFrames = kToolFrames - kStrokeFirst;
// The hammer's handle at the blow points left and a little down; raised, it
// has turned up by this much (degrees on the screen, y down).
constexpr double kStrikeAngle = 168, kSwingAngle = 88;

Colour Ink() { return Hex(palette::kOutline); }

Spot OnRing(double angle) { return {kRingX + kRingRx * std::cos(angle), kRingY + kRingRy * std::sin(angle)}; }

// Boards standing on the ring between two angles; `light` for the outer face.
void Boards(cairo_t* cr, double from, double to, double height, bool light) {
    Random random(light ? 11 : 12);
    for (int i = 0; i < kBoardsPerHalf; ++i) {
        const double a0 = from + (to - from) * i / kBoardsPerHalf, a1 = from + (to - from) * (i + 1) / kBoardsPerHalf;
        const Spot p = OnRing(a0), q = OnRing(a1);
        const double h0 = height + random.Range(-2.5, 2.5), h1 = height + random.Range(-2.5, 2.5);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x, p.y - h0);
        cairo_line_to(cr, q.x, q.y - h1);
        cairo_line_to(cr, q.x, q.y);
        cairo_close_path(cr);
        const Colour wood = i % 2 ? Hex(palette::kWood) : Hex(palette::kWoodLight);
        const Colour face = light ? wood : Darker(wood, 0.18);
        FillShaded(cr, Lighter(face, 0.12), Darker(face, 0.08), std::min(p.y, q.y) - height, std::max(p.y, q.y), Ink(),
                   1.5);
    }
}

// A horizontal batten along the ring at a height above the ground.
void Batten(cairo_t* cr, double from, double to, double height) {
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const Spot p = OnRing(from + (to - from) * i / kSteps);
        if (i == 0) cairo_move_to(cr, p.x, p.y - height);
        else cairo_line_to(cr, p.x, p.y - height);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 5.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kWoodDark));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A scaffold pole standing on the ring.
void Pole(cairo_t* cr, double angle, double height) {
    const Spot p = OnRing(angle);
    RoundedRect(cr, p.x - 2.5, p.y - height, 5, height, 2);
    FillShaded(cr, Hex(0xD8DEE2), Hex(0x8E989E), p.y - height, p.y, Ink(), 1.5);
}

void PaintBoardRing(const Output& out) {
    Canvas back(kSiteW, kSiteH);
    cairo_t* cr = back.cr();
    Pole(cr, M_PI * 1.12, kBackHeight + 30);
    Pole(cr, M_PI * 1.88, kBackHeight + 30);
    Boards(cr, M_PI, 2 * M_PI, kBackHeight, false);
    // the battens are nailed on the inside, which this half shows
    Batten(cr, M_PI * 1.03, M_PI * 1.97, kBackHeight * 0.28);
    Batten(cr, M_PI * 1.03, M_PI * 1.97, kBackHeight * 0.75);
    back.SavePng(out.Texture("construct_back"));

    Canvas front(kSiteW, kSiteH);
    cr = front.cr();
    Ellipse(cr, kRingX + 4, kRingY + kRingRy + 3, kRingRx * 0.7, 6);  // its shadow on the ground
    SetColour(cr, Hex(0x000000, 0.15));
    cairo_fill(cr);
    Boards(cr, 0, M_PI, kFrontHeight, true);
    // a red and white band round the middle of the boards
    constexpr int kSteps = 30;
    for (int i = 0; i < kSteps; ++i) {
        const double a0 = M_PI * (0.08 + 0.84 * i / kSteps), a1 = M_PI * (0.08 + 0.84 * (i + 1) / kSteps);
        const Spot p = OnRing(a0), q = OnRing(a1);
        const double y = kFrontHeight * 0.55, h = 5;
        cairo_move_to(cr, p.x, p.y - y);
        cairo_line_to(cr, q.x, q.y - y);
        cairo_line_to(cr, q.x, q.y - y - h);
        cairo_line_to(cr, p.x, p.y - y - h);
        cairo_close_path(cr);
        SetColour(cr, (i / 2) % 2 ? Hex(0xFFFFFF) : Hex(palette::kRed));
        cairo_fill(cr);
    }
    front.SavePng(out.Texture("construct_front"));
}

// ---- the signs -----------------------------------------------------------------------

// Diagonal yellow and black stripes inside the current clip.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe) {
    SetColour(cr, Hex(0xFFD447));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    for (double sx = x - h; sx < x + w; sx += 2 * stripe) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + stripe, y + h);
        cairo_line_to(cr, sx + stripe + h, y);
        cairo_line_to(cr, sx + h, y);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x3A2A1E));
    cairo_fill(cr);
}

void PaintWorkingSign(const Output& out) {
    Canvas sign(kWorkingW, kWorkingH);
    cairo_t* cr = sign.cr();
    constexpr double kX = 2, kY = 3, kW = kWorkingW - 4, kH = kWorkingH - 6, kR = 5;
    RoundedRect(cr, kX + 1, kY + 2, kW, kH, kR);
    SetColour(cr, Hex(palette::kOutline, 0.35));
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, kX, kY, kW, kH, kR);
    cairo_clip(cr);
    HazardStripes(cr, kX, kY, kW, kH, 8);
    cairo_rectangle(cr, kX, kY, kW, 3);  // light along the top edge
    SetColour(cr, {1, 1, 1, 0.3});
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, kX, kY, kW, kH, kR);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (double x : {kX + 6, kX + kW - 6}) {  // bolts
        Ellipse(cr, x, kY + kH / 2, 2.2, 2.2);
        FillOutlined(cr, Hex(0xC8CED2), Ink(), 1);
    }
    sign.SavePng(out.Texture("construct_working"));
}

// The road-works sign: a red-edged triangle with a digging man, on a post.
void PaintWarningSign(const Output& out) {
    Canvas sign(kZnakW, kZnakH);
    cairo_t* cr = sign.cr();
    constexpr double kCx = kZnakW / 2.0, kTop = 3, kBase = 49, kHalf = 25.5;
    Ellipse(cr, kCx + 3, kZnakH - 3, 10, 2.5);  // its shadow
    SetColour(cr, Hex(0x000000, 0.18));
    cairo_fill(cr);
    RoundedRect(cr, kCx - 2.5, kBase - 6, 5, kZnakH - 3 - (kBase - 6), 1.5);
    FillShaded(cr, Hex(0xD8DEE2), Hex(0x8E989E), kBase, kZnakH, Ink(), 1.5);
    auto triangle = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, kTop + inset * 1.6);
        cairo_line_to(cr, kCx + kHalf - inset * 1.4, kBase - inset * 0.8);
        cairo_line_to(cr, kCx - kHalf + inset * 1.4, kBase - inset * 0.8);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    triangle(0);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kRed));
    cairo_fill(cr);
    triangle(5);
    FillShaded(cr, Hex(0xFFF4D6), Hex(0xFFE08A), kTop, kBase, Ink(), 0);
    // the digging man: head, bent back, legs, a spade in a heap of earth
    const Colour figure = Hex(0x2E2016);
    SetColour(cr, figure);
    Ellipse(cr, kCx - 4, 22, 2.6, 2.6);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.2);
    cairo_move_to(cr, kCx - 6, 26);  // back, bending forward
    cairo_line_to(cr, kCx - 9, 34);
    cairo_line_to(cr, kCx - 12, 42);  // back leg
    cairo_move_to(cr, kCx - 9, 34);
    cairo_line_to(cr, kCx - 5, 38);
    cairo_line_to(cr, kCx - 5, 42);  // front leg
    cairo_move_to(cr, kCx - 6, 27);  // arms to the spade
    cairo_line_to(cr, kCx + 1, 31);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, kCx - 1, 26);  // the spade's handle
    cairo_line_to(cr, kCx + 6, 38);
    cairo_stroke(cr);
    cairo_move_to(cr, kCx + 4, 37);  // its blade
    cairo_line_to(cr, kCx + 9, 35);
    cairo_line_to(cr, kCx + 10, 40);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, kCx + 3, 43);  // the heap
    cairo_curve_to(cr, kCx + 7, 37, kCx + 13, 37, kCx + 17, 43);
    cairo_close_path(cr);
    cairo_fill(cr);
    sign.SavePng(out.Texture("construct_znak"));
}

// ---- the dust cloud --------------------------------------------------------------------

struct Puff {
    double angle, distance, height, radius, wobble;
    int turns;  // whole turns per loop, so the last frame leads into the first
};

void PaintSmoke(const Output& out) {
    // the puffs lie in three layers, wide at the ground and narrower above, so
    // the cloud stands like a dome over the building; the sizes keep every
    // puff inside the frame
    constexpr double kLayerHeight[3] = {0, 22, 44}, kLayerSpread[3] = {1.0, 0.8, 0.55};
    Random random(33);
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        const int layer = i % 3;
        const double distance = random.Range(0.2, 1.0) * kLayerSpread[layer];
        puffs.push_back({random.Range(0, 2 * M_PI), distance, kLayerHeight[layer], random.Range(15, 23),
                         random.Range(0, 2 * M_PI), i % 4 == 0 ? 2 : 1});
    }
    const int rows = (kSmokeFrames + kSmokeColumns - 1) / kSmokeColumns;
    Canvas sheet(kSmokeColumns * kSmokeW, rows * kSmokeH);
    cairo_t* cr = sheet.cr();
    constexpr double kCx = kSmokeW / 2.0, kGroundY = 84, kRx = 70, kRy = 16;
    for (int f = 0; f < kSmokeFrames; ++f) {
        const double t = double(f) / kSmokeFrames;  // 0..1 over the loop
        cairo_save(cr);
        cairo_translate(cr, (f % kSmokeColumns) * kSmokeW, (f / kSmokeColumns) * kSmokeH);
        cairo_rectangle(cr, 0, 0, kSmokeW, kSmokeH);
        cairo_clip(cr);
        struct Placed {
            double x, y, depth, r;
        };
        std::vector<Placed> placed;
        for (const Puff& p : puffs) {
            const double a = p.angle + 2 * M_PI * p.turns * t;
            const double swell = 1 + 0.14 * std::sin(2 * M_PI * 2 * t + p.wobble);
            const double bob = 3 * std::sin(2 * M_PI * t + p.wobble);
            const double depth = kRy * p.distance * std::sin(a);
            placed.push_back({kCx + kRx * p.distance * std::cos(a), kGroundY + depth - p.height - bob, depth + p.height * 0.1,
                              p.radius * swell});
        }
        // back to front, so the puffs in front overlap the ones behind
        std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
        for (const Placed& p : placed) {
            Ellipse(cr, p.x, p.y, p.r, p.r * 0.9);
            FillShaded(cr, Hex(0xFBF4E6), Hex(0xD9C8A8), p.y - p.r, p.y + p.r, Hex(0xA88E66), 1.6);
            Ellipse(cr, p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.4, p.r * 0.25);
            SetColour(cr, {1, 1, 1, 0.5});
            cairo_fill(cr);
        }
        // wood chips thrown about, one whole turn per loop
        for (int k = 0; k < 4; ++k) {
            const double a = 2 * M_PI * (t + k / 4.0);
            const double x = kCx + (kRx + 10) * std::cos(a), y = kGroundY - 50 + 14 * std::sin(a) - 22 * std::sin(a * 2);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, 2 * a + k);
            cairo_rectangle(cr, -6, -2, 12, 4);
            cairo_restore(cr);
            FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 1.2);
        }
        cairo_restore(cr);
    }
    sheet.SavePng(out.Texture("construct_smoke"));
}

// ---- the tools -------------------------------------------------------------------------

// A hammer swung by a hand at (x, y): `lift` 1 holds it up, 0 is the blow.
void Hammer(cairo_t* cr, double x, double y, double lift, bool mirrored) {
    constexpr double kHandle = 34, kHeadW = 12, kHeadL = 24;
    const double angle = (kStrikeAngle + kSwingAngle * lift) * M_PI / 180;  // on the screen, y down
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (mirrored) cairo_scale(cr, -1, 1);
    const double hx = kHandle * std::cos(angle), hy = kHandle * std::sin(angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kWood));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -kHeadW / 2, -kHeadL / 2, kHeadW, kHeadL, 3);
    FillShaded(cr, Hex(0xE2E8EC), Hex(0x7E888E), -kHeadL / 2, kHeadL / 2, Ink(), 2);
    cairo_restore(cr);
}

// Little stars where a hammer hits.
void Sparks(cairo_t* cr, double x, double y, double strength) {
    if (strength <= 0) return;
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + (i - 1.5) * 0.7, r = 6 + 9 * strength;
        cairo_move_to(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5);
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xFFE066));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// The tools at one moment: `stroke` 0..1 through a stroke (0 raised, 1 the hit),
// `grow` 0..1 while they pop in. The game draws the dust cloud over the
// middle of the strip, so the hammers swing out of its sides.
void DrawTools(cairo_t* cr, double stroke, double grow) {
    constexpr double kHandX = 58, kHandY = 40;
    if (grow <= 0) return;
    for (int side = 0; side < 2; ++side) {
        const double hand = side ? kToolW - kHandX : kHandX;
        cairo_save(cr);
        cairo_translate(cr, hand, kHandY);
        cairo_scale(cr, grow, grow);
        const double lift = side ? stroke : 1 - stroke;  // they strike in turn
        Hammer(cr, 0, 0, lift, side == 1);
        const double spark = lift < 0.25 ? (0.25 - lift) * 4 : 0;
        Sparks(cr, side ? 33 : -33, 25, spark);  // under the head's lower face
        cairo_restore(cr);
    }
}

double EaseOutBack(double t) {
    constexpr double kOvershoot = 1.7;
    const double u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

void PaintTools(const Output& out) {
    const int rows = (kToolFrames + kToolColumns - 1) / kToolColumns;
    Canvas sheet(kToolColumns * kToolW, rows * kToolH);
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < kToolFrames; ++f) {
        double stroke, grow;
        if (f < kIntroFrames) {  // pop in and wind up to the pose of the first stroke frame
            const double t = double(f) / (kIntroFrames - 1);
            grow = std::clamp(EaseOutBack(std::min(1.0, t * 1.4)), 0.0, 1.2);
            stroke = 0.5 * std::sin(M_PI * t) * (1 - t);
        } else {
            grow = 1;
            stroke = double(f - kStrokeFirst) / (kStrokeFrames - 1);
        }
        cairo_save(cr);
        cairo_translate(cr, (f % kToolColumns) * kToolW, (f / kToolColumns) * kToolH);
        cairo_rectangle(cr, 0, 0, kToolW, kToolH);
        cairo_clip(cr);
        DrawTools(cr, stroke, grow);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Texture("construct_molot"));
}

}  // namespace

void PaintConstructionPictures(const Output& out) {
    PaintBoardRing(out);
    PaintWorkingSign(out);
    PaintWarningSign(out);
    PaintSmoke(out);
    PaintTools(out);
}

}  // namespace paint
