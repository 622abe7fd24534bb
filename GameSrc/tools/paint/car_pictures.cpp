#include "car_pictures.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ---- the cars ---------------------------------------------------------------------

enum class Load { Crates, Tarp, Rack, Cabin, Seats };

struct CarLook {
    const char* sheet;  // texture of the drive frames
    uint32_t body;
    Load load;
    bool tracks;     // the snowcat runs on tracks
    bool bigWheels;  // the buggy's wheels stand out
    bool spare;      // the jeep carries its spare wheel at the back
};

constexpr CarLook kLooks[kCarKinds] = {
    {"red_car", 0xE2533B, Load::Crates, false, false, false},
    {"green_car", 0x5FAE3A, Load::Tarp, false, false, false},
    {"buggy_car", 0xF49A2E, Load::Rack, false, true, false},
    {"snow_car", 0x3F86D0, Load::Cabin, true, false, false},
    {"jeep_car", 0x7F8E3C, Load::Seats, false, false, true},
};

// The drive frames: 30 cells of 128 x 128, eight to a row, the car centred.
constexpr int kFrames = 30, kCell = 128, kColumns = 8;
constexpr int kTurnFrames = 20;         // 0..19: the turn
constexpr int kArriveFirst = 20;        // 20..23: driving in along the road
constexpr int kClimbFirst = 24;         // 24..27: driving up a side road
constexpr int kParkedFirst = 28;        // 28..29: parked, engine running
constexpr double kArriveHeading = 11.0;  // degrees on the screen (0.192 radians)
constexpr double kTurnDegrees = 80.0;    // the turn ends at 291 degrees
// The ground seen at a slant: distances across the screen's height shrink.
constexpr double kSlant = 0.8;
constexpr double kCarScale = 1.2;  // the drawing's units to screen pixels
// Heights above the ground, in screen pixels.
constexpr double kBodyLift = 3, kTopLift = 7;

Colour Ink() { return Hex(palette::kOutline); }

// Sets up the car's own frame at (cx, cy), lifted above the ground, so that
// its forward axis points along `headingDegrees` on the screen.
void CarFrame(cairo_t* cr, double cx, double cy, double headingDegrees, double lift) {
    const double a = headingDegrees * M_PI / 180;
    cairo_translate(cr, cx, cy - lift);
    cairo_scale(cr, kCarScale, kCarScale * kSlant);
    cairo_rotate(cr, std::atan2(std::sin(a) / kSlant, std::cos(a)));
}

