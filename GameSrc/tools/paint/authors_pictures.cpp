#include "authors_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "canvas.h"
#include "style.h"
#include "tool_error.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// Every author flies the same little biplane (facing right); what moves on it
// is drawn as separate frames the game lays over the body:
//   frame 0      the body
//   frames 1..2  A: the dog's ears flapping in the wind (100 x 100, looping)
//   frames 3..4  B: the propeller (100 x 100, looping)
//   frames 5..29 C: the dog blinks (30 x 30, played now and then)
//   frames 30..54 D: the pilot winks (30 x 30, played now and then)
// The game places a part by the top-left of its full frame, counted from the
// top-left of the body's visible picture (taken one pixel in), so the body's
// visible box is measured and each part painted relative to it.
constexpr int kFrames = 55;
constexpr int kCellW = 320, kCellH = 180;
constexpr double kMargin = 10;  // the body's drawing origin inside its cell

struct Part {
    int first, last;
    double size;
    double bodyX, bodyY;
};
constexpr Part kParts[4] = {{1, 2, 100, 27, 30}, {3, 4, 100, 185, 20}, {5, 29, 30, 67, 51}, {30, 54, 30, 219, 39}};

// ---- the plane, in body coordinates (the body's visible box starts near 0, 0) ----

const Colour kPlaneRed = Hex(0xE2533B), kPlaneCream = Hex(0xFFF4D6), kWing = Hex(0xF49A2E);
constexpr double kDogX = 76, kDogY = 66;     // the dog's head in the rear seat
constexpr double kPilotX = 234, kPilotY = 60;  // the pilot's head in the front seat
constexpr double kHubX = 278, kHubY = 88;      // the propeller's hub

void Head(cairo_t* cr, double x, double y, double r, Colour skin) {
    Ellipse(cr, x, y, r, r);
    FillShaded(cr, Lighter(skin, 0.15), skin, y - r, y + r, Outline(), 2.2);
}

void DrawBody(cairo_t* cr) {
    // Tail fin and stabiliser.
    cairo_move_to(cr, 4, 82);
    cairo_line_to(cr, 18, 4);
    cairo_line_to(cr, 42, 4);
    cairo_line_to(cr, 58, 80);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(kPlaneRed, 0.2), kPlaneRed, 4, 82, Outline(), 2.5);
    Ellipse(cr, 34, 88, 30, 6);
    FillShaded(cr, Lighter(kWing, 0.2), kWing, 82, 94, Outline(), 2.2);
    // Lower wing behind the fuselage, its struts and the landing gear.
    RoundedRect(cr, 118, 110, 150, 13, 6);
    FillShaded(cr, Lighter(kWing, 0.2), kWing, 110, 123, Outline(), 2.5);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{178, 120, 166, 142}, {240, 120, 250, 142}}) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
    }
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (double x : {166.0, 250.0}) {
        Ellipse(cr, x, 146, 12, 12);
        FillShaded(cr, Hex(0x555A60), Hex(0x2C2F33), 134, 158, Outline(), 2);
        Ellipse(cr, x, 146, 4.5, 4.5);
        SetColour(cr, Hex(0xC8CCD2));
        cairo_fill(cr);
    }
    // The dog and the pilot sit in their seats, heads above the fuselage.
    Head(cr, kDogX, kDogY, 14, Hex(0xD9A066));
    Ellipse(cr, kDogX + 13, kDogY + 4, 7, 5);  // snout
    FillOutlined(cr, Hex(0xE8C08E), Outline(), 1.8);
    Ellipse(cr, kDogX + 19, kDogY + 2, 2.5, 2);
    SetColour(cr, Outline());
    cairo_fill(cr);
    Head(cr, kPilotX, kPilotY, 14, Hex(0xF2C9A0));
    cairo_arc(cr, kPilotX, kPilotY - 2, 14.5, M_PI * 1.02, M_PI * 1.98);  // leather cap
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x8E5528), Outline(), 2);
    cairo_move_to(cr, kPilotX - 4, kPilotY + 8);
    cairo_curve_to(cr, kPilotX, kPilotY + 11, kPilotX + 6, kPilotY + 10, kPilotX + 9, kPilotY + 6);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The fuselage: narrow at the tail, round at the nose.
    cairo_move_to(cr, 20, 76);
    cairo_curve_to(cr, 90, 74, 180, 70, 262, 62);
    cairo_line_to(cr, 262, 118);
    cairo_curve_to(cr, 180, 116, 90, 104, 20, 92);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(kPlaneRed, 0.25), Darker(kPlaneRed, 0.1), 62, 118, Outline(), 3);
    cairo_move_to(cr, 30, 84);
    cairo_curve_to(cr, 100, 86, 180, 88, 260, 88);
    SetColour(cr, Hex(0xFFFFFF, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The engine's cowling.
    RoundedRect(cr, 252, 58, 24, 62, 10);
    FillShaded(cr, Hex(0xC8CCD2), Hex(0x7D848C), 58, 120, Outline(), 2.5);
    // Upper wing and its struts.
    for (double x : {160.0, 246.0}) {
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x - 4, 112);
    }
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRect(cr, 128, 28, 136, 14, 7);
    FillShaded(cr, Lighter(kWing, 0.25), kWing, 28, 42, Outline(), 2.5);
}

