// cursors — draws the game's mouse cursors and writes them as .cur and .ani
// files. Usage: cursors <output folder>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cursor_file.h"
#include "style.h"
#include "tool_error.h"

using namespace tools;

namespace {

constexpr int kSize = 32;

cairo_surface_t* NewPicture() { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize); }

// The arrow: tip at (1, 1).
cairo_surface_t* Arrow(bool pressed) {
    cairo_surface_t* s = NewPicture();
    cairo_t* cr = cairo_create(s);
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 22);
    cairo_line_to(cr, 7, 17);
    cairo_line_to(cr, 11, 26);
    cairo_line_to(cr, 15, 24.5);
    cairo_line_to(cr, 11.2, 15.8);
    cairo_line_to(cr, 18.5, 15.5);
    cairo_close_path(cr);
    Colour top = pressed ? Hex(0xFFE49A) : Hex(0xFFFFFF);
    Colour bottom = pressed ? Hex(0xF2B440) : Hex(0xFFE9B8);
    FillShaded(cr, top, bottom, 1, 26, Hex(palette::kOutline), 2);
    // a small leaf on the arrow's back
    cairo_move_to(cr, 5, 14);
    cairo_curve_to(cr, 5, 10, 8, 8, 10, 9);
    cairo_curve_to(cr, 10, 12, 8, 14, 5, 14);
    FillOutlined(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), 1);
    cairo_destroy(cr);
    return s;
}

// The pointing glove: fingertip at (11, 1) (one pixel lower when pressed).
cairo_surface_t* Hand(bool pressed, double sparkle) {
    cairo_surface_t* s = NewPicture();
    cairo_t* cr = cairo_create(s);
    const Colour outline = Hex(palette::kOutline);
    const double dy = pressed ? 3 : 0;
    const double finger = pressed ? 9 : 12;  // a pressed finger bends down
    cairo_new_path(cr);
    RoundedRect(cr, 8, 1.5 + dy + (12 - finger), 6, finger + 6, 3);  // index finger
    RoundedRect(cr, 6, 11 + dy, 18, 14, 5);                          // palm and folded fingers
    RoundedRect(cr, 1.5, 14 + dy, 9, 6, 3);                           // thumb
    RoundedRect(cr, 8, 24 + dy, 14, 6 - dy * 0.5, 2);                 // cuff
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // outline first and fill over it, so the pieces read as one glove
    cairo_path_t* glove = cairo_copy_path(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_append_path(cr, glove);
    FillShaded(cr, Hex(0xFFFFFF), Hex(0xFFE6C0), 1, 30, outline, 0);
    cairo_path_destroy(glove);
    for (int i = 0; i < 2; ++i) {  // knuckle lines of the folded fingers
        cairo_move_to(cr, 15 + i * 4.5, 12.5 + dy);
        cairo_line_to(cr, 15 + i * 4.5, 17 + dy);
    }
    cairo_move_to(cr, 9, 25.5 + dy);
    cairo_line_to(cr, 21, 25.5 + dy);
    SetColour(cr, outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (sparkle > 0) {  // a twinkle beside the fingertip
        double cx = 22, cy = 5, r = 4.5 * sparkle;
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx + r * 0.3, cy + r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.3, cy + r * 0.3);
        cairo_line_to(cr, cx - r, cy);
        cairo_line_to(cr, cx - r * 0.3, cy - r * 0.3);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(palette::kYellow), outline, 1);
    }
    cairo_destroy(cr);
    return s;
}

void WriteCur(const std::string& path, cairo_surface_t* picture, int hotX, int hotY) {
    WriteWholeFile(path, cursors::EncodeCur({picture, hotX, hotY}));
    cairo_surface_destroy(picture);
}

}  // namespace

int main(int argc, char** argv) {
    SetToolName("cursors");
    if (argc != 2) {
        std::fprintf(stderr, "usage: cursors <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    WriteCur(folder + "/arrow.cur", Arrow(false), 1, 1);
    WriteCur(folder + "/arrow_click.cur", Arrow(true), 1, 1);
    WriteCur(folder + "/hand_click.cur", Hand(true, 0), 11, 4);

    constexpr int kHandFrames = 8;
    constexpr int kJiffiesPerFrame = 8;  // 60ths of a second
    std::vector<cursors::CursorFrame> frames;
    for (int i = 0; i < kHandFrames; ++i) {
        double sparkle = std::max(0.0, std::sin(i * M_PI / 4));
        frames.push_back({Hand(false, sparkle), 11, 1});
    }
    WriteWholeFile(folder + "/hand.ani", cursors::EncodeAni(frames, kJiffiesPerFrame));
    for (auto& frame : frames) cairo_surface_destroy(frame.picture);
    return 0;
}