void Wheel(cairo_t* cr, double x, double y, double length, double width, int tread) {
    RoundedRect(cr, x - length / 2, y - width / 2, length, width, width * 0.4);
    FillOutlined(cr, Hex(0x3A3A3A), Ink(), 1.5);
    for (int i = 0; i < 3; ++i) {  // tread lines that move as the wheel turns
        const double tx = x - length / 2 + length * (i + 0.25 + 0.25 * tread) / 3.0;
        cairo_move_to(cr, tx, y - width / 2 + 1);
        cairo_line_to(cr, tx, y + width / 2 - 1);
    }
    SetColour(cr, Hex(0x6A6A6A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The load on the car's back, in the car's frame (the back runs from x = -28 to -4).
void TopLoad(cairo_t* cr, const CarLook& look) {
    switch (look.load) {
        case Load::Crates:
            for (int i = 0; i < 2; ++i) {
                RoundedRect(cr, -26 + i * 11, -10 + i * 8, 10, 10, 2);
                FillOutlined(cr, Hex(0xC98A45), Ink(), 1.2);
                RoundedRect(cr, -24 + i * 11, 1 - i * 10, 9, 9, 2);
                FillOutlined(cr, Hex(0xE8B86A), Ink(), 1.2);
            }
            break;
        case Load::Tarp:
            RoundedRect(cr, -27, -11, 22, 22, 6);
            FillShaded(cr, Hex(0xE8D9A0), Hex(0xC9B070), -11, 11, Ink(), 1.5);
            for (int i = 0; i < 3; ++i) {  // the ropes across the tarp
                cairo_move_to(cr, -23 + i * 7, -11);
                cairo_line_to(cr, -23 + i * 7, 11);
            }
            SetColour(cr, Hex(0x8A6A3A));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        case Load::Rack:
            RoundedRect(cr, -27, -11, 21, 22, 3);
            SetColour(cr, Hex(0x5A4030));
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, -26 + i * 6, -11);
                cairo_line_to(cr, -26 + i * 6, 11);
            }
            SetColour(cr, Hex(0x9A9A9A));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            RoundedRect(cr, -16, -8, 9, 7, 2);  // a sack strapped on
            FillOutlined(cr, Hex(0xD9C08A), Ink(), 1.2);
            break;
        case Load::Cabin:
            RoundedRect(cr, -28, -12, 26, 24, 5);
            FillShaded(cr, Lighter(Hex(look.body), 0.35), Hex(look.body), -12, 12, Ink(), 1.5);
            for (int i = 0; i < 2; ++i) {
                RoundedRect(cr, -25 + i * 11, -9, 8, 18, 2);
                FillOutlined(cr, Hex(0xCFEFFF), Ink(), 1);
            }
            break;
        case Load::Seats:
            for (int i = 0; i < 2; ++i) {
                RoundedRect(cr, -22, -10 + i * 12, 12, 8, 3);
                FillOutlined(cr, Hex(0x6A4A2A), Ink(), 1.2);
            }
            break;
    }
}

// One frame of a car seen from above: shadow, wheels, body, cab and load.
// bounce lifts the body a pixel; puff > 0 draws exhaust behind a parked car.
void TopCar(cairo_t* cr, const CarLook& look, double cx, double cy, double heading, int bounce, double puff) {
    const Colour body = Hex(look.body);
    // shadow on the ground
    cairo_save(cr);
    CarFrame(cr, cx + 2, cy + 5, heading, 0);
    RoundedRect(cr, -32, -17, 64, 34, 12);
    SetColour(cr, Hex(0x2A1A0E, 0.28));
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    CarFrame(cr, cx, cy, heading, 0);
    if (look.tracks) {
        for (double side : {-1.0, 1.0}) Wheel(cr, 0, side * 14.5, 58, 8, bounce);
    } else {
        const double length = look.bigWheels ? 16 : 13, width = look.bigWheels ? 9 : 6.5;
        const double along = look.bigWheels ? 19 : 17, across = look.bigWheels ? 16.5 : 14.5;
        for (double fx : {-along, along})
            for (double side : {-1.0, 1.0}) Wheel(cr, fx, side * across, length, width, bounce);
    }
    if (puff > 0) {
        for (int i = 0; i < 2; ++i) {
            Ellipse(cr, -36 - i * 7 * puff, 7 + i * 2, 3 + 3 * puff - i, 3 + 3 * puff - i);
            SetColour(cr, Hex(0xE8E8E8, 0.75 - 0.25 * i));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);

    // the body's sides, then its top lifted above them
    cairo_save(cr);
    CarFrame(cr, cx, cy, heading, kBodyLift + bounce);
    RoundedRect(cr, -30, -14, 60, 28, 9);
    FillOutlined(cr, Darker(body, 0.3), Ink(), 2);
    cairo_restore(cr);

    cairo_save(cr);
    CarFrame(cr, cx, cy, heading, kTopLift + bounce);
    RoundedRect(cr, -29, -12.5, 58, 25, 8);
    FillShaded(cr, Lighter(body, 0.2), body, -12.5, 12.5, Ink(), 2);
    if (look.spare) {
        Ellipse(cr, -30, 0, 5, 8);
        FillOutlined(cr, Hex(0x3A3A3A), Ink(), 1.5);
        Ellipse(cr, -30, 0, 2, 3.5);
        SetColour(cr, Hex(0x9A9A9A));
        cairo_fill(cr);
    }
    TopLoad(cr, look);
    if (look.load != Load::Seats && look.load != Load::Rack) {
        // the cab: windscreen, roof and rear window
        RoundedRect(cr, -3, -11, 18, 22, 5);
        FillShaded(cr, Hex(0xCFEFFF), Hex(0x8FC8E8), -11, 11, Ink(), 1.5);
        RoundedRect(cr, 0, -9.5, 10, 19, 4);
        FillShaded(cr, Lighter(body, 0.35), Lighter(body, 0.1), -9.5, 9.5, Darker(body, 0.3), 1.2);
    } else {
        // open top: a roll bar over the seats, the dashboard in front
        cairo_move_to(cr, -4, -12);
        cairo_line_to(cr, -4, 12);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xC8C8C8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        RoundedRect(cr, 6, -10, 5, 20, 2);
        FillOutlined(cr, Hex(0x4A4A4A), Ink(), 1);
    }
    // the bonnet's lines and the headlamps
    cairo_move_to(cr, 18, -9);
    cairo_line_to(cr, 27, -8);
    cairo_move_to(cr, 18, 9);
    cairo_line_to(cr, 27, 8);
    SetColour(cr, Darker(body, 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, 27, side * 8.5, 2, 3);
        FillOutlined(cr, Hex(0xFFF3A0), Ink(), 1);
    }
    cairo_restore(cr);
}

// The 30 drive frames of one car on its sheet.
void PaintDriveSheet(const Output& out, const CarLook& look) {
    Canvas sheet(kColumns * kCell, ((kFrames + kColumns - 1) / kColumns) * kCell);
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < kFrames; ++f) {
        double heading = kArriveHeading - kTurnDegrees;
        int bounce = 0;
        double puff = 0;
        if (f < kTurnFrames) {
            heading = kArriveHeading - kTurnDegrees * f / (kTurnFrames - 1);
        } else if (f < kClimbFirst) {
            heading = kArriveHeading;
            bounce = (f - kArriveFirst) % 2;
        } else if (f < kParkedFirst) {
            bounce = (f - kClimbFirst) % 2;
        } else {
            puff = 0.5 + 0.5 * (f - kParkedFirst);
        }
        const double cx = (f % kColumns) * kCell + kCell / 2.0, cy = (f / kColumns) * kCell + kCell / 2.0;
        cairo_save(cr);
        cairo_rectangle(cr, cx - kCell / 2.0, cy - kCell / 2.0, kCell, kCell);
        cairo_clip(cr);
        TopCar(cr, look, cx, cy, heading, bounce, puff);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Texture(look.sheet));
}

// ---- the side view ------------------------------------------------------------------

constexpr int kSlots = 3;
constexpr double kSlotX = 8, kSlotStep = 58, kSlotY = 41, kSlotSize = 48;

void SideWheel(cairo_t* cr, double cx, double cy, double r) {
    Ellipse(cr, cx, cy, r, r);
    FillOutlined(cr, Hex(0x3A3A3A), Ink(), 2.5);
    Ellipse(cr, cx, cy, r * 0.5, r * 0.5);
    FillShaded(cr, Hex(0xE0E0E0), Hex(0xA0A0A0), cy - r * 0.5, cy + r * 0.5, Ink(), 1.5);
    Ellipse(cr, cx, cy, r * 0.15, r * 0.15);
    SetColour(cr, Ink());
    cairo_fill(cr);
}

}  // namespace