// A: the dog's ears blown back, up or down.
void DrawEars(cairo_t* cr, int frame) {
    const double lift = frame == 0 ? -6 : 4;
    for (int ear = 0; ear < 2; ++ear) {
        const double y = kDogY - 8 + ear * 6;
        cairo_move_to(cr, kDogX - 6, y);
        cairo_curve_to(cr, kDogX - 22, y + lift - 4, kDogX - 34, y + lift, kDogX - 40, y + lift + 6);
        cairo_curve_to(cr, kDogX - 30, y + lift + 10, kDogX - 18, y + 8, kDogX - 4, y + 6);
        cairo_close_path(cr);
        FillOutlined(cr, ear ? Hex(0x8E5528) : Hex(0xA86A36), Outline(), 2);
    }
}

// B: the propeller, a long blade or a short one with its blur.
void DrawPropeller(cairo_t* cr, int frame) {
    Ellipse(cr, kHubX, kHubY, 6, 32);
    SetColour(cr, Hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    const double half = frame == 0 ? 31 : 11;
    Ellipse(cr, kHubX, kHubY, 4, half);
    FillShaded(cr, Hex(0x9A6238), Hex(0x6B3F21), kHubY - half, kHubY + half, Outline(), 2);
    Ellipse(cr, kHubX, kHubY, 5, 5);
    FillOutlined(cr, Hex(0xFFD447), Outline(), 1.5);
}

// An eye that closes and opens over t 0..1 (open at both ends).
void Eye(cairo_t* cr, double x, double y, double t, bool wink) {
    const double closed = std::sin(std::clamp(t, 0.0, 1.0) * M_PI);
    const double open = 1 - closed;
    if (open > 0.15) {
        Ellipse(cr, x, y, 3.2, 3.6 * open);
        SetColour(cr, Outline());
        cairo_fill(cr);
        Ellipse(cr, x + 1, y - 1.2 * open, 1, 1);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, x - 4, y);
        if (wink) cairo_curve_to(cr, x - 2, y + 3, x + 2, y + 3, x + 4, y);
        else cairo_line_to(cr, x + 4, y);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

void DrawDogEye(cairo_t* cr, int frame, int frames) { Eye(cr, kDogX + 5, kDogY - 3, frame / (frames - 1.0), false); }

void DrawPilotEye(cairo_t* cr, int frame, int frames) {
    // Goggles pushed up on the cap, the eye under them winks.
    Eye(cr, kPilotX + 6, kPilotY + 1, frame / (frames - 1.0), true);
}

struct Box {
    int left, top;
};

Box VisibleBox(const Canvas& canvas) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Box box{canvas.width(), canvas.height()};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (data[y * stride + x * 4 + 3]) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
            }
    return box;
}