void SideCar(cairo_t* cr, int kind) {
    const CarLook& look = kLooks[kind >= 0 && kind < kCarKinds ? kind : 0];
    const Colour body = Hex(look.body);
    constexpr double kGround = 162;
    // shadow
    Ellipse(cr, 130, kGround, 124, 7);
    SetColour(cr, Hex(0x1A0E06, 0.35));
    cairo_fill(cr);
    // chassis under the bed and the cab
    RoundedRect(cr, 6, 98, 244, 26, 6);
    FillShaded(cr, Darker(body, 0.2), Darker(body, 0.45), 98, 124, Ink(), 2.5);
    // the cab at the front (right), cab-forward
    cairo_move_to(cr, 182, 120);
    cairo_line_to(cr, 182, 48);
    cairo_curve_to(cr, 182, 40, 188, 36, 196, 36);
    cairo_line_to(cr, 228, 36);
    cairo_curve_to(cr, 240, 36, 246, 56, 250, 76);
    cairo_line_to(cr, 252, 120);
    cairo_close_path(cr);
    if (look.load == Load::Rack || look.load == Load::Seats) {
        // open top: only the lower half is body, a roll bar above
        cairo_new_path(cr);
        RoundedRect(cr, 182, 74, 70, 46, 8);
        FillShaded(cr, Lighter(body, 0.2), Darker(body, 0.1), 74, 120, Ink(), 2.5);
        cairo_move_to(cr, 188, 76);
        cairo_line_to(cr, 192, 38);
        cairo_line_to(cr, 226, 38);
        cairo_line_to(cr, 242, 76);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xC8C8C8));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        RoundedRect(cr, 204, 56, 14, 20, 4);  // the driver's seat back
        FillOutlined(cr, Hex(0x6A4A2A), Ink(), 2);
    } else {
        FillShaded(cr, Lighter(body, 0.2), Darker(body, 0.1), 36, 120, Ink(), 2.5);
        cairo_move_to(cr, 194, 46);  // window
        cairo_line_to(cr, 226, 46);
        cairo_curve_to(cr, 234, 46, 238, 60, 240, 72);
        cairo_line_to(cr, 194, 72);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xDFF5FF), Hex(0x8FC8E8), 46, 72, Ink(), 2);
        cairo_move_to(cr, 200, 70);  // a glint
        cairo_line_to(cr, 210, 50);
        SetColour(cr, Hex(0xFFFFFF, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, 192, 80);  // door line and handle
        cairo_line_to(cr, 192, 116);
        SetColour(cr, Darker(body, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, 198, 84, 10, 3, 1.5);
        SetColour(cr, Darker(body, 0.45));
        cairo_fill(cr);
    }
    Ellipse(cr, 249, 92, 3, 5);  // headlamp
    FillOutlined(cr, Hex(0xFFF3A0), Ink(), 1.5);
    RoundedRect(cr, 244, 112, 10, 8, 2);  // bumper
    FillOutlined(cr, Hex(0xB0B0B0), Ink(), 1.5);

    // the cargo bed, a plank crate with three compartments, on a painted sill
    RoundedRect(cr, 1, 31, 180, 70, 7);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 31, 101, Ink(), 2.5);
    for (double y : {36.0, 94.0}) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, 178, y);
    }
    SetColour(cr, Hex(palette::kWoodDark, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 1, 92, 180, 12, 4);
    FillShaded(cr, Lighter(body, 0.1), Darker(body, 0.2), 92, 104, Ink(), 2);
    for (int j = 0; j < kSlots; ++j) {
        const double x = kSlotX + kSlotStep * j;
        RoundedRect(cr, x - 1, kSlotY - 1, kSlotSize + 2, kSlotSize + 2, 7);
        FillShaded(cr, Hex(0x5A3418), Hex(0x7A4A24), kSlotY, kSlotY + kSlotSize, Ink(), 2);
    }
    if (look.load == Load::Tarp) {  // the rolled-up tarp along the bed's top
        RoundedRect(cr, 4, 22, 172, 12, 6);
        FillShaded(cr, Hex(0xF0E2A8), Hex(0xC9B070), 22, 34, Ink(), 2);
    }
    if (look.spare) {
        SideWheel(cr, 6, 66, 16);
    }
    // wheels or tracks
    if (look.tracks) {
        RoundedRect(cr, 16, 120, 226, 40, 20);
        FillOutlined(cr, Hex(0x3A3A3A), Ink(), 2.5);
        for (int i = 0; i < 5; ++i) SideWheel(cr, 40 + i * 44, 140, 13);
    } else {
        const double r = look.bigWheels ? 27 : 22;
        SideWheel(cr, 52, kGround - r, r);
        SideWheel(cr, 212, kGround - r, r);
    }
}

namespace {

// ---- the trip board and its dial ---------------------------------------------------

constexpr int kBoardWidth = 128, kBoardHeight = 49;
constexpr double kDialX = 20.5, kDialY = 28;  // where the game draws the dial
constexpr int kDialSize = 32;                 // its radius is half of this

void PaintTripBoard(const Output& out) {
    Canvas board(kBoardWidth, kBoardHeight);
    cairo_t* cr = board.cr();
    RoundedRect(cr, 1.5, 4.5, kBoardWidth - 3, kBoardHeight - 6, 10);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 4.5, kBoardHeight - 1.5, Ink(), 2.5);
    RoundedRect(cr, 42, 9, 80, 32, 8);  // the paper where the value is printed
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), 9, 41, Hex(palette::kWoodDark), 1.5);
    Ellipse(cr, kDialX, kDialY, kDialSize / 2.0 + 2, kDialSize / 2.0 + 2);  // the dial's socket
    FillShaded(cr, Hex(palette::kWoodDark), Darker(Hex(palette::kWoodDark), 0.2), kDialY - 18, kDialY + 18, Ink(), 2);
    for (double nx : {40.0, 88.0}) {  // the nails that hold the board up
        Ellipse(cr, nx, 4, 2.5, 2.5);
        FillOutlined(cr, Hex(0xB0B0B0), Ink(), 1);
    }
    board.SavePng(out.Texture("car_cost"));

    // The dial: a sunny face with hour marks; the game cuts it into quarters
    // that vanish clockwise as the trip runs out.
    Canvas dial(kDialSize, kDialSize);
    cr = dial.cr();
    const double c = kDialSize / 2.0;
    Ellipse(cr, c, c, c - 0.5, c - 0.5);
    FillShaded(cr, Hex(0xFFE680), Hex(0xF4A62E), 0, kDialSize, Hex(0xB06A10), 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, c + std::sin(a) * (c - 3), c - std::cos(a) * (c - 3));
        cairo_line_to(cr, c + std::sin(a) * (c - (i % 3 ? 5 : 7)), c - std::cos(a) * (c - (i % 3 ? 5 : 7)));
    }
    SetColour(cr, Hex(0x8A4A10));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    dial.SavePng(out.Texture("car_cost_timer"));
}

}  // namespace

void PaintCarPictures(const Output& out) {
    for (const CarLook& look : kLooks) PaintDriveSheet(out, look);
    PaintTripBoard(out);
}

}  // namespace paint