void PaintFigureSheet(const Output& out) {
    Canvas body(kCellW, kCellH);
    cairo_translate(body.cr(), kMargin, kMargin);
    DrawBody(body.cr());
    // The game takes every frame one pixel inside its visible box.
    const Box box = VisibleBox(body);
    const double bodyLeft = box.left + 1 - kMargin, bodyTop = box.top + 1 - kMargin;
    if (box.left + 300 > kCellW) Fail("the authors' plane does not fit its cell");

    constexpr int columns = 6;
    Canvas sheet(columns * kCellW, ((kFrames + columns - 1) / columns) * kCellH);
    cairo_t* cr = sheet.cr();
    cairo_set_source_surface(cr, body.surface(), 0, 0);
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i) {
        const Part& part = kParts[i];
        for (int f = part.first; f <= part.last; ++f) {
            const double cellX = (f % columns) * kCellW, cellY = (f / columns) * kCellH;
            cairo_save(cr);
            cairo_rectangle(cr, cellX, cellY, part.size, part.size);
            cairo_clip(cr);
            cairo_translate(cr, cellX - bodyLeft - part.bodyX, cellY - bodyTop - part.bodyY);
            const int n = f - part.first, count = part.last - part.first + 1;
            switch (i) {
                case 0: DrawEars(cr, n); break;
                case 1: DrawPropeller(cr, n); break;
                case 2: DrawDogEye(cr, n, count); break;
                default: DrawPilotEye(cr, n, count); break;
            }
            cairo_restore(cr);
        }
    }
    sheet.SavePng(out.Sheet("authors", kCellW, kCellH, kFrames));
}

// ---- the name plates ----------------------------------------------------------------

struct Plate {
    int x, y, w, h;  // the cell on the texture
    const char* name;
    const char* role;
};
constexpr Plate kPlates[5] = {{1, 1, 161, 75, "Mira Holt", "design"},
                              {164, 1, 144, 54, "Tobias Renn", "code"},
                              {310, 1, 144, 48, "Ines Varga", "pictures"},
                              {1, 77, 142, 84, "Oskar Lind", "music and sound"},
                              {1, 162, 151, 72, "Pia Sorensen", "testing"}};

constexpr double kPlateMargin = 12;

void PaintNamePlates(const Output& out) {
    Canvas plates(456, 236);
    cairo_t* cr = plates.cr();
    for (const Plate& p : kPlates) {
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.w, p.h);
        cairo_clip(cr);
        Panel(cr, p.x + 2, p.y + 2, p.w - 4, p.h - 4, 10, Hex(palette::kPaper), Hex(palette::kPaperShade), 2.5);
        for (double nx : {p.x + 10.0, p.x + p.w - 10.0}) {
            Ellipse(cr, nx, p.y + 10, 2.5, 2.5);
            FillOutlined(cr, Hex(palette::kWoodDark), Outline(), 1);
        }
        // The name as large as the plate allows, the role smaller under it.
        TextStyle name{LoadFace(FontFile("rounded-bold")), std::min(22.0, p.h * 0.36), Hex(palette::kTextBrown), Hex(0, 0), 0};
        const double room = p.w - 2 * kPlateMargin;
        name.size *= std::min(1.0, room / TextWidth(cr, name, p.name));
        const double nameSize = name.size;
        TextStyle role{LoadFace(FontFile("rounded")), nameSize * 0.7, Hex(palette::kWoodDark), Hex(0, 0), 0};
        role.size *= std::min(1.0, room / TextWidth(cr, role, p.role));
        const double centre = p.x + p.w / 2.0, middle = p.y + p.h / 2.0;
        DrawText(cr, name, centre, middle + nameSize * 0.1, p.name, Align::kCentre);
        DrawText(cr, role, centre, middle + nameSize * 0.95, p.role, Align::kCentre);
        cairo_restore(cr);
    }
    plates.SavePng(out.Texture("authors_names"));
}

}  // namespace

void PaintAuthorsPictures(const Output& out) {
    PaintFigureSheet(out);
    PaintNamePlates(out);
}

}  // namespace paint
